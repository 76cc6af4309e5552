/*
 * Reads saved scores from UserDefault at the moment of sending and passes them to the host
 * activity as Java longs. Nothing is cached between calls, so a score must be saved before its
 * send method runs. The calls return no result here, so the "sent" log lines mean that the call
 * was made, not that the ranking accepted it.
 */
#include "platform/LobiInterface.h"

#include <cinttypes>

#include "core/CountArithmetic.h"
#include "core/SavedKeys.h"
#include "engine/base/Log.h"
#include "engine/jni/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "platform/HostClasses.h"

void LobiInterface::presentRanking() {
    engine::logDebug("LobiInterface: present ranking");
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "presentRanking", "()V");
}

void LobiInterface::sendRankingFirst() {
    auto& store = *engine::UserDefault::getInstance();
    // A missing or damaged saved text reads as 0; a rate beyond the 64-bit
    // range is held at the limit instead of overflowing the conversion.
    const int64_t rate = countToInt64(readCountDouble(store, SavedKeys::FECUNDITY));
    const int64_t taps = readCountInt64(store, SavedKeys::TAP_COUNT);
    engine::logDebug("LobiInterface: send ranking fecundity %" PRId64 ", door_tap %" PRId64, rate, taps);
    // Both values are Java longs, so swapping them would still match the signature; keep rate and
    // taps in the order of their names.
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "sendRanking",
                                            "(Ljava/lang/String;Ljava/lang/String;JJ)V", "fecundity",
                                            "door_tap", rate, taps);
    engine::logDebug("LobiInterface: ranking sent");
}

void LobiInterface::sendReincarnationRanking() {
    const int64_t count = engine::UserDefault::getInstance()->getIntegerForKey(SavedKeys::REINCARNATION, 0);
    engine::logDebug("LobiInterface: send ranking reincarnation %" PRId64, count);
    engine::JniHelper::callStaticVoidMethod(host::ACTIVITY_CLASS, "sendReincarnationRanking",
                                            "(Ljava/lang/String;J)V", "reincarnation", count);
    engine::logDebug("LobiInterface: reincarnation ranking sent");
}
