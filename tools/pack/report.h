#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace tg {

// Collects faults from any thread, so that one build shows them all. One in a shared base is listed only once.
class Report {
 public:
  void Add(std::string fault) {
    const std::lock_guard lock(adding);
    faults.insert(std::move(fault));
  }
  // Does the work, and adds what it throws.
  void Try(auto&& work) {
    try {
      work();
    } catch (const std::exception& error) {
      Add(error.what());
    }
  }
  const std::set<std::string>& Faults() const { return faults; }

 private:
  std::mutex adding;
  std::set<std::string> faults;
};

}  // namespace tg
