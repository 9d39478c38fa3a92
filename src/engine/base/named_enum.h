#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// Declares an enumeration whose member names can be read and looked up while the game runs:
//   TG_ENUM(Direction, Vertical, Horizontal = 4);
// Use it at namespace scope. Explicit values must be plain decimal numbers.
#define TG_ENUM(Name, ...)                                   \
  enum class Name : int { __VA_ARGS__ };                     \
  inline const ::tg::EnumNames& NamesOf(Name) {              \
    static const ::tg::EnumNames names(#Name, #__VA_ARGS__); \
    return names;                                            \
  }                                                          \
  static_assert(true)

namespace tg {

struct EnumNames {
  EnumNames(std::string_view typeName, std::string_view declaration);

  std::string_view NameOf(int value) const;  // Empty for a value that is no member.
  std::optional<int> ValueOf(std::string_view name) const;

  std::string_view typeName;
  std::vector<std::pair<std::string_view, int>> members;
};

template <class E>
concept NamedEnum = requires(E member) {
  NamesOf(member);
};

template <NamedEnum E>
std::string_view EnumName(E member) {
  return NamesOf(member).NameOf(static_cast<int>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOf(E{}).ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace tg
