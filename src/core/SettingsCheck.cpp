/*
 * Walks a settings table given by the caller and counts each place where it departs from the shape
 * the game expects, with one log line per fault. checkSettingsTable builds one TableCheck and
 * passes it by reference to four section walks, so they all add to the same counter. Lookups use
 * findSetting on the given table, not the logging readers, so a gap is reported here alone. A
 * fault ends only the check of its own entry; the walk goes on, and one run shows the faults of
 * the whole table.
 */
#include "core/SettingsCheck.h"

#include <string>
#include <vector>

#include "core/FormatSignature.h"
#include "core/GameTypes.h"
#include "core/Settings.h"
#include "engine/base/Log.h"

using engine::Value;
using engine::ValueMap;

namespace {

// Each call of expect tests existence, then kind, then content, and stops at the first failure, so
// it adds at most one fault. Callers that need the contents use the returned pointer and must skip
// their own work when it is null.
class TableCheck {
public:
    explicit TableCheck(const ValueMap& table) : table_(table) {}

    int faults() const { return faults_; }

    // The value at `path` when it exists with `kind`; otherwise one fault.
    const Value* expect(const SettingPath& path, SettingKind kind) {
        const Value* value = findSetting(table_, path);
        if (value == nullptr) {
            fault(path, "is missing");
            return nullptr;
        }
        if (!settingHasKind(*value, kind)) {
            fault(path, std::string("is ") + valueTypeName(*value) + ", expected " + settingKindName(kind));
            return nullptr;
        }
        // The kind says only that the value is text; its characters are looked at here. "1500" and
        // "-3" pass, while "", "1e6", "1,000" and " 5" are faults.
        if (kind == SettingKind::DecimalText && !isDecimalInteger(value->asString())) {
            fault(path, "holds \"" + value->asString() + "\", expected decimal integer text");
            return nullptr;
        }
        return value;
    }

    // A format text taking one of the argument lists in `signatures`.
    void expectFormat(const SettingPath& path, const std::vector<std::string>& signatures) {
        const Value* value = expect(path, SettingKind::String);
        if (value == nullptr) {
            return;
        }
        // When printfSignature refuses the text, nothing matches, and parsed is tested before
        // actual both here and in the message, so the content of actual after a refusal is never
        // used.
        std::string actual;
        const bool parsed = printfSignature(value->asString(), actual);
        for (const std::string& signature : signatures) {
            if (parsed && actual == signature) {
                return;
            }
        }
        // Only the first signature is named as the expected one, so the usual form belongs at the
        // front of the list. The list must not be empty, since front() needs an element.
        fault(path, "is a format taking (" + (parsed ? actual : std::string("unsupported conversions")) +
                        "), expected (" + signatures.front() + ")");
    }

    // An array of at least `minimum` elements, each of `elementKind`.
    void expectArray(const SettingPath& path, size_t minimum, SettingKind elementKind) {
        const Value* value = expect(path, SettingKind::Vector);
        if (value == nullptr) {
            return;
        }
        const size_t size = value->asValueVector().size();
        // A short array does not end the check: the entries it has are still examined. Three
        // entries with a minimum of four, one of them of the wrong kind, give two faults.
        if (size < minimum) {
            fault(path,
                  "has " + std::to_string(size) + " entries, expected at least " + std::to_string(minimum));
        }
        // The loop runs over the real size, so entries beyond the minimum must have the right kind
        // too.
        for (size_t i = 0; i < size; ++i) {
            expect(path.child(static_cast<int>(i)), elementKind);
        }
    }

private:
    static bool isDecimalInteger(const std::string& text) {
        // A leading minus moves the start to 1. For "-" that equals the size, and for "" the start
        // 0 does, so a text without a digit is refused before the loop.
        size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
        if (start >= text.size()) {
            return false;
        }
        for (size_t i = start; i < text.size(); ++i) {
            // Plain comparisons accept ASCII digits only, whatever the locale, and are well
            // defined for bytes above 127 as well.
            if (text[i] < '0' || text[i] > '9') {
                return false;
            }
        }
        return true;
    }

    // The one place where the counter rises, which keeps the count equal to the number of single
    // log lines.
    void fault(const SettingPath& path, const std::string& problem) {
        ++faults_;
        engine::logError("settings check: %s %s", path.describe().c_str(), problem.c_str());
    }

    // Held by reference, not copied: the table must outlive the checker and stay unchanged during
    // the walk.
    const ValueMap& table_;
    int faults_ = 0;
};

void checkClasses(TableCheck& check) {
    // Classes count from 1 and their numbers are steps of the path. The texts checked after the
    // loop sit beside the numbered entries in the same "classes" map.
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        check.expect({"classes", n, "name"}, SettingKind::String);
        check.expect({"classes", n, "fecundity"}, SettingKind::Double);
        check.expect({"classes", n, "release"}, SettingKind::DecimalText);
        check.expect({"classes", n, "memo"}, SettingKind::String);
        check.expect({"classes", n, "memo_release"}, SettingKind::DecimalText);
    }
    check.expectFormat({"classes", "memo_release_text"}, {"s"});
    check.expectFormat({"classes", "dialog_text1"}, {"s"});
    check.expectFormat({"classes", "dialog_text2"}, {"d"});
    // After a release the unit is passed as a third value, which a format may use.
    check.expectFormat({"classes", "head_left"}, {"s d", "s d s"});
    check.expectFormat({"classes", "head_right"}, {"s"});
    check.expect({"classes", "dialog_text_hide01"}, SettingKind::String);
    check.expect({"classes", "dialog_text_hide02"}, SettingKind::String);
}

void checkTexts(TableCheck& check) {
    check.expect({"app", "PACKAGE_NAME"}, SettingKind::String);
    for (const char* key : {"unit", "class_unit", "count_unit", "unit_power"}) {
        check.expect({"common", key}, SettingKind::String);
    }
    check.expect({"dialog", "movie_gift"}, SettingKind::Int);
    check.expectFormat({"dialog", "movie"}, {"d"});
    check.expectFormat({"dialog", "movie_res"}, {"d"});
    check.expectFormat({"dialog", "heart_confirm"}, {"d"});
    check.expectFormat({"dialog", "not_release"}, {"s"});
    check.expectFormat({"dialog", "double_text"}, {"s"});
    for (const char* key : {"not_movie", "heart_none", "double_head", "reincarnation", "ranking",
                            "report_list", "app_pr", "last_release00", "last_release01"}) {
        check.expect({"dialog", key}, SettingKind::String);
    }
    check.expect({"notice", "notice_text"}, SettingKind::String);
    check.expect({"shop", "heading01"}, SettingKind::String);
    check.expect({"shop", "heading02"}, SettingKind::String);
    check.expectFormat({"shop", "game_money"}, {"d"});
    check.expectFormat({"shop", "boost_text"}, {"d d"});
    check.expectFormat({"shop", "boost_item_text"}, {"d"});
    // Here the number is part of the key itself: page 3 is read from "dialog_text3", while a
    // production level is a path step of its own.
    for (int page = 1; page <= TUTORIAL_PAGE_COUNT; ++page) {
        check.expect({"tutorial", "dialog_text" + std::to_string(page)}, SettingKind::String);
    }
}

void checkItemsAndLevels(TableCheck& check) {
    for (int key : {0, 1, 2, SHARE_BOOST_KEY}) {
        check.expect({"item", "boost", key, "effect_mag"}, SettingKind::Double);
        check.expect({"item", "boost", key, "effect_time"}, SettingKind::Double);
        // The share boost needs only its magnification and time; a price and a label are asked of
        // the other keys alone.
        if (key != SHARE_BOOST_KEY) {
            check.expect({"item", "boost", key, "price"}, SettingKind::Int);
            check.expect({"item", "boost", key, "label"}, SettingKind::String);
        }
    }
    check.expectFormat({"item", "boost", "dialog_text"}, {"f d d"});
    check.expect({"item", "class", "mag"}, SettingKind::Double);
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        check.expect({"item", "class", n, "release"}, SettingKind::DecimalText);
        check.expect({"item", "class", n, "price"}, SettingKind::Int);
    }
    check.expectFormat({"item", "class", "dialog_text2"}, {"s"});

    // Two forms of number are mixed within a level: "value" and "release" are digits stored as
    // text, while "unlock" and "price" must be real integers. A price written as text is a fault.
    for (int level = 1; level <= PRODUCTION_LEVEL_COUNT; ++level) {
        check.expect({"production", level, "value"}, SettingKind::DecimalText);
        check.expect({"production", level, "bonus"}, SettingKind::Double);
        check.expect({"production", level, "unlock"}, SettingKind::Int);
        check.expect({"production", level, "release"}, SettingKind::DecimalText);
        check.expect({"production", level, "price"}, SettingKind::Int);
        check.expect({"production", level, "dialog_text"}, SettingKind::String);
    }
    check.expectFormat({"production", "dialog_text1"}, {"d"});
    for (int level = 1; level <= FLOWER_LEVEL_COUNT; ++level) {
        check.expect({"flower", level, "exp"}, SettingKind::Int);
    }
}

void checkListsAndFreeSections(TableCheck& check) {
    check.expectArray({"record", "complete"}, 4, SettingKind::String);
    check.expectArray({"record", "limit"}, 4, SettingKind::String);
    check.expectArray({"record", "status"}, 7, SettingKind::String);
    check.expectFormat({"share", "base_android"}, {"s"});
    check.expect({"share", "normal"}, SettingKind::String);
    // These arrays are indexed from 0 while classes count from 1, so class n uses entry n - 1, and
    // CLASS_COUNT entries are just enough for the last class.
    check.expectArray({"share", "memo"}, CLASS_COUNT, SettingKind::String);
    check.expectArray({"share", "picture"}, CLASS_COUNT, SettingKind::String);

    // No minimum is set, so an empty list passes. When the section is missing or of another kind,
    // that is one fault and the entries are skipped.
    if (const Value* ads = check.expect({"quil_ad"}, SettingKind::Vector)) {
        for (size_t i = 0; i < ads->asValueVector().size(); ++i) {
            check.expect({"quil_ad", static_cast<int>(i), "url_android"}, SettingKind::String);
        }
    }
    if (const Value* names = check.expect({"name_list"}, SettingKind::Map)) {
        // The ids are not fixed in code, so they are taken from the map itself. Each value is
        // looked up again by its path, which puts the id into the log line if it is no string.
        for (const auto& [id, value] : names->asValueMap()) {
            check.expect({"name_list", id}, SettingKind::String);
        }
    }
    check.expect({"chat"}, SettingKind::Vector);
    check.expect({"scenario"}, SettingKind::Map);
}

}  // namespace

// The four walks do not depend on each other; their order sets only the order of the log lines.
// The summary comes last and is left out when nothing failed.
int checkSettingsTable(const ValueMap& table) {
    TableCheck check(table);
    checkClasses(check);
    checkTexts(check);
    checkItemsAndLevels(check);
    checkListsAndFreeSections(check);
    if (check.faults() > 0) {
        engine::logError("settings check: %d missing or faulty key(s)", check.faults());
    }
    return check.faults();
}
