#pragma once
// Identifiers and constants shared by every scene of the game. The enums are
// plain ints in namespaces so that GameManager's int fields and the saved state
// can hold them without casts.

namespace SceneId {
enum : int {
    Launch = 0,  // splash and loading
    Home = 1,
    Flower = 2,
    Class = 3,
    Shop = 4,
    Record = 5,
    Story = 6,  // picture-book scenes
};
}

// Progress inside the tutorial; meaningful only until "tutorial_end" is set.
namespace TutorialStep {
enum : int {
    Start = 0,
    Tap = 1,
    AddMembers = 2,
    MembersAdded = 3,
    GuestVisit = 4,
    StoryDone = 5,
};
}

// Keys of the scenario section; the class stories are 1 to 10.
namespace ScenarioId {
enum : int {
    OpeningTalk = 0,
    ClassStory1 = 1,
    ClassStory10 = 10,
    AfterRecollection = 11,
    TutorialStory = 100,
    FlowerTutorial = 200,
    Ending = 300,
    AfterEpilogue = 400,
};
}

// Node tags shared across scenes. A child tagged TAG_STORY_LAYER blocks the
// tabs and the header buttons.
constexpr int TAG_STORY_LAYER = 1005;
constexpr int TAG_ARROW = 1500;
constexpr int TAG_INTERSTITIAL_BACKGROUND = 1520;
constexpr int TAG_HEADER = 2001;
constexpr int TAG_FOOTER = 2002;
constexpr int TAG_DIALOG = 2005;
constexpr int TAG_CONFIRM_DIALOG = 2006;
constexpr int TAG_PRICE_LABEL = 2011;

// Local z-orders on a scene.
constexpr int Z_CONTENT = 5;
constexpr int Z_BAR = 10;
constexpr int Z_DIALOG = 15;
constexpr int Z_CONFIRM_DIALOG = 16;
constexpr int Z_STORY_LAYER = 20;
constexpr int Z_POPUP = 25;
constexpr int Z_FADE = 99;

constexpr int CLASS_COUNT = 10;
constexpr int PRODUCTION_LEVEL_COUNT = 8;
constexpr int FLOWER_LEVEL_COUNT = 5;
constexpr int TUTORIAL_PAGE_COUNT = 6;

constexpr int DESIGN_WIDTH = 640;
constexpr int DESIGN_HEIGHT = 1136;

// "is_boost_key": none, a boost item 0 to 2, or the share boost.
constexpr int NO_BOOST_KEY = -1;
constexpr int BOOST_ITEM_COUNT = 3;
constexpr int SHARE_BOOST_KEY = 99;
constexpr int ROULETTE_BOOST_SECONDS = 90;

constexpr int MAX_FLOWER_GUESTS = 20;
constexpr int FLOWER_BLOOM_LEVEL = 6;
