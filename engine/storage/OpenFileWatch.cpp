#include "engine/storage/OpenFileWatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

// File systems stamp changes with a coarse clock (a jiffy of a few
// milliseconds; whole seconds, or two, on some): a folder change this recent
// could be followed by another that carries the same stamp, so the path is
// looked up again until the stamp is older. A stamp without its nanoseconds
// comes from a clock of seconds.
constexpr long long SETTLED_NS = 50LL * 1000 * 1000;
constexpr long long SETTLED_WHOLE_SECONDS_NS = 2500LL * 1000 * 1000;

int openForStat(const std::string& path) {
    return ::open(path.c_str(), O_PATH | O_CLOEXEC);
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool longAgo(const timespec& stamp) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long elapsedNs =
        (static_cast<long long>(now.tv_sec) - stamp.tv_sec) * 1000000000LL + (now.tv_nsec - stamp.tv_nsec);
    return elapsedNs > (stamp.tv_nsec == 0 ? SETTLED_WHOLE_SECONDS_NS : SETTLED_NS);
}

}  // namespace

OpenFileWatch::~OpenFileWatch() {
    stop();
}

bool OpenFileWatch::start(const std::string& path) {
    stop();
    path_ = path;
    file_ = openForStat(path);
    // Without the folder the path is looked up at every check.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    folder_ = openForStat(folder.empty() ? "." : folder);
    return file_ >= 0;
}

void OpenFileWatch::stop() {
    for (int* fd : {&file_, &folder_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
    path_.clear();
    folderSettled_ = false;
}

bool OpenFileWatch::moved() {
    // The folder's stamp is read before the path is looked up, so that a
    // change made meanwhile shows as a new stamp at the next check.
    struct stat folder {};
    const bool folderKnown = folder_ >= 0 && fstat(folder_, &folder) == 0 && folder.st_nlink > 0;
    if (folderKnown && folderSettled_ && sameTime(folder.st_ctim, folderChanged_)) {
        return false;
    }
    struct stat file {};
    if (fstat(file_, &file) != 0 || file.st_nlink == 0) {
        return true;
    }
    const bool named = pathNamesFile(file);
    folderChanged_ = folder.st_ctim;
    folderSettled_ = folderKnown && longAgo(folder.st_ctim);
    return !named;
}

bool OpenFileWatch::pathNamesFile(const struct stat& file) const {
    struct stat named {};
    return ::stat(path_.c_str(), &named) == 0 && file.st_dev == named.st_dev && file.st_ino == named.st_ino;
}

}  // namespace engine
