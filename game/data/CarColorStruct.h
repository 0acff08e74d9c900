#pragma once
// One paint colour of a car (row n of the car's colour table is paint colour id n).
#include <string>
#include <vector>

#include "data/DataReader.h"

namespace VantorData {

struct CarColorStruct {
  float changeColorR = 0, changeColorG = 0, changeColorB = 0;        // base paint colour, 0..255
  float specularColorR = 0, specularColorG = 0, specularColorB = 0;  // specular colour, 0..255
  std::string cubemapName;                                           // scene reflection map to use
  float specular_Intensity = 0;                                      // specular strength, about 0..2
  float glossiness = 0;                                              // 0..1
  float reflection_Intensity = 0;
  float fresnel = 0;  // fresnel power
  float fresnel_Intensity = 0;
  std::string mainTexName;   // body texture (read only for the Dodge)
  int useGarageCubemap = 1;  // non-zero: the menu scene uses the garage reflection map

  static const std::vector<TableColumn<CarColorStruct>>& Columns();
};

}  // namespace VantorData
