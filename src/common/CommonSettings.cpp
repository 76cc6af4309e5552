// The settings table as the base layer offers it, and the two downloads that
// refresh the table and the font for the next launch.

#include <memory>

#include "common/Common.h"
#include "core/BuildSettings.h"
#include "core/SettingsTable.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/network/WebDownloader.h"
#include "engine/render/BitmapFont.h"

namespace {

// The test is strict: a reply of exactly 50000 bytes is refused, one of 50001 goes on to be
// parsed.
constexpr size_t MIN_SETTINGS_BYTES = 50000;
// Applied to the picture and the description separately, again as a strict bound, so 10000 bytes
// fail and 10001 pass.
constexpr size_t MIN_FONT_PART_BYTES = 10000;
constexpr const char* DOWNLOADED_SETTINGS_FILE = "settings_server.plist";

// Searching backwards from position 0 can match only at the very start, so this is a prefix test
// that does not scan the body. A body shorter than the signature simply gives false.
bool looksLikePng(const std::string& body) {
    return body.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// The two halves of the font download; written only once both are good.
struct FontDownload {
    // The done flags say that a reply came, the ok flags that it passed its checks. They are kept
    // apart because a failed reply must count as arrived too; otherwise the pair would never be
    // finished and the failure never logged.
    bool pageDone = false;
    bool fileDone = false;
    bool pageOk = false;
    bool fileOk = false;
    // Each body stays empty unless its ok flag is set.
    std::string page;
    std::string file;
};

// Runs when the second reply is in, whichever that is. Nothing is written before both parts passed
// their checks and the description parsed, so a bad download leaves the current pair untouched.
void finishFontDownload(const FontDownload& download) {
    auto& files = engine::FileUtils::getInstance();
    const std::string pagePath = files.getWritablePath() + REPLACEMENT_FONT_PAGE;
    const std::string filePath = files.getWritablePath() + REPLACEMENT_FONT_FILE;
    if (!download.pageOk || !download.fileOk) {
        engine::logWarn("font download: incomplete (picture %s, description %s); keeping the current font",
                        download.pageOk ? "ok" : "failed", download.fileOk ? "ok" : "failed");
        return;
    }
    // Parsing is only a test here: the result is dropped, and the text as received is what gets
    // written.
    engine::BitmapFont parsed;
    std::string error;
    if (!engine::BitmapFont::parse(download.file, filePath, parsed, error)) {
        engine::logWarn(
            "font download: the description does not read as a font (%s); keeping the current font",
            error.c_str());
        return;
    }
    // The picture first: the label factory switches only once the description is there too.
    if (!files.writeStringToFile(download.page, pagePath) ||
        !files.writeStringToFile(download.file, filePath)) {
        engine::logError("font download: could not write the font pair into %s",
                         files.getWritablePath().c_str());
        return;
    }
    engine::logInfo("font download: installed a new font pair for the next labels");
}

}  // namespace

// The three addresses are static, so all layers share them. They start with the build's values,
// and an empty one switches its download off.
std::string Common::settingsDownloadUrl = SETTINGS_DOWNLOAD_URL;
std::string Common::fontPageDownloadUrl = FONT_PAGE_DOWNLOAD_URL;
std::string Common::fontFileDownloadUrl = FONT_FILE_DOWNLOAD_URL;

engine::ValueMap Common::getSettings() {
    return loadSettingsTable();
}

int Common::getKeyCount(const engine::Value& list) {
    return static_cast<int>(list.asValueVector().size());
}

// Installs a reply only after three checks in turn: the request succeeded, the body is large
// enough, and it parses as a dictionary. Any failure returns before the write, so an earlier
// downloaded file stays as it is.
void Common::downloadSettingPlist() {
    if (settingsDownloadUrl.empty()) {
        engine::logDebug("settings download: no address configured");
        return;
    }
    // The reply may come after this layer is gone: the callback captures nothing of it.
    engine::WebDownloader::download(settingsDownloadUrl, [](bool ok, const std::string& body) {
        if (!ok || body.size() <= MIN_SETTINGS_BYTES) {
            engine::logWarn("settings download: no usable reply (%s, %zu bytes)", ok ? "ok" : "failed",
                            body.size());
            return;
        }
        // Filled only to prove that the body parses. The body itself is written below, not a table
        // turned back into text.
        engine::ValueMap table;
        if (!engine::FileUtils::parseValueMap(body, table)) {
            engine::logWarn("settings download: the reply is not a dictionary property list; not installed");
            return;
        }
        auto& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + DOWNLOADED_SETTINGS_FILE;
        if (files.writeStringToFile(body, path)) {
            engine::logInfo("settings download: installed %s for the next launch", path.c_str());
        } else {
            engine::logError("settings download: could not write %s", path.c_str());
        }
    });
}

// Asks for both halves at once and accepts the replies in either order. One missing address stops
// both requests, because half a pair would never be installed.
void Common::downloadNewestFont() {
    if (fontPageDownloadUrl.empty() || fontFileDownloadUrl.empty()) {
        engine::logDebug("font download: no address configured");
        return;
    }
    // Both callbacks share this record through their own copies of the pointer, so it lives until
    // the last of them is gone and does not depend on the layer.
    auto download = std::make_shared<FontDownload>();
    // Each callback calls this last. If the picture comes first, pageDone is true but fileDone is
    // still false and nothing happens; the description's reply then finds both true and finishes
    // the download.
    auto finishIfDone = [download] {
        if (download->pageDone && download->fileDone)
            finishFontDownload(*download);
    };
    engine::WebDownloader::download(
        fontPageDownloadUrl, [download, finishIfDone](bool ok, const std::string& body) {
            // Set before the checks and whatever their outcome, so that a failed picture still
            // lets the other reply finish the pair.
            download->pageDone = true;
            download->pageOk = ok && body.size() > MIN_FONT_PART_BYTES && looksLikePng(body);
            if (download->pageOk)
                download->page = body;
            finishIfDone();
        });
    engine::WebDownloader::download(fontFileDownloadUrl,
                                    [download, finishIfDone](bool ok, const std::string& body) {
                                        download->fileDone = true;
                                        // The description has no signature to test at this point;
                                        // finishFontDownload parses it instead.
                                        download->fileOk = ok && body.size() > MIN_FONT_PART_BYTES;
                                        if (download->fileOk)
                                            download->file = body;
                                        finishIfDone();
                                    });
}
