#pragma once
// The downloaded font pair "newest_font.fnt" + "newest_font.png" of the
// writable folder, which replaces the game's font in every label once both
// files are there. Its two paths are built once per writable folder, so the
// check on every label builds no text.

#include <string>

class ReplacementFont {
public:
    // Whether both files are in `writablePath` now.
    bool isPresent(const std::string& writablePath);
    // The font file's path in the folder last checked.
    const std::string& fontPath() const { return fontPath_; }

private:
    std::string folder_;
    std::string fontPath_;
    std::string pagePath_;
};
