#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/content_error.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

namespace tg {

// A piece of content as it was written: nothing, a scalar, a list or an ordered map. Scalars stay text until someone
// asks for a type. Every piece remembers its file and line, so whoever reads it can blame the right place: the As
// functions throw a ContentError that starts with "file:line: ".
struct Value {
  enum class Kind : unsigned char { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  std::string key;           // Its name in the map that holds it.
  std::string text;          // Of a scalar.
  std::vector<Value> items;  // Of a list or a map.
  std::shared_ptr<const std::string> file;
  int line = 0;

  const Value* Find(std::string_view name) const;
  const Value& operator[](std::string_view name) const;  // Fails when the key is missing.
  const Value& operator[](std::size_t index) const;      // Fails when the list is too short.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& AsText() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  Vec2 AsVec2() const;    // [x, y], or one number for both.
  Vec3 AsVec3() const;    // [x, y] or [x, y, z].
  Color AsColor() const;  // "#rrggbb" or "#rrggbbaa".
  template <NamedEnum E>
  E AsEnum() const {
    return static_cast<E>(AsMember(NamesOf(E{})));
  }

  // The same conversions, chosen by the type of the target.
  void Read(std::string& target) const { target = AsText(); }
  void Read(bool& target) const { target = AsBool(); }
  void Read(int& target) const { target = AsInt(); }
  void Read(float& target) const { target = AsFloat(); }
  void Read(Vec2& target) const { target = AsVec2(); }
  void Read(Vec3& target) const { target = AsVec3(); }
  void Read(Color& target) const { target = AsColor(); }
  template <NamedEnum E>
  void Read(E& target) const {
    target = AsEnum<E>();
  }
  // Leaves the target as it is when the map has no such key.
  template <class T>
  void ReadKey(std::string_view name, T& target) const {
    if (const Value* value = Find(name)) value->Read(target);
  }

  std::string Where() const;  // "file:line"
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  int AsMember(const EnumNames& names) const;
};

}  // namespace tg
