/*
 * Translates the type keyword of a sheet column into the C++ names that generated code uses. Of
 * splits a keyword into a base type and a number of list levels, and the other methods build field
 * types, row types and parser names from those two. The name checks at the end decide what may
 * become an identifier.
 */
#include "column_type.h"

#include <algorithm>
#include <cctype>

namespace tg {
namespace {

// Our own types are qualified, since a column may well be called Color.
constexpr struct {
  // The keyword is in lower case because Of lowers its input before comparing.
  const char *keyword, *element, *stem;
} kBaseTypes[] = {
    {"int", "int", "Int"},
    {"float", "float", "Float"},
    {"bool", "bool", "Bool"},
    {"string", "std::string", "String"},
    {"vector2", "tg::Vec2", "Vector2"},
    {"vector3", "tg::Vec3", "Vector3"},
    {"vector2int", "tg::Vec2Int", "Vector2Int"},
    {"vector3int", "tg::Vec3Int", "Vector3Int"},
    {"color", "tg::Color", "Color"},
    {"color32", "tg::Color32", "Color32"},
};

constexpr const char* kLevelSuffixes[] = {"", "[]", "[][]"};

// Each word has a space on both sides, the first and last too, so a search for " name " finds
// whole words only: "sign" does not match "signed".
constexpr std::string_view kReservedWords =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class compl"
    " concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default"
    " delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int long"
    " mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register"
    " reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template this"
    " thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while xor"
    " xor_eq ";

}  // namespace

// "Int[]" is lowered and gives int with one level. The enum form is matched as written, since the
// name after the bar must keep its case: "enum[]|Rank" gives tg::Rank with one level. That name is
// not checked here but in CheckHeader.
ColumnType ColumnType::Of(const std::string& keyword) {
  std::string lower = keyword;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (int levels = 0; levels <= 2; ++levels) {
    const std::string suffix = kLevelSuffixes[levels];
    for (const auto& base : kBaseTypes) {
      if (lower == base.keyword + suffix) return {base.element, base.stem, std::nullopt, levels};
    }
    if (keyword.starts_with("enum" + suffix + "|")) {
      const std::string name = keyword.substr(keyword.rfind('|') + 1);
      return {"tg::" + name, "Enum", name, levels};
    }
  }
  return {};
}

std::string ColumnType::TypeOfLevel(int level) const {
  // For "int[][]", level 2 is std::vector<tg::IntArr>, level 1 is tg::IntArr's counterpart
  // std::vector<int>, and level 0 is int.
  return level == 0 ? element : "std::vector<" + (level == 1 ? element : RowType()) + ">";
}

std::string ColumnType::RowType() const { return "tg::" + stem + "Arr" + (enumeration ? "<" + element + ">" : ""); }

std::string ColumnType::Parser() const {
  if (stem == "String" && levels == 0) return {};
  constexpr const char* kEndings[] = {"", "Array", "Array2D"};
  // "vector2[]" gives StringToVector2Array, and "enum|Rank" gives StringToEnum<tg::Rank>.
  return "StringTo" + stem + kEndings[levels] + (enumeration ? "<" + element + ">" : "");
}

// The stem is tested, not the element, so an enumeration that happens to be called Color can still
// be a key.
bool ColumnType::CanBeKey() const { return levels == 0 && !stem.starts_with("Vector") && !stem.starts_with("Color"); }

bool IsPlainName(const std::string& name) {
  // The test for empty must come first, because front() needs a character.
  return !name.empty() && std::isalpha(static_cast<unsigned char>(name.front())) &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; }) &&
         kReservedWords.find(" " + name + " ") == kReservedWords.npos;
}

std::string Capitalized(std::string name) {
  if (!name.empty()) name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return name;
}

}  // namespace tg
