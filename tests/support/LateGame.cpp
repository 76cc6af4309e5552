/*
 * Works out how many members each class can reach and writes a saved game with those counts and
 * large totals. The counts come from the same price settings and growth factor the code reads, so
 * they follow a change in either.
 */
#include "LateGame.h"

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "engine/storage/UserDefault.h"

int mostMembersPlayBuys(int n) {
    double price = static_cast<double>(settingInt64Text("classes", n, "release"));
    int members = 0;
    // Counts the prices below the ceiling. With a first price of 1, a factor of 2 and a ceiling of
    // 8, prices 1, 2 and 4 pass and the result is 3. The member limit ends the loop when the price
    // does not grow, as with a price of 0.
    while (price < COUNT_CEILING && members < 100000) {
        ++members;
        price *= NEXT_MEMBER_PRICE_FACTOR;
    }
    return members;
}

void writeLateGame(engine::UserDefault& store) {
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        const int members = mostMembersPlayBuys(n);
        store.setIntegerForKey(SavedKeys::classCount(n).c_str(), members);
        store.setBoolForKey(SavedKeys::classRelease(n).c_str(), true);
        store.setBoolForKey(SavedKeys::showClassScenario(n).c_str(), true);
        store.setBoolForKey(SavedKeys::classItem(n).c_str(), n < CLASS_COUNT);
    }
    // These totals are beyond a 32-bit integer, so they are stored as text.
    store.setStringForKey("current_count", "987654321098765");
    store.setStringForKey("total_count", "9876543210987654");
    store.setStringForKey("highest_count", "9876543210987654");
    store.setStringForKey("fecundity", "98765432.1");
    store.setStringForKey("tap_count", "1234567890123");
    store.setIntegerForKey("fecundity_level", 1);
    store.setIntegerForKey("reincarnation", 12);
    store.setIntegerForKey("item_count_game_money", 999999);
    for (int i = 0; i < BOOST_ITEM_COUNT; ++i)
        store.setIntegerForKey(SavedKeys::boostCount(i).c_str(), 999);
    store.flush();
}
