/*
 * Builds the trial mini-game's course in the local space of its root: a slalom straight, a bridge,
 * a half-circle bend and a second slalom back to the finish. Build adds the entity first, because
 * the later steps store their paths in it, then lays the track and bridge through one course kit
 * and closes that kit before the checkpoints open their own. The barrier list and the bend points
 * feed both the geometry and the driving line, so a change to either moves the two together.
 * Checkpoints, camera views and the driving line are converted to world space as they are stored.
 */
#include "scenes/TrialCourse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/EntityTrial.h"
#include "minigames/FinishCheck.h"
#include "minigames/TrialCameraPathPionts.h"
#include "minigames/TrialDeathCheckDown.h"
#include "minigames/TrialDeathCheckUp.h"
#include "minigames/TrialPlayerPathPionts.h"
#include "scenes/SmallGameCourseKit.h"

using engine::GameObject;
using engine::vec2;
using engine::vec3;
using engine::vec4;

namespace {
constexpr float kTop = 0.04f;         // m, the track's surface above the land
constexpr float kRampFoot = 110.f;    // m along the first straight
constexpr float kRampLength = 40.f;   // m
constexpr float kDeckLength = 120.f;  // m
constexpr float kBendStart = 330.f;   // m: z where the bend begins
constexpr float kReturnX = 2.f * TrialCourse::kBendRadius;  // m: x of the way back
constexpr float kSlalomOffset = 2.6f;  // m off the centre line

const vec4 kAsphalt(0.46f, 0.46f, 0.50f, 1.f);
const vec4 kBarrierRed(0.85f, 0.14f, 0.12f, 1.f);
const vec4 kBarrierWhite(0.94f, 0.94f, 0.94f, 1.f);
const vec4 kGateColor(0.10f, 0.75f, 0.95f, 1.f);

// 110 + 40 + 120 = 270 m, where the deck ends and the way down begins.
float DeckEnd() { return kRampFoot + kRampLength + kDeckLength; }
// Degrees, 0 along +z and 90 along +x.
float YawOf(const vec3& from, const vec3& to) {
  return std::atan2(to.x - from.x, to.z - from.z) * engine::Mathf::Rad2Deg;
}

// The slalom barriers: z along the straight and the side (+1 right, -1 left of the centre).
struct Barrier {
  float x, z;
};
// Listed in driving order, since DrivingLine walks the list as it stands: z rises on the way out
// and falls on the way back.
std::vector<Barrier> Barriers() {
  return {{kSlalomOffset, 35.f},           {-kSlalomOffset, 60.f},          {kSlalomOffset, 85.f},
          {kReturnX - kSlalomOffset, 280.f}, {kReturnX + kSlalomOffset, 250.f}, {kReturnX - kSlalomOffset, 220.f}};
}
}  // namespace

std::vector<vec3> TrialCourse::BendPoints() {
  std::vector<vec3> points;
  for (int i = 0; i <= 12; ++i) {
    // The angle runs from pi down to 0 in steps of 15 degrees: the first point is (0, 330), the
    // seventh the far end of the bend and the last (kReturnX, 330), so the ends meet both
    // straights.
    const float a = engine::Mathf::PI * (1.f - i / 12.f);
    points.emplace_back(kBendRadius + kBendRadius * std::cos(a), 0.f, kBendStart + kBendRadius * std::sin(a));
  }
  return points;
}

void TrialCourse::BuildTrack(SmallGameCourseKit& kit) {
  const vec2 wide(kTrackWidth, 0.f);
  // Covers z -10 to 110, from behind the start to the foot of the ramp.
  kit.Slab(vec3(0.f, kTop, (kRampFoot - 10.f) * 0.5f), vec2(kTrackWidth, kRampFoot + 10.f), 0.f, kAsphalt, "Straight");
  // Centred on z 320 and 22 m long, it reaches from 309 to 331 and so overlaps the bridge's foot
  // at 310 and the bend's start at 330 by 1 m each.
  kit.Slab(vec3(0.f, kTop, (DeckEnd() + kRampLength + kBendStart) * 0.5f),
           vec2(kTrackWidth, kBendStart - DeckEnd() - kRampLength + 2.f), 0.f, kAsphalt, "AfterBridge");
  const std::vector<vec3> bend = BendPoints();
  for (size_t i = 0; i + 1 < bend.size(); ++i) {
    const vec3 mid = (bend[i] + bend[i + 1]) * 0.5f;
    // The extra 1.5 m makes neighbouring slabs, turned 15 degrees to each other, overlap at their
    // joints.
    const float length = glm::length(bend[i + 1] - bend[i]) + 1.5f;
    kit.Slab(vec3(mid.x, kTop, mid.z), vec2(kTrackWidth, length), YawOf(bend[i], bend[i + 1]), kAsphalt, "Bend");
  }
  // Runs from z -12 to 330, leaving 12 m of track beyond the finish line at z 0.
  kit.Slab(vec3(kReturnX, kTop, (kBendStart - 12.f) * 0.5f), vec2(kTrackWidth, kBendStart + 12.f), 0.f, kAsphalt,
           "Return");
  for (const Barrier& b : Barriers()) {
    // Half of kReturnX is the bend's centre, so this tells the two straights apart.
    const bool firstLeg = b.x < kReturnX * 0.5f;
    kit.Block(vec3(b.x, kTop, b.z), vec3(kTrackWidth * 0.5f - 0.3f, 1.f, 1.2f), 0.f,
              firstLeg ? kBarrierRed : kBarrierWhite, "Barrier");
  }
  // Cones along the outside of the bend (drawn only).
  for (size_t i = 1; i + 1 < BendPoints().size(); i += 2) {
    const vec3 p = bend[i];
    // The direction from the bend's centre through the point, which puts the cone 1 m outside the
    // track edge.
    const vec3 out = engine::Vector3::Normalize(vec3(p.x - kBendRadius, 0.f, p.z - kBendStart));
    const vec3 at = p + out * (kTrackWidth * 0.5f + 1.f);
    kit.Decoration(vec3(at.x, 0.45f, at.z), vec3(0.5f, 0.9f, 0.5f), 0.f, {1.f, 0.45f, 0.05f, 1.f});
  }
}

void TrialCourse::BuildBridge(SmallGameCourseKit& kit) {
  const vec4 deck(0.42f, 0.40f, 0.38f, 1.f);
  kit.Ramp(vec3(0.f, kTop, kRampFoot), kDeckWidth, kRampLength, kDeckHeight - kTop, 0.f, kDeckLength, deck, "BridgeUp");
  // Turned by 180 degrees, this ramp starts at z 310 and climbs back to 270, where the deck of the
  // first one ends. It has no deck of its own.
  kit.Ramp(vec3(0.f, kTop, DeckEnd() + kRampLength), kDeckWidth, kRampLength, kDeckHeight - kTop, 180.f, 0.f, deck,
           "BridgeDown");
  // A car falling off the bridge passes the upper volume, then the lower one, and is put
  // back; a car on the ground beside the bridge only ever touches the lower one.
  const float centreZ = kRampFoot + kRampLength + kDeckLength * 0.5f;
  // 160 m centred on z 210 covers z 130 to 290: the deck and the upper half of both ramps.
  const float length = kDeckLength + kRampLength;
  for (float side : {-1.f, 1.f}) {
    const float x = side * (kDeckWidth * 0.5f + 6.f);
    // The upper volume spans heights 2.0 to 4.2 m and the lower one 0 to 1.4 m. Both reach from
    // the deck's edge to 12 m outside it.
    GameObject& up = kit.Volume("DeathCheckUp", vec3(x, 3.1f, centreZ), vec3(12.f, 2.2f, length), 0.f);
    auto& upper = up.AddComponent<TrialDeathCheckUp>();
    GameObject& down = kit.Volume("DeathCheckDown", vec3(x, 0.7f, centreZ), vec3(12.f, 1.4f, length), 0.f);
    down.AddComponent<TrialDeathCheckDown>().trialDeathCheckUp = engine::Ref<TrialDeathCheckUp>(&upper);
  }
}

void TrialCourse::BuildCheckpoints(GameObject& root, SmallGameEntity& entity) {
  GameObject& pathObject = GameObject::Create("TrialPlayerPathPionts", &root.transform());
  pathObject.transform().SetLocalPosition(vec3(0.f));
  pathObject.transform().SetLocalRotation(engine::Quaternion::identity);
  auto& path = pathObject.AddComponent<TrialPlayerPathPionts>();
  path.pathName = "TrialPath";
  const float h = TrialPlayerPathPionts::kCheckpointHeight;
  struct Spot {
    vec3 road;
    float yaw;
  };
  const float deckZ = kRampFoot + kRampLength + kDeckLength * 0.5f;
  // Listed in driving order, in the root's local space; the third stands on the bridge deck.
  const std::vector<Spot> spots = {{{0.f, 0.f, 0.f}, 0.f},         {{0.f, 0.f, 100.f}, 0.f},
                                   {{0.f, kDeckHeight, deckZ}, 0.f}, {{0.f, 0.f, kBendStart - 5.f}, 0.f},
                                   {{kBendRadius, 0.f, kBendStart + kBendRadius}, 90.f},
                                   {{kReturnX, 0.f, kBendStart - 5.f}, 180.f}, {{kReturnX, 0.f, 170.f}, 180.f},
                                   {{kReturnX, 0.f, 20.f}, 180.f}};
  for (const Spot& s : spots) {
    const vec3 world = root.transform().TransformPoint(s.road + vec3(0.f, h, 0.f));
    // Only the root's turn about y is added, so the root must stand upright for gates and
    // positions to agree.
    const float yaw = root.transform().eulerAngles().y + s.yaw;
    GameObject& point = path.AppendPoint(world, vec3(0.f, yaw, 0.f));
    // AppendPoint must return a point that already has a BoxCollider.
    auto* box = point.GetComponent<engine::BoxCollider>();
    box->SetSize(vec3(kTrackWidth + 2.f, 6.f, 3.f));
    // The point floats h above the road, so h is taken off again: the box spans 0 to 6 m above the
    // road, and the gate mesh stands on it.
    box->SetCenter(vec3(0.f, 3.f - h, 0.f));
    SmallGameCourseKit::AddGateMesh(point, vec3(0.f, -h, 0.f), kTrackWidth + 1.f, 6.f, kGateColor);
  }
  path.setPath();
  entity.trialPlayerPathPionts = engine::Ref<TrialPlayerPathPionts>(&path);
  // A second kit, as the one used for the track is already finished by now.
  SmallGameCourseKit kit(root);
  GameObject& finish = kit.Volume("FinishCheck", vec3(kReturnX, 2.f, 0.f), vec3(kTrackWidth + 4.f, 4.f, 3.f), 0.f);
  finish.AddComponent<FinishCheck>();
  // The finish line: a chequered band across the track.
  for (int i = 0; i < 10; ++i) {
    const vec4 c = i % 2 ? vec4(0.05f, 0.05f, 0.05f, 1.f) : vec4(0.95f, 0.95f, 0.95f, 1.f);
    // Ten tiles of 1 m, centred from -4.5 to +4.5 m, make a band 10 m wide.
    kit.Decoration(vec3(kReturnX - 4.5f + i, kTop + 0.01f, 0.f), vec3(1.f, 0.02f, 1.5f), 0.f, c);
  }
  SmallGameCourseKit::AddGateMesh(finish, vec3(0.f, -2.f, 0.f), kTrackWidth + 2.f, 6.f, {0.95f, 0.2f, 0.2f, 1.f});
  kit.Finish();
}

void TrialCourse::BuildCameraPath(GameObject& root, SmallGameEntity& entity) {
  GameObject& pathObject = GameObject::Create("TrialCameraPathPionts", &root.transform());
  auto& path = pathObject.AddComponent<TrialCameraPathPionts>();
  path.pathName = "TrialPreview";
  struct View {
    vec3 at;
    float yaw, pitch;
  };
  // The preview starts high beyond the bend, comes back along the course and ends 12 m behind the
  // start, looking ahead.
  const std::vector<View> views = {{{kBendRadius, 70.f, kBendStart + kBendRadius + 90.f}, 180.f, 35.f},
                                   {{kReturnX + 40.f, 40.f, 250.f}, 220.f, 25.f},
                                   {{-30.f, 22.f, 240.f}, 160.f, 18.f},
                                   {{-12.f, 10.f, 60.f}, 170.f, 12.f},
                                   {{0.f, 4.f, -12.f}, 0.f, 10.f}};
  const float baseYaw = root.transform().eulerAngles().y;
  for (const View& v : views) {
    path.AppendPoint(root.transform().TransformPoint(v.at), vec3(v.pitch, baseYaw + v.yaw, 0.f));
  }
  path.setPath();
  entity.trialCameraPathPionts = engine::Ref<TrialCameraPathPionts>(&path);
}

void TrialCourse::Build(GameObject& root) {
  auto& entity = root.AddComponent<EntityTrial>();
  entity.entityObject = engine::Ref<GameObject>(&root);
  SmallGameCourseKit kit(root);
  BuildTrack(kit);
  BuildBridge(kit);
  kit.Finish();
  BuildCheckpoints(root, entity);
  BuildCameraPath(root, entity);
  // Each point is a copy; its position becomes a world position, while its speed is kept.
  for (CourseLinePoint p : DrivingLine()) {
    p.position = root.transform().TransformPoint(p.position);
    entity.drivingLine.push_back(p);
  }
}

std::vector<CourseLinePoint> TrialCourse::DrivingLine() {
  std::vector<CourseLinePoint> line;
  auto add = [&](float x, float y, float z, float speed) { line.push_back({vec3(x, y, z), speed}); };
  add(0.f, 0.f, 12.f, 12.f);
  // The first slalom: round each barrier on its open side.
  for (const Barrier& b : Barriers()) {
    if (b.x > kReturnX * 0.5f) continue;
    // The barrier at x 2.6, z 35 gives (-2.6, 35) and then (0, 47), back on the centre line before
    // the next barrier.
    add(-b.x, 0.f, b.z, 9.f);
    add(0.f, 0.f, b.z + 12.f, 9.f);
  }
  // Points at z 110 to 310, 20 m apart. Their height stays 0 on the bridge too.
  for (float z = kRampFoot; z <= DeckEnd() + kRampLength + 10.f; z += 20.f) add(0.f, 0.f, z, 13.f);
  for (const vec3& p : BendPoints()) add(p.x, 0.f, p.z, 13.f);
  add(kReturnX, 0.f, kBendStart - 25.f, 10.f);
  for (const Barrier& b : Barriers()) {
    if (b.x < kReturnX * 0.5f) continue;
    // Mirrors the barrier about the centre line of the way back: kReturnX - 2.6 becomes kReturnX +
    // 2.6.
    add(2.f * kReturnX - b.x, 0.f, b.z, 9.f);
    add(kReturnX, 0.f, b.z - 12.f, 9.f);
  }
  // Ends at z -20, past the finish at z 0, so that a car following the line drives through the
  // finish volume.
  for (float z = 180.f; z >= -20.f; z -= 25.f) add(kReturnX, 0.f, z, 18.f);
  return line;
}
