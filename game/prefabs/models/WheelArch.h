#pragma once
// The opening cut round one wheel and the wheel house behind it. Built from where the
// wheel can be: its centre moves up and down the suspension travel and, on a steered
// wheel, the tyre turns to full lock about its centre. Seen from the side the steered tyre
// stays within a disc of radius sqrt(r^2 + (width/2)^2) round its centre, so the arch is a
// half circle of that radius plus a clearance round the centre at full bump, with feet
// that flare down to the sill. Inside, the wheel house is lined at the arch's height over
// the whole width the tyre sweeps, and closed by a wall inboard of the tyre at full lock.
#include <vector>

#include "engine/math/Mathf.h"

struct WheelArch {
  float centerZ = 0.f;      // m: the axle's position along the car
  float bumpCenterY = 0.f;  // m: the wheel centre's height at full bump
  float radius = 0.f;       // m: the half circle's radius
  float flare = 0.05f;      // m the feet spread beyond the half circle at the sill
  float innerX = 0.f;       // m: |x| of the wheel house's inner wall
  float outerX = 0.f;       // m: |x| of the tyre's outer face straight ahead

  static constexpr float kClearance = 0.03f;  // m between the tyre and the arch everywhere

  // The arch of a wheel at axle position z, track half-width x, tyre radius r and width w
  // (m), suspension travel (m, the wheel centre rests half way) and full lock (degrees,
  // 0 for unsteered wheels).
  static WheelArch ForWheel(float z, float halfTrack, float r, float width, float travel, float lockDegrees);

  float frontEnd() const { return centerZ + radius + flare; }
  float rearEnd() const { return centerZ - radius - flare; }
  bool Spans(float z) const { return z > rearEnd() && z < frontEnd(); }
  // The height of the arch's edge at z for a side whose sill is at sillY there (m); at or
  // below the sill outside the span.
  float EdgeAt(float z, float sillY) const;
  float topY() const { return bumpCenterY + radius; }
  // The stations (z, m) that trace the edge: the feet, the half circle's ends and points
  // evenly spread round it, rear to front.
  std::vector<float> Stations(int segments) const;
};
