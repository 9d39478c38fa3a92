/*
 * Runs the game as a child process and observes it through the X server and /proc. The constructor
 * opens the display and spawns the child, and the other methods work on these two handles until
 * the destructor ends both. Pictures are found by polling a pixel, and processor time and memory
 * are read from the kernel's records of the child.
 */
#include "program.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench.h"

namespace tg {

namespace fs = std::filesystem;

Program::Program(const std::string& dataDir) : display(XOpenDisplay(nullptr)) {
  if (!display) throw std::runtime_error("this scene needs a display; run it under xvfb-run");
  // The game must lie in the same folder as the running benchmark.
  const std::string path = fs::read_symlink("/proc/self/exe").replace_filename("tinguard");
  const char* arguments[] = {path.c_str(), "--data-dir", dataDir.c_str(), nullptr};
  // Has to come before the spawn, which hands the child this process's environment.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  if (posix_spawn(&process, path.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
    throw std::runtime_error("cannot start " + path);
  }
}

// Waiting after the signal makes sure that the child is gone, and not left as a zombie, when this
// returns.
Program::~Program() {
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
  XCloseDisplay(display);
}

// The bare display is black, and so is a window that has not been drawn into.
void Program::AwaitPicture() {
  const int x = DisplayWidth(display, 0) / 2, y = DisplayHeight(display, 0) / 2;
  // waitpid gives 0 while the child runs, so an early exit ends the loop at once. Otherwise 30,000
  // tries with pauses of 2 ms allow at least a minute.
  for (int tries = 0; tries < 30'000 && waitpid(process, nullptr, WNOHANG) == 0; ++tries) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    const bool lit = XGetPixel(image, 0, 0) != BlackPixel(display, 0);
    XDestroyImage(image);
    if (lit) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  throw std::runtime_error("the game showed no picture");
}

void Program::Minimise() {
  XUnmapSubwindows(display, DefaultRootWindow(display));
  // Waits until the server has carried out the unmapping, which Xlib would otherwise only have
  // queued.
  XSync(display, False);
}

// The first number in schedstat is the time a thread has spent on a processor, in nanoseconds. An
// empty name matches every thread. Threads that have ended are no longer listed, and one that ends
// while it is being read adds 0.
double Program::CpuSeconds(std::string_view threadName) const {
  double total = 0;
  for (const fs::directory_entry& thread : fs::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
    std::string name;
    double nanoseconds = 0;
    std::ifstream(thread.path() / "comm") >> name;
    std::ifstream(thread.path() / "schedstat") >> nanoseconds;
    if (name.starts_with(threadName)) total += nanoseconds / 1e9;
  }
  return total;
}

double Program::PeakMegabytes() const { return Megabytes("VmHWM", std::to_string(process)); }

}  // namespace tg
