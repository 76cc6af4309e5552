#pragma once
// The manager of layout-file animations. No layout animation is ever played,
// so it holds nothing; only its singleton's life is managed (destroyed at exit).

namespace engine::ui {

class LayoutActionManager {
public:
    static LayoutActionManager* getInstance();
    static void destroyInstance();

    LayoutActionManager(const LayoutActionManager&) = delete;
    LayoutActionManager& operator=(const LayoutActionManager&) = delete;

private:
    LayoutActionManager() = default;
    ~LayoutActionManager() = default;
};

}  // namespace engine::ui
