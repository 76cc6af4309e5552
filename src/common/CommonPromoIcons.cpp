// The row of cross-promotion icons and the tap that opens an icon's page.
// Nothing in the game places the row; the operations are kept working for
// the screens that may.

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/Common.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// The modulus of the minimal-standard generator, 2^31 - 1.
constexpr uint32_t MINSTD_MODULUS = 2147483647u;

std::string frameName(int icon) {
    char name[32];
    std::snprintf(name, sizeof name, PROMO_ICON_FRAME, icon);
    return name;
}

// Icon numbers 0 to 10, number u drawn with weight u + 1.
std::discrete_distribution<int> iconDistribution() {
    std::vector<double> weights;
    for (int u = 0; u < PROMO_ICON_NUMBERS; ++u) {
        weights.push_back(u + 1);
    }
    return std::discrete_distribution<int>(weights.begin(), weights.end());
}

}  // namespace

void Common::showQuilIcon(engine::Layer* layer) {
    if (layer == nullptr) {
        engine::logWarn("Common::showQuilIcon: no layer to place the icons on");
        return;
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(PROMO_ICON_SHEET);

    // A Mersenne Twister seeded from the device seeds the minimal-standard
    // generator the draws come from.
    std::mt19937 twister(engine::Random::fromDevice());
    uint32_t seed = static_cast<uint32_t>(twister()) % MINSTD_MODULUS;
    if (seed == 0) {
        seed = 1;
    }
    std::minstd_rand generator(seed);
    std::discrete_distribution<int> draw = iconDistribution();

    auto isShown = [this](int icon) { return promoIconShown.count(std::to_string(icon)) != 0; };
    for (int slot = 0; slot < PROMO_ICON_SLOTS; ++slot) {
        int icon = 0;
        do {
            if (static_cast<int>(promoIconShown.size()) >= PROMO_ICON_NUMBERS) {
                // Every icon is on this layer already; drawing on would never end.
                engine::logWarn("Common::showQuilIcon: all %d icons are placed; slots %d to %d stay empty",
                                PROMO_ICON_NUMBERS, slot, PROMO_ICON_SLOTS - 1);
                return;
            }
            icon = draw(generator);
            // Slot 1 shows the fixed icon; once that is placed, it draws like the others.
            if (slot == 1 && !isShown(PROMO_ICON_FIXED)) {
                icon = PROMO_ICON_FIXED;
            }
        } while (isShown(icon));
        promoIconShown[std::to_string(icon)] = engine::Value(true);

        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName(icon));
        const engine::ValueMap urls =
            engine::FileUtils::getInstance().getValueMapFromFile(PROMO_ICON_URLS_FILE);
        const auto url = urls.find(std::to_string(icon));
        if (url != urls.end()) {
            promoIconUrls[std::to_string(slot)] = url->second;
        } else {
            // An address left from an earlier row must not open under this icon.
            promoIconUrls.erase(std::to_string(slot));
            engine::logWarn("Common::showQuilIcon: %s has no address for icon %d; its tap opens nothing",
                            PROMO_ICON_URLS_FILE, icon);
        }

        auto* item = engine::ui::MenuItemSprite::create(sprite, sprite,
                                                        [this](engine::Ref* sender) { tapIcon(sender); });
        item->setTag(slot);
        item->setScale(PROMO_ICON_SCALE);
        item->setAnchorPoint(engine::Vec2(0, 0));
        item->setPosition(engine::Vec2(PROMO_ICON_SPACING * slot + PROMO_ICON_MARGIN, PROMO_ICON_MARGIN));
        engine::ui::Menu* menu = engine::ui::Menu::createWithItem(item);
        menu->setPosition(engine::Vec2(0, 0));
        menu->setVisible(true);
        layer->addChild(menu);
    }
}

void Common::tapIcon(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) {
        engine::logWarn("Common::tapIcon: the tap came from no icon; nothing opens");
        return;
    }
    const auto found = promoIconUrls.find(std::to_string(item->getTag()));
    const std::string url = found == promoIconUrls.end() ? std::string() : found->second.asString();
    if (url.empty()) {
        engine::logWarn("Common::tapIcon: icon slot %d has no address; nothing opens", item->getTag());
        return;
    }
    openOutsidePage(url);
}
