#pragma once
// Named, synchronous notifications.
//
// Delivery happens inside postNotification, to observers in registration
// order. The list is taken when the post starts: an observer added during
// delivery does not get that post, one removed during delivery is not called.
// Adding the same (target, name) twice keeps the first registration only.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref*)>;

    static NotificationCenter* getInstance();

    // With `sender` set, only posts carrying that object reach the observer.
    void addObserver(void* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    void removeObserver(void* target, const std::string& name);
    // Returns how many observers were removed.
    int removeAllObservers(void* target);
    void postNotification(const std::string& name);
    void postNotification(const std::string& name, Ref* object);
    size_t getObserverCount() const;
    void reset();

private:
    struct Observer {
        void* target;
        Callback callback;
        std::string name;
        Ref* sender;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
