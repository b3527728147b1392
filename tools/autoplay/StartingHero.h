#pragma once

#include "AutoplaySession.h"

namespace Autoplay
{

// Readies a data folder with a hero who has played the tutorials and stands at the entrance of a level, as a
// returning player's saves would: a start for runs that begin past the prologue. The profile keeps
// whatever else a new hero has; with fullInventory the backpack and the pouch are full. False when the game
// did not start over the folder.
bool PrepareHeroAtLevel(const AutoplaySession::Settings& settings, int level, bool fullInventory = false);

} // namespace Autoplay
