/*
 * Binds the cells of a paint-colour row to CarColorStruct fields by position, so the order of the
 * entries must match the order of the table's columns.
 */
#include "data/CarColorStruct.h"

namespace VantorData {

const std::vector<TableColumn<CarColorStruct>>& CarColorStruct::Columns() {
  using C = CarColorStruct;
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<TableColumn<C>> columns = {
      Column("changeColorR", &C::changeColorR),
      Column("changeColorG", &C::changeColorG),
      Column("changeColorB", &C::changeColorB),
      Column("specularColorR", &C::specularColorR),
      Column("specularColorG", &C::specularColorG),
      Column("specularColorB", &C::specularColorB),
      Column("cubemapName", &C::cubemapName),
      Column("specular_Intensity", &C::specular_Intensity),
      Column("glossiness", &C::glossiness),
      Column("reflection_Intensity", &C::reflection_Intensity),
      Column("fresnel", &C::fresnel),
      Column("fresnel_Intensity", &C::fresnel_Intensity),
      Column("mainTexName", &C::mainTexName),
      Column("useGarageCubemap", &C::useGarageCubemap),
  };
  return columns;
}

}  // namespace VantorData
