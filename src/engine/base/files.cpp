#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/value.h"

namespace tg {

OpenFile OpenRegular(const std::string& path, Opening opening) {
  const bool read = opening == Opening::Read;
  // Even for appending, a pipe is opened for reading too: otherwise one with no reader fails with an error that says
  // nothing of what it is.
  const int descriptor =
      ::open(path.c_str(), (read ? O_RDONLY : O_RDWR | O_APPEND | O_CREAT) | O_NONBLOCK | O_CLOEXEC, 0644);
  if (descriptor < 0) throw ContentError(path + ": " + std::strerror(errno));
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw ContentError(path + ": not a regular file");
  }
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  OpenFile file(fdopen(descriptor, read ? "rb" : "a+b"), std::fclose);
  if (!file) {
    ::close(descriptor);
    throw ContentError(path + ": " + std::strerror(errno));
  }
  return file;
}

std::string ReadFile(const std::string& path) {
  const OpenFile file = OpenRegular(path, Opening::Read);
  struct stat status {};
  fstat(fileno(file.get()), &status);
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw ContentError(path + ": " + (std::ferror(file.get()) ? std::strerror(errno) : "it was cut short while read"));
  }
  return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  const std::string draft = path + ".part";
  std::filesystem::remove(draft, error);  // Opening a pipe left in its place would wait for a reader, for good.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw ContentError(path + ": " + std::strerror(errno));
  }
  std::filesystem::rename(draft, path, error);
  if (error) throw ContentError(path + ": " + error.message());
}

bool LeadsOutside(std::string_view name) {
  std::string steps = "/" + std::string(name) + "/";
  std::ranges::replace(steps, '\\', '/');
  return steps.starts_with("//") || steps.find("/../") != std::string::npos || steps.find('\0') != std::string::npos;
}

}  // namespace tg
