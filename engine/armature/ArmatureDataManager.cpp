#include "engine/armature/ArmatureDataManager.h"

#include <fstream>
#include <sstream>

#include "engine/armature/ArmatureExportParser.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
ArmatureDataManager* instance = nullptr;

std::string printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text)
        out.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
    return out;
}

bool readFile(const std::string& path, std::string& out, std::string& error) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        error = "file not found";
        return false;
    }
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        error = "the file cannot be read";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    out = bytes.str();
    return true;
}
}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance)
        instance = new ArmatureDataManager();
    return instance;
}

void ArmatureDataManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    if (registeredFiles_.count(path))
        return true;
    if (damagedFiles_.count(path))
        return false;
    std::string text;
    std::string error;
    std::vector<ArmatureData> armatures;
    if (!readFile(path, text, error) || !ArmatureExportParser::parse(text, armatures, error)) {
        damagedFiles_.insert(path);
        logError("ArmatureDataManager: armature export \"%s\" not registered: %s", path.c_str(),
                 printable(error).c_str());
        return false;
    }
    for (ArmatureData& armature : armatures) {
        if (armatures_.count(armature.name)) {
            logWarn("ArmatureDataManager: armature \"%s\" from \"%s\" replaces the one registered before",
                    armature.name.c_str(), path.c_str());
        }
        std::string name = armature.name;
        armatures_[name] = std::make_shared<const ArmatureData>(std::move(armature));
    }
    registeredFiles_.insert(path);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeAll() {
    armatures_.clear();
    registeredFiles_.clear();
    damagedFiles_.clear();
}

}  // namespace engine
