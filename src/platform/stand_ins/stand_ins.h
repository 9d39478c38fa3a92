#pragma once

namespace tg {

// Gives the run local stand-ins for all the SDKs and native classes of a phone. None of them contacts anybody: what
// they are sent goes to the journal. The run repeats exactly, on the same imaginary device everywhere.
void ProvideStandIns();

// For play in a window: callbacks come from another thread, the device facts are this machine's, and addresses open in
// its browser.
void UseThisMachine();

}  // namespace tg
