/*
 * Plays movements by moving position_, measured in frames, forward on a timer scheduled on the
 * armature. play() and playWithIndex() just set up the state in start(); callbacks are sent later,
 * from update(), in the order START, frame events, then LOOP_COMPLETE or COMPLETE. A callback may
 * play, stop or remove the armature, so start() and stop() raise generation_, and update() gives
 * up as soon as the number it began with is out of date.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr std::string_view TIMER_KEY = "armature.animation";
// Sums of frame times land a hair off whole frames; closer than this counts as the frame.
constexpr double FRAME_EPSILON = 1e-4;

// 11.99995 becomes 12, so an event on frame 12 fires in this step, while 12.4 stays as it is.
double snapToFrame(double position) {
    double whole = std::round(position);
    return std::abs(position - whole) < FRAME_EPSILON ? whole : position;
}
}  // namespace

void ArmatureAnimation::play(const std::string& movementName, int /*durationTo*/, int loop) {
    const MovementData* movement = data_ ? data_->findMovement(movementName) : nullptr;
    if (!movement) {
        logWarn("Armature \"%s\": no movement \"%s\"; %s%s%s", armature_->getArmatureName().c_str(),
                movementName.c_str(), movement_ ? "keeps \"" : "nothing plays",
                movement_ ? movement_->name.c_str() : "", movement_ ? "\"" : "");
        return;
    }
    start(*movement, loop);
}

void ArmatureAnimation::playWithIndex(int index, int /*durationTo*/, int loop) {
    if (!data_ || index < 0 || static_cast<size_t>(index) >= data_->movements.size()) {
        logWarn("Armature \"%s\": no movement at index %d (it has %d); %s%s%s",
                armature_->getArmatureName().c_str(), index, getMovementCount(),
                movement_ ? "keeps \"" : "nothing plays", movement_ ? movement_->name.c_str() : "",
                movement_ ? "\"" : "");
        return;
    }
    start(data_->movements[static_cast<size_t>(index)], loop);
}

void ArmatureAnimation::start(const MovementData& movement, int loop) {
    ++generation_;
    movement_ = &movement;
    position_ = 0;
    // Negative takes the movement's own setting, 0 plays once and a positive number repeats
    // without end.
    loop_ = loop < 0 ? movement.loop : loop > 0;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    // START waits for the next update(), so a handler set right after play() still hears it.
    startPending_ = true;
    armTimer();
}

void ArmatureAnimation::stop() {
    // Tells an update() that is in the middle of a callback to quit.
    ++generation_;
    playing_ = false;
    paused_ = false;
    startPending_ = false;
    armature_->unschedule(TIMER_KEY);
}

void ArmatureAnimation::pause() {
    if (playing_)
        paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    static const std::string none;
    return movement_ ? movement_->name : none;
}

int ArmatureAnimation::getMovementCount() const {
    return data_ ? static_cast<int>(data_->movements.size()) : 0;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return static_cast<int>(std::floor(position_));
}

const std::string& ArmatureAnimation::getCurrentPicture() const {
    static const std::string none;
    const MovementData* shown = movement_;
    if (!shown && data_ && !data_->movements.empty())
        shown = &data_->movements.front();
    if (!shown || shown->frames.empty())
        return none;
    size_t count = shown->frames.size();
    double share = movement_ ? position_ / shown->duration : 0;
    // Pictures are spread evenly over the duration: with 4 pictures over 8 frames, position 5
    // gives 2.5 and so index 2. At position 8 the result would be 4, which the clamp turns into 3,
    // the last picture.
    size_t index =
        std::min(count - 1, static_cast<size_t>(std::max(0.0, share) * static_cast<double>(count)));
    return shown->frames[index];
}

void ArmatureAnimation::armTimer() {
    // Also called when the node enters the scene, where an animation that is not playing must stay
    // without a timer.
    if (playing_)
        armature_->schedule([this](float dt) { update(dt); }, TIMER_KEY, 0);
}

bool ArmatureAnimation::reportMovement(MovementEventType type, unsigned long long generation) {
    if (movementCallback_) {
        // Copies of the callback and the name stay valid if the handler replaces itself or plays
        // another movement.
        auto callback = movementCallback_;
        const std::string movementID = movement_->name;
        callback(armature_, type, movementID);
    }
    // False tells update() to touch nothing more: another movement began, playing stopped or the
    // node left the scene.
    return generation == generation_ && playing_ && armature_->isRunning();
}

bool ArmatureAnimation::reportEvents(double from, double to, unsigned long long generation) {
    if (!frameCallback_)
        return true;
    // Events are sorted by frame; a copy of each is passed, since a callback may play another movement.
    const auto& events = movement_->events;
    for (size_t i = 0; i < events.size(); ++i) {
        const FrameEventData event = events[i];
        // The range excludes from and includes to, so an event on frame 3 fires in the step from 2
        // to 3 and not again from 3 to 4. Passing -1 and 0 picks out frame 0.
        if (event.frame <= from || event.frame > to)
            continue;
        auto callback = frameCallback_;
        callback(nullptr, event.name, event.frame, static_cast<int>(std::floor(to)));
        if (generation != generation_ || !playing_ || !armature_->isRunning())
            return false;
    }
    return true;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || !movement_)
        return;
    // A callback may drop the last other reference to the armature, which owns this animation.
    RefPtr<Armature> keep(armature_);
    const unsigned long long generation = generation_;
    if (startPending_) {
        // Cleared before the callback, so a play() made inside it can set the flag again for its
        // own START.
        startPending_ = false;
        if (!reportMovement(MovementEventType::START, generation))
            return;
        if (!reportEvents(-1, 0, generation))
            return;
    }
    const double total = movement_->duration;
    // At 24 frames a second, 0.5 s moves position 10 to 22. Negative time counts as none.
    double target = snapToFrame(position_ + static_cast<double>(std::max(0.0f, dt)) * movement_->frameRate);
    int loops = 0;
    // With a total of 10, a target of 23 goes round twice and leaves 3; each round reports the
    // events up to 10, the loop, then those on frame 0.
    while (target >= total) {
        if (!reportEvents(position_, total, generation))
            return;
        if (!loop_) {
            position_ = total;
            playing_ = false;
            complete_ = true;
            // Done before COMPLETE is reported, because the handler may play the next movement and
            // this must not remove its new timer. position_ stays at the end, which keeps the last
            // picture showing.
            armature_->unschedule(TIMER_KEY);
            reportMovement(MovementEventType::COMPLETE, generation);
            return;
        }
        target = snapToFrame(target - total);
        position_ = 0;
        if (!reportMovement(MovementEventType::LOOP_COMPLETE, generation))
            return;
        // After this many rounds the remaining whole loops are dropped without callbacks, keeping
        // just the place within the movement.
        if (++loops >= MAX_LOOPS_PER_FRAME)
            target = std::fmod(target, total);
        if (!reportEvents(-1, 0, generation))
            return;
    }
    if (!reportEvents(position_, target, generation))
        return;
    // Stored after the events, so handlers called for this last stretch still see the old
    // position.
    position_ = std::max(0.0, target);
}

}  // namespace engine
