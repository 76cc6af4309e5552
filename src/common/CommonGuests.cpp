// Guests visiting the home square.

#include "common/Common.h"

void Common::guestCountDown(float) {}  // the arrival countdown: comes with the home guests

void Common::guestGoHomeCountDown(float) {}  // the go-home countdown: comes with the home guests

void Common::hideGuest() {}  // comes with the home guests

void Common::addGuest(int) {}  // comes with the home guests
