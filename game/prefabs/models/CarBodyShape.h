#pragma once
// The painted body of a car as a surface: cross-sections with rounded shoulders lofted
// from tail to nose along the style's top line, with the arches cut from the side panels
// and the fenders raised over the wheels wherever the wheels need the room. Also answers
// where the surface is, so the glasshouse, lamps and trim can be set onto it.
#include <array>
#include <vector>

#include "engine/math/Mathf.h"
#include "prefabs/models/ProfileCurve.h"
#include "prefabs/models/WheelArch.h"

struct CarModelTuning;
struct CarBodyStyle;

class CarBodyShape {
 public:
  CarBodyShape(const CarModelTuning& t, const CarBodyStyle& s);

  // Points of the section at z, left sill, up the left side, over the top to the right
  // sill (kSectionPoints of them; the middle one on the centre line).
  std::vector<engine::vec3> Section(float z) const;
  // The stations of the loft, tail to nose: evenly spread, denser round the arches and ends
  // (as many as the style asks).
  std::vector<float> Stations() const;

  float length() const { return length_; }
  float width() const { return halfWidth_ * 2.f; }
  float front() const { return length_ * 0.5f; }
  float rear() const { return -length_ * 0.5f; }
  float HalfWidthAt(float z) const;
  float SillAt(float z) const;
  float TopAt(float z) const;       // on the centre line
  float ShoulderAt(float z) const;  // where the side turns into the top, fenders included
  // Half-width where the top begins (inboard of the shoulder's rounding).
  float TopEdgeAt(float z) const;
  // The side's |x| at height y (m) on the station z.
  float SideXAt(float z, float y) const;
  // The bottom of the side at z: the sill, or the arch's edge where an arch spans z.
  float BottomAt(float z) const;

  // The point of the top surface (bonnet, fenders, deck) at z and x.
  engine::vec3 TopPoint(float z, float x) const;
  // The point of the side at z and height y (left side for x < 0 wanted).
  engine::vec3 SidePoint(float z, float y, float side) const { return {side * SideXAt(z, y), y, z}; }

  const std::array<WheelArch, 2>& arches() const { return arches_; }  // front, back
  const CarBodyStyle& style() const { return style_; }

  static constexpr int kHalfPoints = 15;
  static constexpr int kSectionPoints = 2 * kHalfPoints - 1;

 private:
  float ShoulderRadiusAt(float z) const;
  float FenderFloorAt(float z, float x) const;
  float BedFloorAt(float z) const;

  const CarBodyStyle& style_;
  float length_ = 4.5f, halfWidth_ = 0.95f;
  std::array<WheelArch, 2> arches_;
  ProfileCurve top_, sill_;
};
