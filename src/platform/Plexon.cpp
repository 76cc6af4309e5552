/*
 * Fetches ad settings over HTTP, keeps them in static fields and answers lookups from them. A load
 * builds the request from host-supplied ids, handleReplyBody parses the reply and decides by its
 * status whether to store it, and the completion then receives the resulting code. Lookups read
 * whatever was stored last, so before a successful load they give MISSING, zero or empty text. The
 * fields have no lock.
 */
#include "platform/Plexon.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Ref.h"
#include "engine/jni/JniHelper.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "platform/HostClasses.h"
#include "platform/PlexonSettings.h"

// Holds one map per ad type, keyed "1" to "6", beside the plain values "release_status" and
// "json". Each ad type's map goes from a position written as text ("0", "1") to an entry with
// "ad_network_id" and "frequency".
engine::ValueMap Plexon::adSetting;
bool Plexon::isIosRelease = false;
// True once a load attempt has ended, failures included; it does not tell whether adSetting holds
// anything.
bool Plexon::isLoad = false;

namespace {

using Json = nlohmann::json;

// The top-level reply keys copied as ad tables; a table under another key is ignored.
constexpr const char* AD_TYPES[] = {"1", "2", "3", "4", "5", "6"};
constexpr size_t MAX_LOGGED_REPLY = 2000;

// Every byte outside the unreserved set is percent-encoded, so a value can
// never add a parameter, a fragment or a path of its own.
std::string urlEncode(const std::string& value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // The bytes must be unsigned: a negative char would make byte >> 4 a negative index into HEX.
    // A space (0x20) becomes "%20", and a two-byte UTF-8 character becomes two such groups.
    for (unsigned char byte : value) {
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(static_cast<char>(byte));
        } else {
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0x0F]);
        }
    }
    return out;
}

int clampToInt(long double value) {
    // NaN compares false with both limits, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<long double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (value <= static_cast<long double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// The service sends its numbers as decimal texts: an optional sign and the
// leading digits count ("30", " 7", "12abc" gives 12); anything else is 0.
// Held at the int range instead of overflowing.
int decimalOfText(const Json& field) {
    if (!field.is_string()) {
        return 0;
    }
    const std::string& text = field.get_ref<const std::string&>();
    size_t at = 0;
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Testing after each digit keeps value small: at most 2147483647 * 10 + 9 before the
        // return, far inside long long. "-2147483648" also leaves here, with the exact minimum.
        if (value > std::numeric_limits<int>::max()) {
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// A present field that is not null (a non-object reply has no fields).
const Json* field(const Json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The integer value of "status": a number's integer part; anything else 0.
int statusOf(const Json& status) {
    if (status.is_number_integer()) {
        return clampToInt(static_cast<long double>(status.get<int64_t>()));
    }
    if (status.is_number_unsigned()) {
        return clampToInt(static_cast<long double>(status.get<uint64_t>()));
    }
    if (status.is_number_float()) {
        return clampToInt(static_cast<long double>(status.get<double>()));
    }
    return 0;
}

// Merges a reply into the static fields: a key that is absent or null keeps its earlier value,
// while a present table replaces the old one whole, so no old entries remain behind a shorter
// list.
void storeReply(const Json& reply) {
    for (const char* adType : AD_TYPES) {
        const Json* table = field(reply, adType);
        if (table == nullptr) {
            continue;
        }
        engine::ValueMap entries;
        if (table->is_array()) {
            for (size_t i = 0; i < table->size(); ++i) {
                const Json& element = (*table)[i];
                const Json* networkId = field(element, "ad_network_id");
                const Json* frequency = field(element, "frequency");
                engine::ValueMap entry;
                // A missing field is stored as 0, so lookups can tell it from a missing entry,
                // which gives MISSING.
                entry["ad_network_id"] = engine::Value(networkId ? decimalOfText(*networkId) : 0);
                entry["frequency"] = engine::Value(frequency ? decimalOfText(*frequency) : 0);
                // The position becomes the key that tableEntry rebuilds with std::to_string; both
                // must use the same form.
                entries[std::to_string(i)] = engine::Value(std::move(entry));
            }
        } else {
            engine::logWarn("Plexon: ad table %s is not an array; stored empty", adType);
        }
        Plexon::adSetting[adType] = engine::Value(std::move(entries));
    }
    if (const Json* releaseStatus = field(reply, "release_status")) {
        Plexon::adSetting["release_status"] = engine::Value(decimalOfText(*releaseStatus));
    }
    if (const Json* iosRelease = field(reply, "is_ios_release")) {
        // Only a JSON true sets the flag; a text such as "true" or the number 1 clears it.
        Plexon::isIosRelease = iosRelease->is_boolean() && iosRelease->get<bool>();
    }
    if (const Json* json = field(reply, "json")) {
        Plexon::adSetting["json"] =
            engine::Value(json->is_string() ? json->get<std::string>() : std::string());
    }
}

// The pointer refers into adSetting, so it must not be kept across a load or reset. The type test
// matters because "json" and "release_status" share the map but hold no table.
const engine::Value* tableEntry(const std::string& adType, int index) {
    auto table = Plexon::adSetting.find(adType);
    if (table == Plexon::adSetting.end() || table->second.getType() != engine::Value::Type::Map) {
        return nullptr;
    }
    const engine::ValueMap& entries = table->second.asValueMap();
    auto entry = entries.find(std::to_string(index));
    return entry == entries.end() ? nullptr : &entry->second;
}

int entryField(const std::string& adType, int index, const char* key) {
    const engine::Value* entry = tableEntry(adType, index);
    if (entry == nullptr) {
        return Plexon::MISSING;
    }
    const engine::ValueMap& fields = entry->asValueMap();
    auto found = fields.find(key);
    return found == fields.end() ? Plexon::MISSING : found->second.asInt();
}

bool hasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Reports a load that ends without a request. The completion goes through the main queue instead
// of running inside loadPlexonFrom, and isLoad is set first so the completion already sees it.
void completeLater(std::function<void(int)> completion, int code) {
    engine::MainQueue::post([completion = std::move(completion), code] {
        Plexon::isLoad = true;
        if (completion) {
            completion(code);
        }
    });
}

}  // namespace

// Only the two ids are encoded: an id "a b" is sent as "a%20b". The base address is joined as it
// stands, so a trailing slash in it would be doubled.
std::string Plexon::buildRequestUrl(const std::string& baseAddress, const std::string& uniqueId,
                                    const std::string& versionNo) {
    return baseAddress + "/plexon/Applications/getInfo?unique_id=" + urlEncode(uniqueId) +
           "&platform_id=" + std::to_string(PLATFORM_ID) + "&version_no=" + urlEncode(versionNo);
}

void Plexon::loadPlexon(std::function<void(int)> completion) {
    loadPlexonFrom(plexon_settings::BASE_ADDRESS, plexon_settings::BASIC_CREDENTIAL, std::move(completion));
}

void Plexon::loadPlexonFrom(const std::string& baseAddress, const std::string& credential,
                            std::function<void(int)> completion) {
    if (baseAddress.empty()) {
        engine::logDebug("Plexon: no ad-settings service configured; reporting a failed request");
        completeLater(std::move(completion), STATUS_REQUEST_FAILED);
        return;
    }
    // A line break in a setting would let it add header lines or split the
    // request; such a build setting is refused as a whole.
    if (hasLineBreak(baseAddress) || hasLineBreak(credential)) {
        engine::logError("Plexon: the ad-settings address or credential holds a line break; nothing sent");
        completeLater(std::move(completion), STATUS_REQUEST_FAILED);
        return;
    }
    const std::string versionNo = getVersionNo();
    const std::string uniqueId = getUniqueId();

    auto* request = new engine::HttpRequest();
    request->setUrl(buildRequestUrl(baseAddress, uniqueId, versionNo));
    request->setMethod(engine::HttpRequest::Method::Get);
    request->setHeaders(
        {"Authorization: Basic " + credential, "Content-Type: application/json; charset=utf-8"});
    request->setTag("plexon");
    request->setResponseCallback(
        [completion = std::move(completion)](engine::HttpClient*, engine::HttpResponse* response) {
            int code = STATUS_REQUEST_FAILED;
            // The null test must come first, since the failure branch also serves a missing
            // response.
            if (response == nullptr || !response->isSucceeded()) {
                engine::logWarn("Plexon load failure");
                if (response != nullptr) {
                    engine::logDebug("Plexon ResponseCode%ld", response->getResponseCode());
                }
            } else {
                engine::logDebug("Plexon ResponseCode%ld", response->getResponseCode());
                // The code passed on is the "status" inside the body, not the HTTP response code.
                code = handleReplyBody(response->getBodyText());
            }
            // Set after the body was handled, so code that sees isLoad, the completion included,
            // finds the new settings in place.
            isLoad = true;
            if (completion) {
                completion(code);
            }
        });
    engine::logDebug("Plexon: requesting the ad settings");
    engine::HttpClient::getInstance()->send(request);
    // Gives back the reference held since new; the request must not be used here afterwards.
    request->release();
}

int Plexon::handleReplyBody(const std::string& body) {
    // With exceptions off, malformed text yields a discarded value, which ends below as
    // STATUS_NO_STATUS and leaves the stored settings untouched.
    const Json reply = Json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_discarded()) {
        // The replace handler substitutes invalid UTF-8, where the default strict one would throw.
        // The text is for the log alone; storing uses reply itself.
        std::string written = reply.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (written.size() > MAX_LOGGED_REPLY) {
            written.resize(MAX_LOGGED_REPLY);
            written += "...";
        }
        engine::logDebug("Plexon:parse json\n%s", written.c_str());
    }
    const Json* status = reply.is_discarded() ? nullptr : field(reply, "status");
    if (status == nullptr) {
        engine::logWarn("Plexon:jsonのパースor取得に失敗しました");
        engine::logDebug("Plexon load success");
        return STATUS_NO_STATUS;
    }
    const int code = statusOf(*status);
    // Replies 200, 201 and 403 are stored, the last despite its warning. Any other status keeps
    // the earlier settings, and its code still reaches the caller.
    bool store = false;
    switch (code) {
        case 200:
            engine::logInfo("Plexon:新規バージョンを追加しました");
            store = true;
            break;
        case 201:
            store = true;
            break;
        case 401:
            engine::logWarn("Plexon:アプリが登録されていません");
            break;
        case 402:
            engine::logWarn("Plexon:パラメーターが足りません");
            break;
        case 403:
            engine::logWarn("Plexon:広告設定がありません");
            store = true;
            break;
        case 404:
            engine::logWarn("Plexon:新規バージョンの保存に失敗しました");
            break;
        case 405:
            engine::logWarn("Plexon:バージョンの保存に失敗しました");
            break;
        default:
            break;
    }
    if (store) {
        storeReply(reply);
    }
    engine::logDebug("Plexon load success");
    return code;
}

void Plexon::resetForTests() {
    adSetting.clear();
    isIosRelease = false;
    isLoad = false;
}

// Without an answer from the host the text is empty, and the request is still sent with an empty
// version_no.
std::string Plexon::getVersionNo() {
    return engine::JniHelper::callStaticStringMethod(host::AD_SETTINGS_CLASS, "getVersionNo",
                                                     "()Ljava/lang/String;")
        .value_or("");
}

std::string Plexon::getUniqueId() {
    return engine::JniHelper::callStaticStringMethod(host::AD_SETTINGS_CLASS, "getUniqueId",
                                                     "()Ljava/lang/String;")
        .value_or("");
}

int Plexon::getAdNetwork(const std::string& adType, int index) {
    return entryField(adType, index, "ad_network_id");
}

int Plexon::getFrequency(const std::string& adType, int index) {
    return entryField(adType, index, "frequency");
}

// Positions run from 0 without gaps, so with a count of 3 the indexes 0 to 2 are valid for
// getAdNetwork and getFrequency. An unknown type and an empty table both give 0.
int Plexon::getAdTypeCount(const std::string& adType) {
    auto table = adSetting.find(adType);
    if (table == adSetting.end() || table->second.getType() != engine::Value::Type::Map) {
        return 0;
    }
    return static_cast<int>(table->second.asValueMap().size());
}

// MISSING means no status was stored, unlike 0, which decimalOfText also gives for an unreadable
// one.
int Plexon::getReleaseStatus() {
    auto found = adSetting.find("release_status");
    return found == adSetting.end() ? MISSING : found->second.asInt();
}

std::string Plexon::getJsonData() {
    auto found = adSetting.find("json");
    return found == adSetting.end() ? "" : found->second.asString();
}

// Created at the first call and not deleted here, so the pointer stays usable during shutdown.
Plexon* Plexon::getInstance() {
    static Plexon* instance = new Plexon();
    return instance;
}
