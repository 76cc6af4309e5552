#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder, std::string& error) {
    release();
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    // Close-on-exec: a program the game starts must not keep the folder.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder that cannot be written can still hold a lock file from
        // before; one that holds none is played from memory anyway.
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) {
            return Result::InUse;
        }
        error = std::string("cannot lock ") + path + ": " + std::strerror(why);
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void DataFolderLock::release() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

}  // namespace engine
