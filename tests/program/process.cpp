/*
 * Starts a command in a forked child, with both output streams on one pipe, and follows it by
 * polling. Running() does the work for the other methods: it reaps the child, drains the pipe and
 * records the exit code, and waiting or stopping goes through it. Once the code is recorded, the
 * pipe is closed and the collected output stays readable.
 */
#include "program/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace tg {

void Await(const std::string& what, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
  for (; !done(); Sleep(0.01)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
  }
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

Process::Process(std::vector<std::string> command, const Environment& environment) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start " + command[0]);
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGXFSZ, SIG_IGN);  // A write beyond the limit then only fails, as on a full disk.
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    for (const auto& [name, value] : environment) {
      value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be run. The message goes down the pipe into Output(),
    // and _exit() skips the cleanup that belongs to the parent.
    std::perror(arguments[0]);
    _exit(127);
  }
  close(ends[1]);
  pipeEnd = ends[0];
  // Otherwise Output() would hang whenever the child is silent.
  fcntl(pipeEnd, F_SETFL, O_NONBLOCK);
}

bool Process::Running() {
  if (exitCode) return false;
  int status = 0;
  const bool ended = waitpid(id, &status, WNOHANG) == id;
  // Read after waitpid(), so the child's last words are in the pipe, and before exitCode is set,
  // since Output() reads nothing from then on.
  Output();
  if (!ended) return true;
  close(pipeEnd);
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

int Process::AwaitExit() {
  Await("a program to end", [this] { return !Running(); });
  return *exitCode;
}

void Process::Kill() {
  if (Running()) kill(id, SIGKILL);
  AwaitExit();
}

int Process::Quit() {
  if (Running()) kill(id, SIGTERM);
  return AwaitExit();
}

void Process::SetDiskFull(bool full) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit drops, so it can be raised to ours again later.
  if (full) limit.rlim_cur = 0;
  if (prlimit(id, RLIMIT_FSIZE, &limit, nullptr) != 0) throw std::runtime_error("cannot limit a program's files");
}

const std::string& Process::Output() {
  char block[4096];
  for (ssize_t count; !exitCode && (count = read(pipeEnd, block, sizeof block)) > 0;) output.append(block, count);
  return output;
}

}  // namespace tg
