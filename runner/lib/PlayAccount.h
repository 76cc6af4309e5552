#pragma once
// What happened during a scripted run, told as a player would tell it: the
// scenes entered, the stories played, the tutorial pages, the taps, what was
// bought and the bonus wheel's results kept, then the count and the rate. The scripted-play runner feeds it
// every frame (scenes, stories and pages can change inside a wait) and after
// every command (taps and purchases happen between frames), and prints it on
// the script command `account`.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class Common;

class PlayAccount {
public:
    PlayAccount();

    void afterFrame();
    void afterCommand();
    // After the script wrote saved values itself: they are where play starts
    // from, not something that happened.
    void acceptSavedState();

    // One event a line with the game time it happened at, then the state now.
    std::string describe() const;

private:
    // The saved values a purchase or a tap changes, read between commands.
    struct Holdings {
        double count = 0;
        double rate = 0;
        int64_t taps = 0;
        int productionLevel = 0;
        bool tutorialOver = false;
        std::map<int, int> members;     // by class 1 to 10
        std::map<int, bool> powerUps;   // by class 1 to 10
        std::map<int, int> boostItems;  // by item 0 to 2
        // The wheel boost: its multiplier and seconds left, while it runs.
        bool wheelBoost = false;
        double wheelMultiplier = 0;
        int wheelSeconds = 0;
    };
    // One line of the account. Taps and members bought one after the other
    // are told as one line, so `kind` and `subject` say what may be merged.
    struct Event {
        enum Kind { Other, Taps, Members };
        double time = 0;
        Kind kind = Other;
        int subject = 0;
        int64_t amount = 0;
        double price = 0;  // what members cost in all, when known
        bool priceKnown = true;
        double rateAfter = -1;  // the production rate after a purchase
        std::string text;
    };

    static Holdings readHoldings();
    double now() const;
    void observeFrame();
    void add(Event event);
    void noteTaps(int64_t taps);
    void noteMembers(int n, int before, int added, double price, bool priceKnown, double rate);
    void noteWheelBoost(const Holdings& before, const Holdings& now);
    void noteScene(engine::Scene* scene, Common* layer);
    void noteStory(Common* layer);
    static std::string describeEvent(const Event& event);

    int64_t frames_ = 0;
    int64_t framesAtLastCommand_ = 0;
    Holdings holdings_;
    std::vector<Event> events_;

    engine::Scene* scene_ = nullptr;
    Common* layer_ = nullptr;
    int tutorialPage_ = 0;
    bool storyPlaying_ = false;
    int storyScenario_ = 0;
    int storyLines_ = 0;
    size_t storyEvent_ = 0;
};
