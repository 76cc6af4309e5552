#pragma once
// The game-money store: one int per category id in the saved state. The only
// category of the game is SavedKeys::GAME_MONEY_CATEGORY, the second currency.

#include <string>

class ItemCountStore {
public:
    // The one store object, created on first use and never freed.
    static ItemCountStore* getInstance();

    // 0 for a category that was never set.
    static int getItemCount(const std::string& categoryId);
    // Stores and flushes at once.
    static void setItemCount(const std::string& categoryId, int count);

    // The saved key of a category: this prefix followed by the id.
    static constexpr const char* KEY_PREFIX = "item_count_";
    static std::string keyFor(const std::string& categoryId);

private:
    ItemCountStore() = default;
};
