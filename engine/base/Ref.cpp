/*
 * Deletes an object when its last reference is released, and lets autorelease put off one release
 * until the pool is next cleared.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0);
    // The object may be gone after this, so a caller without another reference must not touch it.
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    // Takes no extra reference; an object added twice is released twice.
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // A release that clears the pool again finds no spare and uses a new list.
    std::vector<Ref*> releasing = std::move(spare_);
    spare_.clear();
    releasing.clear();
    // Releases may pool more objects; those go into objects_, so the list being walked does not
    // change.
    releasing.swap(objects_);
    for (Ref* object : releasing) {
        object->release();
    }
    releasing.clear();
    spare_ = std::move(releasing);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
