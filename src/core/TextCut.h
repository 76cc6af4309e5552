#pragma once
// Texts from outside (the settings table, the saved state) held to a length
// that a label can lay out in every frame.

#include <cstddef>
#include <string>

// `text` cut to at most `maxBytes`, never inside a UTF-8 sequence.
std::string cutUtf8(const std::string& text, size_t maxBytes);
