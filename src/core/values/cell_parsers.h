#pragma once

#include "core/values/cell_types.h"
#include "engine/base/named_enum.h"
#include "engine/base/parsing.h"

namespace tg {

// The half of StringUtility that reads the cells of a sheet. No parser throws: what cannot be read is zero, false or
// white. An empty cell is a list with nothing in it, while an empty piece of a list is a zero.
//
//   1,2,3      a vector or a colour
//   1|2|3      a list
//   1|2&3|4    a list of lists
class CellParsers {
 public:
  using Cell = std::string_view;
  static constexpr char kComponent = ',', kList = '|', kRow = '&';

  static int StringToInt(Cell cell) { return ParseNumber<int>(cell).value_or(0); }
  static float StringToFloat(Cell cell) { return FloatOf(cell).value_or(0); }
  // Nothing for a cell that is no number, so that the content build can refuse it.
  static std::optional<float> FloatOf(Cell cell);
  static bool StringToBool(Cell cell);
  static std::uint8_t StringToByte(Cell cell) { return ParseNumber<std::uint8_t>(cell).value_or(0); }
  static Vec2 StringToVector2(Cell cell, char component = kComponent);
  static Vec3 StringToVector3(Cell cell, char component = kComponent);
  static Vec2Int StringToVector2Int(Cell cell, char component = kComponent);
  static Vec3Int StringToVector3Int(Cell cell, char component = kComponent);
  static Color StringToColor(Cell cell, char component = kComponent);
  static Color32 StringToColor32(Cell cell, char component = kComponent);
  // By number or by name.
  template <NamedEnum E>
  static E StringToEnum(Cell cell) {
    return static_cast<E>(StringToMember(cell, NamesOf(E{})));
  }

 private:
  static int StringToMember(Cell cell, const EnumNames& names);

  template <class Parser, class T = std::invoke_result_t<Parser, Cell>>
  static std::vector<T> ListOf(Cell cell, char separator, Parser parse) {
    std::vector<T> list;
    if (cell.empty()) return list;
    for (const Cell piece : Split(cell, separator)) list.push_back(parse(piece));
    return list;
  }
  template <class Parser, class T = typename std::invoke_result_t<Parser, Cell>::value_type>
  static std::vector<Arr<T>> RowsOf(Cell cell, char separator, Parser parse) {
    return ListOf(cell, separator, [&](Cell piece) { return Arr<T>{parse(piece)}; });
  }

 public:
// Declares StringTo<Name>Array and StringTo<Name>Array2D from the parser of one element.
#define TG_LIST_PARSERS(Name)                                                                    \
  static auto StringTo##Name##Array(Cell cell, char list = kList) {                              \
    return ListOf(cell, list, [](Cell piece) { return StringTo##Name(piece); });                 \
  }                                                                                              \
  static auto StringTo##Name##Array2D(Cell cell, char row = kRow, char list = kList) {           \
    return RowsOf(cell, row, [list](Cell piece) { return StringTo##Name##Array(piece, list); }); \
  }

  TG_LIST_PARSERS(Int)
  TG_LIST_PARSERS(Float)
  TG_LIST_PARSERS(Bool)
  TG_LIST_PARSERS(Vector2)
  TG_LIST_PARSERS(Vector3)
  TG_LIST_PARSERS(Vector2Int)
  TG_LIST_PARSERS(Vector3Int)
  TG_LIST_PARSERS(Color)
  TG_LIST_PARSERS(Color32)
#undef TG_LIST_PARSERS

  static std::vector<std::string> StringToStringArray(Cell cell, char list = kList);
  // Here an empty row holds one empty text.
  static std::vector<StringArr> StringToStringArray2D(Cell cell, char row = kRow, char list = kList);

  template <NamedEnum E>
  static std::vector<E> StringToEnumArray(Cell cell, char list = kList) {
    return ListOf(cell, list, StringToEnum<E>);
  }
  template <NamedEnum E>
  static std::vector<EnumArr<E>> StringToEnumArray2D(Cell cell, char row = kRow, char list = kList) {
    return RowsOf(cell, row, [list](Cell piece) { return StringToEnumArray<E>(piece, list); });
  }
};

}  // namespace tg
