#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tg {

// What the game and the outside services tell each other: an ordered map of plain values, any of which may be missing.
using ParamValue = std::variant<std::monostate, bool, int, double, std::string>;
using Params = std::vector<std::pair<std::string, ParamValue>>;

// Null when there is no such key.
const ParamValue* FindParam(const Params& params, std::string_view key);
// A text as it is, a number in decimal, "True" or "False", or nothing.
std::string ParamText(const ParamValue& value);
// A JSON object with the members in this order.
std::string ToJson(const Params& params);
// The text in quotes, escaped for JSON.
std::string JsonString(std::string_view text);
// The members of a JSON object; nested ones have no value. Any other text has none.
Params ParseParams(std::string_view json);

}  // namespace tg
