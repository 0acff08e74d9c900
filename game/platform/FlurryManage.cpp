/*
 * Builds the three texts of an analytics record and passes them to the platform. FlurryRecord is
 * the entry point: the title selects which enumeration the name number is cast to and which helper
 * words the value, and FlurryRecordMap then logs and sends the result. The helpers keep no state
 * and depend only on their arguments. Numbers they cannot place give an empty text, which holds a
 * record back only under the Guide title.
 */
#include "platform/FlurryManage.h"

#include <array>
#include <cstdio>

#include "data/GameEnums.h"
#include "engine/core/Debug.h"
#include "platform/Platform.h"

namespace {
// Indexed by tutorial step minus one, so the order must follow the numbers inside the texts.
constexpr std::array<const char*, 12> kGuideSteps = {
    "1_Enter_Game", "2_Forward", "3_Brake",        "4_Turn_Right",     "5_Touch_Light",   "6_Crash",
    "7_Reset",      "8_Repair",  "9_Get_Bonusbox", "10_Open_Bonusbox", "11_Finish_Guide", "12_Buy_Car"};
}  // namespace

std::string FlurryManage::BonusValue(FlurryBonusNameID name, int value) {
  switch (name) {
    case FlurryBonusNameID::Get_Box_Count:
    // Both box counts carry the grade as an int; it is cast back and worded by EnumName.
    case FlurryBonusNameID::Open_Box_Count: return std::string(EnumName(static_cast<TreasureBoxGrade>(value)));
    case FlurryBonusNameID::Get_Box_Group:
    case FlurryBonusNameID::View_Box_Group: {
      // "Group_" plus the longest int, 11 characters with its sign, and the terminator takes 18
      // bytes, so 24 hold any value.
      char text[24];
      // Pads to two digits: group 3 gives "Group_03", group 12 gives "Group_12", and 123 is
      // written in full.
      std::snprintf(text, sizeof text, "Group_%02d", value);
      return text;
    }
    // A fixed text: draws are only counted, so the number passed in is ignored.
    case FlurryBonusNameID::Draw_Bonus_Count: return "LuckDraw_Value";
  }
  return {};
}

std::string FlurryManage::SmallGameValue(int smallGameType, int level) {
  // The type arrives as an int and is matched by value; Trial at level 4 gives "Trial_4", an
  // unlisted type an empty text.
  switch (static_cast<SmallGameType>(smallGameType)) {
    case SmallGameType::Destruction: return "Destruction_" + std::to_string(level);
    case SmallGameType::Trial: return "Trial_" + std::to_string(level);
    case SmallGameType::SafeDriving: return "SafeDriving_" + std::to_string(level);
  }
  return {};
}

std::string FlurryManage::StoreValue(FlurryStoreNameID name, int carID, int grade) {
  // A purchase has no grade, so the argument is left unused: car 4 gives "Car_4", while an upgrade
  // of it to grade 2 gives "Car_4_Lv_2".
  if (name == FlurryStoreNameID::Car_Purchase) return "Car_" + std::to_string(carID);
  return "Car_" + std::to_string(carID) + "_Lv_" + std::to_string(grade);
}

std::string FlurryManage::ViewValue(FlurryViewNameID name, int value) {
  switch (name) {
    case FlurryViewNameID::MoreGame_Click: return "Click_Count";
    case FlurryViewNameID::Daily_Bonus: return "Daily_Bonus_" + std::to_string(value);
    // The inner switch has no default either; an unlisted ad value leaves both switches and ends
    // in the empty text below.
    case FlurryViewNameID::Ads_Show:
      switch (static_cast<FlurryAdsValueID>(value)) {
        case FlurryAdsValueID::Ads_Our: return "Ads_Our";
        case FlurryAdsValueID::Ads_Other: return "Ads_Other";
        case FlurryAdsValueID::Ads_All: return "Ads_All";
        case FlurryAdsValueID::Ads_Movie: return "Ads_Movie";
      }
  }
  return {};
}

std::string FlurryManage::GuideValue(FlurryGuideNameID name, int value) {
  if (name == FlurryGuideNameID::Process) {
    // Steps count from 1: step 4 reads index 3, "4_Turn_Right". Steps 0 and 13 fail the range test
    // and give an empty text instead of reading outside the table.
    return value >= 1 && value <= static_cast<int>(kGuideSteps.size()) ? kGuideSteps[value - 1] : "";
  }
  // Every name other than Process is treated as Efficiency.
  switch (static_cast<FlurryEfficiencyValueID>(value)) {
    case FlurryEfficiencyValueID::Can_Buy_Car_Again: return "1_Can_Buy_Car_Again";
    case FlurryEfficiencyValueID::Buy_Car_Again: return "2_Buy_Car_Again";
  }
  return {};
}

void FlurryManage::FlurryRecord(FlurryTitleID flurryTitleID, int flurryNameID, int flurryValueID, int extraFlurryValueID) {
  const std::string title(FlurryName(flurryTitleID));
  switch (flurryTitleID) {
    case FlurryTitleID::Bonus: {
      const auto name = static_cast<FlurryBonusNameID>(flurryNameID);
      FlurryRecordMap(title, std::string(FlurryName(name)), BonusValue(name, flurryValueID));
      return;
    }
    case FlurryTitleID::SmallGame:
      FlurryRecordMap(title, std::string(FlurryName(static_cast<FlurrySmallGameID>(flurryNameID))),
                      SmallGameValue(flurryValueID, extraFlurryValueID));
      return;
    case FlurryTitleID::Charge:
      FlurryRecordMap(title, std::string(FlurryName(static_cast<FlurryChargeNameID>(flurryNameID))),
                      "Glod_Pack" + std::to_string(flurryValueID));
      return;
    case FlurryTitleID::Store: {
      const auto name = static_cast<FlurryStoreNameID>(flurryNameID);
      // Store and SmallGame are the titles that use the extra number, here as the upgrade grade.
      FlurryRecordMap(title, std::string(FlurryName(name)), StoreValue(name, flurryValueID, extraFlurryValueID));
      return;
    }
    case FlurryTitleID::View: {
      const auto name = static_cast<FlurryViewNameID>(flurryNameID);
      FlurryRecordMap(title, std::string(FlurryName(name)), ViewValue(name, flurryValueID));
      return;
    }
    case FlurryTitleID::Guide: {
      const auto name = static_cast<FlurryGuideNameID>(flurryNameID);
      const std::string value = GuideValue(name, flurryValueID);
      // An empty value marks an unknown step or milestone, and such a record is dropped silently,
      // without a log line.
      if (!value.empty()) FlurryRecordMap(title, std::string(FlurryName(name)), value);
      return;
    }
  }
  // All six titles return above, so only a number cast from outside the enumeration gets here.
  engine::Debug::LogWarning("FlurryManage: unknown title " + std::to_string(static_cast<int>(flurryTitleID)) +
                            "; nothing sent");
}

void FlurryManage::FlurryRecordMap(const std::string& titleID, const std::string& nameID, const std::string& value) {
  // Logged before the platform call, so the record shows in the log even when no native side is
  // there to send it.
  engine::Debug::Log("Flurry " + titleID + " " + nameID + " " + value);
  Platform::FlurryLogEventMap(titleID, nameID, value);
}
