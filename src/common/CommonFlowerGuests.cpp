// The flower guests that gather while the game is played.

#include "common/Common.h"

void Common::addGuestFlower(float) {}  // the five-second spawner: comes with the flower guests
