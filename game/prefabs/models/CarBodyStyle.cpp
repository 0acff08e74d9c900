#include "prefabs/models/CarBodyStyle.h"

#include <array>

namespace {
CarBodyStyle Style(float nose, float tail, float hood, float front, float rear, GrilleKind grille) {
  CarBodyStyle s;
  s.noseHeight = nose;
  s.tailHeight = tail;
  s.hoodLength = hood;
  s.frontSlope = front;
  s.rearSlope = rear;
  s.grille = grille;
  return s;
}

std::array<CarBodyStyle, 9> MakeStyles() {
  std::array<CarBodyStyle, 9> s;
  s[0] = Style(0.45f, 0.80f, 0.30f, 0.40f, 0.50f, GrilleKind::Intakes);  // Lykan: low fastback hypercar
  s[0].rearWing = true;
  s[1] = Style(0.95f, 0.90f, 0.34f, 0.16f, 0.16f, GrilleKind::UprightChrome);  // RollsRoyce: long, upright
  s[1].rimShade = 0.95f;
  s[2] = Style(0.97f, 0.97f, 0.28f, 0.06f, 0.03f, GrilleKind::WideSlots);  // Hummer: tall box
  s[2].roofLights = true;
  s[2].rimShade = 0.45f;
  s[3] = Style(0.80f, 0.90f, 0.36f, 0.34f, 0.24f, GrilleKind::Mesh);  // Dodge: muscle car
  s[3].hoodScoop = true;
  s[4] = Style(0.95f, 0.95f, 0.26f, 0.12f, 0.02f, GrilleKind::WideSlots);  // GMC: pickup truck
  s[4].pickupBed = true;
  s[4].rimShade = 0.6f;
  s[5] = Style(0.32f, 0.85f, 0.22f, 0.50f, 0.38f, GrilleKind::Intakes);  // Lamborghini: wedge
  s[6] = Style(0.78f, 0.86f, 0.33f, 0.30f, 0.34f, GrilleKind::Mesh);  // Bentley: grand tourer
  s[6].rimShade = 0.9f;
  s[7] = Style(0.52f, 0.70f, 0.26f, 0.36f, 0.58f, GrilleKind::None);  // Porsche: sloping rear, round lamps
  s[7].roundLamps = true;
  s[7].rearWing = true;
  s[8] = Style(0.72f, 0.95f, 0.22f, 0.34f, 0.06f, GrilleKind::Mesh);  // mini-game car: hatchback
  return s;
}
}  // namespace

const CarBodyStyle& CarBodyStyle::ForModel(int modelId) {
  static const std::array<CarBodyStyle, 9> styles = MakeStyles();
  return styles[(modelId >= 1 && modelId <= 9) ? modelId - 1 : 0];
}
