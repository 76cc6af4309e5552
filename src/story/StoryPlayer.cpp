// The story player: a layer over the scene that plays one scenario of the
// settings table line by line. Each line may type a text out, name its
// speaker, change the characters on either side, start or stop sounds and run
// a stage effect; a tap shows a line whole, then moves to the next one, and
// the tap after the last line runs the scenario's end.

#include "story/StoryPlayer.h"

#include <memory>
#include <string>

#include "common/Common.h"
#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"

namespace {

constexpr int STORY_START_BGM = 2;
constexpr float STORY_FADE_IN_SECONDS = 0.3f;
constexpr int TEXT_SIZE = 23;
constexpr int TEXT_LINE_HEIGHT = 98;
constexpr int TEXT_LINE_HEIGHT_TRUETYPE = 33;
// The text starts 80 in from the left and is given the box width less 100, which leaves 20 on the
// right: in a box 600 wide it runs from 80 to 580.
constexpr float TEXT_MARGIN = 100;
constexpr float TEXT_LEFT = 80;
constexpr float TEXT_TOP_INSET = 90;
constexpr float NAME_PLATE_X = 15;
constexpr int NAME_PLATE_Z = 1;
constexpr int BITMAP_FONT_MODE = 1;
// Above every cover a word can put up.
constexpr int FALLBACK_TAP_BUTTON_Z = 1000;

// Never returns null, so callers use the result unchecked. After a miss, whatever they show, hide
// or add goes to an empty widget, and the story still runs.
engine::ui::Widget* storyChild(engine::ui::Widget* layer, const char* name) {
    engine::ui::Widget* child = engine::ui::Helper::seekWidgetByName(layer, name);
    if (child == nullptr) {
        engine::logError("Common: %s has no widget \"%s\"; a blank one stands in", SCENARIO_LAYOUT_FILE,
                         name);
        child = engine::ui::Layout::create();
        layer->addChild(child);
    }
    return child;
}

// Null means the key is absent; a key that is present gives a pointer whatever its value. The
// pointer leads into the map and lasts only as long as that entry does.
const engine::Value* lineValue(const engine::ValueMap& line, const char* key) {
    auto found = line.find(key);
    return found != line.end() ? &found->second : nullptr;
}

// The scenario's lines, or null when the table has no usable scenario of that id.
const engine::ValueMap* findScenario(int id) {
    const engine::Value* scenario = findSetting(GameManager::getInstance()->settings, {"scenario", id});
    if (scenario == nullptr) {
        return nullptr;
    }
    if (scenario->getType() != engine::Value::Type::Map) {
        engine::logError("Common::scenarioStart: settings scenario/%d is a %s, not a dictionary of lines", id,
                         valueTypeName(*scenario));
        return nullptr;
    }
    // Points into the settings table itself; scenarioStart takes its own copy before playing.
    return &scenario->asValueMap();
}

}  // namespace

StoryPlayer::StoryPlayer(Common& stage) : stage_(stage) {}

// The delete stands here because it needs the complete StoryPlayer type; a holder that only
// forward-declares the class can still own one through this deleter.
void StoryPlayerDeleter::operator()(StoryPlayer* player) const {
    delete player;
}

std::unique_ptr<StoryPlayer, StoryPlayerDeleter> makeStoryPlayer(Common& stage) {
    return std::unique_ptr<StoryPlayer, StoryPlayerDeleter>(new StoryPlayer(stage));
}

// The scenario is looked up before the stage is touched, so an unknown id changes no music and
// opens no layer. After that the widgets are gathered first and the first line shown second,
// because updateScenario writes to the text box, the name frame and the tap button without
// checking them.
void StoryPlayer::scenarioStart(int id) {
    engine::logDebug("Common::scenarioStart: scenario %d starts", id);
    scenarioId = id;
    const engine::ValueMap* lines = findScenario(id);
    if (lines == nullptr) {
        engine::logWarn("Common::scenarioStart: the settings table has no scenario %d", id);
        stage_.pendingScenarioId = 0;
        return;
    }
    // A second story over one still open would leave the first layer behind
    // for good, blocking the tabs with nothing left to close it: the newer
    // story takes the stage instead.
    if (stage_.getChildByTag(TAG_STORY_LAYER) != nullptr) {
        engine::logWarn("Common::scenarioStart: scenario %d replaces the story still open", id);
        closeStory();
        // Loops because getChildByTag hands back one node at a time; each pass takes one layer off
        // until none carries the tag.
        while (engine::Node* open = stage_.getChildByTag(TAG_STORY_LAYER)) {
            open->removeFromParentAndCleanup(true);
        }
    }
    if (GameManager::getInstance()->sceneId == SceneId::Home) {
        stage_.hideGuest();
    }
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SCENARIO_SHEET);
    Sounds::playBgm(STORY_START_BGM, true);

    storyLayer = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(SCENARIO_LAYOUT_FILE);
    Common::positionFillDefference(storyLayer);
    storyBackground = storyChild(storyLayer, "imgBg");
    storyTapButton =
        dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(storyLayer, "btnTap"));
    // Taps are what move the story on and reach its end, so a layout without the button gets one
    // over the full design area, starting at the lower left corner.
    if (storyTapButton == nullptr) {
        engine::logError("Common: %s has no button \"btnTap\"; a full-screen one stands in",
                         SCENARIO_LAYOUT_FILE);
        storyTapButton = engine::ui::Button::create();
        storyTapButton->setContentSize(engine::Size(DESIGN_WIDTH, DESIGN_HEIGHT));
        storyTapButton->setAnchorPoint(engine::Vec2(0, 0));
        storyLayer->addChild(storyTapButton, FALLBACK_TAP_BUTTON_Z);
    }
    nameFrame = storyChild(storyLayer, "imgNameFrame");
    textBox = storyChild(storyLayer, "imgTextBox");

    // Whatever the window's height, the layer's top edge lies at y 1136.
    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // A window shorter than the design gives a positive shift and moves the layer up; a taller one
    // moves it down.
    if (windowHeight != DESIGN_HEIGHT) {
        storyLayer->setPositionY(storyLayer->getPositionY() + (DESIGN_HEIGHT - windowHeight));
    }

    // Transparent before it joins the stage, so the fade starts from nothing and not from a fully
    // drawn layer.
    storyLayer->setOpacity(0);
    stage_.addChild(storyLayer, Z_STORY_LAYER, TAG_STORY_LAYER);
    storyLayer->runAction(engine::FadeIn::create(STORY_FADE_IN_SECONDS));

    // A copy, so the story keeps its lines apart from the settings table. Both this and lineNumber
    // have to be set before updateScenario reads them.
    scenarioLines = *lines;
    lineNumber = 1;
    updateScenario();

    storyTapButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        // Acts on the release only; the other touch events of the same press would otherwise each
        // count as a tap.
        if (type == engine::ui::Widget::TouchEventType::ENDED) {
            onScenarioTap();
        }
    });
}

// Lines are found by their number as a text key: "1", "2" and so on. A missing or malformed line
// plays as an empty one: no text, no name frame, and not finished, so the next tap goes on to the
// following number. Only a line with a true "finished" lets a tap end the scenario.
void StoryPlayer::updateScenario() {
    if (storyLayer == nullptr) {
        engine::logWarn("Common::updateScenario: no story is open");
        return;
    }
    // Clears the text before this one even when the new line has no "contents", so a silent line
    // shows an empty box.
    textBox->removeAllChildren();

    auto found = scenarioLines.find(std::to_string(lineNumber));
    if (found == scenarioLines.end()) {
        engine::logDebug("scenario clear");
        scenarioLine.clear();
    } else if (found->second.getType() != engine::Value::Type::Map) {
        engine::logError("Common::updateScenario: line %d of scenario %d is a %s; shown as an empty line",
                         lineNumber, scenarioId, valueTypeName(found->second));
        scenarioLine.clear();
    } else {
        scenarioLine = found->second.asValueMap();
    }
    const engine::ValueMap& line = scenarioLine;

    if (const engine::Value* contents = lineValue(line, "contents")) {
        lineText = contents->asString();
        showText();
        engine::logDebug("%s", lineText.c_str());
    }
    // Without the key the background stays as an earlier line left it; with it, the picture is
    // either fully shown or fully hidden.
    if (const engine::Value* background = lineValue(line, "background")) {
        if (auto* layout = dynamic_cast<engine::ui::Layout*>(storyLayer)) {
            layout->setBackGroundImageOpacity(background->asBool() ? 255 : 0);
        }
    }

    // Taken off before the new speaker is set, because changeSpeaker only adds a plate and they
    // would pile up.
    nameFrame->removeChildByTag(TAG_NAME_PLATE, true);
    if (const engine::Value* name = lineValue(line, "name")) {
        nameFrame->setVisible(true);
        changeSpeaker(name->asInt());
    } else {
        nameFrame->setVisible(false);
    }

    // No key leaves the side alone, while a value that is not a map still reaches changeCharacter,
    // as an empty change. The same holds for the right side.
    if (const engine::Value* left = lineValue(line, "leftCharacter")) {
        leftCharacterLine =
            left->getType() == engine::Value::Type::Map ? left->asValueMap() : engine::ValueMap();
        changeCharacter(leftCharacterLine, true);
    }
    if (const engine::Value* right = lineValue(line, "rightCharacter")) {
        rightCharacterLine =
            right->getType() == engine::Value::Type::Map ? right->asValueMap() : engine::ValueMap();
        changeCharacter(rightCharacterLine, false);
    }

    if (const engine::Value* se = lineValue(line, "playSeId")) {
        Sounds::playSE(se->asInt());
    }
    if (const engine::Value* se = lineValue(line, "playSeId2")) {
        Sounds::playSE(se->asInt());
    }
    if (const engine::Value* se = lineValue(line, "playLoopSeId")) {
        Sounds::playSE(se->asInt(), true);
    }
    if (const engine::Value* se = lineValue(line, "stopSeId")) {
        Sounds::stopSe(se->asInt());
    }
    // Start comes before stop, so a line carrying both music keys ends with the music stopped.
    if (const engine::Value* bgm = lineValue(line, "playBgmId")) {
        Sounds::playBgm(bgm->asInt(), true);
    }
    // Only the key's presence counts: even "stopBgm" set to false stops the music.
    if (lineValue(line, "stopBgm") != nullptr) {
        Sounds::stopBgm();
    }

    const engine::Value* finished = lineValue(line, "finished");
    // Set anew for each line, so a line without the key clears it.
    scenarioFinished = finished != nullptr && finished->asBool();

    if (const engine::Value* action = lineValue(line, "action")) {
        // Disabled before the word runs, since the word gives the tap back when its effect is
        // over. The other way round, a word that is done at once would leave the button disabled.
        storyTapButton->setEnabled(false);
        playScenarioAction(action->asString());
    }
    lineNumber += 1;
}

namespace {

// Shared by showText and showTextAll, so the whole text lands exactly where the typed one stood
// when a tap cuts the typing short.
engine::Label* createLineLabel(const std::string& text, const engine::Size& box) {
    engine::Label* label = Common::createWithFont(text, GAME_FONT, TEXT_SIZE);
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    const bool bitmapFont = GameManager::getInstance()->fontMode == BITMAP_FONT_MODE;
    label->setLineHeight(static_cast<float>(bitmapFont ? TEXT_LINE_HEIGHT : TEXT_LINE_HEIGHT_TRUETYPE));
    Common::setScreenWidth(label, box.width - TEXT_MARGIN);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(TEXT_LEFT, box.height - TEXT_TOP_INSET);
    label->setColor(engine::Color3B::BLACK);
    return label;
}

}  // namespace

// Lays out the full label at once and hides its glyphs, so line breaks do not shift while typing.
// Glyph i waits i times STORY_GLYPH_SECONDS: the first appears at once, the eleventh after 1
// second.
void StoryPlayer::showText() {
    textTyping = true;
    engine::Label* label = createLineLabel(lineText, textBox->getContentSize());
    textBox->addChild(label);

    const int count = label->getStringLength();
    for (int i = 0; i < count; ++i) {
        engine::Sprite* glyph = label->getLetter(i);
        // Not every position of the string has a sprite; those without one are passed over but
        // still take up their time slot.
        if (glyph == nullptr) {
            continue;
        }
        glyph->setVisible(false);
        glyph->runAction(
            engine::Sequence::create({engine::DelayTime::create(static_cast<float>(i) * STORY_GLYPH_SECONDS),
                                      engine::CallFunc::create([this, glyph, i, count] {
                                          glyph->setColor(engine::Color3B::BLACK);
                                          glyph->setVisible(true);
                                          // The last position ends the typing, and from then on a
                                          // tap moves to the next line instead of completing this
                                          // one.
                                          if (i + 1 >= count) {
                                              textTyping = false;
                                          }
                                      })}));
    }
}

// Puts a new label in place of the half-typed one, whose glyphs and their waiting actions go with
// it. With textTyping false, the next tap moves on.
void StoryPlayer::showTextAll() {
    textBox->removeAllChildren();
    textBox->addChild(createLineLabel(lineText, textBox->getContentSize()));
    textTyping = false;
}

void StoryPlayer::changeSpeaker(int id) {
    const std::string frameName = settingString("name_list", id);
    engine::SpriteFrame* frame =
        frameName.empty() ? nullptr : engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    // The caller has already made the frame visible, so an unknown speaker shows it without a
    // plate.
    if (frame == nullptr) {
        engine::logWarn("Common::changeSpeaker: speaker %d has no name plate; the frame stays empty", id);
        return;
    }
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrame(frame);
    plate->setAnchorPoint(engine::Vec2(0, 0));
    plate->setPosition(NAME_PLATE_X, 0);
    nameFrame->addChild(plate, NAME_PLATE_Z, TAG_NAME_PLATE);
}

// In bitmap mode size cancels out and the result is 1.4 times BITMAP_FONT_SIZE, but size must not
// be 0, as it is divided by. Otherwise the height follows size, cut to a whole number: 23 gives
// 32.2, so 32.
int StoryPlayer::getScenarioLineHeight(float size) {
    if (GameManager::getInstance()->fontMode == BITMAP_FONT_MODE) {
        return static_cast<int>((static_cast<float>(BITMAP_FONT_SIZE) / size * 1.4f) * size);
    }
    return static_cast<int>(1.4f * size);
}

// The order of the tests makes a tap first complete the text, then move on, and only then end the
// story. For three typed lines with "finished" on the third, a reader who cuts each one short
// needs six taps; one who waits for the typing needs three.
void StoryPlayer::onScenarioTap() {
    if (storyLayer == nullptr) {
        return;
    }
    if (textTyping) {
        engine::logDebug("show string stop");
        showTextAll();
        return;
    }
    if (!scenarioFinished) {
        updateScenario();
        return;
    }
    // Disabled first, so further taps cannot run the ending a second time.
    storyTapButton->setEnabled(false);
    stage_.setBgm();
    runScenarioEnd(scenarioId);
}
