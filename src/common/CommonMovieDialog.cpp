// The reward-video offer and its reward.

#include "common/Common.h"

void Common::callMovieDialog(engine::Ref*) {}  // pays the video gift: comes with the reward-video offer
