// Every file of the asset pack, and the files the game reads from the data
// folder, damaged one at a time (emptied, cut in half, bytes flipped), then
// launched and played everywhere. No crash and no sanitizer report; no hang
// (each case is its own CTest entry with a time-out); memory bounded by the
// allocator limits this suite runs under; and a log line naming each damaged
// file that every launch reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FaultTour.h"
#include "GameHarness.h"
#include "LogCapture.h"
#include "ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Files in the data folder are named with this prefix.
constexpr const char* DATA_PREFIX = "data/";

enum class Damage { Emptied, CutInHalf, BytesFlipped };

struct DamageCase {
    std::string file;  // relative to the asset folder, or DATA_PREFIX + name
    Damage damage;
};

const char* damageName(Damage damage) {
    switch (damage) {
        case Damage::Emptied:
            return "emptied";
        case Damage::CutInHalf:
            return "cut_in_half";
        case Damage::BytesFlipped:
            return "bytes_flipped";
    }
    return "?";
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string damaged(const std::string& bytes, Damage damage) {
    switch (damage) {
        case Damage::Emptied:
            return "";
        case Damage::CutInHalf:
            return bytes.substr(0, bytes.size() / 2);
        case Damage::BytesFlipped: {
            std::string out = bytes;
            for (size_t i = 1; i <= 16 && !out.empty(); ++i) {
                out[out.size() * i / 17] ^= 0x5a;
            }
            return out;
        }
    }
    return bytes;
}

std::vector<DamageCase> damageCases() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(FAULT_ASSETS_DIR)) {
        if (entry.is_regular_file() && entry.path().extension() != ".md") {
            files.push_back(fs::relative(entry.path(), FAULT_ASSETS_DIR).string());
        }
    }
    std::sort(files.begin(), files.end());
    for (const char* name : {"settings_server.plist", "newest_font.fnt", "newest_font.png"}) {
        files.push_back(std::string(DATA_PREFIX) + name);
    }
    std::vector<DamageCase> cases;
    for (const std::string& file : files) {
        for (Damage damage : {Damage::Emptied, Damage::CutInHalf, Damage::BytesFlipped}) {
            cases.push_back({file, damage});
        }
    }
    return cases;
}

// Files read at every launch that reaches the home scene: damage to them
// must be reported. (Others, such as sounds, are not read by a headless run,
// or only on screens a damaged state may not reach.)
const std::set<std::string>& alwaysRead() {
    static const std::set<std::string> files = {"settings.plist",       "sounds.plist",
                                                "fonts/zorval65.fnt",   "data/settings_server.plist",
                                                "data/newest_font.fnt", "data/newest_font.png"};
    return files;
}

// The file as the game finds it when undamaged: a data-folder copy of the
// shipped table or font.
std::string sourceBytes(const std::string& file) {
    const fs::path assets(FAULT_ASSETS_DIR);
    if (file == "data/settings_server.plist") {
        return readFile(assets / "settings.plist");
    }
    if (file == "data/newest_font.png") {
        return readFile(assets / "fonts/zorval65.png");
    }
    if (file == "data/newest_font.fnt") {
        std::string font = readFile(assets / "fonts/zorval65.fnt");
        font.replace(font.find("zorval65.png"), 12, "newest_font.png");
        return font;
    }
    return readFile(assets / file);
}

class DamagedAsset : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedAsset, IsSurvivedAndReported) {
    const DamageCase& c = GetParam();
    test_common::ScratchFolder folder;
    const fs::path assets = fs::path(folder.path()) / "assets";
    fs::copy(FAULT_ASSETS_DIR, assets, fs::copy_options::recursive);

    GameHarness::Setup setup;
    setup.assetsDir = assets.string();
    GameHarness game(setup);
    const bool inData = c.file.rfind(DATA_PREFIX, 0) == 0;
    if (inData) {
        // The font page is only looked for beside its font file.
        if (c.file == "data/newest_font.png") {
            writeFile(fs::path(game.dataDir()) / "newest_font.fnt", sourceBytes("data/newest_font.fnt"));
        } else if (c.file == "data/newest_font.fnt") {
            writeFile(fs::path(game.dataDir()) / "newest_font.png", sourceBytes("data/newest_font.png"));
        }
        writeFile(fs::path(game.dataDir()) / c.file.substr(5), damaged(sourceBytes(c.file), c.damage));
    } else {
        writeFile(assets / c.file, damaged(sourceBytes(c.file), c.damage));
    }

    test_common::LogCapture log;
    game.launch();
    fault_tour::writePlayedState(game.store());
    game.restart();
    fault_tour::playEverywhere(game);

    if (alwaysRead().count(c.file) != 0) {
        const std::string name = fs::path(c.file).filename().string();
        const bool named =
            std::any_of(log.lines().begin(), log.lines().end(),
                        [&name](const std::string& line) { return line.find(name) != std::string::npos; });
        EXPECT_TRUE(named) << "no log line names " << name;
    }
}

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.file << " " << damageName(c.damage);
}

std::string caseName(const ::testing::TestParamInfo<DamageCase>& info) {
    std::string name = info.param.file + "_" + damageName(info.param.damage);
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(OneAtATime, DamagedAsset, ::testing::ValuesIn(damageCases()), caseName);

}  // namespace
