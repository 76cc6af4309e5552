#pragma once
// The application object of the process. Its constructor registers it as the
// one instance; the platform layer (the runner) calls its handlers.
//
// Virtual slots, in order: destructor, applicationDidFinishLaunching,
// applicationDidEnterBackground, applicationWillEnterForeground, then the
// defaults setAnimationInterval, getCurrentLanguage, getCurrentLanguageCode,
// getTargetPlatform, applicationScreenSizeChanged.

#include <string>

namespace engine {

enum class LanguageType { ENGLISH, JAPANESE, CHINESE, KOREAN, FRENCH, GERMAN, SPANISH, OTHER };
enum class Platform { LINUX, ANDROID, IOS, WINDOWS, MAC };

class Application {
public:
    // Registers this object as the instance; a second live one replaces the first (with a log line).
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Called once after construction, on the main thread; false ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Passes the interval to the director.
    virtual void setAnimationInterval(float seconds);
    virtual LanguageType getCurrentLanguage();
    // ISO 639-1 code of the current language ("en").
    virtual std::string getCurrentLanguageCode();
    virtual Platform getTargetPlatform();
    virtual void applicationScreenSizeChanged(int newWidth, int newHeight);

    // The registered instance, or null.
    static Application* getInstance();
};

}  // namespace engine
