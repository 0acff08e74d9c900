#pragma once
// The look of each car model: the side profile of its body and glasshouse as fractions of
// the car's own dimensions, and the details that make it recognisable (grille, wing,
// pickup bed, round lamps, bonnet scoop). Model ids 1..8 are the player cars, 9 the
// mini-game car.
enum class GrilleKind { None, UprightChrome, WideSlots, Mesh, Intakes };

struct CarBodyStyle {
  float noseHeight = 0.7f;    // 0..1 of the body height: top of the front face
  float tailHeight = 0.85f;   // 0..1: top of the rear face
  float hoodLength = 0.3f;    // 0..1 of the body length: front of the glasshouse to the nose
  float frontSlope = 0.3f;    // 0..1 of the cabin length: how far the windscreen leans
  float rearSlope = 0.25f;    // 0..1 of the cabin length: how far the rear window leans
  GrilleKind grille = GrilleKind::None;
  bool rearWing = false;
  bool pickupBed = false;
  bool roundLamps = false;
  bool hoodScoop = false;
  bool roofLights = false;
  float rimShade = 0.8f;      // brightness of the rims

  static const CarBodyStyle& ForModel(int modelId);
};
