#include "engine/base/value.h"

#include <fmt/core.h>

#include <algorithm>
#include "engine/base/parsing.h"

namespace tg {
namespace {

template <class Number>
Number NumberOf(const Value& value, std::string_view expected) {
  const std::optional<Number> number = ParseBareNumber<Number>(value.AsText());
  if (!number) value.Fail(fmt::format("expected {}, not '{}'", expected, value.text));
  return *number;
}

}  // namespace

const Value* Value::Find(std::string_view name) const {
  if (kind != Kind::Map) return nullptr;
  for (const Value& item : items) {
    if (item.key == name) return &item;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view name) const {
  const Value* item = Find(name);
  if (!item) Fail(fmt::format("'{}' is missing", name));
  return *item;
}

const Value& Value::operator[](std::size_t index) const {
  if (kind != Kind::List || index >= items.size()) Fail(fmt::format("expected a list of at least {}", index + 1));
  return items[index];
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  if (kind != Kind::Map && kind != Kind::Null) Fail("expected a map");
  for (const Value& item : items) {
    if (std::ranges::find(keys, item.key) == keys.end()) item.Fail(fmt::format("unknown key '{}'", item.key));
  }
}

const std::string& Value::AsText() const {
  if (kind != Kind::Scalar) Fail("expected a single value");
  return text;
}

bool Value::AsBool() const {
  if (AsText() != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
  return text == "true";
}

int Value::AsInt() const { return NumberOf<int>(*this, "a whole number"); }

float Value::AsFloat() const { return NumberOf<float>(*this, "a number"); }

Vec2 Value::AsVec2() const {
  if (kind == Kind::Scalar) return Vec2(AsFloat());
  if (kind != Kind::List || items.size() != 2) Fail("expected [x, y]");
  return {items[0].AsFloat(), items[1].AsFloat()};
}

Vec3 Value::AsVec3() const {
  if (kind != Kind::List || items.size() < 2 || items.size() > 3) Fail("expected [x, y] or [x, y, z]");
  return {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : 0};
}

Color Value::AsColor() const {
  const std::optional<Color> color = Color::Parse(kind == Kind::Scalar ? text : "");
  if (!color) Fail("expected a colour in quotes, such as \"#ffd23f\"");
  return *color;
}

int Value::AsMember(const EnumNames& names) const {
  const std::optional<int> member = names.ValueOf(AsText());
  if (!member) Fail(fmt::format("'{}' is no {}", text, names.typeName));
  return *member;
}

std::string Value::Where() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void Value::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

}  // namespace tg
