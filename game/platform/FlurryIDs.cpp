/*
 * Maps each analytics enumerator to the text that is sent for it, with one overload per
 * enumeration. FlurryManage casts plain ints back to these enumerations, so a number without a
 * matching enumerator can arrive here; it gives an empty text. The views point at string literals
 * and stay valid for the whole process.
 */
#include "platform/FlurryIDs.h"

std::string_view FlurryName(FlurryTitleID id) {
  switch (id) {
    case FlurryTitleID::Bonus: return "Bonus";
    case FlurryTitleID::SmallGame: return "SmallGame";
    case FlurryTitleID::Charge: return "Charge";
    case FlurryTitleID::Store: return "Store";
    case FlurryTitleID::View: return "View";
    case FlurryTitleID::Guide: return "Guide";
  }
  // The switches have no default label, which lets a compiler warn when a new enumerator lacks its
  // case; unmatched values fall through to this empty view.
  return {};
}

std::string_view FlurryName(FlurryBonusNameID id) {
  switch (id) {
    case FlurryBonusNameID::Get_Box_Count: return "Get_Box_Count";
    case FlurryBonusNameID::Open_Box_Count: return "Open_Box_Count";
    case FlurryBonusNameID::Draw_Bonus_Count: return "Draw_Bonus_Count";
    case FlurryBonusNameID::View_Box_Group: return "View_Box_Group";
    case FlurryBonusNameID::Get_Box_Group: return "Get_Box_Group";
  }
  return {};
}

std::string_view FlurryName(FlurrySmallGameID id) {
  switch (id) {
    case FlurrySmallGameID::EnterGame: return "EnterGame";
    case FlurrySmallGameID::StartGame: return "StartGame";
    case FlurrySmallGameID::FinishGame: return "FinishGame";
    case FlurrySmallGameID::NoRetry: return "NoRetry";
  }
  return {};
}

// With a single enumerator a comparison is enough; any other number gives an empty text as in the
// switches. The spelling "Glod_Buy" is what gets sent, so changing it would start a separate event
// name.
std::string_view FlurryName(FlurryChargeNameID id) { return id == FlurryChargeNameID::Glod_Buy ? "Glod_Buy" : ""; }

std::string_view FlurryName(FlurryStoreNameID id) {
  switch (id) {
    case FlurryStoreNameID::Levelup_Power_Purchase: return "Levelup_Power_Purchase";
    case FlurryStoreNameID::Levelup_Brake_Purchase: return "Levelup_Brake_Purchase";
    case FlurryStoreNameID::Levelup_Control_Purchase: return "Levelup_Control_Purchase";
    case FlurryStoreNameID::Car_Purchase: return "Car_Purchase";
  }
  return {};
}

std::string_view FlurryName(FlurryViewNameID id) {
  switch (id) {
    case FlurryViewNameID::MoreGame_Click: return "MoreGame_Click";
    case FlurryViewNameID::Daily_Bonus: return "Daily_Bonus";
    case FlurryViewNameID::Ads_Show: return "Ads_Show";
  }
  return {};
}

std::string_view FlurryName(FlurryGuideNameID id) {
  switch (id) {
    case FlurryGuideNameID::Process: return "Process";
    case FlurryGuideNameID::Efficiency: return "Efficiency";
  }
  return {};
}
