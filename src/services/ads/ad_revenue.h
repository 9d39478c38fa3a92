#pragma once

#include "services/params.h"

namespace tg {

// Reads a price however an ad network spells it, such as "$1,5" or "(2)". Whatever is no number gives 0.
float ObjectToFloat(const ParamValue& value);

// Reports what one impression earned to the publisher, to mobile analytics and to the revenue reporter. A price per
// thousand of 200 or more is taken for a mistake and reported to nobody.
void ReportImpression(const Params& info, const std::string& format);

}  // namespace tg
