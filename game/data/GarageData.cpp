/*
 * Fills a fixed array of garages from a text resource, one line per garage. Init fetches the text,
 * LoadData clears the array and assigns lines to slots by position, and ParseLine builds one
 * garage. GetGarageData then serves lookups by 1-based id.
 */
#include "data/GarageData.h"

#include <vector>

#include "data/DataReader.h"
#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

std::array<std::optional<GarageStruct>, GarageData::GarageCount> GarageData::Data_Garages;

void GarageData::Init() {
  auto asset = engine::Resources::LoadText(filePath);
  if (!asset) engine::Debug::LogError("Load data error " + std::string(filePath));
  LoadData(asset ? std::optional<std::string>(std::move(asset->text)) : std::nullopt);
}

void GarageData::Reset() {
  for (auto& garage : Data_Garages) garage.reset();
}

void GarageData::LoadData(const std::optional<std::string>& text) {
  Reset();
  if (!text || text->empty()) return;
  // DataReader::SplitDataLines would not do here: it drops the first line and short lines, which
  // would shift later garages to wrong ids.
  auto lines = DataReader::Split(DataReader::StripBom(*text), "\n");
  for (int k = 0; k < GarageCount; ++k) {
    if (k >= static_cast<int>(lines.size()) || DataReader::Trim(lines[k]).empty()) {
      engine::Debug::LogWarning("GarageData: no line for garage " + std::to_string(k + 1) + ", the garage is absent");
      continue;
    }
    Data_Garages[k] = ParseLine(lines[k], k + 1);
  }
}

// Returns a garage even for a faulty line; ok only decides whether the warning is logged.
std::optional<GarageStruct> GarageData::ParseLine(std::string_view line, int garageID) {
  auto cells = DataReader::SplitCells(line);
  GarageStruct garage;
  garage.garageID = garageID;
  bool ok = cells.size() >= 8;
  // Split yields at least one piece, so cells[0] exists even on a short line.
  garage.senceName = std::string(cells[0]);  // as written; checked below
  int sceneType = static_cast<int>(garage.sceneType);
  // The range leaves out Main (4), which is not a driving scene.
  if (cells.size() > 1 && DataReader::ParseInt(cells[1], sceneType) && sceneType >= 1 && sceneType <= 3)
    garage.sceneType = static_cast<SceneType>(sceneType);
  else
    ok = false;
  // In cell order: i = 3 reads cell 5 into originEulerAngles.x.
  float* values[6] = {&garage.originPosition.x,    &garage.originPosition.y,    &garage.originPosition.z,
                      &garage.originEulerAngles.x, &garage.originEulerAngles.y, &garage.originEulerAngles.z};
  for (size_t i = 0; i < 6; ++i)
    if (i + 2 >= cells.size() || !DataReader::ParseFloat(cells[i + 2], *values[i])) ok = false;
  const std::string_view name = DataReader::Trim(cells[0]);
  if (name != "City" && name != "Seaport" && name != "Mountain") {
    // An unknown scene could not be loaded; fall back to the scene the type names.
    garage.senceName = std::string(EnumName(garage.sceneType));
    ok = false;
  }
  if (!ok)
    engine::Debug::LogWarning("GarageData: garage " + std::to_string(garageID) + " line \"" + std::string(line) +
                              "\" is not a valid garage; unreadable cells keep their initial values");
  return garage;
}

const GarageStruct* GarageData::GetGarageData(int garageID) {
  if (garageID < 1 || garageID > GarageCount || !Data_Garages[garageID - 1]) return nullptr;
  // Points into Data_Garages, so do not keep it across a Reset or LoadData.
  return &*Data_Garages[garageID - 1];
}
