// The menu panels' small rules: the performance bars' lengths and the wallet's digits.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/CarDataShow.h"
#include "menus/UIShopEntrance.h"
#include "support/GameTest.h"

namespace {
class MenuPanelsTest : public vtest::GameTest {};

TEST_F(MenuPanelsTest, ABarShowsTheCarsBaseShareAtGradeZeroAndItsFullLengthAtTheTop) {
  struct Case {
    int base, grade, width;
  };
  // The grade fills the part above the base in tenths: base 42 at grade 5 gives 42 + 58 * 5 / 10 =
  // 71, and base 20 at grade 1 gives 20 + 80 / 10 = 28.
  for (const Case c : {Case{42, 0, 42}, Case{42, 10, 100}, Case{42, 5, 71}, Case{20, 1, 28}}) {
    EXPECT_EQ(CarDataShow::BarWidth(100.f, c.base, c.grade), c.width) << c.base << " " << c.grade;
  }
  // A rate of 42 on a bar 170 long is 71.4, so rounding down shows.
  EXPECT_EQ(CarDataShow::BarWidth(170.f, CarDataShow::powerBaseShowRate[0], 0), 71);  // whole units, cut down
}

TEST_F(MenuPanelsTest, DigitsFillThePlacesFromTheLowestAndClearTheRest) {
  engine::GameObject& root = engine::UIFactory::Root("UIRoot");
  std::vector<engine::Ref<engine::Sprite>> places;
  for (int i = 0; i < 5; ++i) {
    places.emplace_back(&engine::UIFactory::Image(root.transform(), "d" + std::to_string(i), "Num_0", {}, {10.f, 10.f}));
  }
  auto shown = [&] {
    std::string out;
    // Cuts off "Num_", so "Num_7" reads as "7", and a hidden place reads as "_". Entry 0 is the
    // lowest digit, so numbers appear backwards.
    for (auto& p : places) out += p.get()->gameObject().activeSelf() ? p.get()->spriteName().substr(4) : std::string("_");
    return out;
  };
  UIShopEntrance::setNumText(places, 1234);
  EXPECT_EQ(shown(), "4321_");
  // Zero still needs one digit, and the places left from 1234 must be hidden.
  UIShopEntrance::setNumText(places, 0);
  EXPECT_EQ(shown(), "0____");
  UIShopEntrance::setNumText(places, 9876543);  // more digits than places: the lowest five
  EXPECT_EQ(shown(), "34567");
}

}  // namespace
