#pragma once

#include <sys/types.h>

#include <string>

struct _XDisplay;

namespace tg {

// The real program, started on that data folder and watched from outside. It needs an X display to itself, with no
// window manager, such as xvfb-run gives.
class Program {
 public:
  explicit Program(const std::string& dataDir);
  ~Program();

  // Returns once its window shows a picture.
  void AwaitPicture();
  // Takes its window off the screen, as a window manager does to minimise one.
  void Minimise();

  // Over its threads whose names start so.
  double CpuSeconds(std::string_view threadName = {}) const;
  double PeakMegabytes() const;

 private:
  _XDisplay* display;
  pid_t process = 0;
};

}  // namespace tg
