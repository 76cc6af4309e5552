/*
 * Checks how loadSettingsTable() chooses between a server copy in the writable folder and the
 * table shipped with the assets. A test sets up the files first, then loads and reads
 * app/PACKAGE_NAME, which differs between the two tables and so tells which one came back. Where a
 * copy is turned down, the log must also give the reason.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/SettingsTable.h"
#include "engine/files/FileUtils.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// A table with every section present but hardly any keys in them.
ValueMap sectionsOnlyTable() {
    ValueMap table;
    // The empty container must match the declared kind, because a section of another kind counts
    // as lacking, as the chat case below shows.
    for (const auto& [name, kind] : settingsSections()) {
        table[name] = kind == SettingKind::Vector ? Value(ValueVector{}) : Value(ValueMap{});
    }
    // Set after the loop, so that no empty app section can overwrite it.
    table["app"] = Value(ValueMap{{"PACKAGE_NAME", Value("com.example.server")}});
    return table;
}

}  // namespace

class SettingsTableTest : public CoreFixture {
protected:
    // Has to return void, because a failing ASSERT_TRUE leaves the function with a plain return.
    void writeServerTable(const ValueMap& table) {
        ASSERT_TRUE(engine::FileUtils::getInstance().writeValueMapToFile(
            table, writablePath() + SERVER_SETTINGS_FILE));
    }
};

TEST_F(SettingsTableTest, ShippedTableWithoutAServerCopy) {
    ValueMap table = loadSettingsTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table["app"].asValueMap()["PACKAGE_NAME"].asString(), "com.example.tapstage");
    EXPECT_TRUE(missingSettingsSections(table).empty());
}

// The server copy replaces the shipped table as a whole: nothing falls back
// to the asset key by key.
TEST_F(SettingsTableTest, ServerCopyWinsEvenForKeysItLacks) {
    writeServerTable(sectionsOnlyTable());
    ValueMap table = loadSettingsTable();
    EXPECT_EQ(table["app"].asValueMap()["PACKAGE_NAME"].asString(), "com.example.server");
    // The shipped table does hold classes/10, so an empty map here shows that nothing was merged
    // in.
    EXPECT_TRUE(table["classes"].asValueMap().empty());
    EXPECT_EQ(countLogLinesContaining("using the shipped"), 0);
}

TEST_F(SettingsTableTest, DamagedServerCopyIsIgnoredWithALogLine) {
    struct Case {
        const char* name;
        std::string content;
        const char* logged;
    };
    ValueMap withoutShop = sectionsOnlyTable();
    withoutShop.erase("shop");
    ValueMap chatAsText = sectionsOnlyTable();
    chatAsText["chat"] = Value("none");
    std::string withoutShopXml;
    std::string chatAsTextXml;
    {
        // A round trip through scratch files gives the serialized text, so that these two cases
        // parse and fail only on the one altered section.
        auto& files = engine::FileUtils::getInstance();
        ASSERT_TRUE(files.writeValueMapToFile(withoutShop, writablePath() + "a.plist"));
        ASSERT_TRUE(files.writeValueMapToFile(chatAsText, writablePath() + "b.plist"));
        withoutShopXml = files.getStringFromFile(writablePath() + "a.plist");
        chatAsTextXml = files.getStringFromFile(writablePath() + "b.plist");
    }
    const Case cases[] = {
        {"empty file", "", "does not parse"},
        {"truncated download", "<?xml version=\"1.0\"?><plist><dict><key>app</key><dict>", "does not parse"},
        {"html error page", "<html><body>502 Bad Gateway</body></html>", "does not parse"},
        {"missing section", withoutShopXml, "lacks the section(s) shop"},
        {"section of another kind", chatAsTextXml, "lacks the section(s) chat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeWritableFile(SERVER_SETTINGS_FILE, c.content);
        // Three cases expect the same words, so only lines added from here on may count; otherwise
        // an earlier case's line would satisfy a later one.
        const size_t linesBefore = logLines().size();
        ValueMap table = loadSettingsTable();
        EXPECT_EQ(table["app"].asValueMap()["PACKAGE_NAME"].asString(), "com.example.tapstage");
        // Both copies that parse have an empty classes section, so entry 10 can only come from the
        // shipped table.
        EXPECT_EQ(table["classes"].asValueMap().count("10"), 1u);
        bool logged = false;
        for (size_t i = linesBefore; i < logLines().size(); ++i) {
            // Reason and fallback must stand in the same line.
            logged = logged || (logLines()[i].find(c.logged) != std::string::npos &&
                                logLines()[i].find("using the shipped settings.plist") != std::string::npos);
        }
        EXPECT_TRUE(logged);
    }
}

TEST_F(SettingsTableTest, NoTableAnywhereGivesAnEmptyMapAndAnError) {
    // No server copy is written here, so moving the asset root takes away the second source too.
    engine::FileUtils::getInstance().setAssetRoot(writablePath() + "no_assets");
    EXPECT_TRUE(loadSettingsTable().empty());
    EXPECT_EQ(countLogLinesContaining("no settings table could be read"), 1);
}
