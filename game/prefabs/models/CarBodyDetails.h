#pragma once
// The parts that say which car it is, set onto the body's surface: grille, head and tail
// lamps, bumpers and plates, mirrors, door seams and handles, wing, bonnet scoop, roof
// lamps, spare wheel, side intakes, arch flares and exhausts, each as the car's style asks.
#include "engine/math/Mathf.h"

class CarBodyShape;
class ModelMesh;

class CarBodyDetails {
 public:
  struct Submeshes {
    int paint, trim, tailLamp;
    engine::vec4 tailLampColor{1.f};  // vertex colour of the tail lamps (their material may tint them)
  };
  static void Add(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);

 private:
  static void AddGrille(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddHeadLamps(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddTailLamps(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddBumpers(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddMirrors(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddExtras(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddArchFlares(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddSideIntakes(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
  static void AddDoors(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub);
};
