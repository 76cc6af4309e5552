#pragma once
// Every scene of the game is made here, by its id. The app fills the table once
// at launch with each scene's factory; the base layer, the dialogs and the
// story ask for a scene by id, so none of them has to know the scene classes
// built on top of them.

#include <functional>

namespace engine {
class Scene;
}

namespace SceneRegistry {

using Factory = std::function<engine::Scene*()>;

// Ids beside the tabs' SceneId values: the picture books all run under
// SceneId::Story, so each has an entry of its own.
namespace Book {
enum : int {
    Prologue = 101,
    Recollection = 102,
    Epilogue = 103,
};
}

// Registers (or replaces) the factory of one id.
void add(int id, Factory factory);

// The scene made for an id the table has no entry for: a plain play scene.
void setFallback(Factory factory);

// A plain play scene, whatever the id: for callers whose id is not one of
// their ways out.
engine::Scene* createFallback();

// A new scene for the id, built under the GameManager::sceneId the caller has
// set. An id without an entry gets the fallback; with neither, an empty scene
// and one error line, never null.
engine::Scene* create(int id);

// Empties the table (tests that fill it with their own factories).
void clear();

}  // namespace SceneRegistry
