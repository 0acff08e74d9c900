/*
 * Builds a demo page of interface effects and lets keys replay them. Build lays out the widgets
 * under the given area, sets the numbers of each effect and hands references to a key behaviour on
 * that same area, whose Update starts them. RunningRow adds effects that no key drives. The
 * overlays come from a UIEffect layer, either the existing one or one built for the page. The page
 * enters the gallery through a constant whose initialiser registers Build.
 */
#include "ui/effects/EffectsGallerySection.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIGallery.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/family/Float.h"
#include "ui/effects/family/NumberAdd.h"
#include "ui/effects/family/Pop.h"
#include "ui/effects/family/RollingOverCarPoint.h"
#include "ui/effects/family/Scale.h"
#include "ui/effects/family/Shake.h"
#include "ui/effects/family/SnakeFlow.h"
#include "ui/effects/family/Trun.h"
#include "ui/effects/family/Twinkle.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectGetShow.h"
#include "ui/effects/UIEffectLayerBuilder.h"
#include "ui/effects/UIEffectTip.h"
#include "ui/effects/transitions/AlphaTransition.h"
#include "ui/effects/transitions/ScaleTransition.h"

namespace {
using engine::GameObject;
using engine::KeyCode;
using engine::Transform;
using engine::UIFactory;
using engine::vec2;
using engine::vec3;
using engine::vec4;

// What the keys play.
class GalleryEffectKeys : public engine::Behaviour {
 public:
  // Build fills these references after adding the component. Each one is tested before use, so a
  // key whose target is gone does nothing.
  engine::Ref<GameObject> popup;
  engine::Ref<SpecialEffectShake> shake;
  engine::Ref<SpecialEffectScale> pulse;
  engine::Ref<SpecialEffectPop> pop;
  engine::Ref<SpecialEffectRollingOver_CarPoint> card;
  engine::Ref<SpecialEffectNumberAdd> counter;
  engine::Ref<UIEffect> layer;

  void Update() override {
    using engine::Input;
    if (!popped_ && pop.get()) {  // the coin pops in once when the page opens
      popped_ = true;
      pop->startPop();
    }
    // The popup's own active flag picks the direction, so one key both opens and closes it. The
    // switch goes through SpecialEffectControl, the component that Popup puts on this object and
    // links to the animated panel.
    if (Input::GetKeyDown(KeyCode::Alpha1) && popup.get())
      SpecialEffectControl::SetActive(popup.get(), !popup->activeSelf());
    if (Input::GetKeyDown(KeyCode::Alpha2) && shake.get()) shake->StartEffect();
    if (Input::GetKeyDown(KeyCode::Alpha3) && pulse.get()) pulse->StartEffect();
    if (Input::GetKeyDown(KeyCode::Alpha4) && pop.get()) Replay(*pop);
    if (Input::GetKeyDown(KeyCode::Alpha5) && card.get()) card->StartRollingOver();
    if (Input::GetKeyDown(KeyCode::Q) && counter.get()) counter->setText(2500);
    PlayOverlays();
  }

 private:
  // Set by the first Update that finds the coin, so the automatic pop runs once; later pops go
  // through Replay.
  bool popped_ = false;
  // Rewinds the effect before starting it: the stop flag and the clock are put back first, so a
  // replay does not begin with the values of the last run.
  static void Replay(SpecialEffectPop& p) {
    p.isStopPop = false;
    p.time = 0.f;
    p.startPop();
  }
  void PlayOverlays() {
    using engine::Input;
    // Without a layer none of the overlay keys act. The tip and the reward display are tested on
    // their own as well, since the layer may lack either.
    UIEffect* l = layer.get();
    if (!l) return;
    if (Input::GetKeyDown(KeyCode::E) && l->uiEffectTip.get()) l->uiEffectTip->Play(TipType::TreasureBox);
    if (Input::GetKeyDown(KeyCode::R)) l->createEffectWater();
    if (Input::GetKeyDown(KeyCode::T)) l->createEffectWhite();
    if (Input::GetKeyDown(KeyCode::M)) {
      l->createEffectMoneyShow();
      // The reward is set before createEffectGetShow is called, so the amount is in place when the
      // display is requested.
      if (l->uiEffectGetShow.get()) l->uiEffectGetShow->SetInfoOfMoney(MoneyType::Gold, 80000);
      l->createEffectGetShow();
    }
  }
};

// Climbs the parents to the one that has none; an object without a parent is its own top.
Transform& TopOf(Transform& t) {
  Transform* top = &t;
  while (top->parent()) top = top->parent();
  return *top;
}

engine::Label& Caption(Transform& at, const std::string& text, const vec2& position, float size = 11.f) {
  engine::Label& l =
      UIFactory::Text(at, "Caption", text, position, size, engine::FontFace::Body, vec4(0.75f, 0.8f, 0.9f, 1.f), 3);
  l.SetAlignment(engine::TextAlignment::Center);
  return l;
}

// Two levels with separate jobs: the outer group carries the control and is what gets switched on
// and off, while the panel inside carries the effects. AddEffectObject ties the two together, and
// the group is returned because the key has to toggle that one.
GameObject& Popup(Transform& area) {
  GameObject& go = UIFactory::Group(area, "Popup", vec2(-58.f, 56.f));
  auto& control = go.AddComponent<SpecialEffectControl>();
  engine::Sprite& panel =
      UIFactory::Sliced(go.transform(), "Panel", "Panel_header", vec2(0.f), vec2(56.f, 38.f), vec4(1.f), 1);
  UIFactory::Text(panel.transform(), "Text", "POP-UP", vec2(0.f), 12.f, engine::FontFace::BodyBold, vec4(1.f), 2)
      .SetAlignment(engine::TextAlignment::Center);
  auto& grow = panel.gameObject().AddComponent<UISpecialEffectScale>();
  grow.durationTime = 0.3f;
  grow.animationCurve = engine::AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
  // Fade and growth sit on the same panel with the same 0.3 s, so they run side by side and end
  // together.
  auto& fade = panel.gameObject().AddComponent<UISpecialEffectAlpha>();
  fade.durationTime = 0.3f;
  control.AddEffectObject(panel.gameObject());
  return go;
}

// Lays out the bottom row: a lamp, turning rays, a frame with a running snake and a floating star.
// No references are kept, as nothing starts or stops these from a key.
void RunningRow(Transform& area) {
  engine::Sprite& lamp = UIFactory::Image(area, "Twinkle", "Light_green", vec2(-62.f, -34.f), vec2(18.f), vec4(1.f), 2);
  auto& twinkle = lamp.gameObject().AddComponent<SpecialEffectTwinkle>();
  twinkle.normalSpriteName = "Light_green";
  twinkle.twinkleSpriteName = "Light_red";
  engine::Sprite& rays =
      UIFactory::Image(area, "Rays", "Effect_rays", vec2(-18.f, -34.f), vec2(44.f), vec4(1.f, 0.85f, 0.4f, 0.8f), 1);
  rays.gameObject().AddComponent<SpecialEffectTrun>().trunSpeed = 40.f;
  GameObject& frame = UIFactory::Group(area, "SnakeFrame", vec2(34.f, -34.f));
  UIFactory::Sliced(frame.transform(), "Frame", "Panel_inner", vec2(0.f), vec2(48.f, 36.f), vec4(1.f), 1);
  auto& snake = frame.AddComponent<SpecialEffectSnakeFlow>();
  // The path is 8 units wider and higher than the 48 x 36 frame, which leaves 4 units on each side
  // when both are centred.
  snake.Rect_Width = 56.f;
  snake.Rect_Height = 44.f;
  snake.partSide_Length = 4.f;
  snake.snakeLength = 10;
  snake.flowSpeed = 30.f;
  // The snake's part is described by a function instead of an asset: it gets the new object and
  // gives it a dot sprite of 5 units. The sprite must be added first, because the colour and depth
  // lines fetch it from the object.
  snake.partSnake = engine::Prefab{"", "Part", [](GameObject& part) {
                                     part.AddComponent<engine::Sprite>("Effect_dot").SetSize(vec2(5.f));
                                     part.GetComponent<engine::Sprite>()->SetColor(vec4(1.f, 0.7f, 0.2f, 1.f));
                                     part.GetComponent<engine::Sprite>()->SetDepth(3);
                                   }};
  engine::Sprite& star = UIFactory::Image(area, "Float", "Star_gold", vec2(76.f, -34.f), vec2(26.f), vec4(1.f), 2);
  auto& floating = star.gameObject().AddComponent<SpecialEffectFloat>();
  floating.floatRange = 3.f;
  floating.floatSpeed = 3.f;
}
}  // namespace

// Creates the key behaviour first and fills in its references as the widgets appear. Effects are
// configured after AddComponent, so their numbers replace the defaults.
void EffectsGallerySection::Build(Transform& area) {
  auto& keys = area.gameObject().AddComponent<GalleryEffectKeys>();
  GameObject& popup = Popup(area);
  keys.popup = &popup;
  engine::Sprite& box = UIFactory::Image(area, "Shake", "Hud_box", vec2(0.f, 56.f), vec2(40.f), vec4(1.f), 2);
  auto& shake = box.gameObject().AddComponent<SpecialEffectShake>();
  shake.effectType = EffectType::Loop;
  keys.shake = &shake;
  engine::Sprite& star = UIFactory::Image(area, "Pulse", "Trophy", vec2(58.f, 56.f), vec2(40.f), vec4(1.f), 2);
  auto& pulse = star.gameObject().AddComponent<SpecialEffectScale>();
  pulse.fromScale = vec3(1.15f);
  pulse.effectType = EffectType::PingPang;
  pulse.durationTime = 0.4f;
  keys.pulse = &pulse;
  engine::Sprite& coin = UIFactory::Image(area, "Pop", "Money_dollar", vec2(-58.f, 10.f), vec2(34.f), vec4(1.f), 2);
  auto& pop = coin.gameObject().AddComponent<SpecialEffectPop>();
  // The coin rises 16 units, from y -6 to 10, and grows from a fifth of its size. The end position
  // equals the one the image was created at, so it lands in its place in the layout.
  pop.fromPosition = vec3(-58.f, -6.f, 0.f);
  pop.toPosition = vec3(-58.f, 10.f, 0.f);
  pop.fromScale = vec3(0.2f);
  pop.durationTime = 0.4f;
  keys.pop = &pop;
  engine::Sprite& card = UIFactory::Image(area, "Turn", "CarPoint01", vec2(0.f, 10.f), vec2(36.f), vec4(1.f), 2);
  auto& turn = card.gameObject().AddComponent<SpecialEffectRollingOver_CarPoint>();
  turn.sprTexture = &card;
  turn.number = 5;
  turn.durationTime = 0.6f;
  keys.card = &turn;
  engine::Label& number = UIFactory::Text(area, "Count", "+ 0", vec2(58.f, 10.f), 20.f, engine::FontFace::Title,
                                          vec4(1.f, 0.85f, 0.3f, 1.f), 2);
  auto& counter = number.gameObject().AddComponent<SpecialEffectNumberAdd>();
  // The effect sits on the label's own object but is still told which label to write to. The text
  // stays at "+ 0" until Q sends 2500.
  counter.lab_Number = &number;
  counter.durationTime = 1.f;
  keys.counter = &counter;
  RunningRow(area);
  Caption(area, "1 pop-up  2 shake  3 pulse  4 pop  5 turn", vec2(0.f, -62.f));
  Caption(area, "Q count  E tip  R water  T flash  M coins", vec2(0.f, -76.f));
  // An existing layer is reused so that the page does not add a second one. A new one goes under
  // the topmost parent, not under area, so the page's own offset does not shift it.
  UIEffect* existing = UIEffect::Instance();
  keys.layer = existing ? existing : &UIEffectLayerBuilder::Build(TopOf(area));
}

namespace {
// Returns a value only so that the call can initialise a constant.
bool RegisterEffectsSection() {
  engine::UIGallery::RegisterSection("EFFECTS", &EffectsGallerySection::Build);
  return true;
}
// Initialising this constant runs the registration during static initialisation, so no other code
// has to call it. It happens only if this object file is linked into the program.
const bool g_registered = RegisterEffectsSection();
}  // namespace
