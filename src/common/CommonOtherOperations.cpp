// Two scene changes to the home scene, two hooks kept empty for their
// callers, and the edit-box delegate. Nothing in the game calls them, and no
// edit box of the game has this layer as its delegate.

#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/SceneRegistry.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/ui/EditBox.h"

void Common::replaceTop(float t) {
    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(t, SceneRegistry::create(SceneId::Home), engine::Color3B::BLACK));
}

void Common::replaceDtScene(engine::Scene* scene, float t) {
    if (scene == nullptr) {
        engine::logWarn("Common::replaceDtScene: no scene to go to; the running one stays");
        return;
    }
    GameManager::getInstance()->sceneId = SceneId::Home;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(t, scene, engine::Color3B::BLACK));
}

// Kept for callers that prepare saved data or pictures per scene; there is
// nothing to prepare.
void Common::initUserGameData(int) {}
void Common::resoucePreload(int) {}

void Common::editBoxEditingDidBegin(engine::ui::EditBox* editBox) {
    engine::logDebug("editBoxEditingDidBegin:%s", editBox->getText().c_str());
}

void Common::editBoxEditingDidEnd(engine::ui::EditBox* editBox) {
    engine::logDebug("editBoxEditingDidEnd:%s", editBox->getText().c_str());
}

void Common::editBoxTextChanged(engine::ui::EditBox*, const std::string& text) {
    engine::logDebug("editBoxTextChanged:%s", text.c_str());
}

void Common::editBoxReturn(engine::ui::EditBox* editBox) {
    engine::logDebug("editBoxReturn:%s", editBox->getText().c_str());
    editBoxText = editBox->getText();
}
