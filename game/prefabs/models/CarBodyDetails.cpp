/*
 * Adds the fittings of a car body to a mesh: grille, lamps, bumpers, mirrors, door seams, flares,
 * intakes and extras. Add is the entry point; it calls one method per group, and the style held by
 * the shape picks the variants and switches the optional groups on. Positions come from queries on
 * the shape, so the parts follow the body when its outline changes. Units are metres, with z
 * forward and negative x on the left. The mesh keeps its current submesh and colour between calls,
 * so each group sets both before adding geometry.
 */
#include "prefabs/models/CarBodyDetails.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "prefabs/models/CarBodyShape.h"
#include "prefabs/models/CarBodyStyle.h"
#include "prefabs/models/CarGlasshouse.h"
#include "prefabs/models/ModelMesh.h"

using engine::vec3;
using engine::vec4;

namespace {
const vec4 kBlack{0.03f, 0.03f, 0.035f, 1.f};
const vec4 kDark{0.1f, 0.1f, 0.11f, 1.f};
const vec4 kChrome{0.82f, 0.84f, 0.88f, 1.f};
const vec4 kLamp{0.97f, 0.97f, 0.93f, 1.f};
const vec4 kAmber{1.f, 0.62f, 0.1f, 1.f};
const vec4 kPlate{0.9f, 0.9f, 0.86f, 1.f};
constexpr float kLift = 0.006f;  // m a part stands off the surface it is set on

// A patch of the top surface between four (z, x) corners (front-outer, back-outer,
// back-inner, front-inner for a left-side part), lifted off it.
void AddTopPatch(ModelMesh& m, const CarBodyShape& shape, const engine::vec2 c[4], int steps) {
  ModelMesh::Grid rows;
  // Gives steps + 1 rows of two points. The patch follows the surface from back to front but is
  // straight across, so a wide patch on a strongly curved top would cut through it.
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    std::vector<vec3> row;
    for (float u : {0.f, 1.f}) {
      // Rows run forward (from the back edge), columns from outer to inner: on the top of
      // the left side that faces up.
      const engine::vec2 back = c[1] + (c[2] - c[1]) * u, front = c[0] + (c[3] - c[0]) * u;
      // Blends the four corners, with z in p.x and x in p.y. At t 0.5 and u 0 this is the midpoint
      // of the outer edge, c[0] to c[1].
      const engine::vec2 p = back + (front - back) * t;
      row.push_back(shape.TopPoint(p.x, p.y) + vec3(0.f, kLift, 0.f));
    }
    rows.push_back(std::move(row));
  }
  m.AddSmoothGrid(rows);
}

// A patch of the side between z0 and z1 (rows) and from y0 up to the top edge, the top
// edge running linearly from top0 at z0 to top1 at z1; lifted off the side. The side
// bulges outwards, so the patch follows it every few centimetres rather than cutting
// chords the body would show through.
void AddSidePatch(ModelMesh& m, const CarBodyShape& shape, float side, float z0, float z1, float y0, float top0, float top1,
                  int rows) {
  // One column per 5 cm of the taller end, rounded up: a patch 0.32 m high gets 7. The minimum of
  // 2 also keeps the division below valid when the top is at or under y0.
  const int columns = std::max(2, static_cast<int>(std::ceil((std::max(top0, top1) - y0) / 0.05f)));
  ModelMesh::Grid grid;
  for (int i = 0; i <= rows; ++i) {
    const float t = static_cast<float>(i) / rows, z = z0 + (z1 - z0) * t, top = top0 + (top1 - top0) * t;
    std::vector<vec3> row;
    for (int k = 0; k <= columns; ++k) {
      const float y = y0 + (top - y0) * static_cast<float>(k) / columns;
      // The lift is purely sideways, not along the surface normal, which suits flanks that are
      // close to upright.
      row.push_back(shape.SidePoint(z, y, side) + vec3(side * kLift, 0.f, 0.f));
    }
    // Rows forward and columns upwards face out on the left; the right is mirrored.
    if (side > 0.f) std::reverse(row.begin(), row.end());
    grid.push_back(std::move(row));
  }
  m.AddSmoothGrid(grid);
}

// The top surface's outward normal at z, x.
vec3 TopNormal(const CarBodyShape& shape, float z, float x) {
  constexpr float d = 0.03f;
  const vec3 alongZ = shape.TopPoint(z + d, x) - shape.TopPoint(z - d, x);
  const vec3 alongX = shape.TopPoint(z, x + d) - shape.TopPoint(z, x - d);
  // Central differences over 6 cm give the two tangents. The order z cross x makes the result
  // point up: on a flat top (0, 0, 0.06) x (0.06, 0, 0) is (0, 0.0036, 0). If the samples coincide
  // the cross product vanishes and plain up is used instead of dividing by zero.
  const vec3 n = glm::cross(alongZ, alongX);
  return glm::length(n) > 1e-8f ? glm::normalize(n) : engine::Vector3::up;
}

// A flat part on the front (+1) or rear (-1) face.
void AddFacePanel(ModelMesh& m, float faceZ, float end, float x0, float x1, float y0, float y1) {
  // The lift goes outwards at either end: a face at 2 gives 2.006 and one at -2 gives -2.006.
  const float z = faceZ + end * kLift;
  // The two corner orders wind in opposite directions, so front and rear panels face opposite
  // ways. This relies on x0 < x1, which is why callers that mirror a panel by side sort its edges
  // with min and max.
  if (end > 0.f) m.AddFlatQuad(vec3(x1, y0, z), vec3(x1, y1, z), vec3(x0, y1, z), vec3(x0, y0, z));
  else m.AddFlatQuad(vec3(x0, y0, z), vec3(x0, y1, z), vec3(x1, y1, z), vec3(x1, y0, z));
}

// Measured 10 cm above the sill, giving one reference width from which the end parts take their
// insets.
float FaceHalfWidth(const CarBodyShape& shape, float z) { return shape.SideXAt(z, shape.SillAt(z) + 0.1f); }
}  // namespace

void CarBodyDetails::Add(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  AddGrille(m, shape, sub);
  AddHeadLamps(m, shape, sub);
  AddTailLamps(m, shape, sub);
  AddBumpers(m, shape, sub);
  AddMirrors(m, shape, sub);
  if (shape.style().doorSeams) AddDoors(m, shape, sub);
  AddExtras(m, shape, sub);
  if (shape.style().blackArches) AddArchFlares(m, shape, sub);
  if (shape.style().sideIntakes) AddSideIntakes(m, shape, sub);
}

void CarBodyDetails::AddGrille(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  const float z = shape.front(), hw = FaceHalfWidth(shape, z);
  // Vertical positions below are shares of this face height or fixed distances from its edges, so
  // a grille scales with the nose.
  const float low = shape.BottomAt(z), top = shape.TopAt(z), h = top - low;
  m.SetSubmesh(sub.trim);
  switch (s.grille) {
    case GrilleKind::UprightChrome: {
      // A tall chrome temple standing proud of the bonnet, vertical vanes and the mascot.
      const float y0 = low + h * 0.3f, y1 = top + 0.05f, half = 0.34f;
      m.SetColor(kChrome).AddRoundedBox(vec3(0.f, (y0 + y1) * 0.5f, z - 0.02f), vec3(half * 2.f, y1 - y0, 0.1f), 0.02f);
      m.SetColor(kDark);
      // The chrome box's front is at z + 0.03, so the panel starts there and gets kLift on top.
      // The vanes reach z + 0.05 and so stand clear of it.
      AddFacePanel(m, z + 0.03f, 1.f, -half + 0.04f, half - 0.04f, y0 + 0.04f, y1 - 0.04f);
      m.SetColor(kChrome);
      // Nine vanes 7 cm apart put the outermost centres at 0.28, just inside the dark panel's half
      // width of 0.30.
      for (int i = -4; i <= 4; ++i) m.AddRoundedBox(vec3(i * 0.07f, (y0 + y1) * 0.5f, z + 0.04f), vec3(0.014f, y1 - y0 - 0.08f, 0.02f), 0.005f);
      m.AddRoundedBox(vec3(0.f, y1 + 0.07f, z - 0.08f), vec3(0.04f, 0.12f, 0.1f), 0.015f);
      break;
    }
    case GrilleKind::WideSlots: {
      const float y0 = low + h * 0.42f, y1 = top - 0.04f, half = hw * 0.56f;
      m.SetColor(kDark);
      AddFacePanel(m, z, 1.f, -half, half, y0, y1);
      m.SetColor(kBlack);
      for (int i = -3; i <= 3; ++i) {
        // Seven slots spaced by 0.27 of the half width. For hw 0.9 half is 0.504, the last centre
        // is 0.408 and its edge 0.443, still on the plate.
        const float x = i * half * 0.27f;
        // The extra 4 mm keeps the slots in front of the plate; at the same depth the two would
        // flicker.
        AddFacePanel(m, z + 0.004f, 1.f, x - 0.035f, x + 0.035f, y0 + 0.03f, y1 - 0.03f);
      }
      break;
    }
    case GrilleKind::ChromeBars: {
      const float y0 = low + h * 0.3f, y1 = top - 0.02f, half = hw * 0.6f;
      m.SetColor(kChrome).AddRoundedBox(vec3(0.f, (y0 + y1) * 0.5f, z - 0.01f), vec3(half * 2.f, y1 - y0, 0.06f), 0.03f);
      m.SetColor(kDark);
      AddFacePanel(m, z + 0.02f, 1.f, -half + 0.05f, half - 0.05f, y0 + 0.05f, y1 - 0.05f);
      m.SetColor(kChrome);
      for (int i = 1; i <= 3; ++i) {
        // Divides the opening into quarters: for y0 0.4 and y1 0.8 the bars sit at 0.5, 0.6 and
        // 0.7.
        const float y = y0 + (y1 - y0) * i / 4.f;
        m.AddRoundedBox(vec3(0.f, y, z + 0.03f), vec3(half * 2.f - 0.1f, 0.03f, 0.02f), 0.01f);
      }
      break;
    }
    case GrilleKind::Mesh: {
      const float y0 = low + h * 0.35f, y1 = top - 0.05f, half = s.chromeTrim ? hw * 0.36f : hw * 0.8f;
      if (s.chromeTrim) m.SetColor(kChrome).AddRoundedBox(vec3(0.f, (y0 + y1) * 0.5f, z - 0.01f), vec3(half * 2.f + 0.06f, y1 - y0 + 0.06f, 0.05f), 0.04f);
      m.SetColor(kBlack);
      // With chrome trim the frame's front is at z + 0.015, so the panel needs the additional 16
      // mm to show; without a frame kLift alone is enough.
      AddFacePanel(m, z + (s.chromeTrim ? 0.016f : 0.f), 1.f, -half, half, y0, y1);
      break;
    }
    case GrilleKind::Intakes:
      m.SetColor(kBlack);
      for (float side : {-1.f, 1.f}) {
        // Mirroring swaps which edge is smaller. For hw 0.9 the right intake spans 0.315 to 0.84
        // and the left -0.84 to -0.315 after sorting.
        const float x0 = side * hw * 0.35f, x1 = side * (hw - 0.06f);
        AddFacePanel(m, z, 1.f, std::min(x0, x1), std::max(x0, x1), low + 0.06f, low + h * 0.75f);
      }
      AddFacePanel(m, z, 1.f, -hw * 0.22f, hw * 0.22f, low + 0.06f, low + h * 0.45f);
      break;
    // A car without a grille still gets a low dark opening, up to 40% of the face height.
    case GrilleKind::None:
      m.SetColor(kBlack);
      AddFacePanel(m, z, 1.f, -hw * 0.45f, hw * 0.45f, low + 0.05f, low + h * 0.4f);
      break;
  }
}

void CarBodyDetails::AddHeadLamps(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  const float z = shape.front(), hwFace = FaceHalfWidth(shape, z);
  const float low = shape.BottomAt(z), top = shape.TopAt(z);
  // The slim lamps rely on this colour, while the other kinds set their own for bezel and lens.
  m.SetSubmesh(sub.trim).SetColor(kLamp);
  for (float side : {-1.f, 1.f}) {
    switch (s.headLamps) {
      case HeadLampKind::Slim: {
        const float hw = shape.HalfWidthAt(z - 0.3f);
        const engine::vec2 c[4] = {{z - 0.05f, side * (hwFace - 0.06f)}, {z - 0.34f, side * (hw - 0.1f)},
                                   {z - 0.27f, side * (hw - 0.42f)}, {z - 0.04f, side * (hwFace - 0.4f)}};
        if (side < 0.f) AddTopPatch(m, shape, c, 4);
        else {
          // On the right the outer corners have the larger x, so inner and outer are swapped.
          // Columns then run towards increasing x as on the left, and the patch still faces up.
          const engine::vec2 r[4] = {c[3], c[2], c[1], c[0]};
          AddTopPatch(m, shape, r, 4);
        }
        break;
      }
      case HeadLampKind::Round: {
        // Large round lenses on the fronts of the fenders, looking forward and up.
        const float cz = z - 0.22f, cx = side * (shape.HalfWidthAt(cz) - 0.32f);
        // Adding 0.9 forward to the unit normal tilts the lens: on a flat top it becomes about (0,
        // 0.74, 0.67), some 42 degrees forward of straight up.
        const vec3 n = glm::normalize(TopNormal(shape, cz, cx) + vec3(0.f, 0.f, 0.9f));
        const vec3 c = shape.TopPoint(cz, cx) + vec3(0.f, 0.03f, 0.f);
        m.SetColor(kBlack).AddDisc(c, n, 0.14f, 16);
        // The lens moves along its own normal, not along z, so it stays evenly in front of the
        // black disc, which shows as a ring 2.5 cm wide.
        m.SetColor(kLamp).AddDisc(c + n * 0.004f, n, 0.115f, 16);
        break;
      }
      case HeadLampKind::TwinRound:
        // Insets are measured from the face's edge; 20 cm between centres leaves 3 cm between the
        // two bezels of radius 0.085.
        for (float inset : {0.16f, 0.36f}) {
          const vec3 c(side * (hwFace - inset), top - 0.13f, z + 0.025f);
          m.SetColor(kChrome).AddDisc(c, engine::Vector3::forward, 0.085f, 12);
          m.SetColor(kLamp).AddDisc(c + vec3(0.f, 0.f, 0.004f), engine::Vector3::forward, 0.068f, 12);
        }
        break;
      case HeadLampKind::Square: {
        const float x0 = side * (hwFace - 0.06f), x1 = side * (hwFace - 0.4f);
        m.SetColor(kChrome);
        AddFacePanel(m, z + 0.004f, 1.f, std::min(x0, x1), std::max(x0, x1), top - 0.28f, top - 0.05f);
        m.SetColor(kLamp);
        // Sits 4 mm in front of the chrome panel and 3 cm inside it on each edge, which leaves the
        // chrome visible as a frame.
        AddFacePanel(m, z + 0.008f, 1.f, std::min(x0, x1) + 0.03f, std::max(x0, x1) - 0.03f, top - 0.25f, top - 0.08f);
        break;
      }
    }
  }
  (void)low;
}

void CarBodyDetails::AddTailLamps(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  const float z = shape.rear(), hw = FaceHalfWidth(shape, z), top = shape.TopAt(z), low = shape.BottomAt(z);
  // The lamps have a submesh of their own, so their material can change without touching the trim.
  m.SetSubmesh(sub.tailLamp).SetColor(sub.tailLampColor);
  switch (s.tailLamps) {
    case TailLampKind::Bar: AddFacePanel(m, z, -1.f, -(hw - 0.05f), hw - 0.05f, top - 0.1f, top - 0.04f); break;
    case TailLampKind::Pair:
      for (float side : {-1.f, 1.f}) {
        const float x0 = side * (hw - 0.04f), x1 = side * (hw - 0.42f);
        AddFacePanel(m, z, -1.f, std::min(x0, x1), std::max(x0, x1), top - 0.17f, top - 0.05f);
      }
      break;
    case TailLampKind::Round:
      for (float side : {-1.f, 1.f}) {
        // Discs do not pass through AddFacePanel, so the lift is applied here, backwards because
        // this is the rear face.
        m.AddDisc(vec3(side * (hw - 0.2f), top - 0.12f, z - kLift), engine::Vector3::back, 0.09f, 12);
      }
      break;
    case TailLampKind::Vertical:
      for (float side : {-1.f, 1.f}) {
        const float x0 = side * (hw - 0.03f), x1 = side * (hw - 0.17f);
        // Starts at 35% of the face height: with low 0.3 and top 1.0 the lamp runs from 0.545 to
        // 0.96.
        AddFacePanel(m, z, -1.f, std::min(x0, x1), std::max(x0, x1), low + (top - low) * 0.35f, top - 0.04f);
      }
      break;
  }
}

// Bumpers wrap the ends low down; a plate on each; chrome bars on the stately cars.
void CarBodyDetails::AddBumpers(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  m.SetSubmesh(sub.trim);
  for (float end : {1.f, -1.f}) {
    const float z = end > 0.f ? shape.front() : shape.rear();
    const float hw = FaceHalfWidth(shape, z), low = shape.BottomAt(z);
    const float height = s.blackArches ? 0.2f : 0.11f, depth = s.blackArches ? 0.16f : 0.1f;
    m.SetColor(s.blackArches ? kDark : kBlack);
    // The depth term keeps the outer side 4 cm beyond the face for both depths: 0.1 puts the
    // centre 1 cm inside the face, 0.16 puts it 4 cm inside, and half the depth is added back.
    m.AddRoundedBox(vec3(0.f, low + height * 0.5f - 0.02f, z - end * (depth * 0.5f - 0.04f)), vec3(hw * 2.f - 0.04f, height, depth), 0.03f);
    if (s.chromeTrim) m.SetColor(kChrome).AddRoundedBox(vec3(0.f, low + height + 0.02f, z + end * 0.008f), vec3(hw * 1.6f, 0.03f, 0.04f), 0.012f);
    m.SetColor(kPlate);
    // Height is counted from the bumper so the plate clears the chrome bar, whose top is at low +
    // height + 0.035; the front plate's lower edge is at low + height + 0.045.
    const float plateY = end > 0.f ? low + height + 0.1f : low + height + 0.14f;
    AddFacePanel(m, z + end * 0.012f, end, -0.26f, 0.26f, plateY - 0.055f, plateY + 0.055f);
  }
}

void CarBodyDetails::AddMirrors(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  const float z = s.windscreenFoot - 0.16f;
  const float bw = CarGlasshouse::BaseHalfWidth(shape, z), base = CarGlasshouse::BaseHeight(shape, z);
  const float size = s.blackArches ? 0.2f : 0.15f;
  for (float side : {-1.f, 1.f}) {
    m.SetSubmesh(sub.trim).SetColor(kBlack);
    // The arm reaches from 5 mm inside the body's half width to bw + 0.085, overlapping the
    // housing that begins at bw + 0.08, so no gap shows at either end.
    m.AddRoundedBox(vec3(side * (bw + 0.04f), base + 0.06f, z), vec3(0.09f, 0.04f, 0.06f), 0.015f);
    m.SetSubmesh(sub.paint).SetColor(vec4(1.f));
    m.AddRoundedBox(vec3(side * (bw + 0.08f + size * 0.5f), base + 0.1f, z - 0.02f), vec3(size, size * 0.62f, 0.09f), 0.03f);
    m.SetSubmesh(sub.trim).SetColor(kDark);
    // The housing ends at z - 0.065 and this thin plate at z - 0.076, so the glass stands out on
    // the side facing the driver.
    m.AddRoundedBox(vec3(side * (bw + 0.08f + size * 0.5f), base + 0.1f, z - 0.07f), vec3(size - 0.02f, size * 0.62f - 0.02f, 0.012f), 0.01f);
  }
}

void CarBodyDetails::AddExtras(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  // The tail height is taken 20 cm ahead of the rear edge, where the wing is mounted.
  const float rear = shape.rear(), tailTop = shape.TopAt(rear + 0.2f);
  if (s.rearWing) {
    m.SetSubmesh(sub.paint).SetColor(vec4(1.f));
    m.AddRoundedBox(vec3(0.f, tailTop + 0.2f, rear + 0.2f), vec3(shape.width() * 0.86f, 0.035f, 0.3f), 0.015f);
    m.SetSubmesh(sub.trim).SetColor(kBlack);
    // The struts start 1 cm below the tail surface and end inside the wing's thickness, from
    // tailTop - 0.01 to tailTop + 0.21, so they join both.
    for (float side : {-1.f, 1.f}) m.AddRoundedBox(vec3(side * shape.width() * 0.3f, tailTop + 0.1f, rear + 0.22f), vec3(0.03f, 0.22f, 0.1f), 0.01f);
  }
  if (s.hoodScoop) {
    const float z = s.windscreenFoot + 0.55f;
    m.SetSubmesh(sub.paint).SetColor(vec4(1.f));
    m.AddRoundedBox(vec3(0.f, shape.TopAt(z) + 0.02f, z), vec3(0.55f, 0.1f, 0.7f), 0.04f);
    m.SetSubmesh(sub.trim).SetColor(kBlack);
    // The scoop is 0.7 long, so its front is at z + 0.35. The opening stops 1 cm below the scoop's
    // top.
    AddFacePanel(m, z + 0.35f, 1.f, -0.22f, 0.22f, shape.TopAt(z) + 0.0f, shape.TopAt(z) + 0.06f);
  }
  if (s.roofLights) {
    const float y = s.roofHeight + 0.05f, z = s.roofFront - 0.05f;
    m.SetSubmesh(sub.trim).SetColor(kBlack);
    for (float side : {-1.f, 1.f}) {
      const float x = side * (CarGlasshouse::BaseHalfWidth(shape, 0.f) - s.roofInset - 0.05f);
      // Rails are centred on the roof and 10 cm shorter than it: a roof from 0.4 to -1.0 gets
      // rails 1.3 m long centred at -0.3.
      m.AddRoundedBox(vec3(x, y, (s.roofFront + s.roofRear) * 0.5f), vec3(0.05f, 0.04f, s.roofFront - s.roofRear - 0.1f), 0.015f);
    }
    m.SetColor(kAmber);
    for (int i = -2; i <= 2; ++i) m.AddRoundedBox(vec3(i * 0.16f, y + 0.02f, z), vec3(0.09f, 0.05f, 0.05f), 0.012f);
  }
  if (s.spareWheel) {
    engine::MeshBuilder b;
    const float y = shape.BottomAt(rear) + (tailTop - shape.BottomAt(rear)) * 0.55f;
    // The quarter turn about y lays the cylinder's x axis along the car, so the wheel stands flat
    // against the tail. Being 0.24 thick, it occupies 0.01 to 0.25 m behind the rear.
    b.SetTransform(glm::translate(glm::mat4(1.f), vec3(0.f, y, rear - 0.13f)) * glm::rotate(glm::mat4(1.f), engine::Mathf::PI * 0.5f, vec3(0, 1, 0)));
    b.SetColor(kBlack).AddCylinderX(vec3(0.f), 0.4f, 0.24f, 16);
    b.SetColor(kDark).AddCylinderX(vec3(-0.121f, 0.f, 0.f), 0.25f, 0.004f, 12);
    m.SetSubmesh(sub.trim).SetColor(vec4(1.f));
    m.Append(*b.Build());
  }
  // Leaves the whole method, so an extra that does not depend on exhausts has to be added above
  // this line.
  if (!s.exhausts) return;
  // Exhaust tips under the rear bumper.
  engine::MeshBuilder pipes;
  const float low = shape.BottomAt(rear);
  for (float side : {-1.f, 1.f}) {
    // One builder gathers both pipes, with the transform replaced for each side, and is appended
    // once after the loop. Each pipe is 0.1 long and shows 6 cm behind the rear.
    pipes.SetTransform(glm::translate(glm::mat4(1.f), vec3(side * shape.width() * 0.3f, low + 0.05f, rear - 0.01f)) *
                       glm::rotate(glm::mat4(1.f), engine::Mathf::PI * 0.5f, vec3(0, 1, 0)));
    pipes.SetColor(kChrome).AddCylinderX(vec3(0.f), 0.045f, 0.1f, 10);
  }
  m.SetSubmesh(sub.trim).SetColor(vec4(1.f));
  m.Append(*pipes.Build());
}

// Black plastic flares just outside each arch's edge, lipping out over the tyre.
void CarBodyDetails::AddArchFlares(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  m.SetSubmesh(sub.trim).SetColor(kDark);
  for (const WheelArch& a : shape.arches()) {
    for (float side : {-1.f, 1.f}) {
      ModelMesh::Grid rows;
      for (float z : a.Stations(shape.style().archSegments)) {
        const float y = a.EdgeAt(z, shape.SillAt(z));
        vec3 out(0.f, y - a.bumpCenterY, z - a.centerZ);
        // Points from the centre of the arch's curve through the edge, within the side plane. An
        // edge point on the centre has no direction and takes up instead.
        out = glm::length(out) > 1e-4f ? glm::normalize(out) : engine::Vector3::up;
        const float x = shape.SideXAt(z, y);
        const vec3 edge(side * (x + 0.005f), y, z), lip = edge + out * 0.09f + vec3(side * 0.03f, 0.f, 0.f);
        // The order swaps with the side for the same reason as in AddSidePatch: mirrored points
        // would otherwise turn the strip's face inwards.
        rows.push_back(side < 0.f ? std::vector<vec3>{edge, lip} : std::vector<vec3>{lip, edge});
      }
      m.AddFacetedGrid(rows);
    }
  }
}

// Dark intakes in the flanks ahead of the rear wheels, their top edge sweeping down
// towards the front.
void CarBodyDetails::AddSideIntakes(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const WheelArch& back = shape.arches()[1];
  // Starts 5 cm ahead of the rear arch and ends 0.6 m ahead of it; AddDoors places its rear seam
  // 0.65 m ahead to stay clear.
  const float z0 = back.frontEnd() + 0.05f, z1 = z0 + 0.55f;
  const float y0 = shape.SillAt(z0) + 0.12f, y1 = shape.ShoulderAt(z0) - 0.1f;
  m.SetSubmesh(sub.trim).SetColor(kBlack);
  // The top edge loses 55% of the height by the front end: with y0 0.4 and y1 0.8 it falls from
  // 0.8 to 0.58.
  for (float side : {-1.f, 1.f}) AddSidePatch(m, shape, side, z0, z1, y0, y1, y1 - (y1 - y0) * 0.55f, 3);
}

// Thin dark seams at the doors' edges and a handle near each door's back.
void CarBodyDetails::AddDoors(ModelMesh& m, const CarBodyShape& shape, const Submeshes& sub) {
  const CarBodyStyle& s = shape.style();
  const WheelArch& front = shape.arches()[0];
  const WheelArch& back = shape.arches()[1];
  // A pillar lying between the two wheel arches leaves room for a rear door; any other position
  // counts as two doors.
  const bool fourDoors = s.bPillar > back.frontEnd() && s.bPillar < front.rearEnd();
  // Edges are stored from front to back. With z forward, min picks the one further back, so the
  // first seam stays behind both the windscreen foot and the front arch.
  std::vector<float> edges{std::min(s.windscreenFoot - 0.1f, front.rearEnd() - 0.05f)};
  if (fourDoors) edges.push_back(s.bPillar);
  const float rearEdge = s.sideIntakes ? back.frontEnd() + 0.65f : std::max(back.frontEnd() + 0.06f, s.sideGlassRear);
  // Drops the last seam when the door would be 0.4 m or shorter: after an edge at 0.6 it must lie
  // below 0.2.
  if (rearEdge < edges.back() - 0.4f) edges.push_back(rearEdge);
  constexpr float kSeam = 0.012f;  // m wide
  for (float side : {-1.f, 1.f}) {
    m.SetSubmesh(sub.trim).SetColor(kBlack);
    for (float z : edges) {
      const float y0 = shape.BottomAt(z) + 0.05f, top = CarGlasshouse::BaseHeight(shape, z) - 0.03f;
      // Where less than 10 cm remains between bottom and glass no seam is drawn, which also avoids
      // an inverted patch.
      if (top > y0 + 0.1f) AddSidePatch(m, shape, side, z - kSeam, z, y0, top, top, 1);
    }
    m.SetColor(s.chromeTrim ? kChrome : kBlack);
    // Starts at 1 because the first edge is only a door's front; each later edge is the back of
    // one. Edges 0.7, -0.2 and -0.9 give handles at -0.04 and -0.74, and a single edge gives none.
    for (size_t d = 1; d < edges.size(); ++d) {
      const float z = edges[d] + 0.16f, y = CarGlasshouse::BaseHeight(shape, z) - 0.11f;
      m.AddRoundedBox(shape.SidePoint(z, y, side) + vec3(side * 0.008f, 0.f, 0.f), vec3(0.02f, 0.03f, 0.13f), 0.009f);
    }
  }
}
