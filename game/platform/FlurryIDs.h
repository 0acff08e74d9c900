/*
 * Numbers the analytics titles, event names and some event values, and declares the lookups for
 * their texts. Each title goes with one name enumeration, and the numbers overlap between them: 0
 * is Get_Box_Count under Bonus but MoreGame_Click under View. A name's number therefore means
 * something only together with its title.
 */
#pragma once
// The analytics event titles and names; the text sent is the member's name.
#include <string_view>

// The numbering skips 5. A new title also needs a case in FlurryName and one in
// FlurryManage::FlurryRecord, which otherwise logs a warning and sends nothing.
enum class FlurryTitleID { Bonus = 1, SmallGame = 2, Charge = 3, Store = 4, View = 6, Guide = 7 };
enum class FlurryBonusNameID { Get_Box_Count = 0, Open_Box_Count = 1, Draw_Bonus_Count = 2, View_Box_Group = 3, Get_Box_Group = 4 };
enum class FlurrySmallGameID { EnterGame = 1, StartGame = 2, FinishGame = 3, NoRetry = 4 };
enum class FlurryChargeNameID { Glod_Buy = 2 };
enum class FlurryStoreNameID { Levelup_Power_Purchase = 0, Levelup_Brake_Purchase = 1, Levelup_Control_Purchase = 2, Car_Purchase = 3 };
enum class FlurryViewNameID { MoreGame_Click = 0, Daily_Bonus = 1, Ads_Show = 2 };
enum class FlurryGuideNameID { Process = 1, Efficiency = 2 };
// Values of the Ads_Show event.
enum class FlurryAdsValueID { Ads_Our = 0, Ads_Other = 1, Ads_All = 2, Ads_Movie = 3 };
// Values of the Efficiency event.
enum class FlurryEfficiencyValueID { Can_Buy_Car_Again = 1, Buy_Car_Again = 2 };

// The overload is picked by the enumeration's type, so a name held as an int must be cast back
// first.
std::string_view FlurryName(FlurryTitleID id);
std::string_view FlurryName(FlurryBonusNameID id);
std::string_view FlurryName(FlurrySmallGameID id);
std::string_view FlurryName(FlurryChargeNameID id);
std::string_view FlurryName(FlurryStoreNameID id);
std::string_view FlurryName(FlurryViewNameID id);
std::string_view FlurryName(FlurryGuideNameID id);
