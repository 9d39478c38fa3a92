#pragma once

namespace tg {

// Defines the three classes that the game calls by name on a phone: the publisher's plug, which writes to the journal,
// and the app's device helper and main activity.
void DefineStandInClasses();

}  // namespace tg
