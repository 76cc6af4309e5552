/*
 * Keeps one integer per category in UserDefault under a prefixed key; nothing is cached here, so
 * each read and write goes to that store.
 */
#include "core/ItemCountStore.h"

#include "engine/storage/UserDefault.h"

ItemCountStore* ItemCountStore::getInstance() {
    static ItemCountStore* store = new ItemCountStore();
    return store;
}

std::string ItemCountStore::keyFor(const std::string& categoryId) {
    // "game_money" becomes "item_count_game_money"; reader and writer must both build the key here
    // to meet at the same entry.
    return KEY_PREFIX + categoryId;
}

int ItemCountStore::getItemCount(const std::string& categoryId) {
    return engine::UserDefault::getInstance()->getIntegerForKey(keyFor(categoryId).c_str(), 0);
}

void ItemCountStore::setItemCount(const std::string& categoryId, int count) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(keyFor(categoryId).c_str(), count);
    store->flush();
}
