/*
 * Assembles the driving HUD from sprites, buttons and labels, and gives each behaviour references
 * to the widgets it works with. Build creates the controller and the UIPlay object, then hands
 * that UIPlay to one function per screen area. Each of these makes a container, hangs its controls
 * below it and stores them in UIPlay's fields or in a smaller behaviour that UIPlay points to.
 * Positions inside a group count from its container, so a whole group moves by its anchor offset
 * alone.
 */
#include "hud/HudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "hud/MiniMapBackground.h"
#include "hud/MiniMapCircle.h"
#include "hud/MiniMapRect.h"
#include "engine/ui/Panel.h"
#include "hud/PauseScreenBuilder.h"
#include "hud/UIJoyStick.h"
#include "hud/UIMap.h"
#include "hud/UIPause.h"
#include "hud/UIPlay.h"
#include "hud/UIPlayDailyGift.h"
#include "hud/UIPlaySmallMap.h"
#include "hud/UIPlaySpeedShow.h"
#include "hud/UIPlaySteer.h"
#include "hud/UIPlayTreasureBox.h"
#include "hud/UISteerWheel.h"
#include "ui/UIControl.h"
#include "ui/UIPalette.h"
#include "ui/effects/transitions/TransitionControl.h"

using engine::Button;
using engine::FontFace;
using engine::GameObject;
using engine::Label;
using engine::Sprite;
using engine::Transform;
using engine::UIFactory;
using engine::vec2;
using engine::vec4;

namespace {
using ui_palette::kText;
using ui_palette::kAccent;

// An invisible widget pinned to a point of the screen (or of its parent widget): the
// container of a group of controls.
Sprite& Anchored(Transform& parent, const std::string& name, vec2 point, vec2 offset, vec2 size) {
  // The zero position is a placeholder: AnchorPoint below decides where the widget goes.
  Sprite& s = UIFactory::Image(parent, name, "NULL", vec2(0.f), size);
  s.raycastTarget = false;
  s.AnchorPoint(point, offset);
  return s;
}

// A HUD button: its sprite, the press tint and no keyboard focus (keys drive the car).
Button& HudButton(Transform& parent, const std::string& name, const std::string& sprite, vec2 at, vec2 size,
                  int depth = 1) {
  Sprite& s = UIFactory::Image(parent, name, sprite, at, size, vec4(1.f), depth);
  Button& b = s.gameObject().AddComponent<Button>();
  b.navigable = false;
  b.SetColors(vec4(1.f, 1.f, 1.f, 0.92f));
  // Set after SetColors, so this press tint stands whatever SetColors puts in the other states.
  b.pressedColor = vec4(0.7f, 0.75f, 0.8f, 1.f);
  return b;
}

// The default depth of 3 puts a caption above button sprites (1) and the lamps and badges (2).
Label& Caption(Transform& parent, const std::string& name, const std::string& text, vec2 at, float size,
               vec4 color = kText, int depth = 3) {
  Label& l = UIFactory::Text(parent, name, text, at, size, FontFace::Title, color, depth);
  l.SetEffect(Label::Effect::Outline, vec4(0.f, 0.f, 0.f, 0.8f), vec2(1.f));
  return l;
}

// Deduces the reference's type from the argument. Where a field holds a GameObject or a base class
// instead, the code below spells out the Ref type.
template <class T>
engine::Ref<T> RefTo(T& t) { return engine::Ref<T>(&t); }

// Point (1, 0) is the lower right corner, so the group's centre lies 120 units left of it and 95
// up. The gas pedal, 90 wide at x = 58, spans 13 to 103 and the brake at -45 spans -90 to 0, which
// leaves 13 units between them.
void BuildPedals(UIPlay& hud, Transform& root) {
  Sprite& pedals = Anchored(root, "Pedals", vec2(1.f, 0.f), vec2(-120.f, 95.f), vec2(220.f, 170.f));
  Transform& p = pedals.transform();
  hud.btnMoveForward = RefTo(HudButton(p, "btnMoveForward", "Pedal_gas", vec2(58.f, -22.f), vec2(90.f, 110.f)));
  hud.btnMoveBack = RefTo(HudButton(p, "btnMoveBack", "Pedal_brake", vec2(-45.f, -30.f), vec2(90.f, 100.f)));
  hud.btnHandBrake = RefTo(HudButton(p, "btnHandBrake", "Hud_handbrake", vec2(10.f, 80.f), vec2(64.f, 64.f)));
}

// A row running right from the upper left corner. The step of 52 units leaves 6 between buttons 46
// wide, so a further button would go at x = 260.
void BuildButtons(UIPlay& hud, Transform& root) {
  Sprite& row = Anchored(root, "Buttons", vec2(0.f, 1.f), vec2(30.f, -32.f), vec2(10.f, 10.f));
  Transform& r = row.transform();
  const vec2 size(46.f);
  hud.btnPause = RefTo(HudButton(r, "btnPause", "Hud_pause", vec2(0.f, 0.f), size));
  hud.btnSwtichCamera = RefTo(HudButton(r, "btnSwtichCamera", "Hud_camera", vec2(52.f, 0.f), size));
  hud.btnForwardLight = RefTo(HudButton(r, "btnForwardLight", "Icon_light02", vec2(104.f, 0.f), size));
  hud.btnTrailer = RefTo(HudButton(r, "btnTrailer", "Hud_trailer", vec2(156.f, 0.f), size));
  hud.btnRepair = RefTo(HudButton(r, "btnRepair", "Hud_repair", vec2(208.f, 0.f), size));
}

// An assist button with its lamp (child "state") and its name under it.
Button& AssistButton(Transform& parent, const std::string& name, const std::string& sprite, float x,
                     engine::Ref<Sprite>& lamp) {
  Button& b = HudButton(parent, name, sprite, vec2(x, 0.f), vec2(44.f));
  // The 13-unit lamp centred 15 units out ends at 21.5, just inside the button's half width of 22.
  // As the button's child it moves with it.
  Sprite& state = UIFactory::Image(b.transform(), "state", "Light_gray", vec2(15.f, 15.f), vec2(13.f), vec4(1.f), 2);
  state.raycastTarget = false;
  lamp = RefTo(state);
  return b;
}

// The row hangs below the small map: the circular map's window ends 78 + 61 = 139 units under the
// top edge, and these buttons start at 172 - 22 = 150. AssistButton fills the lamp fields through
// its last argument.
void BuildAssists(UIPlay& hud, Transform& root) {
  Sprite& row = Anchored(root, "Assists", vec2(1.f, 1.f), vec2(-132.f, -172.f), vec2(10.f, 10.f));
  Transform& r = row.transform();
  hud.btnCarESP = RefTo(AssistButton(r, "btnCarESP", "Icon_ESP01", -50.f, hud.carESPState));
  hud.btnCarTC = RefTo(AssistButton(r, "btnCarTC", "Icon_TC01", 0.f, hud.carTCSState));
  hud.btnCarABS = RefTo(AssistButton(r, "btnCarABS", "Icon_ABS01", 50.f, hud.carABSState));
}

UISteerWheel& Wheel(Transform& parent, const std::string& name, vec2 point, vec2 offset, float size) {
  Sprite& s = Anchored(parent, name, point, offset, vec2(size));
  s.SetSpriteName("SteerWheel");
  // Anchored switched pointer hits off; a wheel has to receive them to be turned by touch.
  s.raycastTarget = true;
  return s.gameObject().AddComponent<UISteerWheel>();
}

// Builds three steering controls over the same lower left corner: the button pair, the wheel and a
// larger, fainter wheel. UIPlaySteer gets the game object of each as well as its button or wheel
// component, so each control can be switched as a whole.
void BuildSteer(UIPlay& hud, Transform& root) {
  GameObject& group = UIFactory::Group(root, "Steer");
  UIPlaySteer& steer = group.AddComponent<UIPlaySteer>();
  Sprite& buttons = Anchored(group.transform(), "SteerButton", vec2(0.f, 0.f), vec2(118.f, 72.f), vec2(210.f, 96.f));
  steer.obj_UISteerButton = engine::Ref<GameObject>(&buttons.gameObject());
  steer.btnLeft = RefTo(HudButton(buttons.transform(), "btnLeft", "Steer_left", vec2(-54.f, 0.f), vec2(92.f)));
  steer.btnRight = RefTo(HudButton(buttons.transform(), "btnRight", "Steer_right", vec2(54.f, 0.f), vec2(92.f)));
  UISteerWheel& wheel = Wheel(group.transform(), "SteerWheel", vec2(0.f, 0.f), vec2(112.f, 100.f), 160.f);
  UISteerWheel& inside = Wheel(group.transform(), "SteerWheelInside", vec2(0.f, 0.f), vec2(124.f, 112.f), 200.f);
  inside.GetComponent<Sprite>()->SetColor(vec4(1.f, 1.f, 1.f, 0.75f));
  steer.uiSteerWheel = RefTo(wheel);
  steer.uiSteerWheelInside = RefTo(inside);
  steer.obj_UISteerWheel = engine::Ref<GameObject>(&wheel.gameObject());
  steer.obj_UISteerWheelInside = engine::Ref<GameObject>(&inside.gameObject());
  Label& info = Caption(group.transform(), "labTiltInfo", "", vec2(0.f), 14.f, vec4(1.f, 0.8f, 0.4f, 1.f));
  // Replaces the zero position given to Caption, pinning the text to the corner like the controls.
  info.AnchorPoint(vec2(0.f, 0.f), vec2(130.f, 140.f));
  steer.labTiltInfo = RefTo(info);
  hud.uiPlaySteer = RefTo(steer);
}

// The scale of 0.55 shrinks the base and its children together: 160 units become 88. Centred 262
// up, the stick starts at 218, just above the larger steering wheel, whose top is at 112 + 100 =
// 212.
void BuildLookStick(UIPlay& hud, Transform& root) {
  Sprite& base = Anchored(root, "Look", vec2(0.f, 0.f), vec2(72.f, 262.f), vec2(160.f));
  base.SetSpriteName("Joystick_base");
  base.transform().SetLocalScale(engine::vec3(0.55f));
  // The stick first, so it hears where the pointer went down before the button's listener.
  Sprite& eye = UIFactory::Image(base.transform(), "btnJoyStick", "NULL", vec2(0.f), vec2(160.f), vec4(1.f), 1);
  UIJoyStick& stick = eye.gameObject().AddComponent<UIJoyStick>();
  Button& button = eye.gameObject().AddComponent<Button>();
  button.navigable = false;
  Sprite& thumb = UIFactory::Image(base.transform(), "thumb", "Joystick_thumb", vec2(0.f), vec2(64.f), vec4(1.f), 2);
  // The thumb lies over the touch area, so it must let the pointer through to the stick.
  thumb.raycastTarget = false;
  // The target field refers to a Widget, not a Sprite, so RefTo's deduced type is not used here.
  stick.target = engine::Ref<engine::Widget>(&thumb);
  hud.btnJoyStick = RefTo(button);
  hud.vision_JoyStick = RefTo(stick);
}

// The panel sprite also carries UIPlaySpeedShow, which gets the gear label, the speed label and
// the bar. The unit caption and the gear box are fixed decoration, so no reference to them is
// kept.
void BuildSpeed(UIPlay& hud, Transform& root) {
  Sprite& panel = Anchored(root, "Speed", vec2(0.5f, 0.f), vec2(0.f, 42.f), vec2(200.f, 66.f));
  panel.SetSpriteName("Speed_bg");
  panel.SetType(Sprite::Type::Sliced);
  Transform& p = panel.transform();
  UIPlaySpeedShow& speed = panel.gameObject().AddComponent<UIPlaySpeedShow>();
  UIFactory::Image(p, "gearBox", "Speed_gear", vec2(-70.f, 6.f), vec2(40.f), vec4(1.f), 1).raycastTarget = false;
  speed.lab_gearNum = RefTo(Caption(p, "labGear", "0", vec2(-70.f, 6.f), 26.f, kAccent));
  speed.lab_maxSpeed = RefTo(Caption(p, "labSpeed", "0", vec2(4.f, 10.f), 38.f));
  Caption(p, "labUnit", "KM/H", vec2(66.f, 2.f), 15.f, vec4(0.7f, 0.8f, 0.9f, 1.f));
  Sprite& track = UIFactory::Sliced(p, "barBg", "Speed_barBg", vec2(-93.5f, -20.f), vec2(187.f, 10.f), vec4(1.f), 1);
  // With the pivot at the left middle, x is the bar's left end: 187 units from -93.5 reach 93.5,
  // which centres the track on the panel.
  track.SetPivot(vec2(0.f, 0.5f));
  track.raycastTarget = false;
  // Same left end as the track but zero width, so it shows no fill at first and grows rightwards
  // as its width is raised. It lies one depth above the track.
  Sprite& bar = UIFactory::Sliced(p, "sprBar", "Speed_bar", vec2(-93.5f, -20.f), vec2(0.f, 10.f), vec4(1.f), 2);
  bar.SetPivot(vec2(0.f, 0.5f));
  bar.raycastTarget = false;
  speed.spr_maxSpeed = RefTo(bar);
  hud.uiPlaySpeedShow = RefTo(speed);
}

// Both groups are placed from one container near the upper right corner. The box button's right
// edge is at -195 + 23 = -172, 4 units clear of the rectangular map's left edge at -78 - 15 - 75 =
// -168; the gift sits 58 units further left.
void BuildTopButtons(UIPlay& hud, Transform& root) {
  Sprite& top = Anchored(root, "Top", vec2(1.f, 1.f), vec2(-195.f, -32.f), vec2(10.f, 10.f));
  Sprite& box = Anchored(top.transform(), "TreasureBox", vec2(0.5f), vec2(0.f), vec2(10.f));
  UIPlayTreasureBox& boxes = box.gameObject().AddComponent<UIPlayTreasureBox>();
  boxes.btnTreasureBox = RefTo(HudButton(box.transform(), "btnTreasureBox", "Hud_box", vec2(0.f), vec2(46.f)));
  UIFactory::Image(box.transform(), "badge", "Badge_count", vec2(17.f, 17.f), vec2(22.f), vec4(1.f), 2).raycastTarget = false;
  boxes.labTrasureBoxNum = RefTo(Caption(box.transform(), "labTrasureBoxNum", "0", vec2(17.f, 17.f), 14.f));
  hud.uiPlayTreasureBox = RefTo(boxes);

  Sprite& giftGroup = Anchored(top.transform(), "DailyGift", vec2(0.5f), vec2(-58.f, 0.f), vec2(10.f));
  UIPlayDailyGift& gift = giftGroup.gameObject().AddComponent<UIPlayDailyGift>();
  // Depth 0 keeps the glow behind the gift button at depth 1, and its 70 units show round the
  // button's 46.
  Sprite& glow = UIFactory::Image(giftGroup.transform(), "glow", "Effect_glow", vec2(0.f), vec2(70.f), vec4(1.f, 0.85f, 0.3f, 1.f), 0);
  glow.raycastTarget = false;
  gift.glow = engine::Ref<GameObject>(&glow.gameObject());
  gift.btnDailyGift = RefTo(HudButton(giftGroup.transform(), "btnDailyGift", "Hud_gift", vec2(0.f), vec2(46.f)));
  gift.labCountDownTime = RefTo(Caption(giftGroup.transform(), "labCountDownTime", "", vec2(0.f, -30.f), 14.f));
  hud.uiPlayDailyGift = RefTo(gift);
}

// The circular small map: the picture under a round window on a black disc, in a bezel.
MiniMapCircle& BuildCircleMap(Transform& panel) {
  Sprite& group = UIFactory::Image(panel, "Circle", "NULL", vec2(0.f), vec2(122.f));
  group.raycastTarget = false;
  MiniMapCircle& circle = group.gameObject().AddComponent<MiniMapCircle>();
  Transform& p = group.transform();
  GameObject& disc = GameObject::Create("MiniMapBackground", &p);
  // Depths run from back to front: disc 4, picture 5, marker and bezel 6. The disc and bezel stay
  // outside MapScale, so they neither shrink nor turn with the map.
  disc.AddComponent<MiniMapBackground>().SetDepth(4);
  GameObject& scale = UIFactory::Group(p, "MapScale");
  // The window's radius of 100 units becomes 61 on the HUD, a diameter of 122 that matches the
  // group's size.
  scale.transform().SetLocalScale(engine::vec3(0.61f));
  GameObject& parent = UIFactory::Group(scale.transform(), "miniMapParent");
  // A black stand-by texture until SetUp supplies the scene's picture. The quad and the marker are
  // siblings under the turning parent, so sliding the quad leaves the marker in the middle.
  engine::TextureWidget& quad = UIFactory::Picture(parent.transform(), "MiniMap", engine::Texture2D::black(), vec2(0.f),
                                                   vec2(circle.MapSize), 5);
  quad.raycastTarget = false;
  Sprite& marker = UIFactory::Image(parent.transform(), "point", "MiniMap_car", vec2(0.f), vec2(30.f), vec4(1.f), 6);
  marker.raycastTarget = false;
  UIFactory::Image(p, "frame", "MiniMap_frame", vec2(0.f), vec2(136.f), vec4(1.f), 6).raycastTarget = false;
  circle.miniMapParent = engine::Ref<GameObject>(&parent);
  circle.quad = RefTo(quad);
  circle.point = RefTo(marker);
  return circle;
}

// The rectangular small map: the tilted picture clipped to a framed window.
MiniMapRect& BuildRectMap(Transform& panel) {
  const vec2 size(150.f, 110.f);
  // Shifted 15 units left because the frame is wider than the panel: its right edge lands at -78 -
  // 15 + 75 = -18 from the screen's edge instead of -3.
  Sprite& frame = UIFactory::Sliced(panel, "Rect", "Panel_inner", vec2(-15.f, -5.f), size, vec4(1.f), 0);
  frame.raycastTarget = false;
  engine::Panel& clip = frame.gameObject().AddComponent<engine::Panel>();
  clip.depth = 2;
  clip.clipping = engine::Panel::Clipping::SoftClip;
  // The picture stays inside the border's inner edge (5 units in), so its corners never
  // show past the border's rounded ones.
  clip.SetClipRegion(vec4(0.f, 0.f, size.x - 10.f, size.y - 10.f));
  clip.clipSoftness = vec2(1.f);
  MiniMapRect& rect = frame.gameObject().AddComponent<MiniMapRect>();
  GameObject& scale = UIFactory::Group(frame.transform(), "MapScale");
  // The 1024-unit picture is drawn 512 units wide, far larger than the window, so the clip region
  // shows a small part of it.
  scale.transform().SetLocalScale(engine::vec3(0.5f));
  GameObject& parent = UIFactory::Group(scale.transform(), "miniMapParent");
  engine::TextureWidget& quad = UIFactory::Picture(parent.transform(), "MiniMap", engine::Texture2D::black(), vec2(0.f),
                                                   vec2(rect.MapSize), 1);
  quad.raycastTarget = false;
  Sprite& marker = UIFactory::Image(parent.transform(), "point", "MiniMap_car", vec2(0.f), vec2(48.f), vec4(1.f), 3);
  marker.raycastTarget = false;
  // A border half as heavy as a panel's: the panel's frame drawn at twice the size, halved.
  Sprite& border = UIFactory::Sliced(frame.transform(), "frame", "Panel_bg", vec2(0.f), size * 2.f, vec4(1.f), 4);
  border.transform().SetLocalScale(engine::vec3(0.5f));
  // Only the edges are drawn; a filled centre would cover the map, since the border has the
  // highest depth here.
  border.SetFillCenter(false);
  border.raycastTarget = false;
  rect.miniMapParent = engine::Ref<GameObject>(&parent);
  rect.quad = RefTo(quad);
  rect.point = RefTo(marker);
  // Starts hidden, so the circular map is the one showing until the other is chosen.
  frame.gameObject().SetActive(false);
  return rect;
}

// Builds both maps in one panel and gives UIPlaySmallMap each map's component and its game object,
// the latter for switching between them.
void BuildSmallMap(UIPlay& hud, Transform& root) {
  Sprite& panel = Anchored(root, "SmallMap", vec2(1.f, 1.f), vec2(-78.f, -78.f), vec2(122.f));
  UIPlaySmallMap& small = panel.gameObject().AddComponent<UIPlaySmallMap>();
  MiniMapCircle& circle = BuildCircleMap(panel.transform());
  MiniMapRect& rect = BuildRectMap(panel.transform());
  // One invisible button at depth 7 lies over both maps. Their own sprites ignore the pointer, so
  // a tap lands here whichever map is showing.
  Sprite& tap = UIFactory::Image(panel.transform(), "btnListener", "NULL", vec2(0.f), vec2(122.f), vec4(1.f), 7);
  Button& button = tap.gameObject().AddComponent<Button>();
  button.navigable = false;
  small.m_miniMapCircle = RefTo(circle);
  small.m_miniMapRect = RefTo(rect);
  small.circleGroup = engine::Ref<GameObject>(&circle.gameObject());
  small.rectGroup = engine::Ref<GameObject>(&rect.gameObject());
  small.btnListener = RefTo(button);
  hud.uiPlaySmallMap = RefTo(small);
}

}  // namespace

// The UIPlay component has to exist before the area builders run, since they write into its
// fields. The HUD, the pause screen and the full map become siblings under the root, so hiding one
// leaves the others alone.
UIPlay& HudBuilder::Build() {
  GameObject& root = UIFactory::Root("UIRoot");
  UIControl& control = root.AddComponent<UIControl>();
  GameObject& play = GameObject::Create("UIPlay", &root.transform());
  play.AddComponent<SpecialEffectControl>();
  UIPlay& hud = play.AddComponent<UIPlay>();
  control.uiPlay = engine::Ref<GameObject>(&play);
  Transform& t = play.transform();
  BuildSteer(hud, t);
  BuildLookStick(hud, t);
  BuildPedals(hud, t);
  BuildButtons(hud, t);
  BuildAssists(hud, t);
  BuildSpeed(hud, t);
  BuildTopButtons(hud, t);
  BuildSmallMap(hud, t);
  hud.uiPause = RefTo(PauseScreenBuilder::BuildPause(root.transform()));
  hud.uiMap = RefTo(PauseScreenBuilder::BuildMap(root.transform()));
  // Reads the references stored just above, so these two lines must stay after the screens are
  // built.
  control.uiPause = engine::Ref<GameObject>(&hud.uiPause->gameObject());
  control.uiMap = engine::Ref<GameObject>(&hud.uiMap->gameObject());
  return hud;
}
