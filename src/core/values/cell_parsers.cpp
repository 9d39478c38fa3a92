/*
 * Turns the text of sheet cells into numbers, vectors, colours, enum members and lists. A vector
 * or colour is split into pieces that go to the parser of one number, so a piece that cannot be
 * read is a zero beside its good neighbours. Too few pieces give up the whole value instead: a
 * vector becomes zero with a warning, a colour becomes white without one.
 */
#include "core/values/cell_parsers.h"

#include <algorithm>

#include "engine/run/log.h"

namespace tg {
namespace {

template <class Vector, class Parser>
Vector VectorOf(std::string_view cell, char separator, Parser parse, std::string_view name) {
  const auto pieces = Split(cell, separator);
  Vector vector(0);
  // Pieces beyond the length are ignored. "1,2" read as three components gives 0,0,0, not 1,2,0.
  if (std::ssize(pieces) < Vector::length()) {
    Log::Warning("String to {} error", name);
  } else {
    for (int i = 0; i < Vector::length(); ++i) vector[i] = parse(pieces[i]);
  }
  return vector;
}

template <class Colour, class Channel>
Colour ColourOf(std::string_view cell, char separator, Channel (*parse)(std::string_view), Channel full) {
  const auto pieces = Split(cell, separator);
  // An empty cell splits into one empty piece, so it ends here too.
  if (pieces.size() < 3) return {full, full, full, full};
  return {parse(pieces[0]), parse(pieces[1]), parse(pieces[2]), pieces.size() > 3 ? parse(pieces[3]) : full};
}

}  // namespace

std::optional<float> CellParsers::FloatOf(Cell cell) {
  // Commas may group the thousands.
  const std::size_t wholeEnd = std::min(cell.find_first_of(".eE"), cell.size());
  // Only the part before the first point or exponent loses its commas: "1,234.5" becomes "1234.5",
  // while "1.2,3" keeps its comma and is no number.
  std::string text(cell.substr(0, wholeEnd));
  std::erase(text, ',');
  return ParseNumber<float>(text.append(cell.substr(wholeEnd)));
}

bool CellParsers::StringToBool(Cell cell) {
  // Setting bit 0x20 turns an ASCII capital into its small letter, so " TRUE " passes. "1" is
  // false.
  return std::ranges::equal(Trim(cell), Cell("true"), {}, [](char c) { return static_cast<char>(c | 0x20); });
}

Vec2 CellParsers::StringToVector2(Cell cell, char component) {
  return VectorOf<Vec2>(cell, component, StringToFloat, "Vector2");
}

Vec3 CellParsers::StringToVector3(Cell cell, char component) {
  return VectorOf<Vec3>(cell, component, StringToFloat, "Vector3");
}

Vec2Int CellParsers::StringToVector2Int(Cell cell, char component) {
  return VectorOf<Vec2Int>(cell, component, StringToInt, "Vector2Int");
}

Vec3Int CellParsers::StringToVector3Int(Cell cell, char component) {
  return VectorOf<Vec3Int>(cell, component, StringToInt, "Vector3");
}

Color CellParsers::StringToColor(Cell cell, char component) {
  return ColourOf<Color>(cell, component, StringToFloat, 1.0f);
}

Color32 CellParsers::StringToColor32(Cell cell, char component) {
  return ColourOf<Color32>(cell, component, StringToByte, std::uint8_t{255});
}

int CellParsers::StringToMember(Cell cell, const EnumNames& names) {
  if (cell.empty()) return 0;
  // A number counts only if some member has it. Any other text is tried as a name, and a failure
  // is logged and gives 0, whether or not 0 is a member.
  if (const auto number = ParseNumber<int>(cell); number && !names.NameOf(*number).empty()) return *number;
  if (const auto value = names.ValueOf(Trim(cell))) return *value;
  Log::Error("解析枚举错误 {} : {}", names.typeName, cell);
  return 0;
}

std::vector<std::string> CellParsers::StringToStringArray(Cell cell, char list) {
  return ListOf(cell, list, [](Cell piece) { return std::string(piece); });
}

std::vector<StringArr> CellParsers::StringToStringArray2D(Cell cell, char row, char list) {
  return RowsOf(cell, row, [list](Cell piece) {
    // Split is called directly because ListOf would turn an empty row into an empty list.
    const auto pieces = Split(piece, list);
    return std::vector<std::string>(pieces.begin(), pieces.end());
  });
}

}  // namespace tg
