/*
 * Renders short texts to textures and caches them by text and pixel size, with one open font per
 * size. The cache owns the textures and fonts; callers get a copy of the entry with a borrowed
 * texture pointer.
 */
#include "engine/desktop/NameLabels.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/desktop/SdlRuntime.h"
#include "engine/desktop/TextureUpload.h"

namespace engine {
namespace {

// A screen of placeholders names a few hundred pictures; past this the
// cache starts over rather than growing with every text ever drawn.
constexpr size_t MAX_TEXTS = 1024;

}  // namespace

NameLabels::~NameLabels() {
    clear();
}

void NameLabels::clear() {
    // Textures belong to the renderer and fonts to SDL_ttf, so this must run while both are still
    // up.
    for (auto& [key, text] : texts_) {
        if (text.texture) {
            SDL_DestroyTexture(text.texture);
        }
    }
    texts_.clear();
    for (auto& [size, f] : fonts_) {
        if (f) {
            TTF_CloseFont(f);
        }
    }
    fonts_.clear();
}

TTF_Font* NameLabels::font(int pixelSize) {
    if (fontMissing_) {
        return nullptr;
    }
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    if (!SdlRuntime::startFonts()) {
        // Remembered for this object's lifetime, so a failure is neither retried nor logged for
        // every label.
        fontMissing_ = true;
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(FONT_PATH, pixelSize);
    if (!f) {
        logWarn("desktop: no font at %s (%s); placeholders carry no names", FONT_PATH, TTF_GetError());
        fontMissing_ = true;
        return nullptr;
    }
    fonts_.emplace(pixelSize, f);
    return f;
}

NameLabels::Text NameLabels::get(const std::string& text, int pixelSize) {
    if (text.empty()) {
        return {};
    }
    auto key = std::make_pair(text, pixelSize);
    auto found = texts_.find(key);
    if (found != texts_.end()) {
        return found->second;
    }
    TTF_Font* f = font(pixelSize);
    if (!f) {
        return {};
    }
    // Emptying the cache invalidates textures returned earlier, so a result should be drawn before
    // the next call. Fonts stay open.
    if (texts_.size() >= MAX_TEXTS) {
        for (auto& [k, t] : texts_) {
            if (t.texture) {
                SDL_DestroyTexture(t.texture);
            }
        }
        texts_.clear();
    }
    Text result;
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
        result.texture = uploadTexture(renderer_, surface);
        result.width = surface->w;
        result.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // A failed rendering is stored too, with a null texture, so it is not attempted again on each
    // draw.
    texts_.emplace(key, result);
    return result;
}

}  // namespace engine
