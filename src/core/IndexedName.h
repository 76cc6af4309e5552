#pragma once
// Names built from a printf pattern and one index: saved keys, sprite frames,
// layout widgets and asset files ("class%02d_count", "chara_%02d.png").

#include <cstdio>
#include <string>

inline std::string indexedName(const char* pattern, int index) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, index);
    return name;
}
