#pragma once
// The cabin over the beltline: windscreen, side windows and rear window in glass, framed by
// painted pillars and roof, lofted on the body's shoulders from the rear window's foot to
// the windscreen's.
#include "engine/math/Mathf.h"

class CarBodyShape;
class ModelMesh;

class CarGlasshouse {
 public:
  static void Add(ModelMesh& m, const CarBodyShape& shape, int paint, int trim);
  // The glasshouse's height on the centre line at z (m), the beltline outside it.
  static float RoofAt(const CarBodyShape& shape, float z);
  // The half-width of the glass's foot at z (m).
  static float BaseHalfWidth(const CarBodyShape& shape, float z);
  static float BaseHeight(const CarBodyShape& shape, float z);
};
