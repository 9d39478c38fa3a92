#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tg {

using NativeValue = std::variant<std::monostate, bool, int, std::string>;
using NativeArgs = std::vector<NativeValue>;

// A class or an object on the app's native side, as the platform describes it. A method throws when it cannot take its
// arguments.
struct NativeObject {
  std::map<std::string, std::function<NativeValue(const NativeArgs&)>, std::less<>> methods;
  std::map<std::string, std::shared_ptr<NativeObject>, std::less<>> fields;
};

// Makes a class reachable under its full name for the rest of the run.
NativeObject& DefineNativeClass(const std::string& name);

// Calls the native side by name. Whatever is missing or fails there is logged as a warning and gives no result, so
// that the caller can fall back. A class that is missing is reported only once, when the handle is made.
class NativeHandle {
 public:
  explicit NativeHandle(std::string className);

  NativeHandle Field(std::string_view field) const;
  NativeValue Call(std::string_view method, const NativeArgs& args = {}) const;
  template <class Result>
  std::optional<Result> Ask(std::string_view method, const NativeArgs& args = {}) const {
    const NativeValue value = Call(method, args);
    const Result* result = std::get_if<Result>(&value);
    return result ? std::optional(*result) : std::nullopt;
  }

 private:
  NativeHandle(std::string name, std::shared_ptr<NativeObject> object)
      : name(std::move(name)), object(std::move(object)) {}

  std::string name;
  std::shared_ptr<NativeObject> object;
};

}  // namespace tg
