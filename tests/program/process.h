#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tg {

// Asks again and again until it is so. A loaded machine may be very slow, so only a fault should use up the patience:
// then it throws, saying what it waited for.
void Await(const std::string& what, const std::function<bool()>& done);
void Sleep(double seconds);

// Another program, which ends with this object at the latest, and with the test if that is killed.
class Process {
 public:
  using Environment = std::map<std::string, std::string>;  // Changes to ours. An empty value removes the variable.

  explicit Process(std::vector<std::string> command, const Environment& environment = {});
  ~Process() { Kill(); }
  Process(const Process&) = delete;

  bool Running();
  int AwaitExit();  // Its exit code, or 128 and the signal that ended it.
  void Kill();      // Without warning.
  int Quit();       // As the desktop does when its user logs out.
  // While it is set, its files cannot be written.
  void SetDiskFull(bool full);

  const std::string& Output();  // All that it has written so far, to either stream.

 private:
  pid_t id;
  int pipeEnd;
  std::string output;
  std::optional<int> exitCode;
};

}  // namespace tg
