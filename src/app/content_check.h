#pragma once

namespace tg {

// Reads every archive of the run's content against its checksums, and throws a ContentError that names the first one
// missing or damaged. Most are opened only when a screen or a level needs them, and would leave the game stuck there.
void CheckContent();

}  // namespace tg
