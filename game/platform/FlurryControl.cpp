/*
 * Listens to events from the boxes, daily rewards, mini-games, shop, cars and platform ads, and
 * forwards each as one or more records to FlurryManage. InitAwake makes all the subscriptions and
 * their handles live in this object, so recording lasts as long as it does. Most handlers are
 * stateless; the exceptions are the trailer count of the running mini-game and two one-time car
 * milestones. Those milestones are remembered in PlayerPrefs by the presence of a key, so they are
 * not repeated after a restart.
 */
#include "platform/FlurryControl.h"

#include "achievements/AchievementHooks.h"
#include "boxes/TreasureBoxManage.h"
#include "data/Table_Car.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "minigames/SmallGameEvents.h"
#include "platform/FlurryManage.h"
#include "platform/Platform.h"
#include "progress/DailyBonusManage.h"
#include "progress/DailyGiftManage.h"
#include "progress/PlayerCarEvents.h"
#include "progress/PlayerPossessData.h"
#include "progress/ShopManage.h"

namespace {
// Flattens any name enumeration to an int, which FlurryManage casts back according to the title.
// Title and enumeration must therefore match: Car_Purchase is 3, and under the Bonus title that 3
// would be read as View_Box_Group.
void Record(FlurryTitleID title, auto name, int value, int extra = 0) {
  FlurryManage::FlurryRecord(title, static_cast<int>(name), value, extra);
}
}  // namespace

// Returns the live instance if there is one, so repeated calls do not stack up a second recorder
// that would count each event twice.
FlurryControl* FlurryControl::Ensure() {
  if (FlurryControl* live = Instance()) return live;
  return &engine::GameObject::Create("FlurryControl").AddComponent<FlurryControl>();
}

void FlurryControl::InitAwake() {
  SubscribeToTheGame();
  BindPlatform();
}

void FlurryControl::OnDestroyInstance() {
  // Drops the handles of the game and platform events, then the two balance watches, which are
  // kept apart because they can end earlier.
  subscriptions_.clear();
  canBuyCarAgain_ = {};
}

void FlurryControl::BindPlatform() {
  // Instance() creates the bridge object when the scene has none, so the ad events have something
  // to be subscribed to.
  Platform* platform = Platform::Instance();
  if (!platform) return;
  subscriptions_.push_back(platform->SubscribeFullScreenExitClosed(this, &FlurryControl::OnFullScreenClosed));
  subscriptions_.push_back(platform->SubscribeAdmobFullScreenExitClosed(this, &FlurryControl::OnAdmobFullScreenClosed));
  subscriptions_.push_back(platform->SubscribeOnRewardVideoCallBack(this, &FlurryControl::OnRewardVideo));
}

void FlurryControl::SubscribeToTheGame() {
  // Takes ownership of each handle; a subscription whose handle is not kept here would not outlast
  // this function.
  auto keep = [this](engine::Subscription s) { subscriptions_.push_back(std::move(s)); };
  keep(TreasureBoxManage::OnGetTreasureBox.Subscribe(this, &FlurryControl::OnGetTreasureBox));
  keep(TreasureBoxManage::OnOpenTreasureBox.Subscribe(this, &FlurryControl::OnOpenTreasureBox));
  keep(DailyGiftManage::OnDrawDailyGift.Subscribe(this, &FlurryControl::OnDrawDailyGift));
  keep(DailyBonusManage::OnGetDailyBonusReward.Subscribe(this, &FlurryControl::OnGetDailyBonus));
  keep(SmallGameEvents::OnSmallGameEnter.Subscribe(this, &FlurryControl::OnSmallGameEnter));
  keep(SmallGameEvents::OnSmallGameStart.Subscribe(this, &FlurryControl::OnSmallGameStart));
  keep(SmallGameEvents::OnSmallGameComplete.Subscribe(this, &FlurryControl::OnSmallGameComplete));
  keep(AchievementHooks::OnTrialUseTrailer.Subscribe(this, &FlurryControl::OnUseTrailer));
  keep(ShopManage::OnMoneyPurchaseListener.Subscribe(this, &FlurryControl::OnMoneyPurchase));
  keep(PlayerCarEvents::OnSuccessPurchaseCar.Subscribe(this, &FlurryControl::OnPurchaseCar));
  keep(PlayerCarEvents::OnSuccessLevelUpCar.Subscribe(this, &FlurryControl::OnLevelUpCar));
  // The balance watches are needed only until the milestone is recorded; once the key is saved,
  // later sessions skip them altogether.
  if (!engine::PlayerPrefs::HasKey(kCanBuyCarAgainKey)) {
    canBuyCarAgain_ = {PlayerPossessData::OnMoneyChange.Subscribe(this, &FlurryControl::CheckCanBuyCarAgain),
                       PlayerPossessData::OnCarPointChange.Subscribe(this, &FlurryControl::CheckCanBuyCarAgain)};
  }
}

void FlurryControl::OnGetTreasureBox(TreasureBoxGrade grade, engine::vec3, int group) {
  // One box gives two records, one by grade and one by group, so the two must not be added up as
  // separate boxes.
  Record(FlurryTitleID::Bonus, FlurryBonusNameID::Get_Box_Count, static_cast<int>(grade));
  Record(FlurryTitleID::Bonus, FlurryBonusNameID::Get_Box_Group, group);
}

void FlurryControl::OnOpenTreasureBox(TreasureBoxGrade grade) {
  Record(FlurryTitleID::Bonus, FlurryBonusNameID::Open_Box_Count, static_cast<int>(grade));
}

void FlurryControl::OnDrawDailyGift(int) { Record(FlurryTitleID::Bonus, FlurryBonusNameID::Draw_Bonus_Count, 0); }

void FlurryControl::OnSmallGameEnter(SmallGameType type, int level) {
  Record(FlurryTitleID::SmallGame, FlurrySmallGameID::EnterGame, static_cast<int>(type), level);
}

void FlurryControl::OnSmallGameStart(SmallGameType type, int level) {
  // The count belongs to a single run. It is cleared at the start, not on entering, so each new
  // start is judged afresh.
  useTrailerCount = 0;
  Record(FlurryTitleID::SmallGame, FlurrySmallGameID::StartGame, static_cast<int>(type), level);
}

void FlurryControl::OnSmallGameComplete(SmallGameType type, int level) {
  Record(FlurryTitleID::SmallGame, FlurrySmallGameID::FinishGame, static_cast<int>(type), level);
  // NoRetry comes on top of FinishGame: a run finished without a trailer sends both, a run with
  // two trailer uses sends FinishGame alone.
  if (useTrailerCount == 0) Record(FlurryTitleID::SmallGame, FlurrySmallGameID::NoRetry, static_cast<int>(type), level);
}

void FlurryControl::OnMoneyPurchase(MoneyType, int, int moneyIndex) {
  // The pack's index is recorded, not the amount of money: index 2 becomes "Glod_Pack2".
  Record(FlurryTitleID::Charge, FlurryChargeNameID::Glod_Buy, moneyIndex);
}

void FlurryControl::OnPurchaseCar(int carID) {
  Record(FlurryTitleID::Store, FlurryStoreNameID::Car_Purchase, carID);
  // Cars 1 and 2 do not count towards this milestone. Buying car 3 first records it and saves the
  // key; buying car 5 afterwards records only the purchase. The saved 0 carries no meaning, only
  // the key's presence is tested.
  if (carID > 2 && !engine::PlayerPrefs::HasKey(kBuyCarAgainKey)) {
    engine::PlayerPrefs::SetInt(kBuyCarAgainKey, 0);
    Record(FlurryTitleID::Guide, FlurryGuideNameID::Efficiency, static_cast<int>(FlurryEfficiencyValueID::Buy_Car_Again));
  }
}

void FlurryControl::OnLevelUpCar(TechnologyPointType technologyPointType, int carID, int grade) {
  // Power is the starting choice, so any type other than Brake or Control is recorded as a power
  // upgrade.
  FlurryStoreNameID name = FlurryStoreNameID::Levelup_Power_Purchase;
  if (technologyPointType == TechnologyPointType::Brake) name = FlurryStoreNameID::Levelup_Brake_Purchase;
  if (technologyPointType == TechnologyPointType::Control) name = FlurryStoreNameID::Levelup_Control_Purchase;
  Record(FlurryTitleID::Store, name, carID, grade);
}

void FlurryControl::OnGetDailyBonus(int day) { Record(FlurryTitleID::View, FlurryViewNameID::Daily_Bonus, day); }

void FlurryControl::OnFullScreenClosed() {
  Record(FlurryTitleID::View, FlurryViewNameID::Ads_Show, static_cast<int>(FlurryAdsValueID::Ads_Our));
  // Each closed interstitial is recorded twice, once by its source and once under Ads_All, which
  // makes Ads_All the sum of Ads_Our and Ads_Other.
  Record(FlurryTitleID::View, FlurryViewNameID::Ads_Show, static_cast<int>(FlurryAdsValueID::Ads_All));
}

void FlurryControl::OnAdmobFullScreenClosed() {
  Record(FlurryTitleID::View, FlurryViewNameID::Ads_Show, static_cast<int>(FlurryAdsValueID::Ads_Other));
  Record(FlurryTitleID::View, FlurryViewNameID::Ads_Show, static_cast<int>(FlurryAdsValueID::Ads_All));
}

void FlurryControl::OnRewardVideo() {
  // Rewarded videos have their own value and are left out of Ads_All.
  Record(FlurryTitleID::View, FlurryViewNameID::Ads_Show, static_cast<int>(FlurryAdsValueID::Ads_Movie));
}

void FlurryControl::CheckCanBuyCarAgain() {
  // Both watches lead here, and a call that still arrives after the milestone was saved must not
  // record it again.
  if (engine::PlayerPrefs::HasKey(kCanBuyCarAgainKey)) return;
  // Cars 3 to 8: affordable by their own car points or by the balance of their price's currency.
  for (int car = 3; car <= 8; ++car) {
    const int money = PlayerPossessData::GetMoneyNum(VantorData::Table_Car::PurchasePriceMoneyType(car));
    // Either price alone is enough. With 10 points against a price of 20, the car still qualifies
    // if the balance reaches its money price; an exact match counts as affordable.
    if (PlayerPossessData::GetCarTypePoints(car) >= VantorData::Table_Car::PurchasePriceCarPoint(car) ||
        money >= VantorData::Table_Car::PurchasePriceMoneyNum(car)) {
      // The key is saved before the record is sent and the watches are dropped, and the return
      // stops at the first affordable car, so several affordable cars still give one record.
      engine::PlayerPrefs::SetInt(kCanBuyCarAgainKey, 0);
      Record(FlurryTitleID::Guide, FlurryGuideNameID::Efficiency, static_cast<int>(FlurryEfficiencyValueID::Can_Buy_Car_Again));
      canBuyCarAgain_ = {};
      return;
    }
  }
}

// Static like the more-games hook below, so callers need no FlurryControl instance for the record
// to be sent.
void FlurryControl::OnCompleteTutorial(int step) { Record(FlurryTitleID::Guide, FlurryGuideNameID::Process, step); }

void FlurryControl::OnMoreGameClick() { Record(FlurryTitleID::View, FlurryViewNameID::MoreGame_Click, 0); }
