#pragma once
// The body's panels from its shape: the lofted painted shell with the arches cut from its
// sides, the dark wheel houses behind the arches, the floor and the closed ends.
class CarBodyShape;
class ModelMesh;

class CarBodyMesh {
 public:
  // paint and trim are the submeshes the panels go into.
  static void AddShell(ModelMesh& m, const CarBodyShape& shape, int paint);
  static void AddWheelHouses(ModelMesh& m, const CarBodyShape& shape, int trim);
  static void AddFloor(ModelMesh& m, const CarBodyShape& shape, int trim);
  static void AddEnds(ModelMesh& m, const CarBodyShape& shape, int paint);
};
