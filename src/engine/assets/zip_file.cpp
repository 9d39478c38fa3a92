#include "engine/assets/zip_file.h"

#include <fmt/core.h>
#include <zip.h>

#include <filesystem>
#include <memory>

#include "engine/base/value.h"

namespace tg {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ~ZipError() { zip_error_fini(this); }
};

// The archive holds a reference of its own to the source.
zip_t* Open(const Source& source, int flags, ZipError& error) {
  zip_t* archive = source ? zip_open_from_source(source.get(), flags, &error) : nullptr;
  if (archive) zip_source_keep(source.get());
  return archive;
}

}  // namespace

ZipFile::ZipFile(std::string filePath, std::uint64_t offset) : path(std::move(filePath)) {
  if (!std::filesystem::exists(path)) throw ContentError(path + ": missing or damaged (No such file)");
  ZipError error;
  const Source source(zip_source_file_create(path.c_str(), offset, -1, &error), zip_source_free);
  handle = Open(source, ZIP_RDONLY, error);
  if (!handle) throw ContentError(fmt::format("{}: missing or damaged ({})", path, zip_error_strerror(&error)));
  for (zip_int64_t i = 0; i < zip_get_num_entries(handle, 0); ++i) {
    if (const char* name = zip_get_name(handle, i, 0)) names.emplace_back(name);
  }
}

ZipFile::~ZipFile() { zip_discard(handle); }

std::string ZipFile::Read(const std::string& name) const {
  const std::lock_guard lock(reading);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen(handle, name.c_str(), 0), zip_fclose);
  std::string bytes;
  // Reading on to the end is what has the checksum compared, and trusts no size that the file claims.
  for (char block[1 << 14]; entry;) {
    const zip_int64_t count = zip_fread(entry.get(), block, sizeof block);
    if (count == 0) return bytes;
    if (count < 0) break;
    bytes.append(block, count);
  }
  const char* reason = entry ? zip_file_strerror(entry.get()) : zip_strerror(handle);
  throw ContentError(fmt::format("{}: '{}' is damaged ({})", path, name, reason));
}

std::string BuildZip(const ZipEntries& entries) {
  if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');  // libzip writes nothing for these.

  ZipError error;
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
  zip_t* archive = Open(buffer, ZIP_TRUNCATE, error);
  if (!archive) throw ContentError(zip_error_strerror(&error));
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  bool good = true;
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    good = good && index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(archive, index, 0, kFirstOfJanuary1980, 0) == 0;
  }
  if (!good || zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw ContentError("cannot build an archive: " + reason);
  }

  zip_stat_t status;
  zip_source_stat(buffer.get(), &status);
  std::string bytes(status.size, '\0');
  zip_source_open(buffer.get());
  zip_source_read(buffer.get(), bytes.data(), bytes.size());
  zip_source_close(buffer.get());
  return bytes;
}

}  // namespace tg
