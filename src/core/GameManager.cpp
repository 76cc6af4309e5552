/*
 * Creates the single GameManager on first request and returns it until destroyInstance deletes it,
 * which leaves earlier pointers dangling.
 */
#include "core/GameManager.h"

GameManager* GameManager::mGameManager = nullptr;

GameManager* GameManager::getInstance() {
    if (mGameManager == nullptr) {
        mGameManager = new GameManager();
    }
    return mGameManager;
}

GameManager* GameManager::init() {
    return this;
}

void GameManager::destroyInstance() {
    delete mGameManager;
    mGameManager = nullptr;
}
