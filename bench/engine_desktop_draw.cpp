// One frame of a busy screen drawn by the desktop backend with SDL's software
// renderer into a 640 x 1136 picture: 200 sprites of four pictures (upright,
// turned, half transparent, tinted), 20 bitmap-font labels of 5 letters, and
// 20 sprites whose pictures are missing (placeholders with their names).
#include <benchmark/benchmark.h>

#ifdef TAPSTAGE_DESKTOP
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/desktop/OffscreenCanvas.h"
#include "engine/desktop/SdlRenderBackend.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

// Five glyphs, ids 65 to 69 (A to E), each 16 wide and 20 apart, so the last ends at x = 96 of the
// 128-wide page. The page line names font.png, so the picture must be written under that name
// beside the .fnt file.
const char* const FONT =
    "info face=\"bench\" size=20 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=24 base=20 scaleW=128 scaleH=32 pages=1 packed=0\n"
    "page id=0 file=\"font.png\"\n"
    "chars count=5\n"
    "char id=65 x=0 y=0 width=16 height=20 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n"
    "char id=66 x=20 y=0 width=16 height=20 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n"
    "char id=67 x=40 y=0 width=16 height=20 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n"
    "char id=68 x=60 y=0 width=16 height=20 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n"
    "char id=69 x=80 y=0 width=16 height=20 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n";

// RGBA32 means bytes in the order red, green, blue, alpha, so on a little-endian machine the
// number reads alpha first: 0x80cc6633 is red 0x33, green 0x66, blue 0xcc at alpha 0x80. The fill
// stores that value unblended, so the alpha reaches the PNG.
void writePicture(const std::filesystem::path& file, int width, int height, Uint32 rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, rgba);
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

// Pictures and font are named relative to the asset root, so the files must be written and the
// root set before this runs.
engine::Scene* buildScene() {
    const char* pictures[] = {"a.png", "b.png", "c.png", "d.png"};
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < 200; ++i) {
        auto* sprite = engine::Sprite::create(pictures[i % 4]);
        // Spreads the sprites without a random source, so every run draws the same picture. x
        // stays in 20 to 619 and y in 20 to 1119; sprite 17 lands at (49, 921).
        sprite->setPosition(static_cast<float>(20 + (i * 37) % 600),
                            static_cast<float>(20 + (i * 53) % 1100));
        // The remainder that picks the picture also picks the effect: b.png is turned, c.png
        // faded, d.png tinted, and a.png stays plain.
        if (i % 4 == 1)
            sprite->setRotation(static_cast<float>(i));
        if (i % 4 == 2)
            sprite->setOpacity(128);
        if (i % 4 == 3)
            sprite->setColor(engine::Color3B(200, 120, 40));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 20; ++i) {
        auto* label = engine::Label::createWithBMFont("bench.fnt", "ABCDE");
        label->setPosition(320, static_cast<float>(40 + i * 54));
        scene->addChild(label);
    }
    // Five names, each used four times, in a grid of five columns and four rows: i = 7 is
    // missing_2.png at (300, 350).
    for (int i = 0; i < 20; ++i) {
        auto* missing = engine::Sprite::create("missing_" + std::to_string(i % 5) + ".png");
        missing->setPosition(static_cast<float>(60 + (i % 5) * 120), static_cast<float>(100 + (i / 5) * 250));
        scene->addChild(missing);
    }
    return scene;
}

void BM_DrawOneFrame(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("desktop-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    writePicture(folder / "a.png", 64, 64, 0xff3366cc);
    writePicture(folder / "b.png", 48, 96, 0xff66cc33);
    writePicture(folder / "c.png", 120, 40, 0x80cc6633);
    writePicture(folder / "d.png", 32, 32, 0xffffffff);
    writePicture(folder / "font.png", 128, 32, 0xffffffff);
    // The temporary stream closes at the end of this statement, so the font is complete on disk
    // before a label reads it.
    std::ofstream(folder / "bench.fnt") << FONT;
    engine::FileUtils::getInstance().setAssetRoot(folder.string());
    engine::setLogLevel(engine::LogLevel::Error);

    auto* view = engine::GLView::createWithFrameSize("bench", {640, 1136});
    // Design size equals frame size, so nothing is scaled.
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    // The scene is never handed to the director; this reference keeps it alive through the loop,
    // which visits it directly.
    engine::RefPtr<engine::Scene> scene(buildScene());

    engine::OffscreenCanvas canvas;
    std::string error;
    if (!canvas.create(640, 1136, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SdlRenderBackend& backend = canvas.getBackend();
    size_t quads = 0;
    for (auto _ : state) {
        backend.beginFrame({640, 1136});
        scene->visit(backend, engine::AffineTransform::identity());
        backend.endFrame();
        // Overwritten each time, so the counter tells one frame's quads, not a sum.
        quads = backend.getLastFrameQuads().size();
    }
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The scene is let go first, then the director and the pool drop what they still hold, and the
    // folder goes last.
    scene = nullptr;
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance().clear();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

#else

namespace {

// Built without SDL2: there is nothing to draw with.
void BM_DrawOneFrame(benchmark::State& state) {
    state.SkipWithError("built without the desktop backend");
}
BENCHMARK(BM_DrawOneFrame);

}  // namespace

#endif

// Outside the #if, so both builds get a main.
BENCHMARK_MAIN();
