#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/values/cell_parsers.h"

namespace tg {

// The parsers of sheet cells, and small tools for UTF-8 text.
class StringUtility : public CellParsers {
 public:
  using Text = std::string_view;

  // Wraps the texts, joined, in a colour tag.
  static std::string AddColor(Text text, Color color);
  static std::string AddColor(Text first, Text second, Color color) { return AddColor(first, second, {}, color); }
  static std::string AddColor(Text first, Text second, Text third, Color color);

  // Cuts the text to a width, in which a Chinese character counts twice, and marks the cut with the postfix.
  static std::string AbbrevStringWithinLength(Text text, int targetLength, Text abbrevPostfix);
  // Full-width forms become their half-width ones.
  static std::string ToDBC(Text text);

  static int Asc(Text character);
  static std::string Chr(int code);

  // Removes dingbats, private and unassigned characters, and everything beyond U+FFFF.
  static std::string FilterEmoji(Text text);
  static bool IsFilterEmoji(Text text) { return FilterEmoji(text).size() != text.size(); }

  static std::string GetRandomString(int length);

  // Nothing for an empty list.
  template <class List>
  static std::optional<std::string> Join(const List& list, Text separator = ",") {
    std::optional<std::string> text;
    for (const auto& element : list) {
      (text ? text->append(separator) : text.emplace()) += fmt::format("{}", element);
    }
    return text;
  }

  // "itemName12" with the prefix "item" is "item", "Name" and "12".
  static std::array<std::string, 3> Get3Segment(Text text, Text prefix);

  template <class T>
  struct Group {
    std::string tail;
    std::vector<std::pair<std::string, T>> entries;  // The middle of each key, and its value.
  };
  // The entries whose keys have the prefix, grouped by the number that the keys end in, all in the map's order.
  template <class Map, class T = typename Map::value_type::second_type>
  static std::vector<Group<T>> GetValuesWithoutPrefix(const Map& map, Text prefix) {
    std::vector<Group<T>> groups;
    for (const auto& [key, value] : map) {
      if (!Text(key).starts_with(prefix)) continue;
      const auto [head, middle, tail] = Get3Segment(key, prefix);
      auto group = std::ranges::find(groups, tail, &Group<T>::tail);
      if (group == groups.end()) group = groups.insert(group, {tail, {}});
      group->entries.emplace_back(middle, value);
    }
    return groups;
  }
};

}  // namespace tg
