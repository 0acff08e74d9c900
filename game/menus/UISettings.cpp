/*
 * Shows the options held by GameOptions and the volumes held by GameData, and writes each change
 * straight back to them. A row that steps through values is a Cycler: one function reads the
 * setting as text, the other moves it by -1 or +1, and Refresh rewrites the labels after each
 * step. The volume sliders share one handler, OnVolume. Build fills a settings page and a controls
 * page, which take turns being visible, and leaves the screen hidden; HelpShowFront loads the
 * current values on each opening.
 */
#include "menus/UISettings.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/GameOptions.h"
#include "menus/MenuWidgets.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

namespace {
// Steps through n values, wrapping at both ends.
int Wrap(int value, int delta, int n) { return ((value + delta) % n + n) % n; }

// The controls page, by columns: what, on the keyboard, on a gamepad.
const char* kControlColumns[3] = {
    "DRIVING\nAccelerate\nBrake, then reverse\nSteer\nHandbrake\nNext camera view\nLook around\nPause\n\n"
    "MENUS\nMove the focus\nPress\nBack\nPrevious / next car\nFull screen / screenshot",
    "KEYBOARD\nW / Up\nS / Down\nA D / Left Right\nSpace\nC\nRight mouse drag\nEscape\n\n\nArrows\nEnter\nEscape\nQ / E\nF11 / F12",
    "GAMEPAD\nRight trigger\nLeft trigger\nLeft stick\nA\n-\nRight stick\n-\n\n\nD-pad\nA\nB\nLB / RB\n"};
}  // namespace

void UISettings::HelpShowFront() {
  // DONE can close the screen while the controls page is up, so each opening switches back to the
  // settings page first.
  if (GameObject* p = settingsPage.get()) p->SetActive(true);
  if (GameObject* p = controlsPage.get()) p->SetActive(false);
  Refresh();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UISettings::OnEscape);
}

void UISettings::HelpHideFront() {
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

// From the controls page Escape returns to the settings; from the settings to the menu.
void UISettings::OnEscape() {
  GameObject* controls = controlsPage.get();
  if (controls && controls->activeSelf()) {
    controls->SetActive(false);
    if (GameObject* p = settingsPage.get()) p->SetActive(true);
    return;
  }
  // The same exit as the DONE button, except that DONE skips the page check above and closes from
  // either page.
  SpecialEffectControl::SetActive(&gameObject(), false);
}

// No copy of a setting is kept in the screen: labels ask their text function and sliders ask
// GameData, so this can be called at any time to catch up with the stored values.
void UISettings::Refresh() {
  for (Cycler& c : cyclers_) {
    if (Label* l = c.value.get()) l->SetText(c.text());
  }
  if (Slider* s = sldMaster.get()) s->SetValue(GameData::GetVolume(VolumeSetting::Master), false);
  if (Slider* s = sldMusic.get()) s->SetValue(GameData::GetVolume(VolumeSetting::Music), false);
  if (Slider* s = sldSound.get()) s->SetValue(GameData::GetVolume(VolumeSetting::Sound), false);
}

void UISettings::OnClickControls(Button&) {
  GameObject* controls = controlsPage.get();
  GameObject* settings = settingsPage.get();
  // The pages are switched as a pair. With one of them gone the toggle is dropped, since it could
  // leave the card empty.
  if (!controls || !settings) return;
  const bool show = !controls->activeSelf();
  controls->SetActive(show);
  settings->SetActive(!show);
}

// One handler serves three sliders and tells them apart by address. Until Build has stored a
// slider in its Ref, a change on it matches none of the tests and is ignored.
void UISettings::OnVolume(Slider& slider, float value) {
  if (&slider == sldMaster.get()) GameData::SetVolume(VolumeSetting::Master, value);
  if (&slider == sldMusic.get()) GameData::SetVolume(VolumeSetting::Music, value);
  if (&slider == sldSound.get()) GameData::SetVolume(VolumeSetting::Sound, value);
}

// Builds one row: the caption starts at x = -160, the value is centred at 70 and the arrows stand
// 82 to either side of it, at -12 and 152. The functions are moved into cyclers_, and the label
// starts empty until Refresh fills it.
void UISettings::AddCycler(Transform& page, const std::string& name, const std::string& caption, float x, float y,
                           std::function<std::string()> text, std::function<void(int)> step) {
  GameObject& row = UIFactory::Group(page, name, vec2(x, y));
  Label& label = menu_ui::Caption(row.transform(), "Caption", caption, vec2(-160.f, 0.f), 17.f);
  label.SetPivot(vec2(0.f, 0.5f));
  label.SetAlignment(TextAlignment::Left);
  Sprite& well = UIFactory::Sliced(row.transform(), "Value", "Panel_inner", vec2(70.f, 0.f), vec2(130.f, 34.f), vec4(1.f), 2);
  well.raycastTarget = false;
  Label& value = menu_ui::Caption(well.transform(), "Text", "", vec2(0.f), 16.f, true);
  Button& less = menu_ui::RoundButton(row.transform(), "btnLess", "Button_last", vec2(-12.f, 0.f), 32.f);
  Button& more = menu_ui::RoundButton(row.transform(), "btnMore", "Button_next", vec2(152.f, 0.f), 32.f);
  const size_t index = cyclers_.size();
  cyclers_.push_back(Cycler{Ref<Label>(&value), std::move(text), std::move(step)});
  // The handlers capture the index and not a reference to the Cycler, because a later push_back
  // may move the vector's elements. Rows must therefore not be removed or reordered. The keys
  // differ for each arrow: row 0 uses 1 and 2, row 1 uses 3 and 4.
  less.onClick.Register(engine::ListenerKey(this, static_cast<int>(index) * 2 + 1), [this, index](Button&) {
    cyclers_[index].step(-1);
    Refresh();
  });
  more.onClick.Register(engine::ListenerKey(this, static_cast<int>(index) * 2 + 2), [this, index](Button&) {
    cyclers_[index].step(1);
    Refresh();
  });
}

Slider& UISettings::AddVolume(Transform& page, const std::string& name, const std::string& caption, float x, float y) {
  GameObject& row = UIFactory::Group(page, name, vec2(x, y));
  Label& label = menu_ui::Caption(row.transform(), "Caption", caption, vec2(-160.f, 0.f), 17.f);
  label.SetPivot(vec2(0.f, 0.5f));
  label.SetAlignment(TextAlignment::Left);
  Slider& slider = UIFactory::HorizontalSlider(row.transform(), "Slider", vec2(70.f, 0.f), 160.f, 1.f, 3);
  slider.onChange.Register(this, &UISettings::OnVolume);
  return slider;
}

UISettings& UISettings::Build(Transform& root, UIControl&) {
  GameObject& go = menu_ui::ScreenRoot(root, "UISettings", 45, 0.15f);
  auto& screen = go.AddComponent<UISettings>();
  menu_ui::Dimmer(go.transform(), 0.7f);
  menu_ui::Card(go.transform(), "Card", vec2(0.f, -10.f), vec2(760.f, 400.f), "SETTINGS");
  GameObject& page = UIFactory::Group(go.transform(), "settingsPage", vec2(0.f, -10.f));
  screen.settingsPage = Ref<GameObject>(&page);
  Transform& p = page.transform();
  menu_ui::Caption(p, "Display", "DISPLAY", vec2(-190.f, 130.f), 20.f, true, menu_ui::kGold);
  menu_ui::Caption(p, "Sound", "SOUND AND STEERING", vec2(190.f, 130.f), 20.f, true, menu_ui::kGold);
  // With two states both arrows do the same, so the direction is ignored and the flag just flips;
  // VSync works likewise.
  screen.AddCycler(p, "Mode", "Window", -190.f, 85.f, [] { return std::string(GameOptions::fullscreen ? "FULL SCREEN" : "WINDOW"); },
                   [](int) { GameOptions::SetFullscreen(!GameOptions::fullscreen); });
  screen.AddCycler(p, "Size", "Size", -190.f, 35.f, [] { return GameOptions::WindowSizeName(GameOptions::windowSize); },
                   [](int d) { GameOptions::SetWindowSize(Wrap(GameOptions::windowSize, d, static_cast<int>(GameOptions::kWindowSizes.size()))); });
  screen.AddCycler(p, "VSync", "VSync", -190.f, -15.f, [] { return std::string(GameOptions::vsync ? "ON" : "OFF"); },
                   [](int) { GameOptions::SetVSync(!GameOptions::vsync); });
  // Steps over the values 0 to 4. From 0 the left arrow gives (-1 % 5 + 5) % 5 = 4; without the
  // added 5 the remainder would stay -1. The 5 has to follow the number of quality levels.
  screen.AddCycler(p, "Quality", "Graphics", -190.f, -65.f, [] { return GameOptions::QualityName(GameOptions::quality); },
                   [](int d) { GameOptions::SetQuality(static_cast<Quality>(Wrap(static_cast<int>(GameOptions::quality), d, 5))); });
  screen.sldMaster = Ref<Slider>(&screen.AddVolume(p, "Master", "Master", 190.f, 85.f));
  screen.sldMusic = Ref<Slider>(&screen.AddVolume(p, "Music", "Music", 190.f, 35.f));
  screen.sldSound = Ref<Slider>(&screen.AddVolume(p, "SoundVolume", "Sound", 190.f, -15.f));
  screen.AddCycler(p, "Steering", "Steering", 190.f, -65.f, [] { return GameOptions::SteeringName(GameOptions::steering); },
                   [](int d) {
                     // The steering values used here run from 1 to 3, while Wrap counts from 0,
                     // hence the shift down and back up. From 1 the left arrow gives Wrap(0, -1,
                     // 3) + 1 = 3, and from 3 the right arrow gives Wrap(2, 1, 3) + 1 = 1.
                     const int next = Wrap(static_cast<int>(GameOptions::steering) - 1, d, 3) + 1;
                     GameOptions::SetSteering(static_cast<CarSteerInputType>(next));
                   });
  menu_ui::Caption(p, "Note", "Graphics changes apply from the next drive.", vec2(0.f, -110.f), 14.f, false, menu_ui::kTextDim);
  GameObject& controls = UIFactory::Group(go.transform(), "controlsPage", vec2(0.f, -10.f));
  const float columnX[3] = {-300.f, -40.f, 160.f};
  for (int c = 0; c < 3; ++c) {
    Label& column = menu_ui::Caption(controls.transform(), "Column" + std::to_string(c + 1), kControlColumns[c],
                                     vec2(columnX[c], 10.f), 15.f);
    // The pivot is at mid-height, so rows stay level across the columns only while the three texts
    // have the same number of lines. Each has 15 now, the gamepad one ending in an empty line; a
    // new control needs a line in all three.
    column.SetPivot(vec2(0.f, 0.5f));
    column.SetAlignment(TextAlignment::Left);
  }
  controls.SetActive(false);
  screen.controlsPage = Ref<GameObject>(&controls);
  // Both buttons hang from the root and not from a page, so they stay usable whichever page is
  // visible.
  Button& keys = menu_ui::CaptionButton(go.transform(), "btnControls", "Button_blue", "CONTROLS", vec2(-90.f, -170.f), vec2(160.f, 42.f), 19.f);
  keys.onClick.Register(&screen, &UISettings::OnClickControls);
  screen.btnControls = Ref<Button>(&keys);
  Button& back = menu_ui::CaptionButton(go.transform(), "btnBack", "Button_green", "DONE", vec2(90.f, -170.f), vec2(160.f, 42.f), 19.f);
  back.onClick.Register(engine::ListenerKey(&screen, 100),
                        [&screen](Button&) { SpecialEffectControl::SetActive(&screen.gameObject(), false); });
  screen.btnBack = Ref<Button>(&back);
  go.SetActive(false);
  return screen;
}
