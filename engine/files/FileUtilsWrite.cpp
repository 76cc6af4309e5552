// Writing, renaming and removing files and folders.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// write may accept fewer bytes than asked, so the loop goes on from where the last call stopped:
// 10 bytes with 4 taken leaves a second call for 6. An interrupted call is simply repeated. Empty
// data succeeds without a write, and on failure errno is left for the caller.
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Makes a finished rename survive a power cut as well; a failure here leaves
// the new content in place, so it is not reported.
void syncDirectory(const fs::path& directory) {
    // A rename changes the directory's entries, so it is the directory that has to be flushed, not
    // the file.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A name in the target's folder that no other writer (thread or process) uses.
fs::path temporaryPathFor(const fs::path& target) {
    // The process id separates processes and the counter separates calls within one. The first
    // write of "/save/a.plist" by process 42 goes through "/save/.a.plist.tmp-42-0".
    static std::atomic<unsigned> counter{0};
    std::string name(".");
    name += target.filename().string();
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1));
    return target.parent_path() / name;
}

}  // namespace

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    const fs::path target(fullPath);
    // A path ending in '/' has no file name and is refused here.
    if (fullPath.empty() || !target.has_filename()) {
        logError("cannot write '%s': no file name", fullPath.c_str());
        return false;
    }
    const fs::path temporary = temporaryPathFor(target);
    // O_EXCL makes the open fail on a leftover file of that name instead of writing into it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        logError("cannot write '%s': %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name pointing
    // at content that never reached the disk.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once, because close and unlink may overwrite errno before the message is logged. A
    // close error replaces it only when everything before had succeeded, so the first failure is
    // the one reported.
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        logError("cannot write '%s': %s", fullPath.c_str(), std::strerror(savedErrno));
        return false;
    }
    syncDirectory(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return true;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(PropertyList::toXml(map), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    std::error_code ec;
    // A missing file gives false without an error code, so that case is not logged.
    const bool removed = fs::remove(fullPath, ec);
    if (ec) {
        logError("cannot remove '%s': %s", fullPath.c_str(), ec.message().c_str());
    }
    return removed;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        logError("cannot rename '%s' to '%s': %s", from.c_str(), to.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::createDirectories(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statError;
    // The outcome is judged by whether the folder exists now, since create_directories also
    // returns false for one that was already there.
    if (!fs::is_directory(path, statError)) {
        logError("cannot create folder '%s': %s", path.c_str(), ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

}  // namespace engine
