// The story's cast: the armature of each cast id with its files, a face as the
// movement of that number, and a line's change of the figure on one side of
// the stage (enter with a fade, leave with a fade, or replace at once).

#include "story/StoryPlayer.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

namespace {

// Turns one story line's change map into a figure standing on the left or right of the stage.
// changeCharacter reads the action, cast id and face from the map, and getCharacter looks up the
// cast row, loads its files and builds the armature with the face playing. The figure then hangs
// on storyLayer under a tag for its side, and that tag is the only record of who stands there.
// Later changes, and the jump effect, find the figure again through it.
struct CastMember {
    const char* armature;
    const char* exportFile;
    const char* sheet;
};

// Row 0 is cast id 1 and every id outside 2 to 12. Ids 11 and 12 use the
// sheets numbered the other way round; the asset set was exported like that.
constexpr CastMember CAST[] = {
    {"Jack", "layoutdata/Jack.ExportJson", "layoutdata/chara01.plist"},
    {"Jasmin", "layoutdata/Jasmin.ExportJson", "layoutdata/chara02.plist"},
    {"Belie", "layoutdata/Belie.ExportJson", "layoutdata/chara03.plist"},
    {"Rebecca", "layoutdata/Rebecca.ExportJson", "layoutdata/chara04.plist"},
    {"Aru", "layoutdata/Aru.ExportJson", "layoutdata/chara05.plist"},
    {"An", "layoutdata/An.ExportJson", "layoutdata/chara06.plist"},
    {"Oscar", "layoutdata/Oscar.ExportJson", "layoutdata/chara07.plist"},
    {"Mash", "layoutdata/Mash.ExportJson", "layoutdata/chara08.plist"},
    {"Daigo", "layoutdata/Daigo.ExportJson", "layoutdata/chara09.plist"},
    {"Rovelty", "layoutdata/Rovelty.ExportJson", "layoutdata/chara10.plist"},
    {"Oddman", "layoutdata/Oddman.ExportJson", "layoutdata/chara12.plist"},
    {"Noah", "layoutdata/Noah.ExportJson", "layoutdata/chara11.plist"},
};
constexpr int FIRST_CAST_ID = 1;
constexpr int LAST_CAST_ID = 12;

constexpr int ENTER = 1;
constexpr int LEAVE = 2;
constexpr int REPLACE = 3;
constexpr int DEFAULT_CAST_ID = 0;
constexpr int DEFAULT_FACE_ID = 1;
constexpr float ENTER_FADE_SECONDS = 0.3f;
constexpr float LEAVE_FADE_SECONDS = 0.2f;
// Between the cover depths of the stage effects: figures stand in front of the blackBg cover at 1
// and behind the fading covers at 3.
constexpr int CHARACTER_Z = 2;
const engine::Vec2 LEFT_PLACE(170, 200);
const engine::Vec2 RIGHT_PLACE(520, 200);

// Never fails: id 2 gives CAST[1], Jasmin, and id 12 gives CAST[11], Noah, while 0, 1, 13 or a
// negative id all give Jack.
const CastMember& castMember(int castId) {
    if (castId < 2 || castId > LAST_CAST_ID) {
        return CAST[0];
    }
    return CAST[castId - FIRST_CAST_ID];
}

// The fallback stands in only for an absent key; a value that is present goes through asInt
// whatever it holds.
int intOr(const engine::ValueMap& map, const char* key, int fallback) {
    auto found = map.find(key);
    return found != map.end() ? found->second.asInt() : fallback;
}

}  // namespace

// Returns a figure without parent or position; the caller places it and adds it to the layer.
engine::Armature* StoryPlayer::getCharacter(int castId, int faceId) {
    const CastMember& member = castMember(castId);
    // Both files are loaded before create, which is given nothing but the armature's name.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(member.sheet);
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(member.exportFile);
    engine::Armature* character = engine::Armature::create(member.armature);
    character->getAnimation()->play(std::to_string(faceId));
    // The origin is the middle of the bottom edge, so a place such as (170, 200) is where the
    // figure stands, whatever its size.
    character->setAnchorPoint(engine::Vec2(0.5f, 0));
    return character;
}

void StoryPlayer::changeCharacter(const engine::ValueMap& change, bool leftSide) {
    auto action = change.find("actionId");
    // A line without an action leaves this side as it is.
    if (action == change.end()) {
        return;
    }
    const int actionId = action->second.asInt();
    const int tag = leftSide ? TAG_LEFT_CHARACTER : TAG_RIGHT_CHARACTER;
    const int castId = intOr(change, "charaId", DEFAULT_CAST_ID);
    const int faceId = intOr(change, "faceId", DEFAULT_FACE_ID);

    switch (actionId) {
        case ENTER:
        case REPLACE: {
            // Clears the side first, so a tag never names two figures; this also cuts short a
            // figure still fading out, which keeps its tag until removed.
            storyLayer->removeChildByTag(tag, true);
            engine::Armature* character = getCharacter(castId, faceId);
            character->setPosition(leftSide ? LEFT_PLACE : RIGHT_PLACE);
            storyLayer->addChild(character, CHARACTER_Z, tag);
            if (actionId == ENTER) {
                // Starts invisible so that the fade rises from nothing; REPLACE skips this and
                // shows the figure at once.
                character->setOpacity(0);
                character->runAction(engine::FadeIn::create(ENTER_FADE_SECONDS));
            }
            return;
        }
        case LEAVE: {
            engine::Node* character = storyLayer->getChildByTag(tag);
            if (character == nullptr) {
                return;
            }
            // The removal comes last in the sequence, since the figure must stay on the layer for
            // its 0.2 second fade to run.
            character->runAction(engine::Sequence::create(
                {engine::FadeOut::create(LEAVE_FADE_SECONDS), engine::RemoveSelf::create()}));
            return;
        }
        default:
            engine::logWarn("Common::changeCharacter: action %d of scenario %d does nothing", actionId,
                            scenarioId);
            return;
    }
}
