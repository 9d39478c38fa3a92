#pragma once

#include <memory>
#include <vector>

#include "engine/base/value.h"
#include "report.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tg {

// Finds characters that would be drawn as an empty box.
class GlyphCheck {
 public:
  explicit GlyphCheck(const std::vector<std::string>& fontFiles);

  // Reports each text in the value that has a character which none of the fonts has.
  void Check(const Value& value, Report& report) const;

 private:
  std::shared_ptr<FT_LibraryRec_> library;  // It owns the faces.
  std::vector<FT_FaceRec_*> faces;
};

}  // namespace tg
