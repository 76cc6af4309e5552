/*
 * Keeps one process-wide choice of notice sender: the replacement if one is set, else the built-in
 * one that forwards to LocalNotification.
 */
#include "app/VisitNoticeSender.h"

#include "platform/LocalNotification.h"

namespace {

class HostNoticeSender : public VisitNoticeSender {
public:
    void show(const std::string& text, int delaySeconds, int id) override {
        LocalNotification::show(text, delaySeconds, id);
    }
    void cancel(int id) override { LocalNotification::cancel(id); }
};

HostNoticeSender hostSender;
// Not owned, so it must be reset before the object it points to is destroyed.
VisitNoticeSender* replacement = nullptr;

}  // namespace

VisitNoticeSender& VisitNoticeSender::current() {
    return replacement != nullptr ? *replacement : hostSender;
}

void VisitNoticeSender::replace(VisitNoticeSender* sender) {
    replacement = sender;
}
