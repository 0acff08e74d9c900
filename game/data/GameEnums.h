/*
 * Defines the enumerations and, through EnumInfo, a compile-time list of name and value pairs for
 * each one. EnumName and EnumFromName search that list in either direction, and
 * DataReader::ParseEnum uses it to turn a table cell into a member, trying the name first and then
 * the number. A new member therefore needs two edits: one in the enumeration and one in its
 * VANTOR_ENUM_INFO list. Without the second it compiles, but no cell can produce it and EnumName
 * answers an empty view.
 */
#pragma once
// The game's shared enumerations with their fixed numbers (saved values, table cells and
// analytics all use these numbers, so they never change). EnumInfo<E>::members lists each
// enumeration's member names for the table loader and for state dumps.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace VantorData {
// This one lives in VantorData while the others are global, so its EnumInfo list below has to
// qualify the name. A carType cell may read "Offroad" or "2" with the same result.
enum class CarType { Normal = 1, Offroad = 2, Sport = 3 };
}  // namespace VantorData

// There is no member 0, so a cell holding "0" does not convert and the field keeps its initial
// value.
enum class MoneyType { Gold = 1, Diamond = 2 };
// Tells which group of DailyGiftStruct fields applies: the money, car point or technology point
// pair.
enum class GiftType { Money = 1, CarPoint = 2, TechnologyPoint = 3 };
enum class TechnologyPointType { Power = 1, Control = 2, Brake = 3 };
// None is the empty grade (an empty inventory slot, a point without a box).
enum class TreasureBoxGrade { None = 0, Green = 1, Yellow = 2, Red = 3 };
// City, Seaport and Mountain are the scenes a garage line may name. GarageData accepts only the
// numbers 1 to 3, so renumbering these members or Main would change which lines are valid.
enum class SceneType { City = 1, Seaport = 2, Mountain = 3, Main = 4 };
enum class SceneAIType { TrafficMode = 1, FreeMode = 2 };
// Destruction, Trial and SafeDriving have the same numbers here as in SmallGameType, which has no
// Normal and so no member 0.
enum class GameLevelType { Normal = 0, Destruction = 1, Trial = 2, SafeDriving = 3 };
enum class SmallGameType { Destruction = 1, Trial = 2, SafeDriving = 3 };
enum class AchievementType { Detect = 1, Statistics = 2 };
// How the player steers: on-screen buttons, the on-screen wheel, or tilting the device.
enum class CarSteerInputType { UISteerButton = 1, UISteerWheel = 2, Acceleration = 3 };

// One-off feats; each has exactly one achievement. None marks a statistics achievement.
enum class AchievementDetectType {
  None = 0,
  FirstDrift = 1,
  // The spelling of a member in its EnumInfo list is the exact text a table cell must use, so
  // correcting it there would stop cells with the present spelling from converting.
  FristStayAir = 2,
  CompleteTeaching = 3,
  FirstEnterSeaport = 4,
  FirstEnterMountain = 5,
  FirstCompleteSmallGame = 6,
  FirstLuckdraw = 7,
  FirstInAccident = 8,
  FirstUnlockCar = 9,
  FirstUpgradeCar = 10,
};

// Running statistics; several achievements can share one with rising targets.
// None marks a detect achievement.
enum class AchievementStatisticsType {
  None = 0,
  StayAirTime = 1,
  MaxSpeed = 2,
  HitFireHydrant = 3,
  HitTelegraphPole = 4,
  PowerUpgrade = 5,
  ControlUpgrade = 6,
  BrakeUpgrade = 7,
  AcquireTreasureBox = 8,
  GoldNum = 9,
  CloseAssist_120KMP_Time = 10,
  CompleteDestrution = 11,
  // The order differs from SmallGameType: Destruction, Trial and SafeDriving are 1, 2 and 3 there
  // but 11, 13 and 12 here, so adding a fixed offset does not convert one into the other.
  CompleteSafeDriving = 12,
  CompleteTrial = 13,
  InTrialUseTrailer = 14,
  PossessCarNumber = 15,
  DrivingTime = 16,
};

// Both counts leave out None. As the numbers run without gaps, the count is also the highest
// member number, and an array indexed directly by member number needs one element more.
inline constexpr int kDetectTypeCount = 10;
inline constexpr int kStatisticsTypeCount = 16;

// Declared without a body, so using EnumName, EnumFromName or a table column with an enumeration
// that has no list fails to compile.
template <typename E>
struct EnumInfo;

// The macro is variadic because the preprocessor splits the braced pairs at their commas;
// __VA_ARGS__ puts them back together. std::to_array<M> gives the braces their pair type and works
// out the length, so no count needs keeping in step with the list.
#define VANTOR_ENUM_INFO(E, ...)                                     \
  template <>                                                        \
  struct EnumInfo<E> {                                               \
    using M = std::pair<std::string_view, E>;                        \
    static constexpr auto members = std::to_array<M>({__VA_ARGS__}); \
  };

// The specializations must stay in the global namespace, where EnumInfo is declared.
VANTOR_ENUM_INFO(VantorData::CarType, {"Normal", VantorData::CarType::Normal},
                 {"Offroad", VantorData::CarType::Offroad}, {"Sport", VantorData::CarType::Sport})
VANTOR_ENUM_INFO(MoneyType, {"Gold", MoneyType::Gold}, {"Diamond", MoneyType::Diamond})
VANTOR_ENUM_INFO(GiftType, {"Money", GiftType::Money}, {"CarPoint", GiftType::CarPoint},
                 {"TechnologyPoint", GiftType::TechnologyPoint})
VANTOR_ENUM_INFO(TechnologyPointType, {"Power", TechnologyPointType::Power}, {"Control", TechnologyPointType::Control},
                 {"Brake", TechnologyPointType::Brake})
VANTOR_ENUM_INFO(TreasureBoxGrade, {"None", TreasureBoxGrade::None}, {"Green", TreasureBoxGrade::Green},
                 {"Yellow", TreasureBoxGrade::Yellow}, {"Red", TreasureBoxGrade::Red})
VANTOR_ENUM_INFO(SceneType, {"City", SceneType::City}, {"Seaport", SceneType::Seaport},
                 {"Mountain", SceneType::Mountain}, {"Main", SceneType::Main})
VANTOR_ENUM_INFO(SceneAIType, {"TrafficMode", SceneAIType::TrafficMode}, {"FreeMode", SceneAIType::FreeMode})
VANTOR_ENUM_INFO(GameLevelType, {"Normal", GameLevelType::Normal}, {"Destruction", GameLevelType::Destruction},
                 {"Trial", GameLevelType::Trial}, {"SafeDriving", GameLevelType::SafeDriving})
VANTOR_ENUM_INFO(SmallGameType, {"Destruction", SmallGameType::Destruction}, {"Trial", SmallGameType::Trial},
                 {"SafeDriving", SmallGameType::SafeDriving})
VANTOR_ENUM_INFO(AchievementType, {"Detect", AchievementType::Detect}, {"Statistics", AchievementType::Statistics})
VANTOR_ENUM_INFO(CarSteerInputType, {"UISteerButton", CarSteerInputType::UISteerButton},
                 {"UISteerWheel", CarSteerInputType::UISteerWheel}, {"Acceleration", CarSteerInputType::Acceleration})
VANTOR_ENUM_INFO(AchievementDetectType, {"None", AchievementDetectType::None},
                 {"FirstDrift", AchievementDetectType::FirstDrift},
                 {"FristStayAir", AchievementDetectType::FristStayAir},
                 {"CompleteTeaching", AchievementDetectType::CompleteTeaching},
                 {"FirstEnterSeaport", AchievementDetectType::FirstEnterSeaport},
                 {"FirstEnterMountain", AchievementDetectType::FirstEnterMountain},
                 {"FirstCompleteSmallGame", AchievementDetectType::FirstCompleteSmallGame},
                 {"FirstLuckdraw", AchievementDetectType::FirstLuckdraw},
                 {"FirstInAccident", AchievementDetectType::FirstInAccident},
                 {"FirstUnlockCar", AchievementDetectType::FirstUnlockCar},
                 {"FirstUpgradeCar", AchievementDetectType::FirstUpgradeCar})
VANTOR_ENUM_INFO(AchievementStatisticsType, {"None", AchievementStatisticsType::None},
                 {"StayAirTime", AchievementStatisticsType::StayAirTime},
                 {"MaxSpeed", AchievementStatisticsType::MaxSpeed},
                 {"HitFireHydrant", AchievementStatisticsType::HitFireHydrant},
                 {"HitTelegraphPole", AchievementStatisticsType::HitTelegraphPole},
                 {"PowerUpgrade", AchievementStatisticsType::PowerUpgrade},
                 {"ControlUpgrade", AchievementStatisticsType::ControlUpgrade},
                 {"BrakeUpgrade", AchievementStatisticsType::BrakeUpgrade},
                 {"AcquireTreasureBox", AchievementStatisticsType::AcquireTreasureBox},
                 {"GoldNum", AchievementStatisticsType::GoldNum},
                 {"CloseAssist_120KMP_Time", AchievementStatisticsType::CloseAssist_120KMP_Time},
                 {"CompleteDestrution", AchievementStatisticsType::CompleteDestrution},
                 {"CompleteSafeDriving", AchievementStatisticsType::CompleteSafeDriving},
                 {"CompleteTrial", AchievementStatisticsType::CompleteTrial},
                 {"InTrialUseTrailer", AchievementStatisticsType::InTrialUseTrailer},
                 {"PossessCarNumber", AchievementStatisticsType::PossessCarNumber},
                 {"DrivingTime", AchievementStatisticsType::DrivingTime})

#undef VANTOR_ENUM_INFO

// The member name of a value, or an empty view for a number that is no member.
template <typename E>
constexpr std::string_view EnumName(E value) {
  // A linear search over the list: SceneType::Seaport gives "Seaport", while a SceneType cast from
  // 9 reaches the empty view below. The view refers to a string literal, so it stays valid for the
  // whole run.
  for (const auto& [name, member] : EnumInfo<E>::members)
    if (member == value) return name;
  return {};
}

// The member of a name (exact, case-sensitive), or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  // No trimming happens here; ParseEnum trims the cell first. For TechnologyPointType "Brake"
  // matches, but "brake" and "3" do not.
  for (const auto& [memberName, member] : EnumInfo<E>::members)
    if (memberName == name) return member;
  // For ParseEnum this is the signal to try the text as a number, which is how "3" still becomes
  // Brake.
  return std::nullopt;
}
