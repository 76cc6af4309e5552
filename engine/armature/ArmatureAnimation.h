#pragma once
// Plays an armature's movements, timed by the scheduler (a per-frame timer
// of the armature node, so it runs only while the armature is running and
// not paused).
//
// Timing: one run of a movement takes duration / frameRate seconds of engine
// time from the call to play. In the first frame after play, START is
// reported and the frame's time already counts. A frame event at frame f is
// reported in the frame where the play head reaches f (frame 0 right after
// START, and again at the start of every further loop). A non-looping
// movement reports COMPLETE in the frame its run ends and then holds its
// last pose; a looping one reports LOOP_COMPLETE at the end of every run
// (several in one long frame, capped at MAX_LOOPS_PER_FRAME) and goes on.
//
// play(name, durationTo, loop): durationTo (a blend time) is accepted and
// ignored: poses are pictures, not bones. loop -1 uses the movement's own
// setting, 0 plays once, above 0 loops. An unknown name or index is logged
// and the current movement (or pose) goes on as it was.
//
// Callbacks may play another movement, stop, or remove (even destroy) the
// armature: nothing more of the interrupted frame is reported after that.

#include <functional>
#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

class Armature;
class Bone;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

class ArmatureAnimation {
public:
    static constexpr int MAX_LOOPS_PER_FRAME = 100;
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& movementID)>;
    // `bone` is always null (see Bone.h); origin is the event's frame,
    // current the frame the play head is on when it is reported.
    using FrameEventCallback = std::function<void(Bone* bone, const std::string& event, int originFrameIndex,
                                                  int currentFrameIndex)>;

    explicit ArmatureAnimation(Armature* armature) : armature_(armature) {}
    ArmatureAnimation(const ArmatureAnimation&) = delete;
    ArmatureAnimation& operator=(const ArmatureAnimation&) = delete;

    void play(const std::string& movementName, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    // Ends the movement where it is; the pose stays.
    void stop();
    void pause();
    void resume();
    // A movement is under way and not paused.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    // The movement played last (also after it completed or was stopped); empty before any.
    const std::string& getCurrentMovementID() const;
    int getMovementCount() const;
    // The whole frame the play head is on.
    int getCurrentFrameIndex() const;

    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    // The picture of the pose shown now (empty when the movement has none).
    const std::string& getCurrentPicture() const;

    // For the armature: its data, and its timer to drive (re-armed on entry).
    void setData(std::shared_ptr<const ArmatureData> data) { data_ = std::move(data); }
    void armTimer();
    void update(float dt);

private:
    void start(const MovementData& movement, int loop);
    // Reports the events with from < frame <= to (from < 0 takes frame 0 in); false when interrupted.
    bool reportEvents(double from, double to, unsigned long long generation);
    bool reportMovement(MovementEventType type, unsigned long long generation);

    Armature* armature_;  // the owner
    std::shared_ptr<const ArmatureData> data_;
    const MovementData* movement_ = nullptr;  // inside data_
    double position_ = 0;                     // in frames, within [0, duration]
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    // Changes whenever play or stop is called, so a frame notices a callback took over.
    unsigned long long generation_ = 0;
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

}  // namespace engine
