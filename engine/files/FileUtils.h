#pragma once
// Asset lookup, the writable folder, reading and atomic writing of files, and
// property lists (XML or binary) as variant trees.
//
// Paths: a name that starts with '/' is used as it is; any other name is looked
// up under the asset root. The writable path always ends with '/'.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setAssetRoot(const std::string& directory);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // Creates the folder (and its parents) when missing.
    void setWritablePath(const std::string& directory);
    const std::string& getWritablePath() const { return writablePath_; }

    // Absolute path of a name: itself when absolute, else under the asset root;
    // the empty text (and no log) when the file is not there.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whether a path, used as it stands (no asset lookup), names a regular
    // file; builds no text, for checks made on every label.
    static bool isRegularFileAt(const char* path);
    bool isDirectoryExist(const std::string& path) const;

    // Empty text / false when the file cannot be read (with a log line).
    std::string getStringFromFile(const std::string& name) const;
    bool getBytesFromFile(const std::string& name, std::vector<uint8_t>& out) const;

    // A property list whose root is a dictionary (or an array). A missing file,
    // one that does not parse, or one whose root is of another kind gives an
    // empty container and one log line naming the file.
    ValueMap getValueMapFromFile(const std::string& name) const;
    ValueVector getValueVectorFromFile(const std::string& name) const;
    // Parses bytes already in memory (a download); false when they are no dictionary plist.
    static bool parseValueMap(const std::string& bytes, ValueMap& out);

    // Writes through a temporary file in the same folder and a rename, so a
    // reader sees the old file or the new one, never a part.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;

    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    bool createDirectories(const std::string& path) const;

private:
    std::string assetRoot_;
    std::string writablePath_;
};

}  // namespace engine
