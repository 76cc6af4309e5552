#pragma once
// The game's music and sound effects, chosen by id through the sound table
// "sounds.plist" (ids in decimal text -> asset file names) and switched off by
// the player's "bgm_on" / "se_on". The id of the playing track is kept in
// "play_bgm_id" so a scene does not restart the track already playing, and
// each effect's last handle under the id's decimal text so a looping effect
// can be stopped by id. Every operation that writes saved state flushes.
//
// The table is read anew on every id-based call. An id it lacks, or a file
// that is not in the assets, is logged and plays nothing.

#include <string>

class Sounds {
public:
    static void playBgm(int id, bool loop);
    static void stopBgm();
    static void playSE(int id);
    static void playSE(int id, bool loop);
    static void stopSe(int id);
    static void stopAllSe();
    static std::string getFullPath(const std::string& fileName);

    static void preloadBgm(const std::string& fileName);
    static void preloadBgm(int id);
    static void preloadSe(const std::string& fileName);
    static void preloadSe(int id);
    // By file name: no "bgm_on" gate; any playing music stops first.
    static void playBgm(const std::string& fileName, bool loop);
    // By file name: no "se_on" gate and no stored handle.
    static unsigned playSE(const std::string& fileName);
    static unsigned playSE(const std::string& fileName, bool loop);
    // v >= 0 sets the music volume; a negative v stops the music.
    static void setBgmVolume(float v);
    static bool isPlayBgm();
    static float getBgmVolume();

private:
    Sounds() = delete;
};
