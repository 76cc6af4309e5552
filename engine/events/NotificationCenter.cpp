/*
 * Keeps a flat list of observers and calls the matching ones synchronously when a name is posted.
 * Adding appends to the list, so posts follow registration order. Each entry is held by
 * shared_ptr, because a post works on its own copy of the matching entries while callbacks may add
 * or remove observers. The removed flag links the two: removal sets it, and a running post tests
 * it before each call. The target pointer is only compared, never dereferenced.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Never destroyed: observers removed during static destruction still reach it.
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(void* target, Callback callback, const std::string& name, Ref* sender) {
    if (!callback) {
        logError("NotificationCenter::addObserver: empty callback for \"%s\"", name.c_str());
        return;
    }
    for (const auto& observer : observers_) {
        // The callback and the sender take no part in the match, so a second add that differs only
        // in those changes nothing.
        if (!observer->removed && observer->target == target && observer->name == name)
            return;
    }
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->callback = std::move(callback);
    observer->name = name;
    observer->sender = sender;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(void* target, const std::string& name) {
    auto matches = [&](const std::shared_ptr<Observer>& observer) {
        return observer->target == target && observer->name == name;
    };
    // Flag first, then erase: a post in progress holds its own shared_ptr to the entry, and
    // erasing from the list alone would not stop that call.
    for (auto& observer : observers_) {
        if (matches(observer))
            observer->removed = true;
    }
    std::erase_if(observers_, matches);
}

int NotificationCenter::removeAllObservers(void* target) {
    int removed = 0;
    for (auto& observer : observers_) {
        if (observer->target == target) {
            observer->removed = true;
            ++removed;
        }
    }
    std::erase_if(observers_,
                  [target](const std::shared_ptr<Observer>& observer) { return observer->target == target; });
    return removed;
}

void NotificationCenter::postNotification(const std::string& name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const auto& observer : observers_) {
        // An observer with a sender never hears a post without an object, since its sender cannot
        // equal null.
        if (observer->name == name && (!observer->sender || observer->sender == object))
            receivers.push_back(observer);
    }
    for (const auto& observer : receivers) {
        if (!observer->removed)
            observer->callback(object);
    }
}

size_t NotificationCenter::getObserverCount() const {
    return observers_.size();
}

void NotificationCenter::reset() {
    for (auto& observer : observers_)
        observer->removed = true;
    observers_.clear();
}

}  // namespace engine
