/*
 * Puts the daily gift on the home canvas: an entrance button, the page with the day items and the
 * gift popup. The DailyReward component is added first, because the builders fill in its fields
 * and their buttons hold handles to it. Clicks flow into that component, and coin changes flow out
 * through its coinsChanged callback to HomeManager. The tripled claim takes a detour: its button
 * calls AdmobCrossSceneManager, whose reward callback leads back to DailyReward. HomeManager, the
 * ad manager, Languages and the home page are each optional.
 */
#include "scenes/home/DailyRewardBuilder.h"

#include <string>

#include "ads/AdmobCrossSceneManager.h"
#include "dailyreward/DailyReward.h"
#include "dailyreward/DailyRewardCalendar.h"
#include "engine/World.h"
#include "home/HomeManager.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/localization/Languages.h"
#include "scenes/home/DailyRewardDayItems.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// Set here on two buttons, the page's close button and the gift popup's claim button. Tags are
// matched as text, so the spelling must agree with any code that looks them up.
constexpr const char* kHomeFlowTag = "HomeFlowButton";
constexpr engine::Color kWhiteInk{1, 1, 1, 1};

// The entrance keeps to the place the home page leaves it, left of the
// start button.
constexpr Vec2 kEntranceAt{-400, 50};
constexpr Vec2 kEntranceSize{180, 180};
// The day plate straddles the lower edge of the 180 high gift: it spans -104 to -52, so 14 of it
// hang below.
constexpr Vec2 kEntranceDayAt{0, -78};
constexpr Vec2 kEntranceDaySize{170, 52};
constexpr float kEntranceDayFont = 34;
// The badge covers 32 to 100 on both axes and so sticks out 10 past the gift's upper right corner.
constexpr Vec2 kBadgeAt{66, 66};
constexpr Vec2 kBadgeSize{68, 68};
constexpr float kBadgeFont = 40;

constexpr Vec2 kPageSize{960, 1180};
constexpr Vec2 kTitleAt{0, 500};
constexpr Vec2 kTitleSize{700, 100};
constexpr float kTitleFont = 66;
constexpr Vec2 kCloseAt{400, 505};
constexpr Vec2 kCloseSize{96, 96};
constexpr Vec2 kCollectAt{0, -430};
constexpr Vec2 kCollectSize{440, 130};
// Same place as the collect button, so the two are alternatives and only one should be visible at
// a time.
constexpr Vec2 kSeeYouAt{0, -430};
constexpr Vec2 kSeeYouSize{820, 110};
constexpr float kSeeYouFont = 56;

constexpr Vec2 kGiftSize{820, 1000};
constexpr Vec2 kGiftTitleAt{0, 410};
constexpr Vec2 kGiftPictureAt{0, 210};
constexpr Vec2 kGiftPictureSize{260, 260};
constexpr Vec2 kCoinPartAt{0, 20};
constexpr Vec2 kBoosterPartAt{0, -110};
constexpr Vec2 kPartSize{520, 120};
constexpr Vec2 kPartIconAt{-110, 0};
constexpr Vec2 kPartIconSize{110, 110};
// The icon ends at x -55 and the amount's box starts at -25, which leaves 30 between the picture
// and the first digit.
constexpr Vec2 kPartAmountAt{85, 0};
constexpr Vec2 kPartAmountSize{220, 110};
constexpr float kPartAmountFont = 70;
constexpr Vec2 kTripleAt{0, -270};
constexpr Vec2 kTripleSize{560, 130};
constexpr Vec2 kVideoIconAt{-212, 0};
constexpr Vec2 kVideoIconSize{80, 68};
constexpr Vec2 kClaimAt{0, -410};
constexpr Vec2 kClaimSize{360, 100};
constexpr float kClaimFont = 44;

// Hands back the text it was given, so colouring can be nested inside a Localize call or an
// assignment to a handle.
engine::Text& InkText(engine::Text& text, engine::Color ink) {
  text.SetColor(ink);
  return text;
}

// Everything is built as a child of the button, so the day, its plate and the badge move and hide
// with the entrance.
void BuildEntrance(SceneKit& kit, GameObject& parent, DailyReward& daily) {
  engine::Button& button = kit.Button("DailyRewardButton", parent, "daily/gift", "", kEntranceAt, kEntranceSize,
                                      [handle = engine::Handle<DailyReward>(daily)] {
                                        if (handle) handle->DailyRewardBtnClicked();
                                      });
  GameObject& entrance = button.gameObject();
  kit.Plate("DayPlate", entrance, kEntranceDayAt, kEntranceDaySize);
  daily.numberOnEntrance =
      InkText(kit.Text("Day", entrance, "", kEntranceDayAt, kEntranceDaySize, kEntranceDayFont), kWhiteInk);
  GameObject& badge = kit.Image("Badge", entrance, "ui/countBadge", kBadgeAt, kBadgeSize).gameObject();
  // The count is a child of the badge, so hiding this one object hides both.
  daily.tagOnEntrance = badge;
  daily.tagOnEntranceText = InkText(kit.Text("Text", badge, "", {0, 2}, kBadgeSize, kBadgeFont), kWhiteInk);
}

// Fills in the DailyReward fields for the page, the collect button and the closing line. Collect
// and the closing line are both left as created, so DailyReward has to pick which one shows.
void BuildPage(SceneKit& kit, GameObject& canvas, DailyReward& daily) {
  GameObject& page = kit.Popup("DailyRewardPage", canvas, kPageSize);
  AddClosingAnim(page, "DailyRewardPage");
  GameObject& panel = *page.FindChild("Panel");
  kit.Localize(InkText(kit.Text("Title", panel, "Daily Gift", kTitleAt, kTitleSize, kTitleFont), SceneKit::kPanelInk),
               LabelKeys::dailyGift);
  engine::Button& close = kit.Button("CloseButton", panel, "ui/buttonRound", "X", kCloseAt, kCloseSize,
                                     [handle = engine::Handle<GameObject>(page)] {
                                       // Sends the close message instead of deactivating the page,
                                       // so that the closing animation added above gets its chance
                                       // to play.
                                       if (handle) handle->SendMessage("CloseButtonClicked");
                                     });
  close.gameObject().SetTag(kHomeFlowTag);

  BuildDayItems(kit, panel, daily);

  engine::Button& collect = kit.Button("CollectButton", panel, "ui/buttonGreen", "Collect", kCollectAt, kCollectSize,
                                       [handle = engine::Handle<DailyReward>(daily)] {
                                         if (handle) handle->DailyRewardCollectBtnClicked();
                                       });
  kit.Localize(collect, LabelKeys::dailyGiftCollect);
  daily.collectBtn = collect.gameObject();
  engine::Text& seeYou = kit.Text("SeeYouTomorrow", panel, "See you tomorrow!", kSeeYouAt, kSeeYouSize, kSeeYouFont);
  kit.Localize(InkText(seeYou, SceneKit::kPanelInk), LabelKeys::dailyGiftSeeYouTomorrow);
  daily.seeUTomorrowObj = seeYou.gameObject();
  daily.dailyRewardPage = page;
}

// A part of the gift: its picture (or pictures, one per booster kind) and
// the amount beside it.
GameObject& BuildGiftPart(SceneKit& kit, GameObject& panel, const std::string& name, Vec2 at,
                          engine::Handle<engine::Text>& amount) {
  // Icons and amount are placed relative to this object, so both parts of the gift share one
  // layout and differ only in where the part stands.
  GameObject& part = kit.Object(name, panel, at, kPartSize);
  // Writes through the reference into the caller's handle, which here is a field of DailyReward.
  // The text stays blank until an amount is set.
  amount = InkText(kit.Text("Amount", part, "", kPartAmountAt, kPartAmountSize, kPartAmountFont,
                            engine::TextAlignment::MiddleLeft),
                   SceneKit::kPanelInk);
  return part;
}

// The ad manager may be null; the popup is then built in full, but the tripled claim cannot be
// pressed.
void BuildGiftPopup(SceneKit& kit, GameObject& canvas, DailyReward& daily, AdmobCrossSceneManager* admob) {
  GameObject& popup = kit.Popup("DailyRewardGiftPopup", canvas, kGiftSize);
  // The page drops what AddClosingAnim returns, but here its animator is kept, since DailyReward
  // needs to drive the gift box itself.
  daily.giftBoxAnimator = *AddClosingAnim(popup, "DailyRewardGiftPopup").animator;
  GameObject& panel = *popup.FindChild("Panel");
  kit.Localize(InkText(kit.Text("Title", panel, "Daily Gift", kGiftTitleAt, kTitleSize, kTitleFont),
                       SceneKit::kPanelInk),
               LabelKeys::dailyGift);
  kit.Image("Gift", panel, "daily/gift", kGiftPictureAt, kGiftPictureSize);

  GameObject& coins = BuildGiftPart(kit, panel, "Coins", kCoinPartAt, daily.giftCoinText);
  kit.Image("Icon", coins, "ui/coin", kPartIconAt, kPartIconSize);
  // Coins and boosters each have a container, so a part the gift does not include can be hidden
  // with its icon and amount in one step.
  daily.giftCoinContainer = coins;
  GameObject& boosters = BuildGiftPart(kit, panel, "Boosters", kBoosterPartAt, daily.giftBoosterText);
  // The three kinds share one spot inside the part, so DailyReward should leave only the picture
  // of the given kind active.
  daily.giftBoosterUndo = kit.Image("Undo", boosters, "ui/boosterUndo", kPartIconAt, kPartIconSize).gameObject();
  daily.giftBoosterHint = kit.Image("Hint", boosters, "ui/boosterHint", kPartIconAt, kPartIconSize).gameObject();
  daily.giftBoosterShuffle =
      kit.Image("Shuffle", boosters, "ui/boosterShuffle", kPartIconAt, kPartIconSize).gameObject();
  daily.giftBoosterContainer = boosters;

  // Three times the gift for a video; the plain claim takes it once.
  engine::Button& triple = kit.Button("ClaimTripleButton", panel, "ui/buttonGreen", "Claim  x3", kTripleAt,
                                      kTripleSize, {});
  kit.Localize(triple, LabelKeys::claimTriple);
  kit.Image("VideoIcon", triple.gameObject(), "ui/video", kVideoIconAt, kVideoIconSize);
  if (admob) {
    // The ad manager also receives the button that was pressed. Either object may be gone by the
    // time of a click, so both handles are tested.
    triple.AddListener([handle = engine::Handle<AdmobCrossSceneManager>(*admob), button = engine::Handle<engine::Button>(triple)] {
      if (handle && button) handle->DailyRewardGiftBoxDoubleBtnClicked(*button);
    });
  } else {
    // With no ad manager nothing could answer a click, so the button is disabled rather than left
    // without effect.
    triple.SetInteractable(false);
  }
  engine::Button& claim = kit.Button("ClaimButton", panel, "ui/buttonSmall", "Claim", kClaimAt, kClaimSize,
                                     [handle = engine::Handle<DailyReward>(daily)] {
                                       // Claims through the same method as the video reward, with
                                       // a factor of 1. The video's factor is not set in this
                                       // builder; it arrives as the argument of the ad manager's
                                       // callback.
                                       if (handle) handle->EarnedDailyRewardGiftBoxReward(1);
                                     });
  // Relies on the kit naming a button's caption Label and giving it a Text; neither lookup is
  // tested, so a change there would fail here.
  claim.gameObject().FindChild("Label")->GetComponent<engine::Text>()->SetFontSize(kClaimFont);
  kit.Localize(claim, LabelKeys::claim);
  claim.gameObject().SetTag(kHomeFlowTag);
  daily.claimBtn = claim;
  daily.giftBoxPopup = popup;
}

}  // namespace

// HomeManager and AdmobCrossSceneManager are looked up on the controller once, during this call.
// They must be there already, since one added later would not be connected.
void BuildDailyRewardAtHome(SceneKit& kit, GameObject& canvas, GameObject& controller) {
  engine::World& world = canvas.world();
  auto& daily = controller.AddComponent<DailyReward>();
  // Without a Languages object languagesScript simply stays unset, and the build goes on.
  if (GameObject* languages = world.Find("Canvas/Languages")) {
    if (auto* script = languages->GetComponent<Languages>()) daily.languagesScript = *script;
  }
  if (auto* home = controller.GetComponent<HomeManager>()) {
    // Lets DailyReward report a new coin total without knowing HomeManager; the handle turns a
    // late report into a no-op if the home scene's manager is gone.
    daily.coinsChanged = [handle = engine::Handle<HomeManager>(*home)](int coins) {
      if (handle) handle->UpdateHomeSceneCoinBulletins(coins);
    };
  }
  auto* admob = controller.GetComponent<AdmobCrossSceneManager>();
  if (admob) {
    // An assignment, not an added listener: it replaces any callback set before, so the most
    // recently built DailyReward gets the reward.
    admob->dailyRewardGiftBoxReward = [handle = engine::Handle<DailyReward>(daily)](int times) {
      if (handle) handle->EarnedDailyRewardGiftBoxReward(times);
    };
  }

  // On the home page when there is one, so that it goes with the page.
  GameObject* homePage = world.Find("Canvas/HomePage");
  // Falls back to the canvas when there is no home page. The page and the gift popup below go on
  // the canvas in either case.
  BuildEntrance(kit, homePage ? *homePage : canvas, daily);
  BuildPage(kit, canvas, daily);
  BuildGiftPopup(kit, canvas, daily, admob);
}

}  // namespace tritile
