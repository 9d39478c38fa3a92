#pragma once

#include "engine/base/bytes.h"
#include "engine/base/value.h"

namespace tg {

// The binary form of a Value. It keeps every piece's file and line, so a fault found while the game runs still blames
// the source.
void WriteValue(ByteWriter& out, const Value& value);
Value ReadValue(ByteReader& in);

}  // namespace tg
