/*
 * Fills printf formats only after formatTakes has matched them against the signature the caller
 * states. Both entry points start the variadic list and pass it to checkedFill, which either
 * formats it or logs the refusal and returns the text without conversions. The signature must
 * describe the arguments really passed, since nothing can check those.
 */
#include "core/SettingText.h"

#include <cstdarg>
#include <cstdio>
#include <set>

#include "core/FormatSignature.h"
#include "core/Settings.h"
#include "engine/base/Log.h"

namespace {

std::string fill(const std::string& format, va_list args) {
    va_list again;
    // The measuring pass uses up args, so the copy has to be taken before it for the pass that
    // writes. The caller still ends args itself.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format.c_str(), args);
    std::string text;
    // A negative length is a formatting error and zero an empty result; both return empty text.
    if (length > 0) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format.c_str(), again);
    }
    va_end(again);
    return text;
}

// `describe` gives the name of the format for the log line; it is only
// called for a refused format, so a good one is filled without building it.
template <typename Describe>
std::string checkedFill(const std::string& format, const char* signature, Describe describe, va_list args) {
    if (formatTakes(format, signature)) {
        return fill(format, args);
    }
    static std::set<std::string> reported;
    const std::string what = describe();
    // The name and the format together form the entry, so a different format under the same name
    // is logged again.
    if (reported.insert(what + "\n" + format).second) {
        engine::logError("format text %s does not take (%s): \"%s\"; shown without its values", what.c_str(),
                         signature, format.c_str());
    }
    return withoutConversions(format);
}

}  // namespace

std::string settingText(const SettingPath& path, const char* signature, ...) {
    const std::string& format = settingStringRef(path);
    va_list args;
    va_start(args, signature);
    std::string text = checkedFill(
        format, signature, [&path] { return "settings " + path.describe(); }, args);
    va_end(args);
    return text;
}

std::string formatChecked(const std::string& format, const char* signature, const char* what, ...) {
    va_list args;
    va_start(args, what);
    std::string text = checkedFill(
        format, signature, [what] { return std::string(what != nullptr ? what : "(unnamed)"); }, args);
    va_end(args);
    return text;
}
