#pragma once
// The host's share sheet. Share kinds: 0 Twitter, 1 Facebook, 2 LINE; the
// host is told the app key of the kind. The closing of the sheet comes back
// through the host's `postShareNotification`.

#include <string>

namespace ext {

class AppShare {
public:
    static constexpr int KIND_TWITTER = 0;
    static constexpr int KIND_FACEBOOK = 1;
    static constexpr int KIND_LINE = 2;

    static void showShareDialog(const std::string& text, int kind, const std::string& imagePath);
    static void deleteShareImage();

    // The app key the host is given for a share kind; "" for an unknown kind.
    static const char* appKeyForKind(int kind);

private:
    AppShare() = delete;
};

}  // namespace ext

// The host calls behind ext::AppShare. A kind other than 0, 1 or 2 is not
// passed to the host at all (logged), since it names no app.
void showShareDialogJni(const std::string& text, int kind, const std::string& imagePath);
void deleteShareImageJni();
