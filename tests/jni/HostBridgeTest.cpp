// The bridges against the host stand-in in a real VM: names, signatures,
// arguments in order, results and the defaults when the host fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BrokenUtf8.h"
#include "JavaVm.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "platform/AdMob.h"
#include "platform/AppShare.h"
#include "platform/LobiInterface.h"
#include "platform/LocalNotification.h"
#include "platform/MyUnityAds.h"
#include "platform/Native.h"
#include "platform/Plexon.h"

namespace {

// Calls the C++ bridges and compares the text the Java host records with what should have crossed
// JNI. The host starts clean for each test; answers or failures are then set by method name, so
// the same bridge can be seen with a result, a null or an exception. The last tests also need
// saved scores and so give the store a folder of its own. Recorded calls are joined by line
// breaks, with the arguments in brackets and separated by bars, which makes order and count part
// of each comparison.
class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { jnitest::clearHost(); }
};

struct VoidCallCase {
    const char* name;
    // Holds the bridge call back until its turn in the loop, after the record has been cleared.
    std::function<void()> call;
    const char* recorded;
};

// Share kinds 0, 1 and 2 become the texts twitter.android, facebook.katana and line.android on the
// way to the host. showMail takes four texts but passes on only the first two.
TEST_F(HostBridgeTest, VoidCallsReachTheHostWithTheirArgumentsInOrder) {
    const std::vector<VoidCallCase> cases = {
        {"hideInterstitial", [] { AdMob::hideInterstitial(); }, "hideIntersAdMob()"},
        {"loadInterstitial", [] { AdMob::loadInterstitial(); }, "loadInterstitialAdMob()"},
        {"showInterstitial", [] { AdMob::showInterstitial(); }, "showIntersAdMob()"},
        {"loadBanner", [] { AdMob::loadBanner(); }, "loadBannerAdMob()"},
        {"showBanner", [] { AdMob::showBanner(); }, "showBannerAdMob()"},
        {"hideBanner", [] { AdMob::hideBanner(); }, "hideBannerAdMob()"},
        {"loadRectangle", [] { AdMob::loadRectangle(); }, "loadRectangleAdMob()"},
        {"showRectangle", [] { AdMob::showRectangle(); }, "showRectangleAdMob()"},
        {"hideRectangle", [] { AdMob::hideRectangle(); }, "hideRectangleAdMob()"},
        {"showVideo", [] { MyUnityAds::showVideo(); }, "showVideo()"},
        {"shareTwitter", [] { ext::AppShare::showShareDialog("hello", 0, "/shots/a.png"); },
         "showShareDialogJava(hello|twitter.android|/shots/a.png)"},
        {"shareFacebook", [] { ext::AppShare::showShareDialog("hello", 1, "/shots/b.png"); },
         "showShareDialogJava(hello|facebook.katana|/shots/b.png)"},
        {"shareLine", [] { showShareDialogJni("hello", 2, "/shots/c.png"); },
         "showShareDialogJava(hello|line.android|/shots/c.png)"},
        {"deleteShareImage", [] { ext::AppShare::deleteShareImage(); }, "deleteShareImage()"},
        {"presentRanking", [] { LobiInterface::presentRanking(); }, "presentRanking()"},
        {"showNotification", [] { LocalNotification::show("Guests are waiting", 3600, 3); },
         "showLocalNotification(Guests are waiting|3600|3)"},
        {"cancelNotification", [] { LocalNotification::cancel(555); }, "cancelLocalNotification(555)"},
        {"openUrl", [] { Native::show("https://example.org/review?id=1&x=2"); },
         "showOpenUrl(https://example.org/review?id=1&x=2)"},
        {"mailTwoTexts", [] { Native::showMail("help@example.org", "Inquiry 1.0", "", ""); },
         "showOpenMail(help@example.org|Inquiry 1.0)"},
        {"mailDropsExtraTexts", [] { Native::showMail("a@example.org", "s", "third", "fourth"); },
         "showOpenMail(a@example.org|s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the record would still hold the calls of the cases before.
        jnitest::clearHost();
        c.call();
        EXPECT_EQ(jnitest::hostCalls(), c.recorded);
    }
}

// 7 is outside the known kinds 0 to 2, so there is no target to name and the call must stop on the
// C++ side.
TEST_F(HostBridgeTest, AnUnknownShareKindIsNotSentToTheHost) {
    showShareDialogJni("hello", 7, "/shots/a.png");
    EXPECT_EQ(jnitest::hostCalls(), "");
}

TEST_F(HostBridgeTest, TextsKeepEveryCharacterBothWays) {
    // Characters of two, three and four bytes and an embedded NUL. JNI's modified UTF-8 writes the
    // last two kinds differently from standard UTF-8, so handing these bytes straight to
    // NewStringUTF would not keep them. The NUL is added as a single char because a C string would
    // end there.
    const std::string text = std::string("caf\xC3\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80 nul:") + '\0' + "end";
    LocalNotification::show(text, 1, 1);
    EXPECT_EQ(jnitest::hostCalls(), "showLocalNotification(" + text + "|1|1)");

    // The way back has the same trap: the four-byte character must not return as two encoded
    // surrogates.
    jnitest::setHostAnswer("getModelName", "\xF0\x9F\x93\xB1 Pixel");
    EXPECT_EQ(Native::getModelName(), "\xF0\x9F\x93\xB1 Pixel");
}

TEST_F(HostBridgeTest, BrokenUtf8ArrivesAsReplacementCharacters) {
    // 0xFF can never occur in UTF-8, and 0xC3 opens a two-byte character that the end of the text
    // cuts off; each becomes EF BF BD, which is U+FFFD. The literal is split because the b would
    // otherwise be read as a further hex digit of the escape.
    LocalNotification::show(
        "a\xFF"
        "b\xC3",
        1, 1);
    EXPECT_EQ(jnitest::hostCalls(),
              "showLocalNotification(a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD|1|1)");
}

// The host gets one U+FFFD for each maximal subpart of a broken sequence:
// as many as a label of the same text shows.
TEST_F(HostBridgeTest, BrokenSequencesReachTheHostAsLabelsReadThem) {
    for (const test_common::BrokenUtf8Case& c : test_common::brokenUtf8Cases()) {
        SCOPED_TRACE(c.name);
        jnitest::clearHost();
        LocalNotification::show(c.bytes, 1, 1);
        // The expected text is kept as UTF-16 units, so it is turned into UTF-8 before it is
        // compared with the record.
        EXPECT_EQ(jnitest::hostCalls(),
                  "showLocalNotification(" + test_common::utf16ToUtf8(c.units) + "|1|1)");
    }
}

// Answers are set as text whatever the Java return type is, so this also checks that the bridges
// read booleans, integers and strings through the matching kind of call.
TEST_F(HostBridgeTest, ResultsComeFromTheHost) {
    jnitest::setHostAnswer("canShowVideo", "true");
    jnitest::setHostAnswer("getApiLevel", "34");
    jnitest::setHostAnswer("getAdBannerWidthPhysicalPixels", "1440");
    jnitest::setHostAnswer("getAdBannerHeightPhysicalPixels", "224");
    jnitest::setHostAnswer("getVersionNo", "2.3.1");
    jnitest::setHostAnswer("getUniqueId", "device-42");
    EXPECT_TRUE(MyUnityAds::canShowVideo());
    EXPECT_EQ(Native::getApiLevel(), 34);
    EXPECT_EQ(Native::getAdBannerWidthPhysicalPixels(), 1440);
    EXPECT_EQ(Native::getAdBannerHeightPhysicalPixels(), 224);
    EXPECT_EQ(Plexon::getVersionNo(), "2.3.1");
    EXPECT_EQ(Plexon::getUniqueId(), "device-42");
    EXPECT_EQ(Native::getModelName(), "StandInPhone");

    // Asked a second time with a new answer: the bridge must not keep the first result.
    jnitest::setHostAnswer("canShowVideo", "false");
    EXPECT_FALSE(MyUnityAds::canShowVideo());
}

TEST_F(HostBridgeTest, ANullStringFromTheHostReadsAsEmpty) {
    // A null jstring must be caught before its characters are read, as JNI string functions do not
    // accept null.
    jnitest::setHostAnswer("getVersionNo", nullptr);
    EXPECT_EQ(Plexon::getVersionNo(), "");
}

// A host method that throws counts as missing, and the exception does not
// stay pending for the next call (which -Xcheck:jni would stop on).
TEST_F(HostBridgeTest, AThrowingHostMethodGivesTheDefaultAndLeavesNoPendingException) {
    // The answer is set to true so that the false below can only come from the exception.
    jnitest::setHostAnswer("canShowVideo", "true");
    for (const char* method : {"canShowVideo", "getModelName", "getApiLevel", "getUniqueId", "showOpenUrl"}) {
        jnitest::setHostThrowing(method);
    }
    EXPECT_FALSE(MyUnityAds::canShowVideo());
    EXPECT_EQ(Native::getModelName(), "Android");
    EXPECT_EQ(Native::getApiLevel(), 0);
    EXPECT_EQ(Plexon::getUniqueId(), "");
    Native::show("https://example.org");
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    // The host records a call before it throws. All five entries therefore show that the bridges
    // went on reaching it after each failure.
    EXPECT_EQ(jnitest::hostCalls(),
              "canShowVideo()\ngetModelName()\ngetApiLevel()\ngetUniqueId()\n"
              "showOpenUrl(https://example.org)");
}

TEST_F(HostBridgeTest, MissingMethodsAndSignaturesAreNotCalled) {
    using engine::JniHelper;
    // Three lookups that fail at different points: an unknown name, a known name with the wrong
    // signature, and an unknown class. In JNI a failed lookup leaves an exception pending, which
    // the helper has to clear.
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("org/tapstage/host/HostActivity", "noSuchMethod", "()V"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("org/tapstage/host/HostActivity", "showOpenUrl", "(I)V", 1));
    // The result is an optional, so a failed call can be told from a host that answers 0.
    EXPECT_FALSE(
        JniHelper::callStaticIntMethod("org/tapstage/host/NoSuchClass", "getApiLevel", "()I").has_value());
    EXPECT_FALSE(jnitest::env()->ExceptionCheck());
    EXPECT_EQ(jnitest::hostCalls(), "");
}

// Every call releases what it made: many calls inside a small local frame
// would otherwise overflow it (-Xcheck:jni reports the growth).
TEST_F(HostBridgeTest, ManyCallsKeepNoLocalReferences) {
    JNIEnv* env = jnitest::env();
    // The frame promises room for only 16 local references. Native code called from a long-lived
    // native thread has no Java return that would free them, so whatever the bridges do not delete
    // stays until the frame is popped.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    // A pass sends three strings and gets one back, so 2000 passes would leave at least 8000
    // references behind if none were released.
    for (int i = 0; i < 2000; ++i) {
        showShareDialogJni("t", 0, "p");
        (void)Native::getModelName();
    }
    env->PopLocalFrame(nullptr);
    jnitest::clearHost();
    SUCCEED();
}

// Gives the score tests a save folder named after the seed and the test, so that saved values do
// not pass from one test to another.
class RankingBridgeTest : public HostBridgeTest {
protected:
    void SetUp() override {
        HostBridgeTest::SetUp();
        folder_ = std::filesystem::temp_directory_path() /
                  ("bridges-ranking-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The store is dropped before the path changes, so the next getInstance builds a new one
        // on the empty folder.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance().setWritablePath(folder_.string());
    }
    void TearDown() override {
        // The store goes first, so that none is left open on a folder that no longer exists.
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

// The score is saved as text and loses its fraction: 1234.9 is sent as 1234. No tap_count was
// saved, so the last argument is 0.
TEST_F(RankingBridgeTest, SavedScoresAreSentAs64BitIntegers) {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey("fecundity", "1234.9");
    store->setIntegerForKey("reincarnation", 3);
    LobiInterface::sendRankingFirst();
    LobiInterface::sendReincarnationRanking();
    EXPECT_EQ(jnitest::hostCalls(),
              "sendRanking(fecundity|door_tap|1234|0)\nsendReincarnationRanking(reincarnation|3)");
}

TEST_F(RankingBridgeTest, LargeAndDamagedScoresStayInRange) {
    auto* store = engine::UserDefault::getInstance();
    // Far beyond 64 bits, where a plain cast from double to integer is undefined; the expected
    // value is the largest signed 64-bit integer.
    store->setStringForKey("fecundity", "1e300");
    // Too large for 32 bits, so a narrower type anywhere on the way to Java would change it.
    store->setStringForKey("tap_count", "98765432109876");
    LobiInterface::sendRankingFirst();
    // Text that does not parse counts as 0. The tap count stays as saved, so one damaged value
    // does not spoil the other.
    store->setStringForKey("fecundity", "not a number");
    LobiInterface::sendRankingFirst();
    EXPECT_EQ(jnitest::hostCalls(),
              "sendRanking(fecundity|door_tap|9223372036854775807|98765432109876)\n"
              "sendRanking(fecundity|door_tap|0|98765432109876)");
}

}  // namespace
