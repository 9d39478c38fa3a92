#pragma once

#include <string>

namespace tg {

// The packed content, which lies in share/tinguard beside the program's own folder.
std::string ContentDir();
// $XDG_DATA_HOME/tinguard, or the same under the home folder.
std::string DefaultDataDir();
// The user's language as a code such as "en" or "zh".
std::string SystemLanguage();

double SystemUnixTime();
int SystemUtcOffset(double unixTime);

}  // namespace tg
