#pragma once
// The look of each car model, written like a designer's side and front views: the body's
// top line from nose to tail, its sill and ends, the section's shoulders, the glasshouse's
// corners and the details that make the car recognisable. Heights are metres above the
// ground; z is metres from the car's centre, forward positive; the length and width come
// from the car's tuning. The arches and the fenders over them follow from the wheels
// (WheelArch), so no style can put a wheel through its body. Model ids 1..8 are the player
// cars, 9 the mini-game car.
#include <vector>

#include "prefabs/models/ProfileCurve.h"

enum class GrilleKind { None, UprightChrome, WideSlots, Mesh, Intakes, ChromeBars };
enum class HeadLampKind { Slim, Round, TwinRound, Square };
enum class TailLampKind { Bar, Pair, Round, Vertical };

struct CarBodyStyle {
  // --- body side view ---
  std::vector<ProfileCurve::Key> topLine;  // the top on the centre line, nose first; the cabin's stretch at the beltline
  float shoulderDrop = 0.02f;  // m the shoulders sit under the top line (negative: fenders above the bonnet)
  float sillHeight = 0.2f;     // m: bottom of the sides between the wheels
  float noseBottom = 0.22f;    // m: lower edge of the front bumper
  float tailBottom = 0.25f;    // m: lower edge of the rear bumper
  // --- plan and section ---
  float noseRound = 0.5f, tailRound = 0.4f;   // m over which the plan rounds in at the ends
  float noseInset = 0.18f, tailInset = 0.12f;  // m each corner pulls in at the very end
  float shoulderRadius = 0.08f;  // m: rounding of the side into the top
  float tumblehome = 0.05f;      // m the side leans in from its widest line to the shoulder
  float tuck = 0.05f;            // m the side tucks in towards the sill
  // --- glasshouse (z in m along the car) ---
  float windscreenFoot = 0.8f, roofFront = 0.1f, roofRear = -0.9f, rearFoot = -1.5f;
  float roofHeight = 1.3f;     // m at the roof's edge
  float roofInset = 0.14f;     // m the roof's edge sits in from the beltline's
  float bPillar = -0.25f;      // z of the pillar between the side windows
  float sideGlassRear = -1.f;  // z where the side glass ends (a painted C pillar behind it)
  float rearGlassEnd = -9.f;   // z where the rear slope turns from glass into a painted engine lid
  // --- details ---
  GrilleKind grille = GrilleKind::Mesh;
  HeadLampKind headLamps = HeadLampKind::Slim;
  TailLampKind tailLamps = TailLampKind::Pair;
  bool rearWing = false;
  bool pickupBed = false;      // open bed from behind the cab to the tailgate
  float bedFloor = 0.9f;       // m: the bed's floor
  bool hoodScoop = false;
  bool roofLights = false;
  bool spareWheel = false;     // on the tailgate
  bool sideIntakes = false;    // in the flanks ahead of the rear wheels
  bool blackArches = false;    // plastic flares round the arches
  bool chromeTrim = false;     // chrome window line and bumper bars
  bool exhausts = true;        // tail pipes under the rear bumper
  bool doorSeams = true;       // seams and handles on the doors
  // --- how finely the body is lofted (traffic cars use fewer stations) ---
  int evenStations = 18;  // stations spread evenly along the body
  int endStations = 5;    // extra stations rounding each end, 0..5
  int archSegments = 10;  // stations round each arch
  // --- wheels ---
  float tyreWidth = 0.26f;  // m
  float rimShare = 0.66f;   // rim radius as a share of the tyre's
  int spokes = 5;
  float rimShade = 0.8f;    // brightness of the rims

  static const CarBodyStyle& ForModel(int modelId);
};
