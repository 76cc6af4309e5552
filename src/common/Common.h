#pragma once
// The base layer of every scene of the game. A scene class derives from it,
// writes nothing before its constructor runs, and builds its own content in
// init(). The constructor gives each scene the same frame, chosen by the scene
// id the caller wrote into GameManager::sceneId just before: sprite sheets,
// notification observers, the header with the count tick (play scenes only),
// the boost and wheel countdowns, the walk animations, the music, the guest
// timers and the flower-guest spawner, and the reward-video delegate.
//
// Timers are keyed by the name of the member they call ("updateNaviBarLabel",
// "boostItemTimeCount", ...), so others can ask isScheduled(name).
//
// Its parts live in files by concern: CommonBase.cpp (frame), CommonHeader.cpp
// (header and count tick), CommonEconomy.cpp (rate, prices, spending),
// CommonFormat.cpp (number texts and labels), CommonMovieReward.cpp (the kit's
// and the host's callbacks), and one file per feature (the sections below).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameFont.h"
#include "core/GameTypes.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBoxDelegate.h"
#include "platform/AdfurikunMovieReward.h"

namespace engine {
class AnimationCache;
class Event;
class EventListenerTouchOneByOne;
class Label;
class Node;
class Ref;
class Scene;
class Touch;
class UserDefault;
namespace ui {
class Button;
class ScrollView;
class Widget;
}  // namespace ui
}  // namespace engine

// Nodes inside the header's "layoutHeader".
constexpr int TAG_COUNT_LABEL = 2003;
constexpr int TAG_RATE_LABEL = 2004;
constexpr int TAG_COUNT_ICON = 2053;
constexpr int TAG_RATE_ICON = 2054;
constexpr int Z_HEADER_CONTENT = 5;
constexpr int Z_INTERSTITIAL_BACKGROUND = 999999;

// The bitmap font is drawn at this size; labels scale by size / this.
constexpr int BITMAP_FONT_SIZE = 70;
// A downloaded font pair in the writable folder replaces the game's font.
constexpr const char* REPLACEMENT_FONT_FILE = "newest_font.fnt";
constexpr const char* REPLACEMENT_FONT_PAGE = "newest_font.png";

// Members of a class that let the next class be released, and that double
// the class's production.
constexpr int RELEASE_NEXT_MEMBERS = 10;
constexpr int DOUBLE_MEMBERS = 30;
// Production bonus per reincarnation; single precision on purpose, the saved
// rates of existing players were computed with it.
constexpr float REINCARNATION_BONUS = 0.1f;
constexpr double NEXT_MEMBER_PRICE_FACTOR = 1.15;
// The price of a member beyond the 64-bit range: never affordable.
constexpr int64_t UNAFFORDABLE_PRICE = INT64_MAX;

constexpr int PENDING_FLOWER_LEVEL_UP = 99;

// The icon of the locked grid button.
constexpr int TAG_BUTTON_ICON = 2014;
// The layer's delayed registration of the tap-to-close listener.
constexpr const char* TOUCH_EVENT_TIMER = "addTouchEvent";

// --- boost countdowns and reincarnation (CommonBoost.cpp, CommonReincarnation.cpp)
// The wheel boost's effect on the home scene's square.
constexpr int TAG_BOOST_EFFECT = 1355;
// The fade from a reincarnation to the new home scene.
constexpr float REINCARNATION_FADE_SECONDS = 2.0f;
// --- end of boost countdowns and reincarnation
// --- tutorial pages and reward-video offer (CommonTutorial.cpp, CommonMovieDialog.cpp)
namespace engine {
class Armature;
}
// The tutorial arrow on the home square, above everything the square holds.
constexpr int Z_TUTORIAL_ARROW = 1500;
// Count and lifetime total granted when the tutorial ends.
constexpr int TUTORIAL_REWARD = 300;
// The delayed reward message after a gift video.
constexpr const char* REWARD_MESSAGE_TIMER = "callCreateNormalDialog";
// The name of an open tutorial page's root on the scene layer.
constexpr const char* TUTORIAL_DIALOG_NAME = "dialogTutorial";
// --- end of tutorial pages and reward-video offer
// --- home guests and flower guests (CommonGuests.cpp, CommonFlowerGuests.cpp)
// The visiting guest on the home square.
constexpr int TAG_HOME_GUEST = 300;
constexpr int Z_HOME_GUEST = 439;
constexpr int GUEST_ARRIVAL_STEPS = 100;
constexpr int GUEST_STAY_STEPS = 60;
// A story that plays when a guest is due puts the arrival off by this many steps.
constexpr int GUEST_STORY_DELAY_STEPS = 3;
// The flower scene's layout on the scene layer; its guests are tagged by slot.
constexpr int TAG_FLOWER_LAYOUT = 1002;
constexpr int Z_FLOWER_GUEST = 5;
constexpr float FLOWER_GUEST_SPAWN_SECONDS = 5.0f;
// How far up (in points) a swipe must go to collect a flower guest.
constexpr float FLOWER_GUEST_SWIPE_DISTANCE = 30.0f;
// --- end of home guests and flower guests
// --- flower growth and flower dialogs (CommonFlowerGrowth.cpp, CommonFlowerDialogs.cpp)
// The white flash of a flower level-up and its steps, in seconds.
constexpr const char* FLOWER_FLASH_NAME = "flowerFlash";
constexpr float FLOWER_FLASH_IN_SECONDS = 0.5f;
constexpr float FLOWER_FLASH_HOLD_SECONDS = 1.3f;
constexpr float FLOWER_FLASH_OUT_SECONDS = 0.4f;
constexpr const char* FLOWER_HELP_DIALOG_FILE = "layoutdata/DialogFlowerHelp.json";
constexpr const char* FLOWER_BLOOM_DIALOG_FILE = "layoutdata/DialogFlowerBloom.json";
// --- end of flower growth and flower dialogs

// --- other operations of the base layer (CommonPromoIcons.cpp, CommonScreenShot.cpp, ...)
// The cross-promotion icons: their sheet, frames and addresses, and the row they stand in.
constexpr const char* PROMO_ICON_SHEET = "icon-114.plist";
constexpr const char* PROMO_ICON_FRAME = "icons/%02d.png";
constexpr const char* PROMO_ICON_URLS_FILE = "iconUrl.plist";
constexpr int PROMO_ICON_SLOTS = 4;
// Icon numbers run from 0 to this minus one.
constexpr int PROMO_ICON_NUMBERS = 11;
// The icon slot 1 always shows while it is not placed yet.
constexpr int PROMO_ICON_FIXED = 3;
constexpr float PROMO_ICON_SCALE = 0.7f;
constexpr float PROMO_ICON_SPACING = 87;
constexpr float PROMO_ICON_MARGIN = 10;
// The screenshot in the writable folder, and the height its trimming keeps.
constexpr const char* SCREENSHOT_FILE = "screenshot.png";
constexpr int SCREENSHOT_TRIM_WIDTH = 640;
constexpr int SCREENSHOT_TRIM_HEIGHT = 631;
// --- end of other operations of the base layer

class Common;
class StoryPlayer;
// The player is made and deleted in src/story/StoryPlayer.cpp: common/ never
// includes story/, which builds on it.
struct StoryPlayerDeleter {
    void operator()(StoryPlayer* player) const;
};
std::unique_ptr<StoryPlayer, StoryPlayerDeleter> makeStoryPlayer(Common& stage);

class Common : public engine::Layer,
               public engine::ui::EditBoxDelegate,
               public Adfurikun::ADFMovieRewardDelegate {
public:
    Common();
    ~Common() override;

    // An empty scene for a scene layer to go into.
    static engine::Scene* createScene();
    // An empty scene holding a new layer of type LayerType once its init()
    // succeeds (a layer whose init fails is destroyed, and the scene stays empty).
    template <typename LayerType>
    static engine::Scene* createSceneWithLayer() {
        engine::Scene* scene = createScene();
        auto* layer = new LayerType();
        if (layer->init()) {
            layer->autorelease();
            scene->addChild(layer);
        } else {
            delete layer;
        }
        return scene;
    }

    // Entry and exit hooks: the engine's handling only; scenes call these first.
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The scene is being left: the boost and wheel countdowns stop here.
    void onExitTransitionDidStart() override;

    // --- frame (CommonBase.cpp) ----------------------------------------------
    void imagePreload();
    void animationInit();
    void setBgm();
    void showInterstitialBackground(engine::Ref* object);
    void hideInterstitialBackground(engine::Ref* object);
    void interstitialClickCallback(engine::Ref* object);
    // No advertisement is ever shown; kept for the callers.
    void showInterstitial(int adType);
    // Anchor (0, 1) at (0, window height): pinned to the top-left corner.
    static void positionFillDefference(engine::Node* node);
    static void loadButtonTexture(engine::ui::Button* button, const std::string& frameName);
    // The vertical scroll view every play scene stacks its content in: window
    // height - 100 high (the tab bar stays clear), a clear background of that
    // colour, the given inner height. The caller pins and adds it.
    static engine::ui::ScrollView* createContentScrollView(float innerHeight,
                                                           const engine::Color3B& background);
    void removeCache();

    // --- header and count tick (CommonHeader.cpp) ----------------------------
    void createNaviBar();
    void updateNaviBarLabel(float dt);
    void fecundityLabelScalAnimation(float dt);

    // --- production, prices, spending (CommonEconomy.cpp) ---------------------
    void updateFecundity();
    // Price in count of the next member of class n; UNAFFORDABLE_PRICE when
    // it lies beyond the 64-bit range.
    int64_t getRelease(int n);
    int getReleaseClass();
    bool isReleaseClass(int n);
    int getItemReleaseCount();
    int getMemoReleaseCount();
    int getPictureReleaseCount();
    int getReleaseCount();
    int getReleaseClassCount(int n);
    // True when paid. A negative or unaffordable price is refused.
    bool subtractCurrentCount(int64_t price);
    bool subtractGameMoney(int price);
    void canNotReleased();

    // --- settings table and downloads (CommonSettings.cpp) -------------------
    // The settings table by the launch's loading rule.
    static engine::ValueMap getSettings();
    // The number of elements of a list value (0 for anything else).
    static int getKeyCount(const engine::Value& list);
    // Download addresses: settings of the build, empty by default (then nothing is sent).
    static std::string settingsDownloadUrl;
    static std::string fontPageDownloadUrl;
    static std::string fontFileDownloadUrl;
    // Fetches a settings table for the next launch; kept only when it is a
    // dictionary property list longer than 50,000 bytes.
    void downloadSettingPlist();
    // Fetches the replacement font pair; kept only when both parts arrive,
    // each longer than 10,000 bytes, as a readable font and a PNG picture.
    void downloadNewestFont();

    // --- numbers and labels (CommonFormat.cpp) --------------------------------
    static std::string numberFormat(int64_t n, const std::string& unit);
    // numberFormat's text written over `text`, whose capacity is reused (the
    // header rewrites its texts on every count tick).
    static void writeNumberFormat(int64_t n, std::string_view unit, std::string& text);
    static std::string numberFormatDouble(long double x, const std::string& unit);
    static std::string numberFormatMeisu(int64_t n, const std::string& unit);
    static engine::Label* createWithFont(std::string_view text, std::string_view fontFile, int size);
    static int getLineHeight(float size);
    // Wraps a label of createWithFont at `width` points of the design screen,
    // as the dialogs give their text widths (the label's own dimension is that
    // width divided by its scale); the height dimension is kept.
    // (CommonLabelWidth.cpp)
    static void setScreenWidth(engine::Label* label, float width);

    // --- movie-reward kit callbacks (CommonMovieReward.cpp) -------------------
    void prepareSuccess(const std::string& appId) override;
    void startPlaying(const std::string& appId, const std::string& adNetworkKey) override;
    void finishedPlaying(const std::string& appId) override;
    void failedPlaying(const std::string& appId) override;
    void adClose(const std::string& appId) override;
    // The host's callbacks: a reward video has ended ("movie_show"); the share
    // sheet has closed ("share_callback", which the shop's share boost waits for).
    static void movieAdsCallBack();
    static void postShareCallBack();

    // --- countdowns, guests, the reward, reincarnation, badges ----------------
    void boostItemTimeCount(float dt);          // CommonBoost.cpp
    void rouletteCountdown(float dt);           // CommonBoost.cpp
    void guestCountDown(float dt);              // CommonGuests.cpp
    void guestGoHomeCountDown(float dt);        // CommonGuests.cpp
    void hideGuest();                           // CommonGuests.cpp
    void addGuest(int classNumber);             // CommonGuests.cpp
    void addGuestFlower(float dt);              // CommonFlowerGuests.cpp
    void callMovieDialog(engine::Ref* object);  // CommonMovieDialog.cpp
    void reincarnation(engine::Ref* object);    // CommonReincarnation.cpp
    void addBatch(int type);                    // CommonTabBar.cpp

    // --- dialog frame (CommonDialogs.cpp) ---------------------------------------
    // Pop-in of a root the caller has already added; every dialog passes 0.2.
    void showDialog(engine::Node* root, float duration);
    // Fades the root out and removes it.
    void hideDialog(engine::Node* root);
    // The tap-to-close message; the first touch after 0.3 s closes it.
    void createModalDialog(const std::string& text, int fontSize);
    // Registers a fresh tap-to-close listener after delay seconds, replacing
    // any listener or pending registration this layer already has.
    void addTouchEvent(float delay);
    // Unregisters touchListener and cancels a pending registration.
    void removeTouchEvent();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // Yes posts notificationName ("boost_item" also "update_game_money").
    void createConfirmDialog(const std::string& text, const std::string& notificationName, int fontSize);
    // The locked grid cell: "box_off.png" with the "hatena.png" icon.
    engine::ui::Button* getBaseButton();

    // --- tab bar and badges (CommonTabBar.cpp; addBatch above) ----------------
    void createTabBar(int tab);
    void updateTabBar(int type);
    void updateBatch();
    void hideBatch(int type);
    // The button of tab number type (a SceneId 1 to 5); null without a bar.
    engine::ui::Button* tabButton(int type) const;

    // --- tutorial pages and reward-video offer (CommonTutorial.cpp, CommonMovieDialog.cpp)
    void createTutorialDialog(int page);
    // Page 3 becomes page 4 in place; any other page is left alone.
    void updateTutorialDialog();
    // A new pointing arrow, not yet added anywhere.
    engine::Armature* getArrowAnimation(float rotation);
    // Offers a reward video for game money (the argument is not used).
    void createMovieDialog(float unused);
    // The reward message of a gift video (the argument is not used).
    void callCreateNormalDialog(float unused);
    // What the OK of a tutorial page does once the page closes.
    void onTutorialOk(int page);
    // Replaces any arrow on the home square with a new one.
    void pointTutorialArrow(float rotation, float x, float y);
    // The bonus, "tutorial_end", the tabs and the notification.
    void endTutorial();
    // --- end of tutorial pages and reward-video offer

    // --- home guests and flower guests (CommonGuests.cpp, CommonFlowerGuests.cpp)
    // Schedules the arrival countdown (first step after 0.1 s, then every second).
    void startGuestCountDown();
    // The visit date text of now, in the device's local time.
    std::string getDateTimeString();
    // The tap on the guest of classNumber (touch end only).
    void onGuestTap(int classNumber);
    // The flower guest of a slot (0 to 19) with its swipe target, added to
    // flowerLayout; null without a flower layout or for a slot outside 0 to 19.
    engine::Node* createFlowerGuest(int slot);
    // Places guests in the lowest free slots until as many stand there as
    // "flower_guest_count" says wait (what the flower scene shows on entry
    // and on "init_guest").
    void placeWaitingFlowerGuests();
    // The swipe on the flower guest in slot: a move of its invisible button,
    // and the end (or cancel) of the touch.
    void onFlowerGuestSwipeMoved(int slot, engine::ui::Widget* button);
    void onFlowerGuestSwipeEnded(int slot);
    // Moves the flower gauge on; on a scene without the gauge the experience waits.
    void updateFlowerGauge();
    // --- end of home guests and flower guests

    // --- flower growth and flower dialogs (CommonFlowerGrowth.cpp, CommonFlowerDialogs.cpp)
    // (updateFlowerGauge above is the growth check: it levels the flower up
    // when "flower_exp" reaches the level's need, else sets the gauge.)
    // The experience level 1 to 5 needs; a need missing or below 1 counts as 1 (logged).
    static int flowerExpNeeded(int level);
    // The dialog at the end of the flower tutorial; its OK sets "flower_tutorial_end".
    void createFlowerTutorialDialog();
    // The dialog after the bloom flash while the ending has not been seen.
    void createFlowerBloomDialog();
    // The one-time help dialog; "flower_help_dialog" is set as it opens.
    void createFlowerHelpDialog();
    // --- end of flower growth and flower dialogs

    // --- content dialogs: profile, picture, memo, share, doubled (src/dialogs/)
    // The profile of class n (1 to 10), a tap-to-close dialog: any tap after
    // 0.5 s closes it and starts pendingScenarioId (or tutorial page 2).
    // Virtual, so tests can watch the calls.
    virtual void createProfileDialog(int classNumber);
    // The memory picture of class n with its share buttons; closing it on the
    // home scene with all pictures collected, before the ending, starts the ending.
    void createPictureDialog(int classNumber);
    // True when "class%02d_picture" is set for every class 1 to 10.
    bool allReleasePicture();
    // The black fade under which the ending starts.
    void startEndingFade();
    // The two-page memo of class n; page 2 is bought with the count.
    void createMemoDialog(int classNumber);
    // The general share; a share button sets sharePending before asking the host.
    void createShareDialog();
    // The notice that class n produces twice as much. Virtual, so tests can watch the calls.
    virtual void createDoubleDialog(int classNumber);
    // --- end of content dialogs

    // --- header dialogs: settings, credit, help (src/dialogs/SettingDialog.cpp, CreditDialog.cpp,
    // HelpDialog.cpp) The header's settings button: the three switches and the link buttons.
    void createSettingDialog();
    // The credits, opened over the settings dialog; held in modalDialog.
    void createCreditDialog();
    // The header's help button: four how-to pages, always opening on page 1.
    void createHelpDialog();
    // --- end of header dialogs

    // --- daily bonus wheel and its dialogs (src/dialogs/Roulette*.cpp) ---------
    // The wheel; its throw's result is drawn when it opens.
    void createRouletteDialog();
    // Today's date in UTC+9 as "yyyy-mm-dd": the day the free throw belongs to.
    virtual bool isLeapYear(int year);
    virtual std::string getTodayDate();
    // The multiplier under a wheel angle for the current "daily_roulette_count".
    double getMagnification(float angle);
    void createRouletteHelpDialog();
    void createRouletteResultDialog(float multiplier);
    void createRouletteTimeOutDialog();
    void updateRouletteTimeOutDialog(float unused);
    // The boost effect on the home square (once).
    void rouletteEffectAnimation();
    // Seconds from now to the device's next local midnight.
    int getTomorrowSec();
    // The watch-video button of the result and time-out dialogs: root is the
    // dialog it closes when a video plays.
    void onRouletteWatchVideo(engine::Node* root, bool stopsTimeOutTimer);
    // The result dialog's close: starts the wheel boost with multiplier.
    void onRouletteResultClose(engine::Node* root, engine::ui::Button* close, float multiplier);
    // The game's day (gameDayNumber) the time-out notice opened in: the free
    // throw comes back once a later day has come.
    int64_t rouletteTimeOutDay = 0;
    // --- end of daily bonus wheel and its dialogs

    // --- review, inquiry, promotion and notice dialogs (src/dialogs/{Review,Inquiry,Promotion,Notice}*.cpp)
    // The store-review request; its inquiry button opens the inquiry dialog above it.
    void createReviewDialog();
    // The inquiry rules with the privacy link and the mail button.
    void createReportDialog();
    // The store page of this app: STORE_BASE_URL and the package id.
    static std::string storePageUrl(const std::string& packageName);
    // The inquiry mail's subject naming the device model and the version.
    static std::string inquirySubject(const std::string& model, const std::string& version);
    // Pop-ups pointing outside the game; the app and book promotions set
    // "show_app_release_dialog" as they open.
    void createLinePrDialog();
    void createAppPrDialog();
    void createBookPrDialog();
    void createTwitterDialog();
    // Notices nothing in the game opens.
    void createLastReleaseDialog();
    void createNotReleaseDialog();
    void createCountdownDialog(int n);
    void setShareBtnEvent();
    // Hands a page to the host; the debug line is what a run without a host leaves.
    static void openOutsidePage(const std::string& url);
    // --- end of review, inquiry, promotion and notice dialogs

    // --- story player (src/story/StoryPlayer.h; these entries in src/story/CommonStoryEntries.cpp)
    // Each hands over to this layer's player, which holds the open story.
    void scenarioStart(int scenarioId);
    void updateScenario();
    void showText();
    void showTextAll();
    void changeSpeaker(int id);
    int getScenarioLineHeight(float size);
    void onScenarioTap();
    engine::Armature* getCharacter(int castId, int faceId);
    void playScenarioAction(const std::string& word);
    // The player itself: what the open story shows and where it stands.
    StoryPlayer& storyPlayer() { return *storyPlayer_; }
    const StoryPlayer& storyPlayer() const { return *storyPlayer_; }
    // --- end of story player

    // --- other operations of the base layer (CommonPromoIcons.cpp, CommonScreenShot.cpp,
    // CommonOtherOperations.cpp); nothing in the game calls them.
    // Four cross-promotion icons in a row along the bottom of `layer`, each a
    // menu of its own; slot 1 shows icon 3 unless it is already placed.
    void showQuilIcon(engine::Layer* layer);
    // Opens the address stored for the tapped icon's slot (its tag).
    void tapIcon(engine::Ref* sender);
    // The running scene at the window's size as SCREENSHOT_FILE in the writable folder.
    void saveScreenShot(float unused);
    // Cuts a saved screenshot taller than SCREENSHOT_TRIM_HEIGHT down to rows 1
    // to SCREENSHOT_TRIM_HEIGHT of it, in place.
    void screenShotTrimming();
    // Fades through black, over t seconds, to a new home scene.
    void replaceTop(float t);
    // Fades through black, over t seconds, to `scene`, with the home scene's id.
    void replaceDtScene(engine::Scene* scene, float t);
    void initUserGameData(int unused);
    void resoucePreload(int unused);
    // The edit-box delegate: debug lines, and the returned text kept in editBoxText.
    void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::ui::EditBox* editBox) override;
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* editBox) override;
    // --- end of other operations of the base layer

    // --- members shared by the scenes and the features ------------------------
    engine::UserDefault* keyValueStore = nullptr;
    engine::AnimationCache* animationCache = nullptr;

    bool movieGiftPending = false;
    bool rouletteMoviePending = false;
    bool bgmRestorePending = false;
    int savedBgmId = 0;

    // The count tick's texts, kept so that formatting them reuses their storage.
    std::string tickCountText;
    std::string headerCountText;
    std::string headerRateText;

    engine::ValueMap classSettings;
    int pendingScenarioId = 0;

    engine::ui::ScrollView* scrollView = nullptr;
    engine::ui::Widget* square = nullptr;
    engine::ui::Widget* boostTimeImage = nullptr;

    engine::ui::Widget* header = nullptr;
    engine::ui::Widget* headerLayout = nullptr;
    engine::ui::Button* helpButton = nullptr;
    engine::ui::Button* settingButton = nullptr;

    engine::ui::Widget* footer = nullptr;
    engine::ui::Button* homeTabButton = nullptr;
    engine::ui::Button* flowerTabButton = nullptr;
    engine::ui::Button* classTabButton = nullptr;
    engine::ui::Button* shopTabButton = nullptr;
    engine::ui::Button* recordTabButton = nullptr;

    // The tap-to-close dialog and the dialog last opened with TAG_DIALOG.
    // Held, so that removing it again never touches a freed listener.
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::ui::Widget* modalDialog = nullptr;
    bool modalOpen = false;
    engine::ui::Widget* dialogPanel = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* okButton = nullptr;
    int tutorialPage = 0;

    bool releaseBusy = false;
    int helpPage = 1;

    engine::ui::Widget* flowerLayout = nullptr;
    engine::ui::Widget* gaugeFrame = nullptr;
    engine::ui::Widget* crystalImage = nullptr;
    engine::Node* flowerGauge = nullptr;

    bool sharePending = false;

    engine::ui::Button* classActionButton = nullptr;
    engine::ui::Button* buyButton = nullptr;
    engine::Node* stageChara00 = nullptr;
    engine::Node* stageChara01 = nullptr;
    engine::ui::Button* lineButton = nullptr;
    engine::ui::Button* twitterButton = nullptr;
    engine::ui::Button* facebookButton = nullptr;

    // Other operations: icon numbers placed on this layer, the address of each
    // icon slot, and the text of the last edit box returned.
    engine::ValueMap promoIconShown;
    engine::ValueMap promoIconUrls;
    std::string editBoxText;

private:
    // (CommonGuests.cpp) The home tab's guest badge goes.
    void removeHomeGuestBadge();
    // After a return: the visit that the time away ended ("guest_now" false,
    // "will_enter_hide_guest" set) ends on this scene too.
    void endVisitThatEndedWhileAway();
    void registerObservers();
    void startGuestTimers();
    void wireHeaderButton(engine::ui::Button* button, void (Common::*open)());
    void placeHeaderLabels();
    bool isStoryPlaying() const;

    // Made with the layer, so that every scene starts its story afresh.
    const std::unique_ptr<StoryPlayer, StoryPlayerDeleter> storyPlayer_ = makeStoryPlayer(*this);
};
