#include "prefabs/models/CarBodyStyle.h"

#include <array>

namespace {
// Each car as its designers drew it; the comments say what a player should see first.

// Lykan HyperSport: a low mid-engined wedge, slim lamps, big intakes, a long glass engine
// cover and a wing.
CarBodyStyle Lykan() {
  CarBodyStyle s;
  s.topLine = {{2.24f, 0.5f}, {2.f, 0.6f}, {1.3f, 0.68f}, {0.75f, 0.74f}, {0.f, 0.76f}, {-0.9f, 0.78f}, {-1.8f, 0.82f}, {-2.24f, 0.8f}};
  s.shoulderDrop = -0.04f;
  s.sillHeight = 0.17f, s.noseBottom = 0.13f, s.tailBottom = 0.2f;
  s.noseRound = 0.55f, s.noseInset = 0.22f, s.tailRound = 0.35f, s.tailInset = 0.1f;
  s.shoulderRadius = 0.07f, s.tumblehome = 0.06f, s.tuck = 0.06f;
  s.windscreenFoot = 0.75f, s.roofFront = -0.05f, s.roofRear = -0.55f, s.rearFoot = -1.6f;
  s.roofHeight = 1.12f, s.roofInset = 0.2f, s.bPillar = -9.f, s.sideGlassRear = -0.75f, s.rearGlassEnd = -1.2f;
  s.grille = GrilleKind::Intakes, s.headLamps = HeadLampKind::Slim, s.tailLamps = TailLampKind::Bar;
  s.rearWing = true, s.sideIntakes = true;
  s.tyreWidth = 0.27f, s.rimShare = 0.7f, s.spokes = 10, s.rimShade = 0.75f;
  return s;
}

// Phantom: long and stately, an upright chrome grille standing proud of the bonnet, a thick
// C pillar, chrome lines.
CarBodyStyle RollsRoyce() {
  CarBodyStyle s;
  s.topLine = {{2.88f, 0.86f}, {2.6f, 0.98f}, {1.5f, 1.f}, {0.75f, 1.02f}, {-1.75f, 1.02f}, {-2.3f, 1.02f}, {-2.88f, 0.96f}};
  s.shoulderDrop = 0.02f;
  s.sillHeight = 0.26f, s.noseBottom = 0.22f, s.tailBottom = 0.28f;
  s.noseRound = 0.35f, s.noseInset = 0.12f, s.tailRound = 0.4f, s.tailInset = 0.1f;
  s.shoulderRadius = 0.09f, s.tumblehome = 0.05f, s.tuck = 0.05f;
  s.windscreenFoot = 0.75f, s.roofFront = 0.25f, s.roofRear = -1.35f, s.rearFoot = -1.75f;
  s.roofHeight = 1.62f, s.roofInset = 0.1f, s.bPillar = -0.3f, s.sideGlassRear = -1.22f;
  s.grille = GrilleKind::UprightChrome, s.headLamps = HeadLampKind::Square, s.tailLamps = TailLampKind::Vertical;
  s.chromeTrim = true;
  s.tyreWidth = 0.27f, s.rimShare = 0.72f, s.spokes = 12, s.rimShade = 0.95f;
  return s;
}

// H2: tall and square, a slotted grille, an upright windscreen, black arch flares, roof
// lamps and the spare wheel on the tailgate.
CarBodyStyle Hummer() {
  CarBodyStyle s;
  s.topLine = {{2.585f, 1.1f}, {2.45f, 1.16f}, {1.f, 1.2f}, {0.95f, 1.2f}, {-2.3f, 1.2f}, {-2.585f, 1.18f}};
  s.shoulderDrop = 0.f;
  s.sillHeight = 0.5f, s.noseBottom = 0.45f, s.tailBottom = 0.5f;
  s.noseRound = 0.12f, s.noseInset = 0.04f, s.tailRound = 0.1f, s.tailInset = 0.03f;
  s.shoulderRadius = 0.04f, s.tumblehome = 0.02f, s.tuck = 0.03f;
  s.windscreenFoot = 0.95f, s.roofFront = 0.72f, s.roofRear = -2.25f, s.rearFoot = -2.4f;
  s.roofHeight = 1.95f, s.roofInset = 0.1f, s.bPillar = -0.25f, s.sideGlassRear = -1.95f;
  s.grille = GrilleKind::WideSlots, s.headLamps = HeadLampKind::Square, s.tailLamps = TailLampKind::Vertical;
  s.roofLights = true, s.spareWheel = true, s.blackArches = true;
  s.tyreWidth = 0.3f, s.rimShare = 0.6f, s.spokes = 6, s.rimShade = 0.5f;
  return s;
}

// Challenger: a long flat bonnet with a scoop, a blunt nose with four round lamps in a
// full-width grille, a short deck.
CarBodyStyle Dodge() {
  CarBodyStyle s;
  s.topLine = {{2.5f, 0.82f}, {2.35f, 0.88f}, {1.2f, 0.9f}, {0.55f, 0.92f}, {-1.35f, 0.93f}, {-2.3f, 0.93f}, {-2.5f, 0.9f}};
  s.shoulderDrop = 0.f;
  s.sillHeight = 0.22f, s.noseBottom = 0.2f, s.tailBottom = 0.26f;
  s.noseRound = 0.25f, s.noseInset = 0.1f, s.tailRound = 0.3f, s.tailInset = 0.08f;
  s.shoulderRadius = 0.06f, s.tumblehome = 0.05f, s.tuck = 0.06f;
  s.windscreenFoot = 0.55f, s.roofFront = -0.2f, s.roofRear = -0.8f, s.rearFoot = -1.45f;
  s.roofHeight = 1.36f, s.roofInset = 0.14f, s.bPillar = -9.f, s.sideGlassRear = -0.95f;
  s.grille = GrilleKind::Mesh, s.headLamps = HeadLampKind::TwinRound, s.tailLamps = TailLampKind::Bar;
  s.hoodScoop = true;
  s.tyreWidth = 0.28f, s.rimShare = 0.7f, s.spokes = 5, s.rimShade = 0.3f;
  return s;
}

// Sierra Denali: a tall pickup, a big chrome grille, a crew cab and an open bed.
CarBodyStyle GMC() {
  CarBodyStyle s;
  s.topLine = {{2.925f, 1.18f}, {2.75f, 1.25f}, {1.8f, 1.27f}, {1.55f, 1.28f}, {-2.8f, 1.28f}, {-2.925f, 1.26f}};
  s.shoulderDrop = 0.f;
  s.sillHeight = 0.48f, s.noseBottom = 0.42f, s.tailBottom = 0.5f;
  s.noseRound = 0.18f, s.noseInset = 0.06f, s.tailRound = 0.08f, s.tailInset = 0.02f;
  s.shoulderRadius = 0.05f, s.tumblehome = 0.03f, s.tuck = 0.03f;
  s.windscreenFoot = 1.55f, s.roofFront = 0.95f, s.roofRear = -0.75f, s.rearFoot = -0.82f;
  s.roofHeight = 1.92f, s.roofInset = 0.1f, s.bPillar = 0.35f, s.sideGlassRear = -0.6f;
  s.pickupBed = true, s.bedFloor = 0.85f;
  s.grille = GrilleKind::ChromeBars, s.headLamps = HeadLampKind::Square, s.tailLamps = TailLampKind::Vertical;
  s.chromeTrim = true;
  s.tyreWidth = 0.29f, s.rimShare = 0.66f, s.spokes = 6, s.rimShade = 0.85f;
  return s;
}

// Aventador: the lowest and widest, one wedge line from the nose over the windscreen,
// fenders over the bonnet, intakes everywhere, a wing.
CarBodyStyle Lamborghini() {
  CarBodyStyle s;
  s.topLine = {{2.39f, 0.42f}, {2.f, 0.55f}, {1.2f, 0.66f}, {0.95f, 0.7f}, {0.f, 0.74f}, {-1.8f, 0.84f}, {-2.39f, 0.82f}};
  s.shoulderDrop = -0.05f;
  s.sillHeight = 0.16f, s.noseBottom = 0.12f, s.tailBottom = 0.2f;
  s.noseRound = 0.6f, s.noseInset = 0.28f, s.tailRound = 0.25f, s.tailInset = 0.08f;
  s.shoulderRadius = 0.05f, s.tumblehome = 0.1f, s.tuck = 0.07f;
  s.windscreenFoot = 0.95f, s.roofFront = 0.05f, s.roofRear = -0.35f, s.rearFoot = -1.7f;
  s.roofHeight = 1.08f, s.roofInset = 0.22f, s.bPillar = -9.f, s.sideGlassRear = -0.55f, s.rearGlassEnd = -0.9f;
  s.grille = GrilleKind::Intakes, s.headLamps = HeadLampKind::Slim, s.tailLamps = TailLampKind::Pair;
  s.rearWing = true, s.sideIntakes = true;
  s.tyreWidth = 0.3f, s.rimShare = 0.72f, s.spokes = 5, s.rimShade = 0.35f;
  return s;
}

// Continental GT: a long bonnet, a chrome-framed matrix grille between round lamps, a
// fastback roof over strong rear haunches.
CarBodyStyle Bentley() {
  CarBodyStyle s;
  s.topLine = {{2.425f, 0.74f}, {2.2f, 0.84f}, {1.2f, 0.88f}, {0.55f, 0.9f}, {-1.5f, 0.92f}, {-2.1f, 0.93f}, {-2.425f, 0.88f}};
  s.shoulderDrop = -0.01f;
  s.sillHeight = 0.22f, s.noseBottom = 0.18f, s.tailBottom = 0.25f;
  s.noseRound = 0.4f, s.noseInset = 0.16f, s.tailRound = 0.4f, s.tailInset = 0.14f;
  s.shoulderRadius = 0.1f, s.tumblehome = 0.06f, s.tuck = 0.06f;
  s.windscreenFoot = 0.55f, s.roofFront = -0.15f, s.roofRear = -0.7f, s.rearFoot = -1.6f;
  s.roofHeight = 1.36f, s.roofInset = 0.16f, s.bPillar = -9.f, s.sideGlassRear = -0.95f;
  s.grille = GrilleKind::Mesh, s.headLamps = HeadLampKind::TwinRound, s.tailLamps = TailLampKind::Round;
  s.chromeTrim = true;
  s.tyreWidth = 0.28f, s.rimShare = 0.74f, s.spokes = 10, s.rimShade = 0.9f;
  return s;
}

// 911 Turbo S: round lamps on fenders that stand above the bonnet, a roof that slopes all
// the way down to the tail, a wing over the engine lid.
CarBodyStyle Porsche() {
  CarBodyStyle s;
  s.topLine = {{2.25f, 0.52f}, {2.05f, 0.62f}, {1.4f, 0.66f}, {0.75f, 0.7f}, {-1.2f, 0.74f}, {-1.95f, 0.7f}, {-2.25f, 0.6f}};
  s.shoulderDrop = -0.06f;
  s.sillHeight = 0.17f, s.noseBottom = 0.14f, s.tailBottom = 0.22f;
  s.noseRound = 0.55f, s.noseInset = 0.22f, s.tailRound = 0.5f, s.tailInset = 0.18f;
  s.shoulderRadius = 0.1f, s.tumblehome = 0.07f, s.tuck = 0.06f;
  s.windscreenFoot = 0.75f, s.roofFront = 0.f, s.roofRear = -0.4f, s.rearFoot = -2.05f;
  s.roofHeight = 1.2f, s.roofInset = 0.2f, s.bPillar = -9.f, s.sideGlassRear = -0.8f, s.rearGlassEnd = -1.1f;
  s.grille = GrilleKind::None, s.headLamps = HeadLampKind::Round, s.tailLamps = TailLampKind::Bar;
  s.rearWing = true;
  s.tyreWidth = 0.28f, s.rimShare = 0.72f, s.spokes = 5, s.rimShade = 0.85f;
  return s;
}

// The mini-game car: a plain five-door hatchback.
CarBodyStyle Hatchback() {
  CarBodyStyle s;
  s.topLine = {{2.15f, 0.72f}, {1.95f, 0.82f}, {1.2f, 0.86f}, {0.75f, 0.88f}, {-2.f, 0.9f}, {-2.15f, 0.88f}};
  s.shoulderDrop = 0.f;
  s.sillHeight = 0.22f, s.noseBottom = 0.2f, s.tailBottom = 0.25f;
  s.noseRound = 0.35f, s.noseInset = 0.14f, s.tailRound = 0.15f, s.tailInset = 0.06f;
  s.shoulderRadius = 0.08f, s.tumblehome = 0.05f, s.tuck = 0.05f;
  s.windscreenFoot = 0.75f, s.roofFront = 0.f, s.roofRear = -1.55f, s.rearFoot = -1.85f;
  s.roofHeight = 1.4f, s.roofInset = 0.12f, s.bPillar = -0.4f, s.sideGlassRear = -1.5f;
  s.grille = GrilleKind::Mesh, s.headLamps = HeadLampKind::Slim, s.tailLamps = TailLampKind::Vertical;
  s.tyreWidth = 0.23f, s.rimShare = 0.64f, s.spokes = 5, s.rimShade = 0.8f;
  return s;
}
}  // namespace

const CarBodyStyle& CarBodyStyle::ForModel(int modelId) {
  static const std::array<CarBodyStyle, 9> styles = {Lykan(),       RollsRoyce(), Hummer(),  Dodge(),    GMC(),
                                                     Lamborghini(), Bentley(),    Porsche(), Hatchback()};
  return styles[(modelId >= 1 && modelId <= 9) ? modelId - 1 : 0];
}
