/*
 * Walks a running game through a fixed list of tabs and buttons, finding each by its node path,
 * passing over those that are not shown and counting the button taps that work. One TourRecord
 * goes through every visit and collects the scenes and taps. Callers launch the game, write the
 * played state, restart so that the new launch starts from that save, and then begin the walk,
 * which first lets the boot scenes run out. The walk also moves the engine clock forward and does
 * not put it back.
 */
#include "FaultTour.h"

#include "core/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"

namespace fault_tour {
namespace {

constexpr double STEP_SECONDS = 0.4;
constexpr double BOOT_SECONDS = 5.7;  // splash and loading scenes
constexpr int AWAY_SECONDS = 3 * 3600;

// Closes whatever dialog a step opened.
void closeDialogs(GameHarness& game, TourRecord& record) {
    // btnClose comes up a second time for a dialog that is uncovered only when one closed by btnOk
    // or btnNo has gone.
    for (const char* close : {"btnClose", "btnOk", "btnNo", "btnClose"}) {
        if (tapIfShown(game, close)) {
            ++record.taps;
            game.advance(STEP_SECONDS);
        }
    }
}

void visit(GameHarness& game, const std::string& tab, std::initializer_list<const char*> buttons,
           TourRecord& record) {
    tapIfShown(game, tab);
    game.advance(STEP_SECONDS);
    // Recorded even when the tab could not be tapped; the scene is then the one the game was
    // already on.
    record.scenes.insert(static_cast<int>(GameManager::getInstance()->sceneId));
    for (const char* button : buttons) {
        if (tapIfShown(game, button)) {
            ++record.taps;
            game.advance(STEP_SECONDS);
            // A question is answered with yes before closeDialogs runs, which would otherwise tap
            // btnNo and drop the action. This tap is not counted in the record.
            tapIfShown(game, "btnYes");
            game.advance(STEP_SECONDS);
        }
        // Runs for a hidden button too, so that a dialog left by an earlier step does not stay
        // over the next button.
        closeDialogs(game, record);
    }
}

}  // namespace

void writePlayedState(engine::UserDefault& store) {
    for (const char* seen : {"show_prologue", "show_opening_talk", "tutorial_end", "flower_tutorial_end",
                             "show_line_dress_dialog", "show_app_release_dialog", "is_roulette_help_dialog",
                             "class1_release", "class2_release"}) {
        store.setBoolForKey(seen, true);
    }
    store.setIntegerForKey("class01_count", 12);
    store.setIntegerForKey("class02_count", 3);
    store.setIntegerForKey("raid_count", 1);
    store.setIntegerForKey("guest_class_item_00", 1);
    store.setIntegerForKey("guest_class_item_01", 2);
    store.setStringForKey("current_count", "123456.000000");
    store.setStringForKey("total_count", "223456.000000");
    store.setIntegerForKey("item_count_game_money", 50);
    // A wheel boost running, so that its saved magnification is read.
    store.setBoolForKey("is_roulette_boost", true);
    store.setDoubleForKey("roulette_mag", 2.0);
    store.setIntegerForKey("roulette_sec", 600);
    store.flush();
}

bool tapIfShown(GameHarness& game, const std::string& path) {
    if (game.find(path) == nullptr) {
        return false;
    }
    std::string error;
    // A tap that fails also gives false and its error text is dropped, so visit counts only the
    // taps that went through.
    return game.session().tap(path, error);
}

TourRecord playEverywhere(GameHarness& game) {
    TourRecord record;
    game.advance(BOOT_SECONDS);
    visit(game, "btnHome",
          {"tapButton", "tapButton", "imgClass01/btnLvUp", "btnAdd", "imgClass02/btnLvUp", "btnHomeRoulette",
           "btnHomeGuest", "btnSetting", "btnHelp", "btnCredit"},
          record);
    visit(game, "btnShop", {"shopItem/btnItem00", "shopItem/btnItem01", "btnUse", "btnHave", "btnShare"},
          record);
    visit(game, "btnChara", {"lampGrid/btnItem00", "lampGrid/btnItem01"}, record);
    visit(game, "btnRecord", {"btnReport", "btnRanking", "btnNotice", "btnNewGame"}, record);
    visit(game, "btnFlower", {"btnHelp", "btnDetail"}, record);
    visit(game, "btnHome", {"tapButton"}, record);
    // Last, since a story replay leaves the tabs until it ends.
    visit(game, "btnChara", {"storyGrid/btnItem00", "btnBook"}, record);
    for (int step = 0; step < 10; ++step) {
        tapIfShown(game, "btnSkip");
        game.advance(1.0);
    }
    game.session().enterBackground();
    // Moved between the two session calls, so the game returns to a clock 10800 seconds later than
    // when it left.
    engine::Clock::setFixed(engine::Clock::now() + AWAY_SECONDS);
    game.session().enterForeground();
    game.advance(2.0);
    game.restart();
    game.advance(BOOT_SECONDS);
    visit(game, "btnRecord", {}, record);
    visit(game, "btnHome", {"tapButton"}, record);
    return record;
}

}  // namespace fault_tour
