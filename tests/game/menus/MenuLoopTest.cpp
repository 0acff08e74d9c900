// The menu loop as a player clicks through it: the menu scene is loaded headless and
// driven with tap-widget and press-back; after each step the wallet, the garage and the
// screens on show are checked.
#include <gtest/gtest.h>

#include <string>

#include "achievements/AchievementHooks.h"
#include "achievements/AchievementManage.h"
#include "boxes/TreasureBoxManage.h"
#include "boxes/TreasureBoxTimeSkip.h"
#include "car/CarControl.h"
#include "data/AchievementData.h"
#include "data/Table_Car.h"
#include "data/Table_UserCar.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "frame/NameTables.h"
#include "scenes/SceneBuilder.h"
#include "engine/app/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Label.h"
#include "frame/GameData.h"
#include "frame/GlobalData.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManage.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "progress/DailyGiftManage.h"
#include "progress/GarageManage.h"
#include "menus/UIDailyGift.h"
#include "ui/UIControl.h"
#include "ui/UILoading.h"

namespace {
using VantorData::Table_Car;
using VantorData::Table_UserCar;

// Each test starts on the loaded menu scene and works through the helpers below. They drive the
// interface by widget path under UIRoot and read the result back from the screen list, the wallet
// and the car table. Cars are numbered from 1 to 8.
class MenuLoopTest : public vtest::GameTest {
 protected:
  // The base set-up has to run first. The second of run time after the load gives the menu time to
  // start and show its first screen before a test taps anything.
  void SetUp() override {
    GameTest::SetUp();
    engine::SceneManager::LoadSceneNow("Main");
    RunSeconds(1.f);
  }
  // Runs script lines; the test fails with the script's error.
  void Run(const std::string& text) {
    // ASSERT_TRUE in a helper leaves only the helper: the test is marked as failed, but the lines
    // after the call still run. An early failed tap can therefore be followed by further failures,
    // and the first one reported is the one to look at.
    engine::ScriptRunner runner;
    ASSERT_TRUE(runner.RunText(text)) << runner.Error() << "\nin: " << text;
  }
  // Taps, then lets the transitions end and Escape's guard run out.
  void Tap(const std::string& path) { Run("tap-widget UIRoot/" + path + "\nwait-effects\nwait 0.4"); }
  void Back() { Run("press-back\nwait-effects\nwait 0.4"); }
  // The active screens, top last, as "UIMain,UICarShow".
  std::string Screens() {
    // Names are joined with commas and no trailing one, so a single screen gives "UIMain" and no
    // active screen gives an empty string. Comparing the whole string checks the stacking order as
    // well as which screens are open.
    std::string out;
    for (SpecialEffectControl* s : SpecialEffectControl::ActiveScreens()) {
      if (!out.empty()) out += ",";
      out += s->screenName();
    }
    return out;
  }
  // The row is dereferenced at once, so carID must be one that the table has a row for.
  static bool Owned(int carID) { return Table_UserCar::QueryRow(carID)->purchaseState == 1; }
  static int Gold() { return PlayerPossessData::GetMoneyNum(MoneyType::Gold); }
  static int Diamonds() { return PlayerPossessData::GetMoneyNum(MoneyType::Diamond); }
  // The first car after the first that is priced in that money.
  static int CarPricedIn(MoneyType type) {
    // The search starts at car 2 because car 1 is the one the player begins with. The lowest
    // matching ID wins, and 0, which is no car's ID, means that none of the cars 2 to 8 has a
    // price in that money.
    for (int id = 2; id <= 8; ++id) {
      if (Table_Car::PurchasePriceMoneyType(id) == type) return id;
    }
    return 0;
  }
  // From here on UICarShow has replaced UIMain instead of lying on top of it, which is why the
  // expected lists begin with UICarShow.
  void OpenCarShow() {
    Tap("UIMain/btnStart");
    ASSERT_EQ(Screens(), "UICarShow");
  }
  // Gives null when the root, the path or the Button component is missing. The tests dereference
  // the result directly, so pass only the paths of widgets that exist by then.
  static engine::Button* ButtonAt(const std::string& path) {
    engine::Transform* t = engine::GameObject::Find("UIRoot") ? engine::GameObject::Find("UIRoot")->transform().Find(path) : nullptr;
    return t ? t->gameObject().GetComponent<engine::Button>() : nullptr;
  }
};

TEST_F(MenuLoopTest, ACarIsBoughtWithGoldWithDiamondsOrWithItsCarPoints) {
  OpenCarShow();
  struct Case {
    const char* how;
    int carID;
  };
  const int goldCar = CarPricedIn(MoneyType::Gold), diamondCar = CarPricedIn(MoneyType::Diamond);
  ASSERT_GT(goldCar, 0);
  ASSERT_GT(diamondCar, 0);
  const int pointsCar = 8 - (goldCar == 8 || diamondCar == 8 ? 1 : 0) - (goldCar == 7 || diamondCar == 7 ? 1 : 0);
  // The rounds run one after another on the same save, so each needs a car that is not owned yet.
  // The ownership check at the top of the round stops the test if an earlier purchase already
  // covered the car.
  for (const Case c : {Case{"gold", goldCar}, Case{"diamonds", diamondCar}, Case{"points", pointsCar}}) {
    SCOPED_TRACE(c.how);
    ASSERT_FALSE(Owned(c.carID));
    Tap("UICarShow/m_scrollViewControl/Car_" + std::to_string(c.carID));
    EXPECT_EQ(GameData::playerCarID, c.carID);
    EXPECT_FALSE(ButtonAt("UICarShow/btnStart")->interactable());  // a locked car cannot start a drive
    // Read before the top-up, not after it. The price is then added and spent, so finding the same
    // balance again proves that the charge was neither more nor less than the price.
    const int gold = Gold(), diamonds = Diamonds();
    if (std::string(c.how) == "points") {
      // The car has no points of its own yet, so adding exactly the price and finding 0 afterwards
      // shows that the whole price was taken.
      PlayerPossessData::AddCarTypePoints(c.carID, Table_Car::PurchasePriceCarPoint(c.carID));
      Tap("UICarShow/CarDataShow/purchaseCarPoint/btnPurchaseCarPoint");
      EXPECT_EQ(PlayerPossessData::GetCarTypePoints(c.carID), 0);
    } else {
      const int price = Table_Car::PurchasePriceMoneyNum(c.carID);
      PlayerPossessData::AddMoneyNum(std::string(c.how) == "gold" ? MoneyType::Gold : MoneyType::Diamond, price);
      Tap("UICarShow/CarDataShow/purchaseGold/btnPurchaseGold");
      EXPECT_EQ(Gold(), gold);  // paid exactly what was added
      EXPECT_EQ(Diamonds(), diamonds);
    }
    EXPECT_TRUE(Owned(c.carID));
    // The new-car screen lies on top of the car show, and the start button beneath it must be
    // usable already, before the player confirms.
    EXPECT_EQ(Screens(), "UICarShow,UIGetNewCar");
    EXPECT_TRUE(ButtonAt("UICarShow/btnStart")->interactable());
    Tap("UICarShow/UIGetNewCar/Body/btnConfirm");
    EXPECT_EQ(Screens(), "UICarShow");
  }
}

TEST_F(MenuLoopTest, WithoutMoneyTheShopOpensAndWithoutCarPointsThePaidBoxTabNothingCharged) {
  OpenCarShow();
  const int goldCar = CarPricedIn(MoneyType::Gold);
  Tap("UICarShow/m_scrollViewControl/Car_" + std::to_string(goldCar));
  // One unit short is the tightest case for refusal: a price of 5000 would leave 4999 in the
  // wallet. It relies on the wallet starting empty, as any gold left over would let the purchase
  // go through.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, Table_Car::PurchasePriceMoneyNum(goldCar) - 1);
  // Taken after the top-up, so an equal balance later means that the refused purchase cost
  // nothing.
  const int gold = Gold();
  Tap("UICarShow/CarDataShow/purchaseGold/btnPurchaseGold");
  EXPECT_EQ(Screens(), "UICarShow,UIShop");
  EXPECT_EQ(Gold(), gold);
  EXPECT_FALSE(Owned(goldCar));
  Back();
  EXPECT_EQ(Screens(), "UICarShow");
  // The same car is still selected and has been given no points, so this button also leads to a
  // place to get them, with the paid tab already open.
  Tap("UICarShow/CarDataShow/purchaseCarPoint/btnPurchaseCarPoint");
  EXPECT_EQ(Screens(), "UICarShow,UITreasureBox");
  EXPECT_TRUE(engine::GameObject::Find("UIRoot")->transform().Find("UITreasureBox/Body/UITreasureBoxPay")->gameObject().activeSelf());
  EXPECT_FALSE(Owned(goldCar));
}

TEST_F(MenuLoopTest, ThePricePanelShowsTheMoneyOfThePriceAndMaxForFullCarPoints) {
  OpenCarShow();
  // Neither this helper nor the next checks for null, so the path must exist and carry the
  // component that is read.
  auto text = [](const std::string& path) {
    return engine::GameObject::Find("UIRoot")->transform().Find(path)->gameObject().GetComponent<engine::Label>()->text();
  };
  auto sprite = [](const std::string& path) {
    return engine::GameObject::Find("UIRoot")->transform().Find(path)->gameObject().GetComponent<engine::Sprite>()->spriteName();
  };
  const std::string gold = "UICarShow/CarDataShow/purchaseGold/btnPurchaseGold/";
  // Both kinds of money go through the same button, so switching from the gold car to the diamond
  // car must change the icon as well as the number.
  for (MoneyType type : {MoneyType::Gold, MoneyType::Diamond}) {
    const int car = CarPricedIn(type);
    Tap("UICarShow/m_scrollViewControl/Car_" + std::to_string(car));
    EXPECT_EQ(sprite(gold + "spr_MoneyType"), type == MoneyType::Gold ? "Money_dollar" : "Money_diamond");
    EXPECT_EQ(text(gold + "Label"), std::to_string(Table_Car::PurchasePriceMoneyNum(car)));
  }
  const int car = CarPricedIn(MoneyType::Gold);
  Tap("UICarShow/m_scrollViewControl/Car_" + std::to_string(car));
  // Car IDs start at 1 and the array at 0, so car 2 reads entry 1. The points are added behind the
  // panel's back while it is open, and the short wait gives it frames in which to redraw the
  // label.
  PlayerPossessData::AddCarTypePoints(car, PlayerPossessData::carTypePointMax[car - 1]);
  Run("wait 0.1");
  EXPECT_EQ(text("UICarShow/CarDataShow/purchaseCarPoint/btnPurchaseCarPoint/Label"), "Max");
}

TEST_F(MenuLoopTest, NextOnTheLastCarWrapsToTheFirstAndTheChoiceIsSaved) {
  OpenCarShow();
  Tap("UICarShow/m_scrollViewControl/Car_8");
  // Car 8 is the end of the list, so the next step must land on car 1. Tapping btnLast from there
  // lands on car 8 again.
  Tap("UICarShow/btnNext");
  EXPECT_EQ(GameData::playerCarID, 1);
  Tap("UICarShow/btnLast");
  EXPECT_EQ(GameData::playerCarID, 8);
  // The value in memory is spoilt on purpose. Without this line the final check would pass even if
  // the choice had never been saved, because playerCarID would still hold 8 from the tap.
  GameData::playerCarID = 3;
  GameData::ReadSettings();
  EXPECT_EQ(GameData::playerCarID, 8);
}

TEST_F(MenuLoopTest, ASwipeAcrossTheStageShowsTheNextCarButADragFromAButtonDoesNot) {
  OpenCarShow();
  // The pointer moves in six equal steps with a frame after each, as a real finger would, instead
  // of jumping to the end. A dx of -600 is passed on as -100, -200 and so on down to -600. The
  // frames after the press and after the release let the interface take in each change.
  auto swipe = [this](engine::vec2 from, float dx) {
    engine::Input::SetMousePosition(from);
    engine::Input::SetKey(engine::KeyCode::Mouse0, true);
    RunFrames(2);
    for (int i = 1; i <= 6; ++i) {
      engine::Input::SetMousePosition(from + engine::vec2(dx * i / 6.f, 0.f));
      RunFrames(1);
    }
    engine::Input::SetKey(engine::KeyCode::Mouse0, false);
    RunFrames(2);
  };
  const engine::vec2 screen(static_cast<float>(engine::DeviceInfo::screenWidth()),
                            static_cast<float>(engine::DeviceInfo::screenHeight()));
  // The start point and the distance are shares of the screen, so the gesture works at any
  // resolution. On a screen 1000 wide it runs from x = 450 to x = 150, and the swipe back runs
  // from 450 to 750.
  swipe(screen * engine::vec2(0.45f, 0.55f), -screen.x * 0.3f);  // leftwards over the car
  EXPECT_EQ(GameData::playerCarID, 2);
  swipe(screen * engine::vec2(0.45f, 0.55f), screen.x * 0.3f);
  EXPECT_EQ(GameData::playerCarID, 1);
  engine::Button* upgrade = ButtonAt("UICarShow/CarDataShow/upgrade/btnUpgrade");
  // The same leftward distance that changed the car above, but begun on a button. The car staying
  // at 1 therefore comes from where the drag started and not from its length.
  swipe(upgrade->GetComponent<engine::Sprite>()->screenCenter(), -screen.x * 0.3f);
  EXPECT_EQ(GameData::playerCarID, 1);
}

TEST_F(MenuLoopTest, UpgradingToTheTopGradeShowsMaxAndDisablesTheButton) {
  OpenCarShow();
  // Gold, Power points and car points are plentiful so that no upgrade below is refused for want
  // of them. Control is deliberately given no points, as the end of the test checks how a missing
  // payment looks.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 10000000);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 1000);
  PlayerPossessData::AddCarTypePoints(1, 1000);
  Tap("UICarShow/CarDataShow/upgrade/btnUpgrade");
  ASSERT_EQ(Screens(), "UICarShow,UICarUpgrade");
  const std::string power = "UICarUpgrade/Body/Power/btnUpgrade";
  // The starting grade comes from the table, so the loop taps once for each grade still missing:
  // from grade 0 to a top grade of 10 that is ten taps. One more would fail, since a tap on a
  // disabled button is refused.
  for (int grade = Table_UserCar::QueryRow(1)->powerGrade; grade < PlayerCarManage::HIGHEST_GRADE; ++grade) {
    Tap(power);
  }
  EXPECT_EQ(Table_UserCar::QueryRow(1)->powerGrade, PlayerCarManage::HIGHEST_GRADE);
  EXPECT_FALSE(ButtonAt(power)->interactable());
  engine::Transform* button = &ButtonAt(power)->transform();
  EXPECT_TRUE(button->Find("max")->gameObject().activeSelf());
  EXPECT_FALSE(button->Find("infoLab")->gameObject().activeSelf());
  // Control has no technology points: its owned count is red and its button off.
  EXPECT_FALSE(ButtonAt("UICarUpgrade/Body/Control/btnUpgrade")->interactable());
  auto* owned = engine::GameObject::Find("UIRoot")->transform().Find("UICarUpgrade/Body/Control/labPossesstechnologicalPoint");
  EXPECT_EQ(owned->gameObject().GetComponent<engine::Label>()->color(), engine::vec4(1.f, 0.f, 0.f, 1.f));
  Back();
  EXPECT_EQ(Screens(), "UICarShow");
}

TEST_F(MenuLoopTest, AColourIsUnlockedAndKeptOrRefusedAndTheOldColourReturns) {
  OpenCarShow();
  // The preview writes into the same table row as a real purchase, so the old colour has to be
  // noted now to tell whether refusing puts it back.
  const int before = Table_UserCar::QueryRow(1)->carPaintColorID;
  Tap("UICarShow/btnLookCar");
  ASSERT_EQ(Screens(), "UILookCar");
  const std::string cell = "UILookCar/ColorStrip/m_scrollViewCarColor/CarColorSingle_";
  Tap(cell + "3");
  EXPECT_EQ(Table_UserCar::QueryRow(1)->carPaintColorID, 3);  // previewed
  // With an unpaid colour on the car, Escape does not leave the screen but asks whether to buy it.
  // Refusing or confirming there leads straight back to the car show.
  Back();
  ASSERT_EQ(Screens(), "UILookCar,UIColorUnLock");
  Tap("UIColorUnLock/Body/btnRefuse");
  EXPECT_EQ(Screens(), "UICarShow");
  EXPECT_EQ(Table_UserCar::QueryRow(1)->carPaintColorID, before);
  // Now with the gold: the colour is bought and stays.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, PlayerCarManage::UNLOCKGLODNUM + 100);
  Tap("UICarShow/btnLookCar");
  Tap(cell + "3");
  Back();
  Tap("UIColorUnLock/Body/btnConfirm");
  EXPECT_EQ(Screens(), "UICarShow");
  // The wallet held UNLOCKGLODNUM + 100, so 100 left means that the unlock price was charged
  // exactly once.
  EXPECT_EQ(Gold(), 100);
  // Loading the table again replaces the rows in memory, where even a mere preview would show
  // colour 3. Only a saved colour passes the check after this.
  Table_UserCar::LoadData();
  EXPECT_EQ(Table_UserCar::QueryRow(1)->carPaintColorID, 3);
}

TEST_F(MenuLoopTest, ABoxIsOpenedAfterADiamondSkipAndItsGiftsPopIn) {
  TutorialManage::RecordTutorialOperationState();  // the box waits its full time
  // The box is added before the box screen opens, so that it is already there for the tap on the
  // first slot, which makes it the current box.
  TreasureBoxManage::AddMyTreasureBox(TreasureBoxGrade::Yellow, engine::vec3(0.f), 1);
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 100);
  OpenCarShow();
  Tap("UICarShow/btnTreasureBox");
  ASSERT_EQ(Screens(), "UICarShow,UITreasureBox");
  Tap("UITreasureBox/Body/UITreasureBoxFree/Slot_1");
  EXPECT_TRUE(TreasureBoxManage::HasCurrentTreasureBox());
  // The price follows from the time left, so it is worked out just before the tap that pays it. It
  // also has to stay within the 100 diamonds added above, or the skip could not be paid for.
  const int cost = TreasureBoxTimeSkip::GetSkipCost(TreasureBoxTimeSkip::GetRemainTime());
  EXPECT_GE(cost, 4 * 12);  // a four-hour wait
  Tap("UITreasureBox/Body/UITreasureBoxFree/treasureNoNull/btnUseDiamond");
  EXPECT_EQ(Diamonds(), 100 - cost);
  Tap("UITreasureBox/Body/UITreasureBoxFree/treasureNoNull/btnOpen");
  EXPECT_EQ(Screens(), "UICarShow,UITreasureBox,UITreasureBoxOpen");
  // The box is gone as soon as it is opened, not when the gift screen closes.
  EXPECT_FALSE(TreasureBoxManage::HasCurrentTreasureBox());
  Back();  // Escape does nothing on the open screen
  EXPECT_EQ(Screens(), "UICarShow,UITreasureBox,UITreasureBoxOpen");
  // Gives the gifts time to finish popping in before the continue button is tapped.
  Run("wait 5");
  Tap("UITreasureBoxOpen/btnContinue");
  EXPECT_EQ(Screens(), "UICarShow,UITreasureBox");
}

TEST_F(MenuLoopTest, AGoldPackIsBoughtWithDiamondsAndTheShopReturnsToWhereItWasOpened) {
  OpenCarShow();
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 600);
  Tap("UICarShow/UIShopEntrance/btnGold");
  ASSERT_EQ(Screens(), "UICarShow,UIShop");
  // The pack costs 500 diamonds, as 600 becomes 100, and pays 180000 gold. Its button must stay
  // tappable afterwards even though 100 no longer covers the price: the second tap has to be
  // carried out and change nothing, while a disabled button would fail the script.
  Tap("UIShop/Body/uiGold/UIShopSingle_4/btnPurchase");
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Gold(), 180000);
  Tap("UIShop/Body/uiGold/UIShopSingle_4/btnPurchase");  // too few diamonds now
  EXPECT_EQ(Diamonds(), 100);
  EXPECT_EQ(Gold(), 180000);
  Tap("UIShop/Body/btnExit");
  EXPECT_EQ(Screens(), "UICarShow");
}

TEST_F(MenuLoopTest, ACompletedAchievementIsListedFirstAndItsRewardIsCollectedOnce) {
  // Achievement numbers start at 1 and the state arrays at 0. With 30 achievements the last one is
  // entry 29 and its row is called AchievementSingle_030.
  const int last = static_cast<int>(AchievementData::Data_Achievements.size());
  ASSERT_GT(last, 1);
  // The last achievement is picked because in plain number order it would stand at the bottom, so
  // finding it at the top can only come from the sorting. It is marked before the screen opens, so
  // the list is laid out with it completed.
  AchievementManage::AchievementCompleteState[last - 1] = 1;
  OpenCarShow();
  Tap("UICarShow/btnAchievement");
  ASSERT_EQ(Screens(), "UIAchievement");
  char name[32];
  std::snprintf(name, sizeof name, "AchievementSingle_%03d", last);
  const std::string row = std::string("UIAchievement/Body/m_uiScrollView/") + name;
  const float y = engine::GameObject::Find("UIRoot")->transform().Find(row)->localPosition().y;
  EXPECT_FLOAT_EQ(y, 150.f);  // at the top
  const int gold = Gold(), diamonds = Diamonds();
  Tap(row + "/btnReward");
  EXPECT_EQ(AchievementManage::AchievementGetState[last - 1], 1);
  const int paidGold = Gold() - gold, paidDiamonds = Diamonds() - diamonds;
  EXPECT_FALSE(ButtonAt(row + "/btnReward")->interactable());
  // Run would fail the test on a refused tap, and here the refusal is the expected result. A
  // separate runner lets the test look at the return value.
  engine::ScriptRunner runner;
  EXPECT_FALSE(runner.RunText("tap-widget UIRoot/" + row + "/btnReward"));  // refused: nothing to collect
  EXPECT_EQ(Gold() - gold, paidGold);
  EXPECT_EQ(Diamonds() - diamonds, paidDiamonds);
  Back();
  EXPECT_EQ(Screens(), "UICarShow");
}

TEST_F(MenuLoopTest, AReturnFromADriveOpensTheCarShowAndTheFirstStartTheMainMenu) {
  EXPECT_EQ(Screens(), "UIMain");
  // This static value outlives the scene change, which is how the newly loaded menu learns where
  // to begin. It must be set before the load.
  UIControl::uiControlLoadType = UIControlLoadType::CarShow;
  engine::SceneManager::LoadSceneNow("Main");
  RunSeconds(1.f);
  EXPECT_EQ(Screens(), "UICarShow");
}

TEST_F(MenuLoopTest, TheRatingDialogIgnoresEscapeAndItsButtonsReachTheAchievementHook) {
  int clicks = 0;
  // The callback writes to clicks through a reference. The token is declared after the counter and
  // so is destroyed before it.
  engine::Subscription token = AchievementHooks::OnRatingScreenClick.Subscribe(engine::ListenerKey(&clicks, 1), [&clicks] { ++clicks; });
  // Opened by a direct call, so unlike after Tap or Back the waiting has to be written out.
  UIControl::Instance()->createRating();
  Run("wait-effects\nwait 0.4");
  Back();
  EXPECT_EQ(Screens(), "UIMain,UIRating");
  Tap("UIRating/Body/btnRate");
  EXPECT_EQ(Screens(), "UIMain");
  EXPECT_EQ(clicks, 1);
}

TEST_F(MenuLoopTest, TheDailyGiftWheelPaysOnceCannotBeLeftWhileItTurnsAndShowsTheWonGift) {
  // The wheel is built by hand to keep a reference to it, because its turning flag and its popup
  // are read directly further down.
  UIDailyGift& wheel = UIDailyGift::Build(engine::GameObject::Find("UIRoot")->transform(), *UIControl::Instance());
  // The gift has to be enabled before the screen is created, since the test expects the draw
  // button to be usable from the start.
  DailyGiftManage::EnableDailyGiftState();
  UIControl::Instance()->createDailyGift();
  Run("wait-effects\nwait 0.4");
  ASSERT_TRUE(ButtonAt("UIDailyGift/Body/btnGoodLuck")->interactable());
  const int drawn = DailyGiftManage::currentOpenGiftCount;
  Tap("UIDailyGift/Body/btnGoodLuck");
  // The draw is counted at the tap and not when the wheel stops, so the count is already up by one
  // while the wheel still turns. The last check makes sure that stopping and confirming do not
  // count it again.
  EXPECT_EQ(DailyGiftManage::currentOpenGiftCount, drawn + 1);
  EXPECT_TRUE(wheel.isLuckDarwing);
  EXPECT_FALSE(ButtonAt("UIDailyGift/Body/btnGoodLuck")->interactable());
  Back();  // ignored while the wheel turns
  EXPECT_EQ(Screens(), "UIMain,UIDailyGift");
  // Longer than the wheel turns, after which Escape works again.
  Run("wait 8");
  EXPECT_FALSE(wheel.isLuckDarwing);
  EXPECT_TRUE(wheel.rewardPopup.get()->activeSelf());
  Tap("UIDailyGift/UIDailyReward/btnConfirm");
  Back();
  EXPECT_EQ(Screens(), "UIMain");
  EXPECT_EQ(DailyGiftManage::currentOpenGiftCount, drawn + 1);
}

TEST_F(MenuLoopTest, ThePlayerCarThatOutlivedADriveIsGoneWhenTheMenusStart) {
  SceneBuilder::EnsurePhysics();
  engine::GameObject* car = engine::Instantiate(engine::Resources::LoadPrefab(ResourcesManage::path_PerfabCars[0]));
  ASSERT_NE(car, nullptr);
  // Marks the car to survive scene loads, as after a real drive. Without this the load itself
  // would destroy it and the test would prove nothing about the menu's own clearing up.
  engine::DontDestroyOnLoad(*car);
  engine::SceneManager::LoadSceneNow("Main");
  // Two frames leave time for the menu to start and for a destruction put off to the end of a
  // frame.
  RunFrames(2);
  EXPECT_EQ(engine::FindObjectOfType<CarControl>(), nullptr);
}

TEST_F(MenuLoopTest, TheKeyboardAndTheGamepadReachStartAndGoBack) {
  // The second DownArrow is the real check: the focus must stay on Start when there is nowhere
  // further down to go. Return then presses whichever button has the focus.
  Run("tap RightArrow\nwait 0.2\ntap DownArrow\nwait 0.2\ntap DownArrow\nwait 0.2");
  EXPECT_TRUE(ButtonAt("UIMain/btnStart")->isFocused());  // nothing lies below Start
  Run("tap Return\nwait-effects\nwait 0.4");
  EXPECT_EQ(Screens(), "UICarShow");
  Run("tap JoystickButton1\nwait-effects\nwait 0.4");  // the gamepad's B
  EXPECT_EQ(Screens(), "UIMain");
}

TEST_F(MenuLoopTest, EscapeGoesBackOneStepFromEveryScreen) {
  struct Step {
    const char* open;  // tapped (empty: Escape)
    const char* after;
  };
  // Each open is undone by the Escape after it.
  const Step steps[] = {
      {"", "UIMain,UIExit"},
      {"UIMain/Buttons/btnSetting", "UIMain,UIMainSetting"},
      {"UIMain/Buttons/btnDaily", "UIMain,UIMainDailyBonus"},
      {"UIMain/btnStart", "UICarShow"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.after);
    // Tests the first character, so the empty string of the first step means Escape, which on the
    // main menu opens the exit dialog instead of going back.
    if (*s.open) Tap(s.open);
    else Back();
    EXPECT_EQ(Screens(), s.after);
    // Stops before the Escape, because the second half of the test needs the car show open. The
    // Back after the second loop undoes this step.
    if (std::string(s.after) == "UICarShow") break;
    Back();
    EXPECT_EQ(Screens(), "UIMain");
  }
  // Pairs of the path to tap and the screens expected after it. The achievements and the car
  // viewer replace the car show, while the others lie on top of it; Escape must lead back to it in
  // both cases. No colour is previewed here, so the viewer closes without asking.
  const char* carShowScreens[][2] = {
      {"UICarShow/CarDataShow/upgrade/btnUpgrade", "UICarShow,UICarUpgrade"},
      {"UICarShow/btnTreasureBox", "UICarShow,UITreasureBox"},
      {"UICarShow/UIShopEntrance/btnGold", "UICarShow,UIShop"},
      {"UICarShow/btnAchievement", "UIAchievement"},
      {"UICarShow/btnLookCar", "UILookCar"},
      {"UICarShow/btnStart", "UICarShow,UIStartGame"},
  };
  for (const auto& s : carShowScreens) {
    SCOPED_TRACE(s[1]);
    Tap(s[0]);
    EXPECT_EQ(Screens(), s[1]);
    Back();
    Run("wait-effects\nwait 0.4");
    EXPECT_EQ(Screens(), "UICarShow");
  }
  Back();
  EXPECT_EQ(Screens(), "UIMain");
}

TEST_F(MenuLoopTest, TheDriveChoiceLoadsTheGaragesSceneThroughTheLoadingScene) {
  OpenCarShow();
  Tap("UICarShow/btnStart");
  Tap("UIStartGame/Body/btnDriveFree");
  // The choice of mode is stored globally before the scene changes, so it can be checked whichever
  // scene is active.
  EXPECT_EQ(GlobalData::CurrentSceneAIType(), SceneAIType::FreeMode);
  RunFrames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
}

TEST_F(MenuLoopTest, TheGarageChoiceSavesTheGarageAndDrivesFromItOrGoesBackToTheCarShow) {
  OpenCarShow();
  Tap("UICarShow/btnStart");
  Tap("UIStartGame/Body/btnGarage");
  ASSERT_EQ(Screens(), "UIChangeMap");
  Tap("UIChangeMap/Body/m_scrollViewControl/Garage_3");
  EXPECT_EQ(GarageManage::currentGarageID, 3);
  // One Escape goes past the start dialog, straight to the car show, so the dialog has to be
  // opened again for the second visit.
  Back();
  EXPECT_EQ(Screens(), "UICarShow");
  Tap("UICarShow/btnStart");
  Tap("UIStartGame/Body/btnGarage");
  EXPECT_EQ(GarageManage::currentGarageID, 3);  // kept
  Tap("UIChangeMap/Body/btnDriveTraffic");
  EXPECT_EQ(GlobalData::CurrentSceneAIType(), SceneAIType::TrafficMode);
  // The loading screen is told the scene of the chosen garage, so the drive starts in garage 3 and
  // not in a fixed place.
  EXPECT_EQ(UILoading::sceneName, GarageManage::CurrentGarage()->senceName);
}

}  // namespace
