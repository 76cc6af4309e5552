/*
 * Creates the single manager on first request; destroyInstance nulls the pointer, so a later
 * getInstance makes a new one.
 */
#include "engine/ui/LayoutActionManager.h"

namespace engine::ui {

namespace {
LayoutActionManager* instance = nullptr;
}

LayoutActionManager* LayoutActionManager::getInstance() {
    if (!instance)
        instance = new LayoutActionManager();
    return instance;
}

void LayoutActionManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

}  // namespace engine::ui
