#pragma once
// Pages, mail and device information from the host.

#include <string>

class Native {
public:
    // Opens a web or store page outside the app.
    static void show(const std::string& url);
    // The device model; "Android" when the host cannot tell.
    static std::string getModelName();
    // Opens the mail composer with address and subject; the host takes no
    // more, so `third` and `fourth` are not passed.
    static void showMail(const std::string& address, const std::string& subject, const std::string& third,
                         const std::string& fourth);
    // 0 when the host cannot tell.
    static int getApiLevel();
    static int getAdBannerWidthPhysicalPixels();
    static int getAdBannerHeightPhysicalPixels();

private:
    Native() = delete;
};
