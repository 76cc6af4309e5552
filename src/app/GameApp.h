#pragma once
// The one application object of the process: launch, background and
// foreground handling, the defaults of the saved state, and the count of
// released classes that offline progress uses.

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/scene/Application.h"
#include "engine/scene/GLView.h"

class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Calendar helpers of offline progress; the game's calendar is UTC+9.
    virtual bool isLeapYear(int year);
    // The visit date text of an epoch second (64-bit: saved times pass 2038).
    virtual std::string getDateFormatString(int64_t epochSeconds);
    // The UTC+9 hour of day, 0 to 23, that many seconds from now.
    virtual int getDateHour(int secondsFromNow);
    // The current calendar year (UTC).
    virtual int getYear();
    // Seconds from now until the next hour:00:00 on the UTC+9 clock.
    virtual int getHourTime(int hour);
    // Epoch seconds, in the device's time zone, of month/day hour:00 in 2016.
    virtual int64_t getDateTimeSec(int month, int day, int hour);

    virtual void localNotificationCancel();
    virtual void setRaidData();
    // Writes the defaults of the saved state; before the tutorial has been
    // finished it starts the progress over from zero.
    virtual void initGameData();
    // Banner and interstitial ads are not shown in this game.
    virtual void initAds(const engine::Vec2& position, float width, float height);
    // How many of the classes 1 to 10 have at least one member.
    virtual int getReleaseClass();

    // Completion of the ad-settings request: starts the movie-reward kit
    // whatever the request gave.
    static void loadPlexonCallBack(int status);

    // The settings table: the writable folder's server copy when it is there
    // and whole, else the shipped asset.
    static engine::ValueMap getSettings();

    // The design-resolution policy for a device frame: letter-box for frames
    // wider than 0.74 (width / height in single precision), else fixed width.
    static engine::ResolutionPolicy designPolicyForFrame(const engine::Size& frameSize);
};
