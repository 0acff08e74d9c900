/*
 * Builds the object trees of the pause screen and the map in code and stores references to the
 * created widgets in their UIPause and UIMap components. Both builds go the same way: a panel
 * object with a transition control, the screen component, a backdrop that takes taps, the content,
 * the transitions, and last the switch to inactive. The components reach their widgets through
 * these references and skip the ones that are unset, so a widget that is built but not stored here
 * stays without behaviour. Clicks are not connected here; the components register their own
 * handlers.
 */
#include "hud/PauseScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/Panel.h"
#include "ui/UIPalette.h"
#include "ui/SettingStateShow.h"
#include "hud/UIMap.h"
#include "hud/UIPause.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/AlphaTransition.h"
#include "ui/effects/transitions/ScaleTransition.h"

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
using ui_palette::kMuted;

// Wraps the address of an existing object, so that a factory's result can go straight into a
// component's field.
template <class T>
engine::Ref<T> RefTo(T& t) { return engine::Ref<T>(&t); }

// A screen's object: a panel drawn at `depth` over the HUD, shown and hidden through its
// transitions.
GameObject& Screen(Transform& root, const char* name, int depth) {
  GameObject& screen = GameObject::Create(name, &root);
  screen.AddComponent<engine::Panel>().depth = depth;
  screen.AddComponent<SpecialEffectControl>();
  return screen;
}

// The backdrop fades in and the middle pops up, and both go back the same way.
void Transitions(GameObject& screen, engine::Widget& backdrop, engine::Widget& middle) {
  // Relies on Screen() having added the control, which is used without a check, so the screen has
  // to come from there.
  auto& control = *screen.GetComponent<SpecialEffectControl>();
  auto& fade = backdrop.gameObject().AddComponent<UISpecialEffectAlpha>();
  // The fade and the pop share one duration, so the backdrop and the middle move together.
  fade.durationTime = PauseScreenBuilder::kShowSeconds;
  auto& pop = middle.gameObject().AddComponent<UISpecialEffectScale>();
  pop.fromScale = engine::vec3(0.85f);
  pop.durationTime = PauseScreenBuilder::kShowSeconds;
  // The effects sit on child objects while the control sits on the screen itself, so it is told
  // which objects take part.
  control.AddEffectObject(backdrop.gameObject());
  control.AddEffectObject(middle.gameObject());
}

// A full-screen dimming backdrop that takes taps.
Button& Backdrop(Transform& parent, float alpha) {
  Sprite& dim = UIFactory::Sliced(parent, "btnScreen", "Panel_white", vec2(0.f), vec2(100.f), vec4(0.f, 0.f, 0.f, alpha), 0);
  // Anchored to the parent's corners and 12 units past them on each side, so the backdrop follows
  // the size of the screen and not the 100 by 100 passed above.
  dim.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-12.f), vec2(12.f));
  Button& b = dim.gameObject().AddComponent<Button>();
  // The backdrop covers the whole screen, so it is kept out of the navigation between buttons.
  b.navigable = false;
  b.SetColors(dim.color());
  // Hover and press keep the dimming's own colour, so the whole screen does not change tint under
  // the pointer.
  b.hoverColor = b.pressedColor = dim.color();
  return b;
}

// The sprite and the button share one object. The SetButtonSprite() helpers depend on that: they
// look for the sprite on the button's own object when they swap its picture.
Button& ImageButton(Transform& parent, const std::string& name, const std::string& sprite, vec2 at, vec2 size) {
  Sprite& s = UIFactory::Image(parent, name, sprite, at, size, vec4(1.f), 3);
  return s.gameObject().AddComponent<Button>();
}

// A row with an icon, a name and an on/off switch.
SettingStateShow& Switch(Transform& parent, const std::string& name, const std::string& icon, const std::string& caption,
                         vec2 at) {
  // The parts are placed from the row's centre, so a row moves as one: with the Music row at x
  // -100, its switch at 50 lies at x -50 in the panel.
  GameObject& row = UIFactory::Group(parent, name, at);
  UIFactory::Image(row.transform(), "icon", icon, vec2(-70.f, 0.f), vec2(30.f), kText, 3).raycastTarget = false;
  UIFactory::Text(row.transform(), "caption", caption, vec2(-20.f, 0.f), 18.f, FontFace::Title, kText, 3);
  SettingStateShow& show = row.AddComponent<SettingStateShow>();
  Button& floor = ImageButton(row.transform(), "btn_Floor", "ON", vec2(50.f, 0.f), vec2(76.f, 34.f));
  // Built in the "on" place: 30 wide and 17 right of the centre, the knob ends at 32, which is 6
  // short of the floor's edge at 38. UIPause::setPanelInfo() sets the real state at each showing.
  Sprite& knob = UIFactory::Image(floor.transform(), "spr_Sign", "Switch_knob", vec2(17.f, 0.f), vec2(30.f), vec4(1.f), 4);
  // The knob lies over the floor, so it has to let taps through to the button below.
  knob.raycastTarget = false;
  // BuildPause() reads btn_Floor back as the screen's music or sound button, so it must be set
  // before the row is returned.
  show.btn_Floor = RefTo(floor);
  show.spr_Sign = RefTo(knob);
  show.lab_Sign = RefTo(UIFactory::Text(floor.transform(), "lab_Sign", "ON", vec2(-8.f, 0.f), 14.f, FontFace::Title, kText, 5));
  return show;
}

// Lays out three buttons 76 wide at a spacing of 110, which leaves gaps of 34. They start with the
// "01" pictures; UIPause::setPanelInfo() gives the chosen mode its "02" picture.
void BuildSteerModes(UIPause& pause, Transform& panel) {
  GameObject& row = UIFactory::Group(panel, "Steer", vec2(0.f, -10.f));
  Transform& r = row.transform();
  pause.btnSteerButton = RefTo(ImageButton(r, "btnSteerButton", "Control_arrow01", vec2(-110.f, 0.f), vec2(76.f)));
  pause.btnSteerWheel = RefTo(ImageButton(r, "btnSteerWheel", "Control_wheel01", vec2(0.f, 0.f), vec2(76.f)));
  pause.btnAcceleration = RefTo(ImageButton(r, "btnAcceleration", "Control_gravity01", vec2(110.f, 0.f), vec2(76.f)));
  UIFactory::Text(r, "capButtons", "BUTTONS", vec2(-110.f, -50.f), 14.f, FontFace::Title, kMuted, 3);
  UIFactory::Text(r, "capWheel", "WHEEL", vec2(0.f, -50.f), 14.f, FontFace::Title, kMuted, 3);
  Label& tilt = UIFactory::Text(r, "labTiltInfo", "TILT", vec2(110.f, -50.f), 14.f, FontFace::Title, kMuted, 3);
  // This caption can turn into a longer "TILT OFF" text with a reason, so it keeps a width of 104,
  // inside its 110 wide column, and grows in height.
  tilt.SetOverflow(Label::Overflow::ResizeHeight);
  tilt.SetSize(vec2(104.f, 34.f));
  tilt.SetVerticalAlignment(Label::VerticalAlignment::Top);
  // With the pivot at the top centre, extra lines extend downwards. The position is set again
  // afterwards because it now means the top edge: -43 is 5 below the button's lower edge at -38.
  tilt.SetPivot(vec2(0.5f, 1.f));
  tilt.transform().SetLocalPosition(engine::vec3(110.f, -43.f, 0.f));
  pause.labTiltInfo = RefTo(tilt);
}
}  // namespace

UIPause& PauseScreenBuilder::BuildPause(Transform& root) {
  GameObject& screen = Screen(root, "UIPause", kPauseDepth);
  UIPause& pause = screen.AddComponent<UIPause>();
  // The dimming (shown and hidden with the screen, at once) under the tap area.
  Button& backdrop = Backdrop(screen.transform(), 0.6f);
  pause.btnScreen = RefTo(backdrop);
  // Backdrop() returns the button, but the sprite on the same object is what the shade hangs under
  // and what the fade is applied to.
  Sprite& dim = *backdrop.GetComponent<Sprite>();
  // A separate object, so UIPause can switch the extra shade on and off at once while the backdrop
  // itself fades. With ordinary blending, 0.6 and 0.35 together let 0.4 * 0.65 = 26% of the HUD
  // through.
  pause.backGround = engine::Ref<GameObject>(&UIFactory::Group(dim.transform(), "backGround"));
  Sprite& shade = UIFactory::Sliced(pause.backGround->transform(), "shade", "Panel_white", vec2(0.f), vec2(100.f),
                                    vec4(0.f, 0.f, 0.f, 0.35f), 0);
  shade.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-12.f), vec2(12.f));
  // The shade covers the backdrop, so it must not catch the taps meant for btnScreen.
  shade.raycastTarget = false;
  Sprite& panel = UIFactory::Sliced(screen.transform(), "Panel", "Panel_bg", vec2(0.f), vec2(440.f, 360.f), vec4(1.f), 1);
  Transform& p = panel.transform();
  // Flush with the top of the panel: 158 plus half of 44 is 180, half of the panel's height.
  UIFactory::Sliced(p, "Header", "Panel_header", vec2(0.f, 158.f), vec2(440.f, 44.f), vec4(1.f), 2);
  UIFactory::Text(p, "Title", "PAUSED", vec2(0.f, 158.f), 28.f, FontFace::Title, kText, 3);
  pause.settingStateShowMusic = RefTo(Switch(p, "Music", "Icon_music", "MUSIC", vec2(-100.f, 100.f)));
  pause.settingStateShowSound = RefTo(Switch(p, "Sound", "Icon_sound", "SOUND", vec2(110.f, 100.f)));
  // The switches' floors double as the screen's buttons, so this has to follow the two Switch()
  // calls.
  pause.btnMusic = pause.settingStateShowMusic->btn_Floor;
  pause.btnSound = pause.settingStateShowSound->btn_Floor;
  UIFactory::Text(p, "SteerTitle", "STEERING", vec2(0.f, 50.f), 16.f, FontFace::Title, kMuted, 3);
  BuildSteerModes(pause, p);
  Button& resume = UIFactory::TextButton(p, "btnContinue", "RESUME", vec2(95.f, -145.f), vec2(170.f, 48.f),
                                         vec4(0.25f, 0.75f, 0.35f, 1.f), 3);
  Button& back = UIFactory::TextButton(p, "btnBack", "BACK TO MENU", vec2(-95.f, -145.f), vec2(170.f, 48.f),
                                       vec4(0.25f, 0.5f, 0.9f, 1.f), 3);
  pause.btnContinue = RefTo(resume);
  pause.btnBack = RefTo(back);
  // The text is a child that the button factory makes. If it is not found, labBackInfo stays empty
  // and setPanelInfo() leaves the caption as it is.
  if (engine::Transform* label = back.transform().Find("Label")) pause.labBackInfo = RefTo(*label->gameObject().GetComponent<Label>());
  Label& tip = UIFactory::Text(p, "labTip", "", vec2(0.f, -100.f), 16.f, FontFace::Title, vec4(1.f, 0.75f, 0.3f, 1.f), 4);
  // Hidden until UIPause::ShowTip() gives it a text.
  tip.gameObject().SetActive(false);
  pause.labTip = RefTo(tip);
  Transitions(screen, dim, panel);
  screen.SetActive(false);
  return pause;
}

// Builds the map without its car: shownCar is set by UIPlay::WireButtons(), and until then UIMap
// hides the car's marker.
UIMap& PauseScreenBuilder::BuildMap(Transform& root) {
  GameObject& screen = Screen(root, "UIMap", kMapDepth);
  UIMap& map = screen.AddComponent<UIMap>();
  Button& backdrop = Backdrop(screen.transform(), 0.85f);
  map.btnScreen = RefTo(backdrop);
  // The black texture only holds the place until UIMap::HelpShowFront() puts in the scene's
  // picture.
  engine::TextureWidget& picture =
      UIFactory::Picture(screen.transform(), "picture", engine::Texture2D::black(), vec2(0.f, -8.f), vec2(map.MapSize), 1);
  // Taps on the picture fall through to the backdrop, so they close the map as well.
  picture.raycastTarget = false;
  map.picture = RefTo(picture);
  // The markers are children of the picture, so the offsets from its centre that MarkerPosition()
  // returns can be used directly as local positions, and the markers scale with the picture.
  GameObject& boxes = UIFactory::Group(picture.transform(), "boxes");
  map.boxMarkers = engine::Ref<GameObject>(&boxes);
  // Drawn at 3, above the box markers that UIMap creates at 2, so a box does not cover the car.
  Sprite& player = UIFactory::Image(picture.transform(), "playerPoint", "Map_player", vec2(0.f), vec2(34.f), vec4(1.f), 3);
  player.raycastTarget = false;
  map.playerPoint = RefTo(player);
  Label& title = UIFactory::Text(screen.transform(), "Title", "MAP", vec2(0.f), 26.f, FontFace::Title, kText, 3);
  // The title hangs 16 below the top edge and the hint stands 12 above the bottom one, whatever
  // the screen's height.
  title.AnchorPoint(vec2(0.5f, 1.f), vec2(0.f, -16.f));
  Label& hint = UIFactory::Text(screen.transform(), "Hint", "TAP TO CLOSE", vec2(0.f), 14.f, FontFace::Title, kMuted, 3);
  hint.AnchorPoint(vec2(0.5f, 0.f), vec2(0.f, 12.f));
  Transitions(screen, *backdrop.GetComponent<Sprite>(), picture);
  screen.SetActive(false);
  return map;
}
