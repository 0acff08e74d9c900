/*
 * Checks the player's balances: gold, diamonds, technology points and the points of cars 1 to 8.
 * The tests change a balance through static calls, then read it back from memory and, where saving
 * matters, from its PlayerPrefs key or after Restart, which loads the wallet from the store again.
 * RaiseCounter listeners count the change events, and a listener is registered after the set-up
 * calls when those must not be counted. The wallet is static state shared by the tests, so each
 * one relies on the fixture to begin with empty balances and no listeners.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ProgressFixture.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "progress/PlayerPossessData.h"

using engine::Debug;
using engine::LogLevel;
using engine::PlayerPrefs;

using PlayerPossessDataTest = ProgressFixture;

TEST_F(PlayerPossessDataTest, ANewPlayerHasNothing) {
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  for (auto type : {TechnologyPointType::Power, TechnologyPointType::Control, TechnologyPointType::Brake})
    EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(type), 0);
  // Starts as true so that the check below proves the call writes false itself, even for a car
  // without points.
  bool isMax = true;
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(3, isMax), 0);
  EXPECT_FALSE(isMax);
  EXPECT_EQ(PlayerPossessData::GetCarSteerInputType(), CarSteerInputType::UISteerButton);
}

TEST_F(PlayerPossessDataTest, EveryBalanceIsSavedAndSurvivesARestart) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 1234);
  PlayerPossessData::AddMoneyNum(MoneyType::Diamond, 56);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 3);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Brake, 9);
  PlayerPossessData::AddCarTypePoints(8, 11);
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM"), 1234);
  EXPECT_EQ(PlayerPrefs::GetInt("DIAMONDNUM"), 56);
  EXPECT_EQ(PlayerPrefs::GetInt("POWERPOINTS"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("BRAKEPOINTS"), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("CARTYPEPOINTS8"), 11);
  // Only car 8 was given points, yet the keys of cars 1 to 7 must exist too: a change to one car
  // saves the whole set.
  for (int car = 1; car <= 7; ++car) EXPECT_TRUE(PlayerPrefs::HasKey("CARTYPEPOINTS" + std::to_string(car)));
  // From here the values can only come from the store, since the restart drops what was in memory.
  Restart();
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 1234);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 56);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power), 3);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Brake), 9);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(8), 11);
}

TEST_F(PlayerPossessDataTest, SpendingMoreThanTheBalanceStopsAtZeroAndRaisesOnce) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 300);
  // Registered after the 300 gold are added, so the count covers the spending alone.
  RaiseCounter money;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  // 300 - 500 would be -200. The balance stops at 0 and the call still goes through as one change
  // with one event, so a caller that must refuse a purchase has to compare the balance first.
  PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, 500);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  // The fallback of -1 tells a stored 0 apart from a missing key, which a fallback of 0 would
  // hide.
  EXPECT_EQ(PlayerPrefs::GetInt("GOLDNUM", -1), 0);
  EXPECT_EQ(money.count, 1);
  PlayerPossessData::UnRegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  // With the listener removed, another reduction must leave its count at 1.
  PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, 1);
  EXPECT_EQ(money.count, 1);
}

TEST_F(PlayerPossessDataTest, NonPositiveMoneyAmountsChangeNothingAndRaiseNothing) {
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 50);
  RaiseCounter money;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 0);
  // A negative amount is not turned into its opposite: adding -20 leaves 50 rather than 30, and
  // reducing diamonds by -5 below gives none.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, -20);
  PlayerPossessData::ReduceMoneyNum(MoneyType::Gold, 0);
  PlayerPossessData::ReduceMoneyNum(MoneyType::Diamond, -5);
  EXPECT_EQ(money.count, 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 50);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
}

// The event follows the call and not a changed balance: type 3 has no balance of its own and reads
// as 0, but a positive amount for it still raises. Listeners should therefore read the balances
// again and not assume that one of them moved.
TEST_F(PlayerPossessDataTest, AnotherMoneyTypeChangesNoBalanceButStillRaises) {
  RaiseCounter money;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  PlayerPossessData::AddMoneyNum(static_cast<MoneyType>(3), 10);
  EXPECT_EQ(money.count, 1);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(static_cast<MoneyType>(3)), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
}

TEST_F(PlayerPossessDataTest, BalancesSaturateInsteadOfOverflowing) {
  // Five below the limit, so adding 100 would pass INT_MAX by 95. Signed overflow is undefined in
  // C++, so the limit has to be applied without first computing the sum in an int.
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, INT_MAX - 5);
  PlayerPossessData::AddMoneyNum(MoneyType::Gold, 100);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), INT_MAX);
  // The three kinds of balance are each driven past the limit, because money, car points and
  // technology points have separate add calls.
  PlayerPossessData::AddCarTypePoints(2, INT_MAX);
  PlayerPossessData::AddCarTypePoints(2, 1);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(2), INT_MAX);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, INT_MAX);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Power, 7);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Power), INT_MAX);
}

TEST_F(PlayerPossessDataTest, TechnologyPointsAreSavedWithoutACallbackAndStopAtZero) {
  RaiseCounter money, carPoints;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  PlayerPossessData::RegisterOnCarPointChangeListener(&carPoints, &RaiseCounter::OnRaise);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Control, 5);
  EXPECT_EQ(PlayerPrefs::GetInt("CONTROLPOINTS"), 5);
  // 5 - 8 stops at 0, and that 0 is saved as well.
  PlayerPossessData::ReduceTechnologyPoints(TechnologyPointType::Control, 8);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Control), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("CONTROLPOINTS", -1), 0);
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Control, 2);
  // Unlike money, a negative amount is applied here: 2 + -4 = -2, which is then raised to 0. Had
  // it been ignored, the balance would still be 2.
  PlayerPossessData::AddTechnologyPoints(TechnologyPointType::Control, -4);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(TechnologyPointType::Control), 0);
  PlayerPossessData::AddTechnologyPoints(static_cast<TechnologyPointType>(4), 5);
  EXPECT_EQ(PlayerPossessData::GetTechnologyPoints(static_cast<TechnologyPointType>(4)), 0);
  // Counts only go up, so a sum of 0 proves that neither event was raised by any of the calls
  // above.
  EXPECT_EQ(money.count + carPoints.count, 0);
}

TEST_F(PlayerPossessDataTest, CarPointsRaiseTheirEventAndIgnoreUnknownCars) {
  RaiseCounter carPoints;
  PlayerPossessData::RegisterOnCarPointChangeListener(&carPoints, &RaiseCounter::OnRaise);
  PlayerPossessData::AddCarTypePoints(4, 3);
  PlayerPossessData::AddCarTypePoints(4, -9);  // counts as 0, still a change call
  // 3 + 0 - 1 leaves 2 points after three calls, and each of the three raised the event, including
  // the one that changed nothing.
  PlayerPossessData::ReduceCarTypePoints(4, 1);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(4), 2);
  EXPECT_EQ(carPoints.count, 3);
  // The capture has to exist before the calls whose warnings it is to hold.
  Debug::Capture log;
  PlayerPossessData::AddCarTypePoints(0, 3);
  PlayerPossessData::AddCarTypePoints(9, 3);
  PlayerPossessData::ReduceCarTypePoints(9, 3);
  // Ids 0 and 9 lie just outside 1 to 8. They are turned away before the event, so the count stays
  // at 3.
  EXPECT_EQ(carPoints.count, 3);
  EXPECT_TRUE(log.Contains("PlayerPossessData AddCarTypePoints: no car 9", LogLevel::Warning));
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(9), 0);
  bool isMax = true;
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(0, isMax), 0);
  EXPECT_FALSE(isMax);
}

TEST_F(PlayerPossessDataTest, ACarsPointsAreFullAtItsMaximum) {
  // Car 5 is full at 35 points: 34 must still report false, and the one point added below tips it
  // to true.
  PlayerPossessData::AddCarTypePoints(5, 34);
  bool isMax = true;
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(5, isMax), 34);
  EXPECT_FALSE(isMax);
  PlayerPossessData::AddCarTypePoints(5, 1);
  PlayerPossessData::GetCarTypePoints(5, isMax);
  EXPECT_TRUE(isMax);
}

TEST_F(PlayerPossessDataTest, AFullBalanceExchangesIntoDiamonds) {
  // Car 1 needs 8 points. With 7 the exchange returns false and takes nothing, so a failed call
  // leaves both balances as they were.
  PlayerPossessData::AddCarTypePoints(1, 7);
  EXPECT_FALSE(PlayerPossessData::CarPointExchangeDiamond(1));
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(1), 7);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 0);
  PlayerPossessData::AddCarTypePoints(1, 1);
  RaiseCounter money, carPoints;
  PlayerPossessData::RegisterOnMoneyChangeListener(&money, &RaiseCounter::OnRaise);
  PlayerPossessData::RegisterOnCarPointChangeListener(&carPoints, &RaiseCounter::OnRaise);
  // 8 points at 3 diamonds each give 24. Both events fire once, as points go down and diamonds go
  // up in the same call.
  EXPECT_TRUE(PlayerPossessData::CarPointExchangeDiamond(1));
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(1), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 24);
  EXPECT_EQ(money.count, 1);
  EXPECT_EQ(carPoints.count, 1);
  Restart();
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(1), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 24);
}

TEST_F(PlayerPossessDataTest, AFullBalanceIsWorthItsPriceTimesItsMaximum) {
  // Each entry is a car's maximum times its price per point: car 4 has 25 points at 12, which
  // makes 300, and car 8 has 70 at 40, which makes 2800. A change to either table must be carried
  // over here.
  const int worth[8] = {24, 50, 120, 300, 630, 1100, 2100, 2800};
  for (int car = 1; car <= 8; ++car) {
    // Diamonds have to be back at 0 for each car, or car 2 would read 24 + 50 = 74 instead of 50.
    PlayerPossessData::Reset();
    // Two points above the maximum show that the exchange takes exactly one full load and leaves
    // the rest.
    PlayerPossessData::AddCarTypePoints(car, PlayerPossessData::carTypePointMax[car - 1] + 2);
    EXPECT_TRUE(PlayerPossessData::CarPointExchangeDiamond(car));
    EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), worth[car - 1]) << car;
    EXPECT_EQ(PlayerPossessData::GetCarTypePoints(car), 2) << car;
  }
}

// Price lookups pull the id into 1 to 8, so 0 and -100 give car 1's price and 9 gives car 8's. The
// point calls differ: they ignore such ids.
TEST_F(PlayerPossessDataTest, TheExchangePriceClampsTheCarId) {
  EXPECT_EQ(PlayerPossessData::GetCarPointExchangePrice(0), 3);
  EXPECT_EQ(PlayerPossessData::GetCarPointExchangePrice(1), 3);
  EXPECT_EQ(PlayerPossessData::GetCarPointExchangePrice(4), 12);
  EXPECT_EQ(PlayerPossessData::GetCarPointExchangePrice(9), 40);
  EXPECT_EQ(PlayerPossessData::GetCarPointExchangePrice(-100), 3);
}

TEST_F(PlayerPossessDataTest, NegativeStoredBalancesLoadAsZeroWithALogLine) {
  // Written straight to the store, since the wallet's own calls stop at 0 and could not produce a
  // negative value.
  PlayerPrefs::SetInt("GOLDNUM", -40);
  PlayerPrefs::SetInt("CARTYPEPOINTS3", -2);
  PlayerPrefs::SetInt("DIAMONDNUM", 77);
  Debug::Capture log;
  // Loading happens in here, so the capture is opened before it. The valid 77 diamonds must come
  // through although their neighbours are rejected.
  Restart();
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Gold), 0);
  EXPECT_EQ(PlayerPossessData::GetCarTypePoints(3), 0);
  EXPECT_EQ(PlayerPossessData::GetMoneyNum(MoneyType::Diamond), 77);
  EXPECT_TRUE(log.Contains("PlayerPossessData: stored GOLDNUM = -40", LogLevel::Warning));
}

TEST_F(PlayerPossessDataTest, TheSteeringChoiceRaisesItsEventAndIsNotSaved) {
  RaiseCounter steer;
  PlayerPossessData::RegisterOnChangeCarSteerInputTypeListener(&steer, &RaiseCounter::OnRaise);
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::Acceleration);
  EXPECT_EQ(steer.count, 1);
  EXPECT_EQ(PlayerPossessData::GetCarSteerInputType(), CarSteerInputType::Acceleration);
  PlayerPossessData::UnRegisterOnChangeCarSteerInputTypeListener(&steer, &RaiseCounter::OnRaise);
  // A value other than the default is set last, so the check after Restart can tell a reset choice
  // from a saved one.
  PlayerPossessData::SetCarExtremeInputType(CarSteerInputType::UISteerWheel);
  EXPECT_EQ(steer.count, 1);
  Restart();
  EXPECT_EQ(PlayerPossessData::GetCarSteerInputType(), CarSteerInputType::UISteerButton);
}
