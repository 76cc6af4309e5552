/*
 * Turns a layout path into a widget tree in two steps: the parsed JSON comes from the cache or
 * from readJson, then a LayoutWidgetBuilder builds a tree from it. A failure in either step ends
 * in emptyWindowLayout. Only documents that parsed enter the cache.
 */
#include "engine/ui/LayoutReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutWidgetBuilder.h"

namespace engine::ui {

// Keyed by the path as the caller wrote it, not the resolved one, so two spellings of one file are
// parsed separately. The documents are const because later builds share them.
struct LayoutReader::Cache {
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> parsed;
};

namespace {
LayoutReader* instance = nullptr;

// Library messages quote the bytes they stopped at; keep the log line printable.
std::string printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    return out;
}

Widget* emptyWindowLayout() {
    Layout* layout = Layout::create();
    Size window = Director::getInstance()->getWinSize();
    // One side at zero or below replaces both: a 0 x 600 window gives the whole default size.
    if (window.width <= 0 || window.height <= 0)
        window = GLView::DEFAULT_FRAME_SIZE;
    layout->setContentSize(window);
    return layout;
}

// The parsed file, or null with the reason in `error`.
std::shared_ptr<const nlohmann::json> readJson(const std::string& path, std::string& error) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        error = "file not found";
        return nullptr;
    }
    std::ifstream in(fullPath, std::ios::binary);
    std::ostringstream bytes;
    if (!in || !(bytes << in.rdbuf())) {
        // An empty file lands here too (nothing was copied): it is no JSON either.
        error = in ? "the file is empty" : "the file cannot be read";
        return nullptr;
    }
    try {
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(bytes.str()));
    } catch (const std::exception& e) {
        error = printable(e.what());
        return nullptr;
    }
}
}  // namespace

LayoutReader* LayoutReader::getInstance() {
    if (!instance)
        instance = new LayoutReader();
    return instance;
}

void LayoutReader::destroyInstance() {
    delete instance;
    instance = nullptr;
}

LayoutReader::LayoutReader() : cache_(std::make_unique<Cache>()) {}
// Defined here, where Cache is complete, because destroying the unique_ptr needs the full type.
LayoutReader::~LayoutReader() = default;

size_t LayoutReader::getCachedFileCount() const {
    return cache_->parsed.size();
}

// The next load of a path reads its file again, so changes on disk are picked up.
void LayoutReader::purgeCache() {
    cache_->parsed.clear();
}

Widget* LayoutReader::widgetFromJsonFile(const std::string& path) {
    // Holds its own share of the document, so it outlives a purgeCache made during the build.
    std::shared_ptr<const nlohmann::json> document;
    if (auto found = cache_->parsed.find(path); found != cache_->parsed.end()) {
        document = found->second;
    } else {
        std::string error;
        document = readJson(path, error);
        if (!document) {
            logError("LayoutReader: cannot load layout \"%s\": %s", path.c_str(), error.c_str());
            return emptyWindowLayout();
        }
        // Failures returned above without being stored, so a missing file is looked for, and
        // logged, again on the next call.
        cache_->parsed.emplace(path, document);
    }
    // A null root and an exception both lead to the empty layout, but only the exception is logged
    // here. The document stays cached either way, so another call repeats the build without
    // parsing.
    try {
        if (Widget* root = LayoutWidgetBuilder(path).buildRoot(*document))
            return root;
    } catch (const std::exception& e) {
        logError("LayoutReader: cannot build layout \"%s\": %s", path.c_str(), printable(e.what()).c_str());
    }
    return emptyWindowLayout();
}

}  // namespace engine::ui
