#include "prefabs/models/CarBodyShape.h"

#include <algorithm>
#include <cmath>

#include "prefabs/cars/CarModelTuning.h"
#include "prefabs/models/CarBodyStyle.h"

using engine::vec3;

namespace {
constexpr float kPanel = 0.03f;       // m of body kept over an arch's edge
constexpr float kFenderBlend = 0.15f;  // m inboard of a wheel house the fender still stands
// Where the top's points lie across the car, as shares of the top's half-width (1 at the
// shoulder, 0 on the centre line); the close pair by the edge lets a pickup bed's side
// stand almost upright.
constexpr float kTopShares[] = {0.9f, 0.86f, 0.72f, 0.58f, 0.44f, 0.3f, 0.15f, 0.f};
constexpr int kSidePoints = 4;
constexpr float kShoulderAngles[] = {30.f, 60.f, 90.f};

float CornerInset(float t, float inset) {
  // A quarter circle in plan: the corner rounds in as the end comes near.
  t = std::clamp(t, 0.f, 1.f);
  return inset * (1.f - std::sqrt(std::max(0.f, 1.f - t * t)));
}
}  // namespace

CarBodyShape::CarBodyShape(const CarModelTuning& t, const CarBodyStyle& s) : style_(s) {
  length_ = t.bodySize.z;
  halfWidth_ = t.bodySize.x * 0.5f;
  const float halfTrack = t.track * 0.5f, halfBase = t.wheelbase * 0.5f;
  // A little beyond the controller's full lock, so the arches never depend on it exactly.
  const float lock = t.data.MaxSteerAngle + 2.f;
  arches_[0] = WheelArch::ForWheel(halfBase, halfTrack, t.wheelRadius, s.tyreWidth, t.suspensionDistance, lock);
  arches_[1] = WheelArch::ForWheel(-halfBase, halfTrack, t.wheelRadius, s.tyreWidth, t.suspensionDistance, 0.f);
  top_ = ProfileCurve(s.topLine);
  sill_ = ProfileCurve({{front(), s.noseBottom},
                        {arches_[0].frontEnd() + 0.12f, s.sillHeight},
                        {arches_[1].rearEnd() - 0.12f, s.sillHeight},
                        {rear(), s.tailBottom}});
}

float CarBodyShape::HalfWidthAt(float z) const {
  float inset = 0.f;
  if (z > front() - style_.noseRound) inset = CornerInset((z - (front() - style_.noseRound)) / style_.noseRound, style_.noseInset);
  if (z < rear() + style_.tailRound) inset = CornerInset(((rear() + style_.tailRound) - z) / style_.tailRound, style_.tailInset);
  return halfWidth_ - inset;
}

float CarBodyShape::SillAt(float z) const { return sill_.At(z); }
float CarBodyShape::TopAt(float z) const { return top_.At(z); }

float CarBodyShape::BottomAt(float z) const {
  const float sill = SillAt(z);
  float bottom = sill;
  for (const WheelArch& a : arches_) {
    if (a.Spans(z)) bottom = std::max(bottom, a.EdgeAt(z, sill));
  }
  return bottom;
}

// The fenders stand at least a panel's thickness over the arch wherever the wheel house is
// beneath, and a little inboard of it; they sweep on fore and aft of the arch as a
// stretched half circle, so that they rise and fall like a fender line instead of bulging.
float CarBodyShape::FenderFloorAt(float z, float x) const {
  constexpr float kSweep = 1.6f;  // how far the fender line runs on, in arch radii
  float floor = -1.f;
  for (const WheelArch& a : arches_) {
    if (std::fabs(x) < a.innerX - kFenderBlend) continue;
    const float dz = (z - a.centerZ) / kSweep;
    if (std::fabs(dz) < a.radius) floor = std::max(floor, a.bumpCenterY + std::sqrt(a.radius * a.radius - dz * dz) + kPanel);
    if (a.Spans(z)) floor = std::max(floor, a.EdgeAt(z, SillAt(z)) + kPanel);
  }
  return floor;
}

float CarBodyShape::ShoulderAt(float z) const {
  const float shoulder = TopAt(z) - style_.shoulderDrop;
  return std::max({shoulder, FenderFloorAt(z, HalfWidthAt(z)), BottomAt(z) + 2.f * kPanel});
}

float CarBodyShape::ShoulderRadiusAt(float z) const {
  const float room = ShoulderAt(z) - BottomAt(z);
  return std::clamp(std::min(style_.shoulderRadius, room * 0.45f), 0.01f, HalfWidthAt(z) * 0.4f);
}

float CarBodyShape::SideXAt(float z, float y) const {
  const float hw = HalfWidthAt(z), sill = SillAt(z), shoulder = ShoulderAt(z);
  const float widest = sill + (shoulder - sill) * 0.42f;
  if (y < widest) {
    const float t = 1.f - std::clamp((y - sill) / std::max(widest - sill, 0.01f), 0.f, 1.f);
    return hw - style_.tuck * t * t;
  }
  const float t = std::clamp((y - widest) / std::max(shoulder - widest, 0.01f), 0.f, 1.f);
  return hw - style_.tumblehome * t * t;
}

float CarBodyShape::TopEdgeAt(float z) const {
  const float rs = ShoulderRadiusAt(z);
  return SideXAt(z, ShoulderAt(z) - rs) - rs;
}

float CarBodyShape::BedFloorAt(float z) const {
  if (!style_.pickupBed) return 1e9f;
  const float bedFront = style_.rearFoot - 0.05f, bedRear = rear() + 0.07f;
  return (z < bedFront && z > bedRear) ? style_.bedFloor : 1e9f;
}

std::vector<vec3> CarBodyShape::Section(float z) const {
  const float bottom = BottomAt(z), shoulder = ShoulderAt(z), top = TopAt(z);
  const float rs = ShoulderRadiusAt(z), sideTop = shoulder - rs;
  std::vector<vec3> half;  // the left half, sill to centre line
  half.reserve(kHalfPoints);
  for (int k = 0; k < kSidePoints; ++k) {
    const float y = bottom + (sideTop - bottom) * static_cast<float>(k) / (kSidePoints - 1);
    half.emplace_back(-SideXAt(z, y), y, z);
  }
  const float xs = SideXAt(z, sideTop), centreX = xs - rs;
  for (float deg : kShoulderAngles) {
    const float a = deg * engine::Mathf::Deg2Rad;
    half.emplace_back(-(centreX + rs * std::cos(a)), sideTop + rs * std::sin(a), z);
  }
  const float bed = BedFloorAt(z);
  for (float share : kTopShares) {
    const float x = centreX * share, t = 1.f - share;
    float y = shoulder + (top - shoulder) * t * (2.f - t);
    if (share < 0.88f) y = std::min(y, bed);
    y = std::max(y, FenderFloorAt(z, x));
    half.emplace_back(-x, y, z);
  }
  std::vector<vec3> section(half);
  for (int k = kHalfPoints - 2; k >= 0; --k) section.emplace_back(-half[k].x, half[k].y, z);
  return section;
}

std::vector<float> CarBodyShape::Stations() const {
  std::vector<float> z;
  const int evenCount = std::max(style_.evenStations, 2);
  for (int i = 0; i <= evenCount; ++i) z.push_back(rear() + length_ * static_cast<float>(i) / evenCount);
  const float ends[] = {0.04f, 0.25f, 0.12f, 0.45f, 0.7f};  // the first ones matter most
  for (int k = 0; k < std::clamp(style_.endStations, 0, 5); ++k) {
    const float t = ends[k];
    z.push_back(front() - style_.noseRound * t * t * 2.f);
    z.push_back(rear() + style_.tailRound * t * t * 2.f);
  }
  if (style_.pickupBed) {
    const float bedFront = style_.rearFoot - 0.05f, bedRear = rear() + 0.07f;
    for (float b : {bedFront + 0.01f, bedFront - 0.01f, bedRear + 0.01f, bedRear - 0.01f}) z.push_back(b);
  }
  // Even stations too close to an arch's own would make slivers along its edge.
  std::vector<float> archZ;
  for (const WheelArch& a : arches_) {
    for (float s : a.Stations(style_.archSegments)) archZ.push_back(s);
  }
  std::erase_if(z, [&](float v) {
    for (const WheelArch& a : arches_) {
      if (v > a.rearEnd() - 0.06f && v < a.frontEnd() + 0.06f) return true;
    }
    return false;
  });
  z.insert(z.end(), archZ.begin(), archZ.end());
  std::sort(z.begin(), z.end());
  std::vector<float> out;
  for (float v : z) {
    if (v < rear() || v > front()) continue;
    if (out.empty() || v - out.back() > 0.004f) out.push_back(v);
  }
  return out;
}

vec3 CarBodyShape::TopPoint(float z, float x) const {
  const std::vector<vec3> section = Section(z);
  const float ax = -std::fabs(x);
  // The left half climbs from the sill to the centre line; from the side's top on, its x
  // only grows.
  for (int k = kHalfPoints - 2; k >= 3; --k) {
    const vec3& a = section[static_cast<size_t>(k)];
    const vec3& b = section[static_cast<size_t>(k) + 1];
    if (ax >= a.x && ax <= b.x) {
      const float t = b.x - a.x > 1e-6f ? (ax - a.x) / (b.x - a.x) : 0.f;
      return vec3(x, a.y + (b.y - a.y) * t, z);
    }
  }
  return vec3(x, section[3].y, z);
}
