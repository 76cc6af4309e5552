/*
 * Maps scene ids to factories in one process-wide table. create looks up the id and falls through
 * to createFallback, which itself falls through to an empty scene.
 */
#include "core/SceneRegistry.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace SceneRegistry {
namespace {

struct Table {
    std::map<int, Factory> factories;
    Factory fallback;
};

Table& table() {
    // Built on the first call, so the table exists however early a factory is added.
    static Table instance;
    return instance;
}

}  // namespace

void add(int id, Factory factory) {
    table().factories[id] = std::move(factory);
}

void setFallback(Factory factory) {
    table().fallback = std::move(factory);
}

engine::Scene* createFallback() {
    const Table& t = table();
    if (t.fallback) {
        return t.fallback();
    }
    engine::logError("SceneRegistry: no fallback scene is registered; an empty scene");
    return engine::Scene::create();
}

engine::Scene* create(int id) {
    const Table& t = table();
    const auto found = t.factories.find(id);
    // An entry can hold an empty std::function, and calling one throws, so it is treated like an
    // id without an entry.
    if (found != t.factories.end() && found->second) {
        return found->second();
    }
    return createFallback();
}

void clear() {
    table().factories.clear();
    table().fallback = nullptr;
}

}  // namespace SceneRegistry
