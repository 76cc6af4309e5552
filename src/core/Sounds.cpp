/*
 * Plays, stops and preloads music and effects, given by id or by file name, through AudioEngine.
 * Ids are looked up in the sound table and then, like plain names, turned into full paths; an
 * empty path means nothing is played or preloaded. UserDefault holds the shared state: the on/off
 * switches, the id of the current music, with 0 for none, and the handle of each effect played by
 * id, which stopSe reads back.
 */
#include "core/Sounds.h"

#include <cmath>

#include "core/SavedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/files/FileUtils.h"
#include "engine/storage/UserDefault.h"

using engine::AudioEngine;
using engine::UserDefault;

namespace {

const char* const SOUND_TABLE = "sounds.plist";

std::string idText(int id) {
    return std::to_string(id);
}

// Full path of the file the table names for `id`; empty (with a log line)
// when the table lacks the id or the file is not among the assets.
std::string resolveId(int id, const char* use) {
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(SOUND_TABLE);
    const auto entry = table.find(idText(id));
    // The order matters: the iterator is read only after the end test, and the text only once the
    // value is known to be a string.
    if (entry == table.end() || entry->second.getType() != engine::Value::Type::String ||
        entry->second.asString().empty()) {
        engine::logError("Sounds: id %d is not in %s; no %s played", id, SOUND_TABLE, use);
        return std::string();
    }
    const std::string fileName = entry->second.asString();
    const std::string path = Sounds::getFullPath(fileName);
    if (path.empty()) {
        engine::logError("Sounds: file '%s' of id %d not found; no %s played", fileName.c_str(), id, use);
    }
    return path;
}

std::string resolveName(const std::string& fileName, const char* use) {
    const std::string path = Sounds::getFullPath(fileName);
    if (path.empty()) {
        engine::logError("Sounds: file '%s' not found; no %s played", fileName.c_str(), use);
    }
    return path;
}

void playEffectById(int id, bool loop) {
    UserDefault* saved = UserDefault::getInstance();
    // Asked before the table lookup, so with effects off a bad id is not even logged. Without a
    // saved choice effects are on.
    if (!saved->getBoolForKey(SavedKeys::SE_ON, true)) {
        return;
    }
    const std::string path = resolveId(id, "effect");
    if (path.empty()) {
        return;
    }
    const unsigned handle = AudioEngine::playEffect(path, loop, 1.0f, 0.0f, 1.0f);
    // The id's text is the key: effect 21 keeps its handle under "21". A second play of the same
    // id overwrites it, so stopSe reaches only the latest one.
    saved->setIntegerForKey(idText(id).c_str(), static_cast<int>(handle));
    saved->flush();
}

// Writes 0 without flushing; each caller flushes afterwards, once its changes are made.
void forgetTrack(UserDefault* saved) {
    saved->setIntegerForKey(SavedKeys::PLAY_BGM_ID, 0);
}

}  // namespace

void Sounds::playBgm(int id, bool loop) {
    AudioEngine::setBackgroundMusicVolume(1.0f);
    UserDefault* saved = UserDefault::getInstance();
    if (!saved->getBoolForKey(SavedKeys::BGM_ON, true)) {
        return;
    }
    // With track 3 playing and 5 requested, the music stops and the saved id becomes 0, so the
    // next test lets 5 through. If 3 is requested again, this branch is skipped and the next test
    // returns, so the track runs on without a restart.
    if (AudioEngine::isBackgroundMusicPlaying() && id != saved->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0)) {
        AudioEngine::stopBackgroundMusic();
        forgetTrack(saved);
        saved->flush();
    }
    if (id == saved->getIntegerForKey(SavedKeys::PLAY_BGM_ID, 0)) {
        return;
    }
    const std::string path = resolveId(id, "music");
    if (path.empty()) {
        return;
    }
    AudioEngine::playBackgroundMusic(path, loop);
    // Saved only after a path was found, so an id without a file is never recorded as the current
    // track.
    saved->setIntegerForKey(SavedKeys::PLAY_BGM_ID, id);
    saved->flush();
}

void Sounds::stopBgm() {
    AudioEngine::stopBackgroundMusic();
    UserDefault* saved = UserDefault::getInstance();
    forgetTrack(saved);
    saved->flush();
}

void Sounds::playSE(int id) {
    playEffectById(id, false);
}

void Sounds::playSE(int id, bool loop) {
    playEffectById(id, loop);
}

void Sounds::stopSe(int id) {
    const int handle = UserDefault::getInstance()->getIntegerForKey(idText(id).c_str(), 0);
    // A damaged negative value turns into a handle never handed out: a no-op.
    AudioEngine::stopEffect(static_cast<unsigned>(handle));
}

void Sounds::stopAllSe() {
    AudioEngine::stopAllEffects();
}

std::string Sounds::getFullPath(const std::string& fileName) {
    return engine::FileUtils::getInstance().fullPathForFilename(fileName);
}

void Sounds::preloadBgm(const std::string& fileName) {
    const std::string path = resolveName(fileName, "music");
    if (!path.empty()) {
        AudioEngine::preloadBackgroundMusic(path);
    }
}

// Resolves the id just as playBgm does, so the engine is given the same path for preloading and
// for playing.
void Sounds::preloadBgm(int id) {
    const std::string path = resolveId(id, "music");
    if (!path.empty()) {
        AudioEngine::preloadBackgroundMusic(path);
    }
}

void Sounds::preloadSe(const std::string& fileName) {
    const std::string path = resolveName(fileName, "effect");
    if (!path.empty()) {
        AudioEngine::preloadEffect(path);
    }
}

void Sounds::preloadSe(int id) {
    const std::string path = resolveId(id, "effect");
    if (!path.empty()) {
        AudioEngine::preloadEffect(path);
    }
}

void Sounds::playBgm(const std::string& fileName, bool loop) {
    AudioEngine::setBackgroundMusicVolume(1.0f);
    UserDefault* saved = UserDefault::getInstance();
    if (AudioEngine::isBackgroundMusicPlaying()) {
        AudioEngine::stopBackgroundMusic();
    }
    // Music started by name has no id, so 0 is saved. A later playBgm with a nonzero id then
    // differs from it and stops this track first. This comes before the file lookup, so a missing
    // file leaves silence and no recorded track.
    forgetTrack(saved);
    saved->flush();
    const std::string path = resolveName(fileName, "music");
    if (!path.empty()) {
        AudioEngine::playBackgroundMusic(path, loop);
    }
}

unsigned Sounds::playSE(const std::string& fileName) {
    return playSE(fileName, false);
}

// The handle goes back to the caller and is not saved, so stopSe cannot find this play. A missing
// file gives 0.
unsigned Sounds::playSE(const std::string& fileName, bool loop) {
    const std::string path = resolveName(fileName, "effect");
    if (path.empty()) {
        return 0;
    }
    return AudioEngine::playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void Sounds::setBgmVolume(float v) {
    // This test must come first: NaN fails every comparison, so it would otherwise fall through to
    // the branch that stops the music.
    if (std::isnan(v)) {
        engine::logWarn("Sounds: music volume that is not a number ignored");
        return;
    }
    // Zero only silences the track, which keeps its saved id. A negative value such as -0.5 ends
    // the music and clears the id, as stopBgm does.
    if (v >= 0.0f) {
        AudioEngine::setBackgroundMusicVolume(v);
        return;
    }
    AudioEngine::stopBackgroundMusic();
    UserDefault* saved = UserDefault::getInstance();
    forgetTrack(saved);
    saved->flush();
}

bool Sounds::isPlayBgm() {
    return AudioEngine::isBackgroundMusicPlaying();
}

float Sounds::getBgmVolume() {
    return AudioEngine::getBackgroundMusicVolume();
}
