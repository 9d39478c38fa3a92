#include "engine/base/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/base/files.h"

namespace tg {
namespace {

Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file, int depth) {
  Value value;
  value.file = file;
  value.line = node.Mark().line + 1;
  // An alias can refer to the very node that holds it.
  if (depth > kMaxValueDepth) value.Fail("nested too deeply");

  if (node.IsScalar()) {
    value.kind = Value::Kind::Scalar;
    value.text = node.Scalar();
  } else if (node.IsSequence()) {
    value.kind = Value::Kind::List;
    for (const YAML::Node& item : node) value.items.push_back(Convert(item, file, depth + 1));
  } else if (node.IsMap()) {
    value.kind = Value::Kind::Map;
    for (const auto& entry : node) {
      Value item = Convert(entry.second, file, depth + 1);
      item.key = entry.first.Scalar();
      item.line = entry.first.Mark().line + 1;
      if (!entry.first.IsScalar()) item.Fail("a key must be a plain text");
      if (value.Find(item.key)) item.Fail(fmt::format("the key '{}' is given twice", item.key));
      value.items.push_back(std::move(item));
    }
  }
  return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
  try {
    return Convert(YAML::Load(text), std::make_shared<const std::string>(fileName), 0);
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

Value ReadYamlFile(const std::string& path) { return ParseYaml(ReadFile(path), path); }

}  // namespace tg
