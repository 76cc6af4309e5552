#pragma once
// The pool of objects whose creator's reference is dropped at the end of the
// frame (the director drains it after every frame).

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every pooled object once; objects pooled while clearing are kept for the next clear.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    // The list drained by the last clear, kept for its capacity: a frame that
    // pools a few objects then grows no list.
    std::vector<Ref*> spare_;
};

}  // namespace engine
