#pragma once
// Armature exports by file, and the armatures they hold by name.
//
// An export file ("*.ExportJson") is JSON:
//   {"armatures": [
//      {"name": "Loading",            required, unique in the file
//       "size": [w, h],               optional, 0 ... 100000, default [0, 0]
//       "movements": [                required, at least one
//          {"name": "loop",           required text, unique in the armature
//           "duration": 30,           required whole number of frames, 1 ... 1000000
//           "frameRate": 30,          optional frames per second, (0, 1000], default 30
//           "loop": true,             optional, default false
//           "events": [{"frame": 12, "name": "hit"}],   optional; frame 0 ... duration
//           "frames": ["frame_a.png", ...]}             optional pictures, shown in
//        ]}                                             turn over one run (a sprite-frame
//   ]}                                                  name the cache knows, else a file)
// Keys not listed are ignored.
//
// Registering a file reads it once; later calls with the same path are free
// and change nothing. A file that is missing, does not parse or breaks the
// schema anywhere registers nothing and is logged once (with the first fault
// found); later calls for it are silent. An armature name that a file
// registered before is replaced by the newer file's (with a log line).

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // True when the file's armatures are registered (now or before).
    bool addArmatureFileInfo(const std::string& path);
    bool isArmatureFileRegistered(const std::string& path) const { return registeredFiles_.count(path) != 0; }

    // Null when no registered file holds that armature. Armatures keep the
    // data they were made from alive, whatever is registered later.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    size_t getArmatureCount() const { return armatures_.size(); }

    // Forgets every file and armature.
    void removeAll();

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

private:
    ArmatureDataManager() = default;
    ~ArmatureDataManager() = default;

    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::unordered_set<std::string> registeredFiles_;
    std::unordered_set<std::string> damagedFiles_;
};

}  // namespace engine
