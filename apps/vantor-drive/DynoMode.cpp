// --dyno: measures every player car on the test track (0-100 km/h, top speed, 100-0 km/h
// braking distance, steady lateral g on a 40 m circle) and compares the ranks with the car
// show's performance bars. Prints a table, or one JSON value with --json. Runs headless on
// a throw-away save folder unless --data-dir names one.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameStart.h"
#include "session/CarDyno.h"
#include "engine/app/App.h"
#include "engine/app/ProgramModes.h"
#include "engine/core/Json.h"
#include "engine/prefs/SaveDatabase.h"
#include "frame/GameData.h"

namespace {

// The car show's base rates of the performance bars, by car id.
constexpr float kPowerRate[8] = {42, 28, 35, 37, 36, 53, 48, 64};
// Read as table[c.id - 1], like the power rates above, so car 1 has control 28 and car 8 has 44. A
// car id past 8 needs a new entry in all three tables first, or the lookup runs off the end.
constexpr float kControlRate[8] = {28, 33, 30, 48, 49, 37, 52, 44};
constexpr float kBrakeRate[8] = {20, 35, 42, 42, 54, 36, 43, 47};

struct Rho {
  float power, brake, control;
};

// Fills six parallel vectors, so one index means the same car in all of them. Times and distances
// are negated because a small value is the good one there, while a high bar is good: 5 s and 7 s
// become -5 and -7, which ranks the quicker car higher. Without the sign, perfect agreement would
// come out as -1.
Rho Correlate(const std::vector<CarDynoResult>& cars) {
  std::vector<float> accel, brake, lateral, power, control, brakeRate;
  for (const auto& c : cars) {
    accel.push_back(-c.zeroTo100);  // quicker is better
    brake.push_back(-c.brake100To0);
    lateral.push_back(c.lateralG);
    power.push_back(kPowerRate[c.id - 1]);
    control.push_back(kControlRate[c.id - 1]);
    brakeRate.push_back(kBrakeRate[c.id - 1]);
  }
  // The order follows the fields of Rho: power, brake, control. All three are floats, so a swapped
  // pair would compile and only mislabel the output.
  return {CarDyno::Spearman(accel, power), CarDyno::Spearman(brake, brakeRate), CarDyno::Spearman(lateral, control)};
}

void PrintJson(const std::vector<CarDynoResult>& cars, const Rho& rho) {
  engine::Json out = engine::Json::object();
  engine::Json list = engine::Json::array();
  for (const auto& c : cars) {
    engine::Json j = engine::Json::object();
    j["id"] = c.id;
    j["name"] = c.name;
    j["zero_to_100_s"] = c.zeroTo100;
    j["top_speed_kmh"] = c.topSpeedKmh;
    j["brake_100_0_m"] = c.brake100To0;
    j["lateral_g"] = c.lateralG;
    list.push_back(j);
  }
  out["cars"] = list;
  engine::Json r = engine::Json::object();
  r["power"] = rho.power;
  r["brake"] = rho.brake;
  r["control"] = rho.control;
  out["rho"] = r;
  std::printf("%s\n", out.dump().c_str());
}

// The last three columns are the bars' base rates from the tables above, not measurements; they
// stand beside the measured values so the ranks can be compared by eye.
void PrintTable(const std::vector<CarDynoResult>& cars, const Rho& rho) {
  std::printf("| id | car | 0-100 km/h s | top km/h | 100-0 m | lateral g | power | control | brake |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  for (const auto& c : cars) {
    std::printf("| %d | %s | %.2f | %.0f | %.1f | %.3f | %.0f | %.0f | %.0f |\n", c.id, c.name.c_str(), c.zeroTo100,
                c.topSpeedKmh, c.brake100To0, c.lateralG, kPowerRate[c.id - 1], kControlRate[c.id - 1],
                kBrakeRate[c.id - 1]);
  }
  std::printf("rank correlation with the bars: power %.3f, brake %.3f, control %.3f\n", rho.power, rho.brake,
              rho.control);
}

int RunDyno(const engine::CommandLine& args) {
  std::filesystem::path temp;
  // An empty temp doubles as the flag for "the user named a folder": it picks the folder to open
  // below and decides at the end whether anything is deleted. The process id in the name keeps
  // parallel runs apart.
  if (!args.Has("data-dir")) {
    temp = std::filesystem::temp_directory_path() / ("vantor-dyno-" + std::to_string(::getpid()));
    std::filesystem::create_directories(temp);
  }
  engine::SaveDatabase::Open(temp.empty() ? std::filesystem::path(*args.Value("data-dir")) : temp);
  vantor_app::StartGame();
  std::vector<CarDynoResult> cars;
  const auto only = args.IntValue("dyno-car");
  for (int id = 1; id <= GameData::MAX_CAR_COUNT; ++id) {
    // Without --dyno-car the optional is empty and each id is measured. With --dyno-car 3 the
    // vector holds one car at index 0 whose id is 3, which is why the rate tables are looked up by
    // id and not by position.
    if (!only || *only == id) cars.push_back(CarDyno::Measure(id));
  }
  const Rho rho = Correlate(cars);
  if (args.Has("json")) PrintJson(cars, rho);
  else PrintTable(cars, rho);
  // Closes the database and the log before the temporary folder is removed. The error_code
  // overload keeps a failed delete from throwing, so the exit code stays 0.
  vantor_app::EndGame();
  if (!temp.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp, ec);
  }
  return 0;
}

const engine::ValueOptionRegistration g_car("dyno-car", "ID  (with --dyno) measure only this car (1..8)",
                                            engine::WholeNumber(1, 8, {"dyno"}));
const engine::ProgramModeRegistration g_mode("dyno", "measure every car on the test track (--json for one JSON value)",
                                             &RunDyno, 10, /*windowless*/ true);
}  // namespace
