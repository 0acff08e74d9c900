/*
 * Assembles the overlay layer: a panel object with the UIEffect component, then the overlays, each
 * built by a helper that creates its widgets and transitions. The overlays end up in the layer's
 * references, which is how UIEffect finds them. Overlay gives each one its SpecialEffectControl,
 * and Effect adds a transition and registers its object with that control. Build switches
 * everything off once it is complete; AddTreasureTrail is a separate step that needs a finished
 * layer.
 */
#include "ui/effects/UIEffectLayerBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/family/Treasure3D.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectAchievement.h"
#include "ui/effects/UIEffectGetShow.h"
#include "ui/effects/UIEffectMoneyShow.h"
#include "ui/effects/UIEffectTip.h"
#include "ui/effects/UIEffectTreasureBox.h"
#include "ui/effects/UIEffectWater.h"
#include "ui/effects/UIEffectWhite.h"
#include "ui/effects/transitions/AlphaTransition.h"
#include "ui/effects/transitions/PositionTransition.h"
#include "ui/effects/transitions/ScaleTransition.h"

namespace {
using engine::GameObject;
using engine::Transform;
using engine::UIFactory;
using engine::vec2;
using engine::vec3;
using engine::vec4;
const vec4 kText(0.92f, 0.95f, 1.f, 1.f);

// Adding the control here is what lets the helpers below dereference
// GetComponent<SpecialEffectControl>() without a test; an overlay made another way would break
// that.
GameObject& Overlay(Transform& parent, const std::string& name) {
  GameObject& go = UIFactory::Group(parent, name);
  go.AddComponent<SpecialEffectControl>();
  return go;
}

// Adds a transition to a widget and enters the widget's object in the overlay's control in one go.
// The returned reference lets the caller set the values that should differ from the effect's
// defaults.
template <class T>
T& Effect(GameObject& on, SpecialEffectControl& control, float duration) {
  T& effect = on.AddComponent<T>();
  effect.durationTime = duration;
  control.AddEffectObject(on);
  return effect;
}

// A full-screen sheet of one colour that fades from `from` to `to` alpha.
GameObject& Sheet(Transform& parent, const std::string& name, const vec4& colour, float from, float to, float seconds) {
  GameObject& go = Overlay(parent, name);
  engine::Sprite& sheet =
      UIFactory::Sliced(go.transform(), "Sheet", "Panel_white", vec2(0.f), vec2(800.f, 480.f), colour);
  // Anchored to the parent's opposite corners, the sheet follows the window's shape instead of
  // staying at 800 x 480, and reaches 20 units past each edge so that no border shows.
  sheet.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-20.f), vec2(20.f));
  auto& fade = Effect<UISpecialEffectAlpha>(sheet.gameObject(), *go.GetComponent<SpecialEffectControl>(), seconds);
  fade.fromAlpha = from;
  fade.toAlpha = to;
  return go;
}

// An invisible widget pinned to a point of the screen, so what hangs under it stays put
// when the window changes shape while effects move its children. Its clear colour keeps it
// out of the draw calls (its children still show).
Transform& Pin(Transform& parent, const std::string& name, const vec2& point, const vec2& offset) {
  engine::Sprite& pin = UIFactory::Image(parent, name, "NULL", vec2(0.f), vec2(4.f), vec4(0.f));
  // The pin lies above the screens, so it must not catch presses meant for them; the coins, plates
  // and sparks below switch this off for the same reason.
  pin.raycastTarget = false;
  pin.AnchorPoint(point, offset);
  return pin.transform();
}

// Builds ten coins that fly out from the centre. Each has a position and an alpha effect of the
// same 0.45 s, so it fades in during its flight.
void MoneyBurst(Transform& parent, UIEffect& layer) {
  GameObject& go = Overlay(parent, "UIEffectMoneyShow");
  go.AddComponent<UIEffectMoneyShow>();
  auto& control = *go.GetComponent<SpecialEffectControl>();
  for (int i = 0; i < 10; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 10.f;
    // The coins stand 36 degrees apart on an ellipse wider than it is high: coin 0 goes to (120,
    // 0) and coin 5 to (-120, 0).
    const vec3 out(std::cos(a) * 120.f, std::sin(a) * 90.f, 0.f);
    engine::Sprite& coin = UIFactory::Image(go.transform(), "Coin", "Effect_coin", vec2(0.f), vec2(24.f), vec4(1.f), 2);
    coin.raycastTarget = false;
    auto& fly = Effect<UISpecialEffectPosition>(coin.gameObject(), control, 0.45f);
    fly.toPosition = out;
    // The go position lies 1.6 times as far out and 60 units lower: (192, -60) for coin 0.
    fly.goPosition = out * 1.6f + vec3(0.f, -60.f, 0.f);
    auto& fade = Effect<UISpecialEffectAlpha>(coin.gameObject(), control, 0.45f);
    fade.fromAlpha = 0.f;
  }
  layer.uiEffectMoneyShow = &go;
}

// Hangs the display from a pin 40 units above the screen's centre. The plate carries the icon and
// the amount, so the scale effect on the plate grows all three together.
void GetShow(Transform& parent, UIEffect& layer) {
  Transform& pin = Pin(parent, "GetShowPin", vec2(0.5f, 0.5f), vec2(0.f, 40.f));
  GameObject& go = Overlay(pin, "UIEffectGetShow");
  auto& show = go.AddComponent<UIEffectGetShow>();
  auto& control = *go.GetComponent<SpecialEffectControl>();
  engine::Sprite& plate = UIFactory::Sliced(go.transform(), "Plate", "Banner_bg", vec2(0.f), vec2(300.f, 84.f));
  plate.raycastTarget = false;
  // The sprite and the "+ X 0" are only starting values, which the SetInfoOf calls of
  // UIEffectGetShow replace.
  show.sprSign =
      &UIFactory::Image(plate.transform(), "sprSign", "Money_dollar", vec2(-90.f, 0.f), vec2(56.f), vec4(1.f), 1);
  engine::Label& number = UIFactory::Text(plate.transform(), "labNumber", "+ X 0", vec2(30.f, 0.f), 40.f,
                                          engine::FontFace::Title, vec4(1.f, 0.85f, 0.3f, 1.f), 2);
  show.labNumber = &number;
  auto& grow = Effect<UISpecialEffectScale>(plate.gameObject(), control, 0.25f);
  grow.animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // The label stands still: its run only holds the display up for a moment before it goes.
  auto& hold = Effect<UISpecialEffectPosition>(number.gameObject(), control, 1.4f);
  // The position is read back from the label, so moving the label above needs no change here. At
  // 1.4 s this run far outlasts the plate's 0.25 s growth.
  hold.fromPosition = hold.toPosition = hold.goPosition = number.transform().localPosition();
  hold.isEnd = false;
  layer.uiEffectGetShow = &show;
}

// Unlike the other overlays, this one registers no transition with its control: UIEffectWater gets
// its ranges and speeds here instead.
void Water(Transform& parent, UIEffect& layer) {
  GameObject& go = Overlay(parent, "UIEffectWater");
  auto& water = go.AddComponent<UIEffectWater>();
  // A pin rather than a fixed position, so the reference point stays in the screen's corner for
  // any window shape.
  water.tram_BottomLeft = &Pin(go.transform(), "BottomLeft", vec2(0.f, 0.f), vec2(0.f));
  water.minScale = 0.4f;
  water.maxScale = 1.3f;
  water.dropSpeed = 90.f;
  water.scaleSpeed = 0.5f;  // the drops shrink and fade over about a second and a half
  water.alphaSpeed = 0.8f;
  layer.uiEffectWater = &water;
}

void AchievementBanner(Transform& parent, UIEffect& layer) {
  // The pin sits 48 units below the middle of the top edge; the plate's positions are relative to
  // it.
  Transform& pin = Pin(parent, "AchievementPin", vec2(0.5f, 1.f), vec2(0.f, -48.f));
  GameObject& go = Overlay(pin, "UIEffectAchievement");
  auto& banner = go.AddComponent<UIEffectAchievement>();
  auto& control = *go.GetComponent<SpecialEffectControl>();
  engine::Sprite& plate = UIFactory::Sliced(go.transform(), "Plate", "Banner_bg", vec2(0.f), vec2(460.f, 64.f));
  plate.raycastTarget = false;
  UIFactory::Image(plate.transform(), "Trophy", "Trophy", vec2(-196.f, 2.f), vec2(48.f), vec4(1.f), 1);
  engine::Label& info = UIFactory::Text(plate.transform(), "lab_AchievementInfo", "", vec2(24.f, 0.f), 20.f,
                                        engine::FontFace::Body, kText, 2);
  info.SetSize(vec2(380.f, 56.f));
  // Descriptions come from the achievement data and differ in length, so a long one is made
  // smaller to stay within the box set above.
  info.SetOverflow(engine::Label::Overflow::Shrink);
  banner.lab_AchievementInfo = &info;
  auto& slide = Effect<UISpecialEffectPosition>(plate.gameObject(), control, 0.3f);
  // 110 above the pin puts the plate's centre 62 units above the screen's edge. Being 64 high, it
  // still has its lower side 30 units outside, so it comes in from out of view. A taller plate or
  // a lower pin needs this number checked again.
  slide.fromPosition = slide.goPosition = vec3(0.f, 110.f, 0.f);
  layer.uiEffectAchievement = &banner;
}

void TipBanner(Transform& parent, UIEffect& layer) {
  // The tip stands 120 units above the bottom edge, well apart from the achievement banner at the
  // top, so both can be up at once.
  Transform& pin = Pin(parent, "TipPin", vec2(0.5f, 0.f), vec2(0.f, 120.f));
  GameObject& go = Overlay(pin, "UIEffectTip");
  auto& tip = go.AddComponent<UIEffectTip>();
  auto& control = *go.GetComponent<SpecialEffectControl>();
  engine::Sprite& plate = UIFactory::Sliced(go.transform(), "Plate", "Banner_bg", vec2(0.f), vec2(520.f, 54.f));
  plate.raycastTarget = false;
  engine::Label& info =
      UIFactory::Text(plate.transform(), "lab_Info", "", vec2(0.f), 22.f, engine::FontFace::Body, kText, 1);
  info.SetAlignment(engine::TextAlignment::Center);
  tip.lab_Info = &info;
  auto& fade = Effect<UISpecialEffectAlpha>(plate.gameObject(), control, 0.25f);
  fade.fromAlpha = 0.f;
  layer.uiEffectTip = &tip;
}
}  // namespace

UIEffect& UIEffectLayerBuilder::Build(Transform& parent) {
  GameObject& root = UIFactory::Group(parent, "UIEffect");
  // The panel goes on the root, so its depth covers the overlays built beneath it.
  root.AddComponent<engine::Panel>().depth = kPanelDepth;
  UIEffect& layer = root.AddComponent<UIEffect>();
  Transform& t = root.transform();
  // White runs from full to clear, so the flash is strongest at its start. Black below runs the
  // other way and stops at 0.85, which leaves the scene faintly visible.
  GameObject& white = Sheet(t, "UIEffectWhite", vec4(1.f), 1.f, 0.f, 0.45f);
  white.AddComponent<UIEffectWhite>();
  layer.uiEffectWhite = &white;
  layer.uiEffectBlack = &Sheet(t, "UIEffectBlack", vec4(0.f, 0.f, 0.f, 1.f), 0.f, 0.85f, 0.5f);
  MoneyBurst(t, layer);
  GetShow(t, layer);
  Water(t, layer);
  AchievementBanner(t, layer);
  TipBanner(t, layer);
  // Switched off only now, when the widgets and references are complete. These three references
  // hold game objects and can share a loop; the four after it hold components of different types.
  for (GameObject* overlay : {layer.uiEffectWhite.get(), layer.uiEffectBlack.get(), layer.uiEffectMoneyShow.get()}) {
    overlay->SetActive(false);
  }
  // Dereferenced without a test because the helpers above have just set these references; a helper
  // dropped from Build must lose its line here too.
  layer.uiEffectGetShow->gameObject().SetActive(false);
  layer.uiEffectWater->gameObject().SetActive(false);
  layer.uiEffectAchievement->gameObject().SetActive(false);
  layer.uiEffectTip->gameObject().SetActive(false);
  return layer;
}

// Hangs the trail under the layer, so the sparks are drawn with the overlays. Its object gets no
// SpecialEffectControl and is not switched off here, unlike those made by Build.
void UIEffectLayerBuilder::AddTreasureTrail(UIEffect& layer, Transform& boxButton) {
  GameObject& go = UIFactory::Group(layer.transform(), "UIEffectTreasureBox");
  auto& trail = go.AddComponent<SpecialEffectTreasure3D>();
  trail.tran_EndPosition = &boxButton;
  for (int i = 0; i < 5; ++i) {
    engine::Sprite& glow = UIFactory::Image(go.transform(), "Spark", "Effect_sparkle", vec2(0.f), vec2(36.f),
                                            vec4(1.f, 0.85f, 0.35f, 1.f), 3);
    glow.raycastTarget = false;
    // The trail works on the sparks listed here, so a change to the count of five needs no other
    // edit in this function.
    trail.systemReturns.emplace_back(&glow.gameObject());
  }
  // Added last, when the trail already has its end point and its sparks.
  go.AddComponent<UIEffectTreasureBox>().effectTreasure = &trail;
}
