#pragma once

#include <optional>

#include "core/values/time_utils.h"

// Early versions saved the registration in whatever date format the device used. They were only out in December 2023,
// which is how day and month can be told apart.
namespace tg {

// "12/05/2023 3:45 PM" becomes "05/12/2023 15:45". Empty when the text has no date and time.
std::string FormatOldRegisterTime(std::string text);
// Reads exactly the form dd/MM/yyyy HH:mm.
std::optional<DateTime> ParseOldRegisterTime(std::string_view text);

}  // namespace tg
