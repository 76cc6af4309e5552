#pragma once
// A saved game late in a long play, for tests of how screens hold the
// largest figures: every class released with as many members as play can
// buy, every power-up owned but the last class's, and big totals.

namespace engine {
class UserDefault;
}

// How many members of class n play can buy: each costs the one before times
// the growth factor, until a price no longer fits a count.
int mostMembersPlayBuys(int n);

// Writes (and flushes) the late game's saved state.
void writeLateGame(engine::UserDefault& store);
