#include "engine/base/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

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

// Reads the events of a document, and throws at the first alias.
class AliasRefuser final : public YAML::EventHandler {
 public:
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    throw YAML::Exception(mark, "an alias (*name) is not allowed here");
  }
  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
  void OnMapEnd() override {}
};

template <class Work>
auto Blaming(const std::string& fileName, Work&& work) {
  try {
    return work();
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
  }
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
  return Blaming(fileName, [&] { return Convert(YAML::Load(text), std::make_shared<const std::string>(fileName), 0); });
}

Value ParseYamlWithoutAliases(const std::string& text, const std::string& fileName) {
  Blaming(fileName, [&] {
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    AliasRefuser refuser;
    while (parser.HandleNextDocument(refuser)) {
    }
  });
  return ParseYaml(text, fileName);
}

Value ReadYamlFile(const std::string& path) { return ParseYaml(ReadFile(path), path); }

}  // namespace tg
