/*
 * Converts world positions into places on the map picture and manages the map's opening and
 * closing. HelpShowFront() loads the scene's scale and offset and then places the car and box
 * markers once per showing; nothing moves them while the map is open. Closing starts the hide
 * transition and then resumes the drive.
 */
#include "hud/UIMap.h"

#include "boxes/TreasureBox.h"
#include "boxes/TreasureBoxControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameControl.h"
#include "hud/MapPicture.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using engine::vec2;
using engine::vec3;

namespace {
const char* MarkerSprite(TreasureBoxGrade grade) {
  switch (grade) {
    case TreasureBoxGrade::Yellow: return "lanBaoXiang_Dian";
    case TreasureBoxGrade::Red: return "ziBaoXiang_Dian";
    default: return "lvBaoXiang_Dian";
  }
}
}  // namespace

// Scales metres to picture units; offsetPosition is the world point at the picture's centre, and
// its y holds a world z. With 400 units for 1600 metres the factor is 0.25, so x 500 with an
// offset of 100 lands 100 units right of the centre. mapLength must not be zero.
vec2 UIMap::MarkerPosition(float x, float z) const {
  const float r = MapSize / mapLength;
  return vec2((x - offsetPosition.x) * r, (z - offsetPosition.y) * r);
}

void UIMap::Start() {
  if (auto* button = btnScreen.get()) button->onClick.Register(this, &UIMap::OnClick);
}

// While the map is hiding, its object can still be active, so isHideState is checked too.
bool UIMap::shown() const { return gameObject().activeSelf() && !isHideState; }

void UIMap::Show() {
  if (UIControl* control = UIControl::Of(*this)) control->createMap();
  else SpecialEffectControl::SetActive(&gameObject(), true);
}

void UIMap::Hide() { SpecialEffectControl::SetActive(&gameObject(), false); }

void UIMap::HelpHideFront() {
  // Gives back the back key that HelpShowFront() took.
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
  isHideState = true;
}

// Before it shows: the scene's picture, the car's marker and the boxes still standing.
void UIMap::HelpShowFront() {
  isHideState = false;
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIMap::Close);
  // Must come before the markers, as MarkerPosition() uses both values. A scene without a
  // MapPicture keeps the values already set.
  if (const MapPicture* scene = MapPicture::Current()) {
    mapLength = scene->mapLength;
    offsetPosition = scene->offset;
    if (engine::TextureWidget* p = picture.get(); p && p->mainTexture() != scene->picture) p->SetTexture(scene->picture);
  }
  if (engine::TextureWidget* p = picture.get()) p->SetSize(vec2(MapSize));
  engine::GameObject* car = shownCar ? shownCar() : nullptr;
  if (engine::Sprite* marker = playerPoint.get()) {
    marker->gameObject().SetActive(car != nullptr);
    if (car) {
      const vec3 at = car->transform().position();
      marker->transform().SetLocalPosition(vec3(MarkerPosition(at.x, at.z), 0.f));
      // The marker turns against the sign of the car's heading: a heading of 90 degrees gives a
      // marker angle of -90.
      marker->transform().SetLocalEulerAngles(vec3(0.f, 0.f, -car->transform().eulerAngles().y));
    }
  }
  PlaceBoxMarkers();
}

// Reuses the markers of earlier showings. `used` counts those taken this time; with five markers
// and three boxes, the last two are switched off at the end.
void UIMap::PlaceBoxMarkers() {
  engine::GameObject* parent = boxMarkers.get();
  if (!parent) return;
  size_t used = 0;
  if (const TreasureBoxControl* boxes = TreasureBoxControl::Instance()) {
    for (const auto& ref : boxes->list_TreasureBoxs) {
      const TreasureBox* box = ref.get();
      // Boxes that are gone, already hit or inactive get no marker.
      if (!box || box->isHited || !box->gameObject().activeInHierarchy()) continue;
      // A new marker is made only when the existing ones are all taken.
      if (used == markers_.size()) {
        markers_.emplace_back(&engine::UIFactory::Image(parent->transform(), "box", "lvBaoXiang_Dian", vec2(0.f),
                                                        vec2(18.f, 22.f), engine::vec4(1.f), 2));
        // The pivot is at the bottom centre, so the marker's foot stands on the box's place.
        markers_.back()->SetPivot(vec2(0.5f, 0.f));
        markers_.back()->raycastTarget = false;
      }
      engine::Sprite* marker = markers_[used++].get();
      const vec3 at = box->transform().position();
      marker->SetSpriteName(MarkerSprite(box->treasureBoxGrade));
      marker->transform().SetLocalPosition(vec3(MarkerPosition(at.x, at.z), 0.f));
      marker->gameObject().SetActive(true);
    }
  }
  for (size_t i = used; i < markers_.size(); ++i) {
    if (engine::Sprite* m = markers_[i].get()) m->gameObject().SetActive(false);
  }
}

void UIMap::OnClick(engine::Button&) { Close(); }

void UIMap::Close() {
  // A tap during the hide transition ends here, so the drive is not resumed a second time.
  if (!shown()) return;
  Hide();
  if (GameControl* control = GameControl::Instance()) control->setResume();
}
