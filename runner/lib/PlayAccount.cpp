/*
 * Builds a timed list of events by comparing what the game looks like now with what it looked like
 * at the previous check. Scenes, stories and tutorial pages are compared after a frame, while
 * taps, purchases and the wheel boost are found by reading the saved values again after a command
 * and setting them against holdings_. Both paths end in add(), which stamps the game time and may
 * fold an event into the one before it. describe() turns the list into text and closes with the
 * holdings as last read. The saved values must be taken over with acceptSavedState() after a
 * script writes them, or the write would be told as play.
 */
#include "PlayAccount.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "GameSession.h"
#include "app/LoadingScene.h"
#include "app/SplashScene.h"
#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/GameTypes.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "scenes/ClassScene.h"
#include "scenes/FlowerScene.h"
#include "scenes/MainScene.h"
#include "scenes/RecordScene.h"
#include "scenes/ShopScene.h"
#include "story/Epilogue.h"
#include "story/Prologue.h"
#include "story/Recollection.h"
#include "story/StoryPlayer.h"

namespace {

// Each instance is an ordinary function with the same signature, which lets sceneName keep them as
// function pointers in one table. A null layer gives false, since dynamic_cast of null is null.
template <class LayerType>
bool isA(const Common* layer) {
    return dynamic_cast<const LayerType*>(layer) != nullptr;
}

std::string sceneName(const Common* layer) {
    struct Name {
        bool (*matches)(const Common*);
        const char* text;
    };
    // The first match wins, so a type derived from another listed type has to stand before its
    // base to get its own name.
    static const Name names[] = {
        {isA<SplashScene>, "the splash scene"},
        {isA<LoadingScene>, "the loading scene"},
        {isA<Prologue>, "the Prologue (picture book)"},
        {isA<Epilogue>, "the Epilogue (picture book)"},
        {isA<Recollection>, "the Recollection (picture book)"},
        {isA<MainScene>, "the home scene"},
        {isA<FlowerScene>, "the flower scene"},
        {isA<ClassScene>, "the class scene"},
        {isA<ShopScene>, "the shop"},
        {isA<RecordScene>, "the record scene"},
    };
    for (const Name& name : names) {
        if (name.matches(layer))
            return name.text;
    }
    return "a plain play scene";
}

std::string scenarioName(int id) {
    switch (id) {
        case ScenarioId::OpeningTalk:
            return "the opening talk";
        case ScenarioId::AfterRecollection:
            return "the talk after the Recollection";
        case ScenarioId::TutorialStory:
            return "the tutorial story";
        case ScenarioId::FlowerTutorial:
            return "the flower tutorial";
        case ScenarioId::Ending:
            return "the ending";
        case ScenarioId::AfterEpilogue:
            return "the talk after the Epilogue";
        default:
            // Ids without a case of their own are told as class numbers: a scenario added to
            // ScenarioId needs a case here, or it reads as the story of a class.
            return "the story of class " + std::to_string(id);
    }
}

// The class's name from the settings table, in quotes, or nothing when the
// table has none.
std::string quotedClassName(int n) {
    // The leading blank belongs to the result, so callers append it straight after the class
    // number and an unnamed class leaves no gap.
    std::string name = settingString("classes", n, "name");
    return name.empty() ? "" : " \"" + name + "\"";
}

// A count as the header shows it, without the blank that precedes a unit.
std::string count(double value) {
    // Rounds down, so 12.9 is told as 12 and never as more than is held.
    std::string text = Common::numberFormat(static_cast<int64_t>(std::floor(value)), "");
    // If the text were all blanks, find_last_not_of would give npos, and npos + 1 wraps to 0,
    // which erases the whole text as wanted.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string rateText(double rate) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f a second", rate);
    return text;
}

// What a purchase brought: the production rate after it.
std::string perSecond(double rate) {
    // A negative rate stands for "not known", the default of Event::rateAfter, and adds nothing to
    // the line.
    return rate < 0 ? "" : ", now " + rateText(rate);
}

std::string plural(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The layer of the running scene: the scene's child that is a Common.
Common* runningLayer(engine::Scene* scene) {
    if (!scene)
        return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Common*>(child))
            return layer;
    }
    return nullptr;
}

}  // namespace

// The holdings read here are the baseline, so what the save already contains is not reported as
// bought. The scene already running is noted at time 0.
PlayAccount::PlayAccount() : holdings_(readHoldings()) {
    observeFrame();
}

double PlayAccount::now() const {
    // Derived from the number of frames instead of a running sum, so rounding errors do not pile
    // up in a long run. With frames of 1/60 s, 90 frames give 1.5.
    return static_cast<double>(frames_) * GameSession::FRAME_SECONDS;
}

PlayAccount::Holdings PlayAccount::readHoldings() {
    Holdings h;
    auto* store = engine::UserDefault::getInstance();
    h.count = readCountDouble(*store, "current_count");
    h.rate = readCountDouble(*store, "fecundity");
    h.taps = readCountInt64(*store, "tap_count");
    // The default must be the level of a new game: with 0 here, the first write of level 1 would
    // be told as a gain.
    h.productionLevel = store->getIntegerForKey("fecundity_level", 1);
    h.tutorialOver = store->getBoolForKey("tutorial_end", false);
    // Writes an entry for every class, even at zero, so the comparisons in afterCommand find both
    // sides filled and describe() has to skip the zeros.
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        h.members[n] = store->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
        h.powerUps[n] = store->getBoolForKey(SavedKeys::classItem(n).c_str(), false);
    }
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i)
        h.boostItems[i] = store->getIntegerForKey(SavedKeys::boostCount(i).c_str(), 0);
    h.wheelBoost = store->getBoolForKey("is_roulette_boost", false);
    h.wheelMultiplier = store->getDoubleForKey("roulette_mag", 0);
    h.wheelSeconds = store->getIntegerForKey("roulette_sec", 0);
    return h;
}

void PlayAccount::add(Event event) {
    event.time = now();
    // Other events carry finished text and are never merged. Taps and members merge just with the
    // last event, so anything told in between, such as a new scene, starts a new line and keeps
    // the order true.
    if (!events_.empty() && event.kind != Event::Other) {
        Event& last = events_.back();
        if (last.kind == event.kind && last.subject == event.subject) {
            // The merged line keeps the time of its first event. Two purchases of one member of
            // class 3 for 100 and 110 become 2 members for 210, with the rate after the second.
            last.amount += event.amount;
            last.price += event.price;
            // One unknown price makes the sum unknown for good, since a partial total would read
            // as the full cost.
            last.priceKnown = last.priceKnown && event.priceKnown;
            last.rateAfter = event.rateAfter;
            return;
        }
    }
    events_.push_back(std::move(event));
}

void PlayAccount::afterFrame() {
    ++frames_;
    observeFrame();
}

// Scenes, stories and tutorial pages come and go inside waits, so they are
// looked at after every frame. A new scene is allocated while the old one
// still runs, so a changed pointer is always a new scene.
void PlayAccount::observeFrame() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    Common* layer = runningLayer(scene);
    if (scene != scene_ && layer)
        noteScene(scene, layer);
    if (!layer_)
        return;
    // Comes after the scene check, so that a story starting with its scene is listed below it and
    // a story of the old scene is closed first.
    noteStory(layer_);
    if (layer_->tutorialPage != tutorialPage_) {
        tutorialPage_ = layer_->tutorialPage;
        // Page 0 means that no page is open. It is remembered but not told, so opening the same
        // page again later counts as a change.
        if (tutorialPage_ > 0)
            add({.text = "tutorial page " + std::to_string(tutorialPage_)});
    }
}

void PlayAccount::noteScene(engine::Scene* scene, Common* layer) {
    // Passing null closes the open story from the remembered line count, without reading the layer
    // that is being left.
    if (storyPlaying_)
        noteStory(nullptr);
    scene_ = scene;
    layer_ = layer;
    // Makes a page already open in the new scene count as a change, even when it has the number of
    // the last page of the old one.
    tutorialPage_ = 0;
    add({.text = sceneName(layer)});
}

// A story is told when it begins and gets its number of lines when it ends
// (or when its scene is left).
void PlayAccount::noteStory(Common* layer) {
    const bool playing = layer && layer->storyPlayer().storyLayer != nullptr;
    if (playing && !storyPlaying_) {
        storyScenario_ = layer->storyPlayer().scenarioId;
        storyLines_ = 0;
        // Remembers an index instead of a pointer because events_ may reallocate as it grows. It
        // is taken before add(), which appends the event at exactly this position, as Other events
        // do not merge.
        storyEvent_ = events_.size();
        add({.text = "story: " + scenarioName(storyScenario_)});
    }
    // lineNumber is the line that the next tap shows.
    if (playing)
        storyLines_ = std::max(storyLines_, layer->storyPlayer().lineNumber - 1);
    if (!playing && storyPlaying_ && storyEvent_ < events_.size())
        events_[storyEvent_].text += ", " + plural(storyLines_, "line", "lines");
    storyPlaying_ = playing;
}

// Taps and purchases happen between frames, at the commands; a price is the
// count that went away during a command that ran no frame (so no production
// came in between).
void PlayAccount::afterCommand() {
    // The local hides the method now() in this function. The time of an event is still right,
    // because add() calls the method itself.
    Holdings now = readHoldings();
    const bool ranFrames = frames_ != framesAtLastCommand_;
    framesAtLastCommand_ = frames_;
    // A count of 500 before and 380 after gives a price of 120. A count that grew, as after taps
    // or a wait, gives 0.
    double price = std::max(0.0, holdings_.count - now.count);
    noteTaps(now.taps - holdings_.taps);
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        const int added = now.members[n] - holdings_.members[n];
        if (added > 0) {
            noteMembers(n, holdings_.members[n], added, price, !ranFrames, now.rate);
            // The whole drop in the count goes to the first class that gained members, so it is
            // not told twice.
            price = 0;
        }
        if (now.powerUps[n] && !holdings_.powerUps[n])
            add({.text = "bought the power-up of class " + std::to_string(n) + quotedClassName(n)});
    }
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i) {
        const int added = now.boostItems[i] - holdings_.boostItems[i];
        if (added > 0) {
            add({.text = "bought boost item " + std::to_string(i) +
                         (added > 1 ? " x" + std::to_string(added) : std::string())});
        }
    }
    noteWheelBoost(holdings_, now);
    if (now.tutorialOver && !holdings_.tutorialOver)
        add({.text = "the tutorial is over"});
    if (now.productionLevel > holdings_.productionLevel)
        add({.text = "production level " + std::to_string(now.productionLevel)});
    // Has to come last: the comparisons above need the old holdings, and the next command is
    // measured from these.
    holdings_ = std::move(now);
}

void PlayAccount::acceptSavedState() {
    holdings_ = readHoldings();
    // Moves the frame mark along with the baseline, so the next command is judged by its own
    // frames.
    framesAtLastCommand_ = frames_;
}

void PlayAccount::noteTaps(int64_t taps) {
    if (taps <= 0)
        return;
    Event event;
    event.kind = Event::Taps;
    event.amount = taps;
    add(std::move(event));
}

// The first member of a class is its release, told on a line of its own.
void PlayAccount::noteMembers(int n, int before, int added, double price, bool priceKnown, double rate) {
    if (before == 0) {
        // Going from 0 to 3 members in one command gives a release line and then an event for the
        // 2 others.
        std::string text = "released class " + std::to_string(n) + quotedClassName(n);
        if (priceKnown)
            text += " for " + count(price);
        add({.text = text + perSecond(rate)});
        if (--added == 0)
            return;
        // The release line has already told the price, so the remaining members are marked as
        // having none known.
        price = 0;
        priceKnown = false;
    }
    Event event;
    event.kind = Event::Members;
    event.subject = n;
    event.amount = added;
    event.price = price;
    event.priceKnown = priceKnown;
    event.rateAfter = rate;
    add(std::move(event));
}

// A result kept from the wheel starts its boost, or starts a running one
// over with its own multiplier and full seconds.
void PlayAccount::noteWheelBoost(const Holdings& before, const Holdings& now) {
    // The seconds left run down while a boost runs, so a rise from 12 to 30 means a new start,
    // while 12 to 11 is just time passing. A changed multiplier shows a new result even when the
    // seconds did not rise.
    const bool started = now.wheelBoost && (!before.wheelBoost || now.wheelSeconds > before.wheelSeconds ||
                                            now.wheelMultiplier != before.wheelMultiplier);
    if (!started)
        return;
    char text[96];
    std::snprintf(text, sizeof text, "the wheel's result: x%g, kept as a %d s boost", now.wheelMultiplier,
                  now.wheelSeconds);
    add({.text = text});
}

std::string PlayAccount::describeEvent(const Event& e) {
    if (e.kind == Event::Taps)
        return "tapped " + plural(e.amount, "time", "times");
    if (e.kind == Event::Members) {
        std::string text = "bought " + plural(e.amount, "member", "members") + " of class " +
                           std::to_string(e.subject) + quotedClassName(e.subject);
        if (e.priceKnown)
            text += " for " + count(e.price);
        return text + perSecond(e.rateAfter);
    }
    return e.text;
}

std::string PlayAccount::describe() const {
    std::ostringstream out;
    out << "What happened (game time in seconds):\n";
    char time[32];
    for (const Event& event : events_) {
        std::snprintf(time, sizeof time, "%8.1f  ", event.time);
        out << time << describeEvent(event) << "\n";
    }
    // The time is that of the latest frame, while the count, rate, taps and members come from
    // holdings_, as read after the last command.
    std::snprintf(time, sizeof time, "%.1f", now());
    out << "After " << time << " s: count " << count(holdings_.count) << ", " << rateText(holdings_.rate)
        << "; " << plural(holdings_.taps, "tap", "taps");
    std::string members;
    // A std::map is walked in key order, so the classes come out in rising order.
    for (const auto& [n, number] : holdings_.members) {
        if (number > 0)
            members += (members.empty() ? "" : ", ") + std::string("class ") + std::to_string(n) + " x" +
                       std::to_string(number);
    }
    out << "; members: " << (members.empty() ? "none" : members) << "\n";
    return out.str();
}
