/*
 * Tracks the most recently constructed application and supplies default answers to platform
 * queries, which are fixed values and not read from the host system.
 */
#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Not owned; null until an application is constructed and again once the registered one is
// destroyed.
Application* gInstance = nullptr;
}  // namespace

Application::Application() {
    if (gInstance)
        logWarn("Application: a second application object replaces the first as the instance");
    gInstance = this;
}

Application::~Application() {
    // An application that was replaced must not clear its successor's registration.
    if (gInstance == this)
        gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

void Application::setAnimationInterval(float seconds) {
    Director::getInstance()->setAnimationInterval(seconds);
}

LanguageType Application::getCurrentLanguage() {
    return LanguageType::ENGLISH;
}

std::string Application::getCurrentLanguageCode() {
    return "en";
}

Platform Application::getTargetPlatform() {
    return Platform::LINUX;
}

void Application::applicationScreenSizeChanged(int, int) {}

}  // namespace engine
