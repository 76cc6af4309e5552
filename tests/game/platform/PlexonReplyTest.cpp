// Reading the ad-settings reply: what is stored, what each status does, and
// damaged replies that must end in the failure path without a crash.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Plexon.h"

namespace {

// The reply lands in static members of Plexon, so each test starts from and leaves behind the
// unset state.
class PlexonReplyTest : public ::testing::Test {
protected:
    void SetUp() override { Plexon::resetForTests(); }
    void TearDown() override { Plexon::resetForTests(); }
};

// -99 marks a value no reply has given, for single values as well as for table lookups; a count is
// simply 0.
TEST_F(PlexonReplyTest, NothingIsKnownBeforeAReply) {
    EXPECT_EQ(Plexon::getReleaseStatus(), -99);
    EXPECT_EQ(Plexon::getJsonData(), "");
    EXPECT_EQ(Plexon::getAdNetwork("1", 0), -99);
    EXPECT_EQ(Plexon::getFrequency("1", 0), -99);
    EXPECT_EQ(Plexon::getAdTypeCount("1"), 0);
}

TEST_F(PlexonReplyTest, AStoredReplyFillsTheLookups) {
    EXPECT_EQ(Plexon::handleReplyBody(R"({"status":201,"3":[{"ad_network_id":"4","frequency":"30"}]})"), 201);
    EXPECT_EQ(Plexon::getFrequency("3", 0), 30);
    EXPECT_EQ(Plexon::getAdNetwork("3", 0), 4);
    // An index past the end gives -99, the same as a table never received. An entry that exists
    // but lacks a readable value gives 0 instead, as the second reply below shows.
    EXPECT_EQ(Plexon::getFrequency("3", 1), -99);
    EXPECT_EQ(Plexon::getAdTypeCount("3"), 1);
    EXPECT_EQ(Plexon::getAdTypeCount("2"), 0);

    // A second reply is laid over the first: tables it names are replaced, those it leaves out
    // remain.
    EXPECT_EQ(Plexon::handleReplyBody(R"({"status":200,"1":[{"ad_network_id":"7","frequency":"5"},
        {"ad_network_id":8,"frequency":"x"},{}],"2":{"not":"an array"},"release_status":"3",
        "is_ios_release":true,"json":"{\"k\":1}"})"),
              200);
    // All three entries count, the empty object included.
    EXPECT_EQ(Plexon::getAdTypeCount("1"), 3);
    EXPECT_EQ(Plexon::getAdNetwork("1", 0), 7);
    EXPECT_EQ(Plexon::getAdNetwork("1", 1), 0);  // a number, not text
    EXPECT_EQ(Plexon::getFrequency("1", 1), 0);
    EXPECT_EQ(Plexon::getFrequency("1", 2), 0);  // missing
    EXPECT_EQ(Plexon::getAdTypeCount("2"), 0);   // not an array: an empty table
    EXPECT_EQ(Plexon::getAdTypeCount("3"), 1);   // kept from the earlier reply
    EXPECT_EQ(Plexon::getReleaseStatus(), 3);
    EXPECT_TRUE(Plexon::isIosRelease);
    EXPECT_EQ(Plexon::getJsonData(), "{\"k\":1}");
}

struct StatusCase {
    const char* body;
    int result;
    // Whether the reply's fields may be taken over; judged by release_status, which every body
    // sets to "1".
    bool stored;
};

// The status is returned whether or not the reply is stored; of the codes listed, 200, 201 and 403
// store it. A fraction is cut off before that choice, so 201.7 acts as 201, and a number too large
// for an int is held at 2147483647.
TEST_F(PlexonReplyTest, EachStatusIsPassedOnAndOnlySomeAreStored) {
    const std::vector<StatusCase> cases = {
        {R"({"status":200,"release_status":"1"})", 200, true},
        {R"({"status":201,"release_status":"1"})", 201, true},
        {R"({"status":401,"release_status":"1"})", 401, false},
        {R"({"status":402,"release_status":"1"})", 402, false},
        {R"({"status":403,"release_status":"1"})", 403, true},
        {R"({"status":404,"release_status":"1"})", 404, false},
        {R"({"status":405,"release_status":"1"})", 405, false},
        {R"({"status":999,"release_status":"1"})", 999, false},
        {R"({"status":"200","release_status":"1"})", 0, false},  // text, not a number
        {R"({"status":201.7,"release_status":"1"})", 201, true},
        {R"({"status":1e300,"release_status":"1"})", 2147483647, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Without this, a value stored by one case would make the next look stored too.
        Plexon::resetForTests();
        EXPECT_EQ(Plexon::handleReplyBody(c.body), c.result);
        EXPECT_EQ(Plexon::getReleaseStatus(), c.stored ? 1 : -99);
    }
}

// Covers empty and cut-off text, valid JSON that is no object, an object with no status or a null
// one, a comment inside the JSON and bytes that are not UTF-8. All give the same result and store
// nothing, even where a release_status is present.
TEST_F(PlexonReplyTest, DamagedRepliesTakeTheFailurePath) {
    for (const char* body :
         {"", "not json", "{\"status\":", "[1,2,3]", "\"status\"", "null", "{}",
          R"({"status":null,"release_status":"1"})", "{\"status\":200 // comment\n}", "\xFF\xFE{}"}) {
        SCOPED_TRACE(body);
        Plexon::resetForTests();
        EXPECT_EQ(Plexon::handleReplyBody(body), Plexon::STATUS_NO_STATUS);
        EXPECT_EQ(Plexon::getReleaseStatus(), -99);
    }
}

// A wrong type in one field does not spoil the rest: the status still counts and the reply is
// stored, with 0, false or an empty text in place of what cannot be read.
TEST_F(PlexonReplyTest, WrongTypesInsideAReplyStoreSafeValues) {
    EXPECT_EQ(
        Plexon::handleReplyBody(
            R"({"status":201,"4":[1,"x",null,[]],"release_status":12,"is_ios_release":"yes","json":5})"),
        201);
    // Entries are counted whatever their type; reading a field from one that is no object gives 0.
    EXPECT_EQ(Plexon::getAdTypeCount("4"), 4);
    EXPECT_EQ(Plexon::getAdNetwork("4", 0), 0);
    EXPECT_EQ(Plexon::getFrequency("4", 3), 0);
    // 0 and not -99: the field was there, but as a number where a text is expected.
    EXPECT_EQ(Plexon::getReleaseStatus(), 0);
    EXPECT_FALSE(Plexon::isIosRelease);
    EXPECT_EQ(Plexon::getJsonData(), "");
}

TEST_F(PlexonReplyTest, DecimalTextsAreHeldInRange) {
    Plexon::handleReplyBody(
        R"({"status":201,"5":[{"ad_network_id":"99999999999999999999","frequency":"-12abc"}]})");
    // Twenty digits do not fit an int, so the value stops at the largest one.
    EXPECT_EQ(Plexon::getAdNetwork("5", 0), 2147483647);
    // Reading ends at the first character that is no digit; the sign and the digits before it
    // count.
    EXPECT_EQ(Plexon::getFrequency("5", 0), -12);
}

TEST_F(PlexonReplyTest, QueryValuesCannotChangeTheRequest) {
    EXPECT_EQ(
        Plexon::buildRequestUrl("http://ads.example", "abc-123", "1.0.2"),
        "http://ads.example/plexon/Applications/getInfo?unique_id=abc-123&platform_id=2&version_no=1.0.2");
    // An & or = inside a value is percent-encoded, so the text cannot add a second platform_id,
    // and # cannot cut the query short. Line breaks are encoded too, and a character outside ASCII
    // is encoded byte by byte.
    EXPECT_EQ(Plexon::buildRequestUrl("http://ads.example", "x&platform_id=9#frag", "1 0/\r\n\xE2\x98\x83"),
              "http://ads.example/plexon/Applications/getInfo?unique_id=x%26platform_id%3D9%23frag"
              "&platform_id=2&version_no=1%200%2F%0D%0A%E2%98%83");
}

}  // namespace
