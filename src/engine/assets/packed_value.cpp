#include "engine/assets/packed_value.h"

#include <algorithm>

#include "engine/base/yaml.h"

namespace tg {
namespace {

// Pieces name their file by its position here. The first piece from a file is followed by the file's name.
using Files = std::vector<std::shared_ptr<const std::string>>;

void Write(ByteWriter& out, const Value& value, Files& files) {
  const auto known = std::ranges::find(files, value.file);
  out.Varint(known - files.begin());
  if (known == files.end()) {
    files.push_back(value.file);
    out.String(*value.file);
  }
  out.Varint(value.line);
  out.U8(static_cast<std::uint8_t>(value.kind));
  out.String(value.key);
  out.String(value.text);
  out.Varint(value.items.size());
  for (const Value& item : value.items) Write(out, item, files);
}

Value Read(ByteReader& in, Files& files, int depth) {
  if (depth > kMaxValueDepth) in.Fail("nested too deeply");
  const std::size_t file = in.Varint();
  if (file == files.size()) files.push_back(std::make_shared<const std::string>(in.String()));
  if (file >= files.size()) in.Fail("a value names no file");

  Value value;
  value.file = files[file];
  value.line = static_cast<int>(in.Varint());
  value.kind = static_cast<Value::Kind>(in.U8());
  if (value.kind > Value::Kind::Map) in.Fail("unknown kind of value");
  value.key = in.String();
  value.text = in.String();
  for (auto count = in.Varint(); count > 0; --count) value.items.push_back(Read(in, files, depth + 1));
  return value;
}

}  // namespace

void WriteValue(ByteWriter& out, const Value& value) {
  Files files{nullptr};
  Write(out, value, files);
}

Value ReadValue(ByteReader& in) {
  Files files{nullptr};
  return Read(in, files, 0);
}

}  // namespace tg
