#include "platform/desktop_url_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "engine/run/log.h"

namespace tg {

bool DesktopUrlOpener::Open(const std::string& url) {
  if (!MayOpen(url)) return false;

  // A browser that outlives the game must not inherit its files, the lock on the data folder least of all.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&files);

  if (error != 0) {
    Log::Warning("Cannot start {}: {}", program, std::strerror(error));
    return false;
  }
  // The opener may hand over to a browser and end at once, or be the browser and live for hours. Either way it is
  // waited for, so that it does not linger as a zombie.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace tg
