#pragma once
// Local notifications scheduled by the host.

#include <string>

class LocalNotification {
public:
    // Shows `text` `delaySeconds` from now under `id` (a later show of the same id replaces it).
    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);

private:
    LocalNotification() = delete;
};
