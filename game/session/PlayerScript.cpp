// Script commands for what a player does in the menus and on the road, so QA scripts can
// play the whole game headless or in the window:
//   buy-car ID gold|diamond|points     buy a car with its price currency or its car points
//   upgrade CAR power|control|brake    one grade up
//   unlock-color CAR COLOR             buy a paint colour
//   paint CAR COLOR                    paint an owned car in an unlocked colour
//   collect-achievement ID             collect a completed achievement's reward
//   place-car X Y Z YAW                put the player's car there, at rest (metres, degrees)
//   print cars                         every car: owned, grades, paint, unlocked colours
// Each refuses what the player could not do, with the reason, and changes nothing then.
#include <charconv>
#include <cmath>
#include <string>

#include "achievements/AchievementManage.h"
#include "car/CarSetting.h"
#include "data/Table_Car.h"
#include "data/Table_CarColor.h"
#include "data/Table_UserCar.h"
#include "data/Table_UserCarColor.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "frame/GameData.h"
#include "progress/PlayerCarManage.h"
#include "progress/PlayerPossessData.h"
#include "session/CarScript.h"

namespace {
using engine::Json;
using engine::ScriptRunner;
using Args = ScriptRunner::Args;
using VantorData::Table_Car;
using VantorData::Table_CarColor;
using VantorData::Table_UserCar;
using VantorData::Table_UserCarColor;

// Accepts a text only if all of it is a number: "3" passes, "3a", " 3" and an empty text fail. out
// may be changed by a failed parse, as with "3a", so callers read it only after true.
bool ParseInt(const std::string& text, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// Checks a car id and fills the shared error text, so the commands that take a car refuse a bad
// one in the same words.
bool CarArg(const std::string& text, int& car, std::string& e) {
  if (ParseInt(text, car) && car >= 1 && car <= GameData::MAX_CAR_COUNT) return true;
  return e = "CAR is a car id 1.." + std::to_string(GameData::MAX_CAR_COUNT) + ", not " + text, false;
}

int ColourCount(int car) {
  const auto* colours = Table_CarColor::QueryRowAll(car);
  // A car without colour rows counts as having 0 colours, so ColourArg then refuses any colour.
  return colours ? static_cast<int>(colours->size()) : 0;
}

bool ColourArg(int car, const std::string& text, int& colour, std::string& e) {
  // The upper limit depends on the car, so the car must have passed CarArg before this is called.
  const int count = ColourCount(car);
  if (ParseInt(text, colour) && colour >= 1 && colour <= count) return true;
  return e = "COLOR is a colour 1.." + std::to_string(count) + " of car " + std::to_string(car) + ", not " + text, false;
}

// A car without a row in the user table counts as not owned, the same as a purchaseState other
// than 1.
bool Owned(int car) {
  const auto* row = Table_UserCar::QueryRow(car);
  return row && row->purchaseState == 1;
}

// "buy-car ID gold|diamond|points"
bool BuyCar(const Args& a, ScriptRunner&, std::string& e) {
  int car = 0;
  // The order matters: ExpectArgs must pass before a[0] is read, and the short circuit ensures it.
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !CarArg(a[0], car, e)) return false;
  if (Owned(car)) return e = "car " + a[0] + " is owned already", false;
  // Points are handled first because they do not depend on the currency the car is priced in; the
  // price check below applies to gold and diamonds only.
  if (a[1] == "points") {
    if (!PlayerCarManage::PurchaseCarOfCarPoint(car)) return e = "not enough car points for car " + a[0], false;
    return true;
  }
  if (a[1] != "gold" && a[1] != "diamond") return e = "pay with gold, diamond or points", false;
  const MoneyType wanted = a[1] == "gold" ? MoneyType::Gold : MoneyType::Diamond;
  // Refused before the purchase, which takes only the car and not a currency. Without this check,
  // asking for gold on a diamond car would spend diamonds.
  if (Table_Car::PurchasePriceMoneyType(car) != wanted) return e = "car " + a[0] + " is not sold for " + a[1], false;
  // The result code picks the reason: 0 is bought, 1 is short of gold, 2 is short of diamonds, and
  // other codes get the general refusal.
  switch (PlayerCarManage::PurchaseCarOfMoney(car)) {
    case 0: return true;
    case 1: return e = "not enough gold for car " + a[0], false;
    case 2: return e = "not enough diamonds for car " + a[0], false;
    default: return e = "car " + a[0] + " cannot be bought", false;
  }
}

// "upgrade CAR power|control|brake"
bool Upgrade(const Args& a, ScriptRunner&, std::string& e) {
  int car = 0;
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !CarArg(a[0], car, e)) return false;
  // The initial value is never used for an upgrade, since an unknown word returns before the grade
  // is touched.
  TechnologyPointType system{};
  if (a[1] == "power") system = TechnologyPointType::Power;
  else if (a[1] == "control") system = TechnologyPointType::Control;
  else if (a[1] == "brake") system = TechnologyPointType::Brake;
  else return e = "the system is power, control or brake", false;
  if (!Owned(car)) return e = "car " + a[0] + " is not owned", false;
  // One false covers several causes, so the message names the possible ones instead of a single
  // reason.
  if (!PlayerCarManage::LevelUpCarSyetem(system, car)) {
    return e = a[1] + " of car " + a[0] + " cannot go up (top grade, or not enough points or gold)", false;
  }
  return true;
}

// "unlock-color CAR COLOR"
bool UnlockColor(const Args& a, ScriptRunner&, std::string& e) {
  int car = 0, colour = 0;
  // The car is parsed before the colour, because the valid colour range comes from that car. For a
  // car with 5 colours, "5" passes and "6" is refused.
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !CarArg(a[0], car, e) || !ColourArg(car, a[1], colour, e)) return false;
  // Checked before the purchase, so a colour that is already unlocked is not paid for again.
  if (Table_UserCarColor::GetCarColorUnlockState(car, colour)) return e = "colour " + a[1] + " is unlocked already", false;
  if (!PlayerCarManage::UnlockCarColor(car, colour)) return e = "not enough gold to unlock colour " + a[1], false;
  return true;
}

// "paint CAR COLOR"
bool Paint(const Args& a, ScriptRunner&, std::string& e) {
  int car = 0, colour = 0;
  if (!ScriptRunner::ExpectArgs(a, 2, e) || !CarArg(a[0], car, e) || !ColourArg(car, a[1], colour, e)) return false;
  // Painting needs both an owned car and an unlocked colour. UnlockColor does not ask for
  // ownership, so an unlocked colour alone does not prove that the car is owned.
  if (!Owned(car)) return e = "car " + a[0] + " is not owned", false;
  if (!Table_UserCarColor::GetCarColorUnlockState(car, colour)) return e = "colour " + a[1] + " is not unlocked", false;
  Table_UserCar::RecordPaintColorID(car, colour, true);
  return true;
}

// "collect-achievement ID"
bool CollectAchievement(const Args& a, ScriptRunner&, std::string& e) {
  int id = 0;
  if (!ScriptRunner::ExpectArgs(a, 1, e)) return false;
  // The id must be in range before the state is looked up with it.
  if (!ParseInt(a[0], id) || id < 1 || id > AchievementManage::AchievementCount) {
    return e = "ID is an achievement 1.." + std::to_string(AchievementManage::AchievementCount), false;
  }
  // The two refusing states return from inside the switch; only Unreceived breaks out and reaches
  // the reward call, so a repeated command does not collect twice.
  switch (AchievementManage::GetAchievementState(id)) {
    case AchievementState::Received: return e = "achievement " + a[0] + " was collected already", false;
    case AchievementState::HangInTheAir: return e = "achievement " + a[0] + " is not completed", false;
    case AchievementState::Unreceived: break;
  }
  AchievementManage::GetAchievementReward(id);
  return true;
}

bool ParseCoordinate(const std::string& text, float& out, std::string& e) {
  constexpr float kWorldEdge = 100000.f;  // metres; far beyond any scene
  // The finite test and the limit keep infinities and absurd distances out of the physics. The
  // limit is inclusive on both sides: -100000 passes and 100001 is refused.
  if (ScriptRunner::ParseNumber(text, out) && std::isfinite(out) && std::fabs(out) <= kWorldEdge) return true;
  return e = "not a coordinate (metres, within 100 km): " + text, false;
}

// "place-car X Y Z YAW"
bool PlaceCar(const Args& a, ScriptRunner&, std::string& e) {
  float v[4] = {};
  if (!ScriptRunner::ExpectArgs(a, 4, e)) return false;
  // The four numbers are parsed before the car is looked up or moved, so a bad last argument
  // cannot leave the car half placed.
  for (int i = 0; i < 4; ++i) {
    if (!ParseCoordinate(a[i], v[i], e)) return false;
  }
  engine::GameObject* car = CarScript::CurrentCar();
  if (!car) return e = "no player car in the scene", false;
  const engine::vec3 position(v[0], v[1], v[2]);
  // A car with a CarSetting is placed by it alone; the code below is for a car that has none.
  if (auto* setting = car->GetComponent<CarSetting>()) {
    setting->SetPosition(position, engine::vec3(0.f, v[3], 0.f), true);  // body and wheels at rest
    return true;
  }
  // Only yaw is taken from the script, so pitch and roll become 0 and the car is set level.
  const engine::quat rotation = engine::Quaternion::Euler(0.f, v[3], 0.f);
  if (auto* body = car->GetComponent<engine::Rigidbody>()) {
    body->SetPosition(position);
    body->SetRotation(rotation);
    // Both velocities are cleared, or the car would carry its old motion and spin away from the
    // new place.
    body->SetVelocity(engine::vec3(0.f));
    body->SetAngularVelocity(engine::vec3(0.f));
  }
  // The transform is moved along with the body, and it is the only thing moved when the car has no
  // Rigidbody.
  car->transform().SetPositionAndRotation(position, rotation);
  return true;
}

Json CarsJson() {
  Json cars = Json::array();
  for (int car = 1; car <= GameData::MAX_CAR_COUNT; ++car) {
    // The row is null for a car the user table does not hold. The car is still listed, as not
    // owned and with grades and paint 0, so the array has one entry per car id.
    const auto* row = Table_UserCar::QueryRow(car);
    Json j = Json::object();
    j["id"] = car;
    // The names are 0-based: car 1 takes entry 0.
    j["name"] = PlayerCarManage::CAR_NAME[car - 1];
    j["owned"] = row && row->purchaseState == 1;
    j["power"] = row ? row->powerGrade : 0;
    j["control"] = row ? row->controlGrade : 0;
    j["brake"] = row ? row->brakeGrade : 0;
    j["paint"] = row ? row->carPaintColorID : 0;
    Json unlocked = Json::array();
    // Colours are numbered from 1, as the commands expect them, so an entry of unlockedColors can
    // be passed straight to paint.
    for (int colour = 1; colour <= ColourCount(car); ++colour) {
      if (Table_UserCarColor::GetCarColorUnlockState(car, colour)) unlocked.push_back(colour);
    }
    j["unlockedColors"] = std::move(unlocked);
    // Compares with the id in GameData, so it can be true for a car that is not owned.
    j["selected"] = car == GameData::playerCarID;
    cars.push_back(std::move(j));
  }
  return cars;
}

struct Registration {
  Registration() {
    ScriptRunner::RegisterCommand("buy-car", "buy-car ID gold|diamond|points", &BuyCar);
    ScriptRunner::RegisterCommand("upgrade", "upgrade CAR power|control|brake", &Upgrade);
    ScriptRunner::RegisterCommand("unlock-color", "unlock-color CAR COLOR", &UnlockColor);
    ScriptRunner::RegisterCommand("paint", "paint CAR COLOR", &Paint);
    ScriptRunner::RegisterCommand("collect-achievement", "collect-achievement ID", &CollectAchievement);
    ScriptRunner::RegisterCommand("place-car", "place-car X Y Z YAW", &PlaceCar);
    ScriptRunner::RegisterValue("cars", &CarsJson);
  }
};
// Its constructor registers the commands and the cars value during static start-up.
Registration registration;
}  // namespace
