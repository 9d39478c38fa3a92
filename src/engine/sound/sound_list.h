#pragma once

namespace tg {

// Adds every sound of the built-in resources to the run's sound system. A run without content gets none.
void LoadBuiltinSounds();

}  // namespace tg
