#pragma once
// Small rendered texts for one SDL renderer: the names written on
// placeholders. DejaVu Sans from fonts-dejavu-core; without that font (or
// SDL2_ttf) no text is drawn and placeholders stay plain.

#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class NameLabels {
public:
    static constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit NameLabels(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~NameLabels();
    NameLabels(const NameLabels&) = delete;
    NameLabels& operator=(const NameLabels&) = delete;

    struct Text {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0;
        int height = 0;
    };
    // `text` in white at `pixelSize`; tint it with the texture's colour mod.
    Text get(const std::string& text, int pixelSize);

private:
    TTF_Font* font(int pixelSize);
    void clear();

    SDL_Renderer* renderer_;
    bool fontMissing_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::pair<std::string, int>, Text> texts_;
};

}  // namespace engine
