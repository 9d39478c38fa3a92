// pack: turns content/ into the folder that the game loads. cmake/Content.cmake runs it; docs/content.md says more.

#include <fmt/core.h>

#include "app/components.h"
#include "pack.h"
#include "table_checks.h"

int main(int argc, char** argv) {
  if (argc != 9) {
    fmt::print(stderr, "usage: pack CONTENT SOUNDS TABLES MAIN_FONT FALLBACK_FONT CACHE SCRATCH OUT\n");
    return 2;
  }
  const tg::PackOptions options{argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7], argv[8]};
  tg::Report report;
  report.Try([&] { tg::Pack(options, {tg::RegisterComponents, tg::CheckTables}, report); });
  for (const std::string& fault : report.Faults()) fmt::print(stderr, "error: {}\n", fault);
  return report.Faults().empty() ? 0 : 1;
}
