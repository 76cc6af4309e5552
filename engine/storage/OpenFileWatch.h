#pragma once
// Tells whether a path still names the file the store has open, cheaply
// enough to ask at every flush. Deleting the file, putting another in its
// place or renaming it changes its folder's entries; removing or renaming the
// folder changes the folder itself. So while the folder's change stamp stays
// as it was, one fstat of a descriptor held on the folder answers, and the
// path is looked up only after the folder changed. (A folder further up
// being renamed goes unseen: the game then goes on writing the same file.)

#include <sys/stat.h>

#include <ctime>
#include <string>

namespace engine {

class OpenFileWatch {
public:
    OpenFileWatch() = default;
    OpenFileWatch(const OpenFileWatch&) = delete;
    OpenFileWatch& operator=(const OpenFileWatch&) = delete;
    ~OpenFileWatch();

    // Watches `path`, which must name the open file now; false when the
    // file cannot be held (the caller then has to look the path up itself).
    bool start(const std::string& path);
    void stop();
    bool isWatching() const { return file_ >= 0; }

    // True when the path no longer names the watched file; only while watching.
    bool moved();

private:
    bool pathNamesFile(const struct stat& file) const;

    std::string path_;
    int file_ = -1;
    int folder_ = -1;
    // The folder's change time when the path was last looked up, and whether
    // it lies far enough back that a later change cannot share its stamp.
    timespec folderChanged_{};
    bool folderSettled_ = false;
};

}  // namespace engine
