/*
 * Builds the home page under the canvas and gives its movable parts to the home manager and the
 * navigator. The title and the start button are looked up by path, so they must exist before this
 * runs, or they are left out. Either component may be absent, and its wiring is then skipped.
 * BuildHomeFlow later finds the balloon by its path, so the names here are part of the contract.
 */
#include "scenes/home/HomePageButtonsBuilder.h"

#include "engine/World.h"
#include "home/HomeManager.h"
#include "home/HomeNavigater.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

// The title sits high, under the counters and clear of the settings button.
constexpr Vec2 kTitleAt{-40, 640};
constexpr Vec2 kTitleSize{700, 180};

// The dress-up entry takes the right-hand column under the shop.
constexpr Vec2 kDressUpAt{400, 50};
// The icon's lower edge at y -37 stays 8 units clear of the bar's top at -45.
constexpr Vec2 kDressUpSize{180, 180};
constexpr Vec2 kDressUpIconAt{0, 22};
constexpr Vec2 kDressUpIconSize{118, 118};
constexpr Vec2 kDressUpBarAt{0, -62};
constexpr Vec2 kDressUpBarSize{150, 34};
constexpr float kDressUpBarFont = 26;
// The badge reaches 94 units from the centre, 4 past the button's edge at 90, so it overhangs the
// corner.
constexpr Vec2 kNoticeAt{66, 66};
constexpr Vec2 kNoticeSize{56, 56};

// The balloon floats in the top right corner, between the title and the shop.
constexpr Vec2 kBalloonAt{410, 470};
constexpr Vec2 kBalloonSize{130, 190};

// The gold-brick slider lies under the start button, above the tab bar.
constexpr Vec2 kSliderAt{0, -600};
constexpr Vec2 kSliderSize{780, 84};

// The middle of the page, between the side buttons: three cats on
// matching tiles.
constexpr Vec2 kHeroAt{0, 40};
// The picture ends at x 310, exactly where the dress-up button begins (400 - 90); a wider one
// would run under it.
constexpr Vec2 kHeroSize{620, 480};

}  // namespace

void BuildHomePageButtons(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  engine::World& world = canvas.world();
  auto* home = controller.GetComponent<HomeManager>();
  auto* navigater = controller.GetComponent<HomeNavigater>();
  engine::GameObject& page = kit.Object("HomePage", canvas, {0, 0},
                                        {engine::World::kCanvasWidth, engine::World::kCanvasHeight});

  if (engine::GameObject* title = world.Find("Canvas/Title")) {
    title->SetLocalPosition(kTitleAt);
    title->SetSize(kTitleSize);
  }

  kit.Image("Hero", page, "home/hero", kHeroAt, kHeroSize).SetPreserveAspect(true);

  engine::Button& dressUp = kit.Button("DressUpButton", page, "ui/buttonRound", "", kDressUpAt, kDressUpSize, {});
  // The message is matched by name, and it is the same one the navigator's own tab sends, so both
  // ways in lead to one handler.
  dressUp.AddMessage(controller, "OpenMakeupTab");
  engine::GameObject& entry = dressUp.gameObject();
  kit.Image("Icon", entry, "nav/makeup", kDressUpIconAt, kDressUpIconSize).SetPreserveAspect(true);
  engine::GameObject& bar = kit.Image("Bar", entry, "ui/barBack", kDressUpBarAt, kDressUpBarSize).gameObject();
  engine::Image& fill = kit.Image("Fill", bar, "ui/barFill", {0, 0}, kDressUpBarSize);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  engine::Text& progress = kit.Text("Progress", bar, "0/20", {0, 0}, kDressUpBarSize, kDressUpBarFont);
  engine::GameObject& notice = kit.Image("Notice", entry, "ui/countBadge", kNoticeAt, kNoticeSize).gameObject();
  kit.Text("Mark", notice, "!", {0, 0}, kNoticeSize, 40);
  notice.SetActive(false);

  engine::Button& balloon = kit.Button("Balloon", page, "home/balloon", "", kBalloonAt, kBalloonSize, {});
  balloon.gameObject().GetComponent<engine::Image>()->SetPreserveAspect(true);
  balloon.AddMessage(controller, "OpenChallengeTab");  // the navigator opens the challenge tab
  balloon.gameObject().SetActive(false);

  engine::GameObject& slider = kit.Image("GoldBrickSlider", page, "ui/sliderBack", kSliderAt, kSliderSize).gameObject();
  kit.Image("Fill", slider, "ui/sliderFill", {0, 0}, kSliderSize).SetFillMethod(engine::FillMethod::Horizontal);
  // The brick starts centred on the slider's left end, x -390, and stands 6 units over the bar
  // above and below.
  kit.Image("Brick", slider, "tile/goldBrick", {-kSliderSize.x / 2, 0}, {96, 96}).SetPreserveAspect(true);
  slider.SetActive(false);

  // Takes the slider's exact place and size. Both start hidden, so that whoever shows one must
  // keep the other off. The label's 600 units fit between the brick, which ends at x -302, and the
  // padlock, which begins at 308.
  engine::GameObject& lock = kit.Object("GoldBrickSliderLock", page, kSliderAt, kSliderSize);
  kit.Plate("Plate", lock, {0, 0}, kSliderSize);
  kit.Image("Brick", lock, "tile/goldBrick", {-340, 0}, {76, 76}).SetPreserveAspect(true);
  kit.Image("Lock", lock, "ui/lock", {340, 0}, {64, 64}).SetPreserveAspect(true);
  kit.Localize(kit.Text("Label", lock, "Gold bricks come later in the game", {0, 0}, {600, 70}, 28),
               LabelKeys::goldBricksLater);
  lock.SetActive(false);

  if (home) {
    home->dressUpNotice = notice;
    // The manager keeps lists of bars and texts, so this entry is appended and leaves those
    // already there in place.
    home->dressUpProgressBars.push_back(fill);
    home->dressUpProgressTexts.push_back(progress);
    home->goldBrickSlider = slider;
    home->goldBrickSliderLock = lock;
    home->balloon = balloon.gameObject();
  }
  if (navigater) {
    // Hiding the page hides all its children, so it needs one entry. The start button and the
    // title hang directly on the canvas and are listed separately.
    navigater->homePageButtons.push_back(page);
    if (engine::GameObject* start = world.Find("Canvas/StartButton")) navigater->homePageButtons.push_back(*start);
    if (engine::GameObject* title = world.Find("Canvas/Title")) navigater->homePageButtons.push_back(*title);
    navigater->dressUpEntry = entry;
    navigater->goldBrickSlider = slider;
  }
}

}  // namespace tritile
