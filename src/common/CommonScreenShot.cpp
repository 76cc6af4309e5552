// The screenshot of the running scene and its trimming, both through the
// engine's off-screen render target. Nothing in the game takes one.

#include <string>

#include "common/Common.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/offscreen/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

std::string screenShotPath() {
    return engine::FileUtils::getInstance().getWritablePath() + SCREENSHOT_FILE;
}

// Draws `node` alone into a target of that size and saves it over the screenshot.
bool saveOverScreenShot(engine::Node* node, int width, int height) {
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (target == nullptr) {
        return false;
    }
    target->begin();
    target->visit(node);
    target->end();
    return target->saveToFile(screenShotPath());
}

}  // namespace

void Common::saveScreenShot(float) {
    const std::string path = screenShotPath();
    // A picture cached from an earlier screenshot would hide the new one.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr) {
        engine::logWarn("Common::saveScreenShot: no running scene to take");
        return;
    }
    const engine::Size window = director->getWinSize();
    if (saveOverScreenShot(scene, static_cast<int>(window.width), static_cast<int>(window.height))) {
        engine::logDebug("Common::saveScreenShot: saved %s", path.c_str());
    }
}

void Common::screenShotTrimming() {
    const std::string path = screenShotPath();
    engine::Sprite* shot = engine::Sprite::create(path);
    // A missing file gives a placeholder sprite; saveScreenShot drops it from
    // the texture cache before it writes the next screenshot.
    if (shot->isPlaceholder() || shot->getContentSize().height <= SCREENSHOT_TRIM_HEIGHT) {
        return;
    }
    shot->setTextureRect(engine::Rect(0, 1, SCREENSHOT_TRIM_WIDTH, SCREENSHOT_TRIM_HEIGHT));
    shot->setAnchorPoint(engine::Vec2(0, 0));
    engine::TextureCache::getInstance().removeTextureForKey(path);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    saveOverScreenShot(shot, static_cast<int>(window.width), SCREENSHOT_TRIM_HEIGHT);
}
