#include "sox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace tg {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

File ScratchFile() {
  File file(std::tmpfile(), &std::fclose);
  if (!file) throw std::runtime_error("cannot create a temporary file");
  return file;
}

// Feeds the samples to SoX and answers its standard output. The arguments are those that follow the input.
File RunSox(const Samples& samples, const std::vector<std::string>& outputArguments) {
  const File input = ScratchFile();
  File output = ScratchFile();
  if (std::fwrite(samples.values.data(), sizeof(float), samples.values.size(), input.get()) != samples.values.size()) {
    throw std::runtime_error("cannot write a temporary file");
  }
  std::rewind(input.get());

  std::vector<std::string> arguments = {
      "sox", "-R", "-D", "-V1", "-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(samples.channels),
      "-"};
  arguments.insert(arguments.end(), outputArguments.begin(), outputArguments.end());
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(input.get()), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, "sox", &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot run sox; is it installed?");
  int status = 0;
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("sox failed");
  std::rewind(output.get());
  return output;
}

}  // namespace

Samples Reverberate(const Samples& samples, double amount) {
  // Reverberance, damping, room size, stereo depth, pre-delay, wet gain.
  const File output = RunSox(samples, {"-t", "f32", "-", "reverb", std::to_string(amount), "60", "60",
                                       samples.channels == 1 ? "0" : "100", "12", "-2"});
  Samples result = samples;
  if (std::fread(result.values.data(), sizeof(float), result.values.size(), output.get()) != result.values.size()) {
    throw std::runtime_error("sox returned too little");
  }
  return result;
}

void Encode(const Samples& samples, const std::filesystem::path& file) {
  const std::string path = std::filesystem::absolute(file);  // never mistaken for an option
  if (file.extension() == ".ogg") {
    // Quality 2 (about 96 kbit/s) loses nothing of toy instruments that a player would miss, and keeps two minutes of
    // music near a megabyte.
    RunSox(samples, {"-C", "2", path});
  } else {
    RunSox(samples, {"-b", "16", "-e", "signed-integer", path});
  }
}

}  // namespace tg
