#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>

namespace tg {

// The body of a main: parses the arguments, answers --help and --version, does the work and returns the exit code.
// Whatever is thrown goes to standard error after the program's name, as `reword` puts it.
inline int RunCommand(CLI::App& command, int argc, char** argv, const std::function<void()>& work,
                      const std::function<std::string(std::string)>& reword = std::identity()) {
  try {
    command.parse(argc, argv);
    work();
    return 0;
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", command.get_name().c_str(), reword(error.what()).c_str());
    return 1;
  }
}

}  // namespace tg
