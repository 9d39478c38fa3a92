#pragma once

namespace tg {

// Compares every file of the run's content with the digest that the content build wrote, and makes sure that every
// archive the game can open is among them. Throws a ContentError that names the first file missing or damaged in any
// way. Most archives are opened only when a screen or a level needs them, and would leave the game stuck there.
void CheckContent();

}  // namespace tg
