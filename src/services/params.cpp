/*
 * Converts Params to JSON and back, and single values to text. The conversions visit the variant
 * and let overloads choose the form: JsonOf for JSON, TextOf for plain text. The ordered JSON type
 * keeps the members in sequence both ways.
 */
#include "services/params.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace tg {
namespace {

using Json = nlohmann::ordered_json;

// What the player typed need not be valid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A missing value becomes null.
Json JsonOf(std::monostate) { return nullptr; }
Json JsonOf(const auto& value) { return value; }

std::string TextOf(std::monostate) { return {}; }
// For a bool this overload wins over the generic one, which would print "true" in lower case. An
// int still goes to the generic one.
std::string TextOf(bool value) { return value ? "True" : "False"; }
std::string TextOf(const auto& value) { return fmt::format("{}", value); }

}  // namespace

const ParamValue* FindParam(const Params& params, std::string_view key) {
  for (const auto& [name, value] : params) {
    // The first of several equal keys wins, whereas ToJson keeps the last value. The pointer leads
    // into `params` and is good only until that list changes.
    if (name == key) return &value;
  }
  return nullptr;
}

std::string ParamText(const ParamValue& value) {
  return std::visit([](const auto& held) { return TextOf(held); }, value);
}

std::string ToJson(const Params& params) {
  Json object = Json::object();
  for (const auto& [key, value] : params)
    object[key] = std::visit([](const auto& held) { return JsonOf(held); }, value);
  return Dump(object);
}

std::string JsonString(std::string_view text) { return Dump(text); }

Params ParseParams(std::string_view json) {
  const Json object = Json::parse(json, nullptr, false);
  Params params;
  if (!object.is_object()) return params;
  for (const auto& [key, value] : object.items()) {
    // Starts without a value; null, arrays and objects match none of the tests and leave it so.
    ParamValue& param = params.emplace_back(key, ParamValue()).second;
    if (value.is_string()) param = value.get<std::string>();
    if (value.is_boolean()) param = value.get<bool>();
    // Whole numbers become doubles too, so a 3 that is parsed here is written by ToJson as 3.0.
    if (value.is_number()) param = value.get<double>();
  }
  return params;
}

}  // namespace tg
