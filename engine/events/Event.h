#pragma once
// What a listener's callback gets along with the touch: the node its
// listener is bound to (null for fixed-priority listeners), and a way to stop
// the event from reaching the listeners after this one.

namespace engine {

class Node;

class Event {
public:
    enum class Type { TOUCH };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
