#pragma once
// Where the guest-visit notices go: the host's local notifications, unless a
// test has put a recorder in their place.

#include <string>

class VisitNoticeSender {
public:
    virtual ~VisitNoticeSender() = default;
    virtual void show(const std::string& text, int delaySeconds, int id) = 0;
    virtual void cancel(int id) = 0;

    // The sender in use; the host bridge unless replaced.
    static VisitNoticeSender& current();
    // Puts `sender` in use (not owned); nullptr brings the host bridge back.
    static void replace(VisitNoticeSender* sender);
};
