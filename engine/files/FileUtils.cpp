// Paths and reading; writing is in FileUtilsWrite.cpp.
#include "engine/files/FileUtils.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty directory stays empty, since adding the slash would turn it into the filesystem root.
// "assets" becomes "assets/", while "assets/" is left as it is.
std::string withTrailingSlash(std::string directory) {
    if (directory.empty()) {
        return directory;
    }
    if (directory.back() != '/') {
        directory.push_back('/');
    }
    return directory;
}

// Where saved state lives when no folder is given on the command line.
std::string defaultWritablePath() {
    // Only absolute values count; an unset, empty or relative one falls through to HOME, and then
    // to a folder under the current directory.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return withTrailingSlash(dataHome) + "tapstage/";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return withTrailingSlash(home) + ".local/share/tapstage/";
    }
    return "./tapstage-data/";
}

// Closes the file on every return path of readWholeFile. unique_ptr does not call its deleter for
// null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads a whole regular file into text or bytes (so that bytes are not
// first read as text and then copied); on failure `error` says why.
template <typename Buffer>
bool readWholeFile(const std::string& path, Buffer& out, std::string& error) {
    out.clear();
    std::error_code ec;
    // Tested before opening because on Linux fopen can open a directory for reading and only the
    // read fails, while opening a pipe could block. The error_code overloads keep the checks from
    // throwing.
    if (!fs::is_regular_file(path, ec)) {
        error = fs::exists(path, ec) ? "it is not a regular file" : "file not found";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    char buffer[64 * 1024];
    size_t got = 0;
    // A short read does not end the loop, only a read of zero bytes does. That happens at the end
    // of the file and on an error alike, so ferror has to tell them apart afterwards.
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        out.insert(out.end(), buffer, buffer + got);
    }
    if (std::ferror(file.get())) {
        error = std::string("read failed: ") + std::strerror(errno);
        // Drops the chunks already read, so that a failed read never hands back part of a file.
        out.clear();
        return false;
    }
    return true;
}

// Resolves and reads a file by name; one log line on failure.
template <typename Buffer>
bool readNamedFile(const FileUtils& files, const std::string& name, Buffer& out) {
    const std::string path = files.fullPathForFilename(name);
    // A name that resolves to nothing is a warning; a file that is there but cannot be read is an
    // error.
    if (path.empty()) {
        logWarn("file '%s' not found", name.c_str());
        return false;
    }
    std::string error;
    if (!readWholeFile(path, out, error)) {
        logError("file '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Resolves and reads a property list; one log line on any failure.
bool loadPropertyList(const FileUtils& files, const std::string& name, Value& root) {
    // Lookup, reading and parsing each end the load on failure and log once, so callers add a
    // message only for a root of the wrong kind.
    const std::string path = files.fullPathForFilename(name);
    std::string bytes;
    std::string error;
    if (path.empty()) {
        logWarn("property list '%s': file not found", name.c_str());
        return false;
    }
    if (!readWholeFile(path, bytes, error)) {
        logError("property list '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    if (!PropertyList::parse(bytes, root, error)) {
        logError("property list '%s': %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    // The initialiser runs once, on first use, so later changes to the environment have no effect.
    // The default writable folder is only named here, not created; setWritablePath does create its
    // folder.
    static FileUtils* instance = [] {
        auto* files = new FileUtils();
        const char* assets = std::getenv("TAPSTAGE_ASSETS");
        files->assetRoot_ = withTrailingSlash(assets ? assets : "");
        files->writablePath_ = defaultWritablePath();
        return files;
    }();
    return *instance;
}

void FileUtils::setAssetRoot(const std::string& directory) {
    assetRoot_ = withTrailingSlash(directory);
}

void FileUtils::setWritablePath(const std::string& directory) {
    // An empty directory becomes "./", which keeps the rule that the writable path ends with '/',
    // so callers can append a file name directly.
    writablePath_ = withTrailingSlash(directory.empty() ? std::string("./") : directory);
    createDirectories(writablePath_);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return std::string();
    }
    // With the root "assets/" and the current directory "/game", the name "a.plist" is looked up
    // as "assets/a.plist" and returned as "/game/assets/a.plist".
    std::string path = name.front() == '/' ? name : assetRoot_ + name;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        return std::string();
    }
    if (path.front() != '/') {
        path = fs::absolute(path, ec).string();
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    std::error_code ec;
    // fullPathForFilename also accepts folders, so the kind has to be checked separately here.
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileUtils::isRegularFileAt(const char* path) {
    struct stat status {};
    // The null and empty tests come first, so stat is reached only with a real path. stat follows
    // symbolic links, so a link to a regular file counts as one.
    return path != nullptr && path[0] != '\0' && ::stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    std::error_code ec;
    return !full.empty() && fs::is_directory(full, ec);
}

// An empty file and an unreadable one both give empty text; only the log line tells them apart.
// Use getBytesFromFile where the difference matters.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string text;
    readNamedFile(*this, name, text);
    return text;
}

bool FileUtils::getBytesFromFile(const std::string& name, std::vector<uint8_t>& out) const {
    // Needed here as well as in readWholeFile: a name that is not found returns before that
    // function runs, and old bytes would stay in the buffer.
    out.clear();
    return readNamedFile(*this, name, out);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    Value root;
    if (!loadPropertyList(*this, name, root)) {
        return ValueMap();
    }
    // Any kind of root parses successfully, scalars included, so the kind is checked before the
    // map is taken out of the local tree.
    if (root.getType() != Value::Type::Map) {
        logError("property list '%s': its root is not a dictionary", name.c_str());
        return ValueMap();
    }
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    Value root;
    if (!loadPropertyList(*this, name, root)) {
        return ValueVector();
    }
    if (root.getType() != Value::Type::Vector) {
        logError("property list '%s': its root is not an array", name.c_str());
        return ValueVector();
    }
    return std::move(root.asValueVector());
}

// Works like getValueMapFromFile without the lookup, but reports failure by its result too, so an
// empty dictionary can be told from bad bytes. The output is cleared first and filled only on
// success.
bool FileUtils::parseValueMap(const std::string& bytes, ValueMap& out) {
    out.clear();
    Value root;
    std::string error;
    if (!PropertyList::parse(bytes, root, error)) {
        logWarn("downloaded property list: %s", error.c_str());
        return false;
    }
    if (root.getType() != Value::Type::Map) {
        logWarn("downloaded property list: its root is not a dictionary");
        return false;
    }
    out = std::move(root.asValueMap());
    return true;
}

}  // namespace engine
