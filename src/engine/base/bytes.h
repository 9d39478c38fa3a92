#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tg {

// Packed content is little-endian. A varint holds seven bits a byte, lowest first, in at most five bytes, and a string
// is its length as a varint and then its bytes.
class ByteWriter {
 public:
  void U8(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
  void U16(std::size_t value);  // Throws a ContentError when it does not fit.
  void Varint(std::size_t value);
  void Float(float value);
  void String(std::string_view text);

  std::string bytes;
};

// Never reads past the end: it throws a ContentError that starts with `name`.
class ByteReader {
 public:
  ByteReader(std::string_view bytes, std::string name) : rest(bytes), name(std::move(name)) {}

  std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
  std::uint16_t U16();
  std::uint32_t Varint();
  float Float();
  std::string String() { return std::string(Take(Varint())); }
  std::string Rest() { return std::string(Take(rest.size())); }

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string_view Take(std::size_t count);

  std::string_view rest;
  std::string name;
};

}  // namespace tg
