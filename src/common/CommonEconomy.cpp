// The economy: the production rate, the price of the next member, the unlock
// and completion counters, spending, and the feedback of a refused purchase.

#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "core/CountArithmetic.h"
#include "core/GameManager.h"
#include "core/ItemCountStore.h"
#include "core/SavedKeys.h"
#include "core/Settings.h"
#include "core/SettingsLimits.h"
#include "core/SoundEffects.h"
#include "core/Sounds.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/Helper.h"

namespace {

// The factor of the running boost. A saved key that the settings have no
// boost for (a damaged save) counts as no boost, reported once, instead of a
// factor of 0 that would stop all production.
double runningBoostFactor(int boostKey) {
    static int reportedKey = NO_BOOST_KEY;
    if (boostKey == NO_BOOST_KEY) {
        return 1;
    }
    if (!settingExists("item", "boost", boostKey)) {
        if (boostKey != reportedKey) {
            reportedKey = boostKey;
            engine::logWarn("Common: the saved boost %d is none of the settings' boosts; counted as no boost",
                            boostKey);
        }
        return 1;
    }
    return settingNumber({"item", "boost", boostKey, "effect_mag"}, 0, MAX_SETTING_FACTOR);
}

}  // namespace

void Common::updateFecundity() {
    double sum = 0;
    for (int i = 1; i <= CLASS_COUNT; ++i) {
        // A damaged negative count must not take production away.
        const int members = std::max(keyValueStore->getIntegerForKey(SavedKeys::classCount(i).c_str(), 0), 0);
        const double fecundity = settingNumber({"classes", i, "fecundity"}, 0, MAX_SETTING_PRODUCTION);
        const double doubling = members >= DOUBLE_MEMBERS ? 2 : 1;
        const double item = keyValueStore->getBoolForKey(SavedKeys::classItem(i).c_str(), false)
                                ? settingNumber({"item", "class", "mag"}, 0, MAX_SETTING_FACTOR)
                                : 1;
        sum += ((members * fecundity) * doubling) * item;
    }
    const int level = keyValueStore->getIntegerForKey(SavedKeys::FECUNDITY_LEVEL, 1);
    const double bonus = settingNumber({"production", level, "bonus"}, 0, MAX_SETTING_FACTOR);
    const int reincarnations = std::max(keyValueStore->getIntegerForKey(SavedKeys::REINCARNATION, 0), 0);
    const double reincarnationFactor = 1 + reincarnations * static_cast<double>(REINCARNATION_BONUS);
    const double boost =
        runningBoostFactor(keyValueStore->getIntegerForKey(SavedKeys::IS_BOOST_KEY, NO_BOOST_KEY));
    double wheel = keyValueStore->getBoolForKey(SavedKeys::IS_ROULETTE_BOOST, false)
                       ? keyValueStore->getDoubleForKey(SavedKeys::ROULETTE_MAG, 1)
                       : 1;
    if (!(wheel >= 0 && wheel <= MAX_SETTING_FACTOR)) {
        engine::logWarn("Common: the saved \"roulette_mag\" %g is out of range; the wheel boost counts as 1",
                        wheel);
        wheel = 1;
    }

    const double rate = (((sum * (bonus + 1)) * reincarnationFactor) * boost) * wheel;
    keyValueStore->setStringForKey(SavedKeys::FECUNDITY, sixDecimalText(rate));
    keyValueStore->flush();
}

int64_t Common::getRelease(int n) {
    const int members = keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
    const int64_t base = settingInt64Text("classes", n, "release");
    // Repeated multiplication, not pow: the prices players know come from it.
    double growth = 1.0;
    for (int i = 0; i < members && std::isfinite(growth); ++i) {
        growth *= NEXT_MEMBER_PRICE_FACTOR;
    }
    const double price = static_cast<double>(base) * growth;
    // Hundreds of members put the price past the 64-bit range, where a plain
    // conversion is undefined (and in practice negative: a "price" that pays
    // the buyer). Such a member simply cannot be afforded.
    if (!(price < COUNT_CEILING)) {
        return UNAFFORDABLE_PRICE;
    }
    return countToInt64(price);
}

int Common::getReleaseClass() {
    int released = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0) > 0)
            ++released;
    }
    return released;
}

bool Common::isReleaseClass(int n) {
    return keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0) >= RELEASE_NEXT_MEMBERS;
}

int Common::getItemReleaseCount() {
    int count = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (keyValueStore->getBoolForKey(SavedKeys::classItem(n).c_str(), false))
            ++count;
    }
    return count;
}

int Common::getMemoReleaseCount() {
    int count = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (keyValueStore->getBoolForKey(SavedKeys::classMemo(n).c_str(), false))
            ++count;
    }
    return count;
}

int Common::getPictureReleaseCount() {
    int count = 0;
    for (int n = 1; n <= CLASS_COUNT; ++n) {
        if (keyValueStore->getBoolForKey(SavedKeys::classPicture(n).c_str(), false))
            ++count;
    }
    return count;
}

int Common::getReleaseCount() {
    return getReleaseClass();
}

int Common::getReleaseClassCount(int n) {
    return keyValueStore->getIntegerForKey(SavedKeys::classCount(n).c_str(), 0);
}

bool Common::subtractCurrentCount(int64_t price) {
    if (price < 0 || price == UNAFFORDABLE_PRICE) {
        if (price < 0)
            engine::logWarn("Common: refused to spend a negative price %lld", static_cast<long long>(price));
        return false;
    }
    const double count = readCountDouble(*keyValueStore, SavedKeys::CURRENT_COUNT);
    const double rest = count - static_cast<double>(price);
    if (!(rest >= 0)) {
        return false;
    }
    keyValueStore->setStringForKey(SavedKeys::CURRENT_COUNT, sixDecimalText(rest));
    keyValueStore->flush();
    return true;
}

bool Common::subtractGameMoney(int price) {
    if (price < 0) {
        engine::logWarn("Common: refused to spend a negative game-money price %d", price);
        return false;
    }
    ItemCountStore::getInstance();
    const int balance = ItemCountStore::getItemCount(SavedKeys::GAME_MONEY_CATEGORY);
    // In 64 bits, so a damaged negative balance cannot wrap into riches.
    const int64_t rest = static_cast<int64_t>(balance) - price;
    if (rest < 0) {
        return false;
    }
    ItemCountStore::setItemCount(SavedKeys::GAME_MONEY_CATEGORY, static_cast<int>(rest));
    return true;
}

namespace {
constexpr int REFUSAL_SHAKE_ACTION_TAG = 2011;
}  // namespace

void Common::canNotReleased() {
    engine::Node* dialog = getChildByTag(TAG_DIALOG);
    if (dialog == nullptr) {
        return;
    }
    Sounds::playSE(SE_REFUSE);
    engine::ui::Widget* panel = engine::ui::Helper::seekWidgetByName(dialog, "imgDialog");
    if (panel == nullptr) {
        engine::logWarn("Common: the open dialog has no \"imgDialog\" to shake");
        releaseBusy = false;
        return;
    }
    // A refusal during the shake of an earlier one: the panel is moving and the
    // price already red, so remembering the colour now would keep it red for good.
    if (panel->getActionByTag(REFUSAL_SHAKE_ACTION_TAG) != nullptr) {
        return;
    }
    engine::RefPtr<engine::Node> priceLabel(panel->getChildByTag(TAG_PRICE_LABEL));
    const engine::Color3B priceColour = priceLabel ? priceLabel->getColor() : engine::Color3B::WHITE;
    if (priceLabel) {
        priceLabel->setColor(engine::Color3B::RED);
    }
    engine::Action* shake =
        panel->runAction(engine::Sequence::create(engine::MoveBy::create(0.08f, engine::Vec2(25, 0)),
                                                  engine::MoveBy::create(0.16f, engine::Vec2(-50, 0)),
                                                  engine::MoveBy::create(0.08f, engine::Vec2(25, 0)),
                                                  engine::CallFunc::create([this, priceLabel, priceColour] {
                                                      if (priceLabel)
                                                          priceLabel->setColor(priceColour);
                                                      releaseBusy = false;
                                                  })));
    if (shake != nullptr) {
        shake->setTag(REFUSAL_SHAKE_ACTION_TAG);
    }
}
