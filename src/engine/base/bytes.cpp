#include "engine/base/bytes.h"

#include <bit>

#include "engine/base/value.h"

namespace tg {

void ByteWriter::U16(std::size_t value) {
  if (value > 0xffff) throw ContentError(std::to_string(value) + " does not fit into 16 bits");
  U8(value & 0xff);
  U8(value >> 8);
}

void ByteWriter::Varint(std::size_t value) {
  for (; value >= 0x80; value >>= 7) U8((value & 0x7f) | 0x80);
  U8(value);
}

void ByteWriter::Float(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  U16(bits & 0xffff);
  U16(bits >> 16);
}

void ByteWriter::String(std::string_view text) {
  Varint(text.size());
  bytes += text;
}

std::uint16_t ByteReader::U16() {
  const unsigned low = U8();
  return low | U8() << 8;
}

std::uint32_t ByteReader::Varint() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint64_t byte = U8();
    value |= (byte & 0x7f) << shift;
    if (byte < 0x80 && value <= UINT32_MAX) return value;
  }
  Fail("a number is too large");
}

float ByteReader::Float() {
  const std::uint32_t low = U16();
  return std::bit_cast<float>(low | std::uint32_t{U16()} << 16);
}

void ByteReader::Fail(const std::string& message) const { throw ContentError(name + ": " + message); }

std::string_view ByteReader::Take(std::size_t count) {
  if (count > rest.size()) Fail("the data ends early");
  const std::string_view taken = rest.substr(0, count);
  rest.remove_prefix(count);
  return taken;
}

}  // namespace tg
