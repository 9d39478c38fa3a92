#pragma once

#include "report.h"

namespace tg {

// Tests what content refers to against the content of the current run. `where` starts the message: a file with its
// line, or a table with its row.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(Report& report) : report(report) {}

  void Term(const std::string& where, const std::string& key) const;
  // For an asset or a row that was looked up: "there is no <kind> '<name>'".
  void Found(const auto& result, const std::string& where, const std::string& kind, const std::string& name) const {
    Expect(static_cast<bool>(result), where, "there is no " + kind + " '" + name + "'");
  }
  void Expect(bool holds, const std::string& where, const std::string& fault) const {
    if (!holds) report.Add(where + ": " + fault);
  }

 private:
  Report& report;
};

}  // namespace tg
