// Common's story operations: each hands over to the layer's story player.
// They live here, beside the player, because the player builds on Common and
// common/ never includes story/.

#include "common/Common.h"
#include "story/StoryPlayer.h"

void Common::scenarioStart(int scenarioId) {
    storyPlayer_->scenarioStart(scenarioId);
}

void Common::updateScenario() {
    storyPlayer_->updateScenario();
}

void Common::showText() {
    storyPlayer_->showText();
}

void Common::showTextAll() {
    storyPlayer_->showTextAll();
}

void Common::changeSpeaker(int id) {
    storyPlayer_->changeSpeaker(id);
}

int Common::getScenarioLineHeight(float size) {
    return storyPlayer_->getScenarioLineHeight(size);
}

void Common::onScenarioTap() {
    storyPlayer_->onScenarioTap();
}

engine::Armature* Common::getCharacter(int castId, int faceId) {
    return StoryPlayer::getCharacter(castId, faceId);
}

void Common::playScenarioAction(const std::string& word) {
    storyPlayer_->playScenarioAction(word);
}
