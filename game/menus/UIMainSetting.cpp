/*
 * Builds the settings popover and keeps its switches in step with the stored states. A click
 * changes the state in GameData or Platform, and Refresh then reads all three back, so the
 * switches hold no setting of their own. The credits panel is a child with its own transition,
 * toggled by its button and closed along with the popover. The way to the full settings screen
 * goes through UIMain.
 */
#include "menus/UIMainSetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "frame/GameData.h"
#include "menus/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "ui/SettingStateShow.h"
#include "menus/UIMain.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

void UIMainSetting::HelpShowFront() {
  // Switched off directly, without a transition, so the popover never opens with the credits over
  // it.
  if (GameObject* credits = uiCredits.get()) credits->SetActive(false);
  Refresh();
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIMainSetting::OnEscape);
}

void UIMainSetting::HelpHideFront() {
  // Here the credits leave through their own transition, alongside the popover's.
  if (GameObject* credits = uiCredits.get()) SpecialEffectControl::SetActive(credits, false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIMainSetting::OnEscape() { SpecialEffectControl::SetActive(&gameObject(), false); }

// Safe to call before Build has filled in the switches, as each empty reference is skipped.
void UIMainSetting::Refresh() {
  if (auto* s = settingStateShowMusic.get()) s->SetState(GameData::GetMusicState());
  if (auto* s = settingStateShowSound.get()) s->SetState(GameData::GetSoundState());
  if (auto* s = settingStateShowNotily.get()) s->SetState(Platform::IsNotificationOn());
}

void UIMainSetting::OnClickMusic(Button&) {
  // Any non-zero state counts as on and becomes 0; 0 becomes 1.
  GameData::SetMusicState(GameData::GetMusicState() ? 0 : 1);
  Refresh();
}

void UIMainSetting::OnClickSound(Button&) {
  GameData::SetSoundState(GameData::GetSoundState() ? 0 : 1);
  Refresh();
}

void UIMainSetting::OnClickNotily(Button&) {
  // The switch is not flipped by hand: Refresh asks the platform again, so it shows the state the
  // platform reports after the request.
  Platform::SetNotificationStatus(!Platform::IsNotificationOn());
  Refresh();
}

void UIMainSetting::OnClickCredits(Button&) {
  GameObject* credits = uiCredits.get();
  // A toggle on the active state, so a second press closes the panel.
  if (credits) SpecialEffectControl::SetActive(credits, !credits->activeSelf());
}

void UIMainSetting::OnClickMore(Button&) {
  // OpenSettingsScreen also hides the popovers, this one included, so nothing needs closing here.
  if (UIMain* main = m_uiMain.get()) main->OpenSettingsScreen();
}

namespace {
GameObject& BuildCredits(Transform& parent) {
  GameObject& go = UIFactory::Group(parent, "uiCredits", vec2(0.f, 0.f));
  auto& control = go.AddComponent<SpecialEffectControl>();
  Sprite& card = menu_ui::Card(go.transform(), "Card", vec2(0.f), vec2(280.f, 250.f), "CREDITS");
  // Depths 6 and 7 put the panel and its text above the switches, whose parts use 2 and 4.
  card.SetDepth(6);
  Label& text = menu_ui::Caption(card.transform(), "Text",
                                 "Vantor Drive\n\nDesign, code, cars and sound\nby the Vantor Drive team\n\n"
                                 "Fonts: Bebas Neue, Roboto\nPhysics: Bullet   Roads: Recast",
                                 vec2(0.f, -20.f), 15.f);
  text.SetDepth(7);
  auto& scale = go.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  // The group is both the owner of the transition control and the object it scales, so card and
  // text move as one.
  control.AddEffectObject(go);
  go.SetActive(false);
  return go;
}

// A settings switch with its icon and caption to the left, at height y in parent.
SettingStateShow& BuildSettingSwitch(Transform& parent, const char* name, const char* caption, const char* icon, float y) {
  GameObject& row = UIFactory::Group(parent, name, vec2(0.f, y));
  UIFactory::Image(row.transform(), "Icon", icon, vec2(-110.f, 0.f), vec2(28.f), menu_ui::kTextLight, 2).raycastTarget = false;
  // Pivot and alignment on the left make the captions of all rows start at the same x, however
  // long they are.
  Label& text = menu_ui::Caption(row.transform(), "Caption", caption, vec2(-88.f, 0.f), 17.f);
  text.SetPivot(vec2(0.f, 0.5f));
  text.SetAlignment(TextAlignment::Left);
  Sprite& floor = UIFactory::Image(row.transform(), "btn_Floor", "ON", vec2(80.f, 0.f), vec2(76.f, 34.f), vec4(1.f), 2);
  // The button sits on the floor sprite, so the whole switch can be clicked, not just the knob.
  Button& button = floor.gameObject().AddComponent<Button>();
  menu_ui::KeepColors(button);
  // Knob and label are built in the on position; the Refresh in HelpShowFront sets the real state
  // when the popover opens.
  Sprite& knob = UIFactory::Image(floor.transform(), "spr_Sign", "Switch_knob", vec2(SettingStateShow::kKnobX, 0.f),
                                  vec2(30.f), vec4(1.f), 4);
  // Lets a click on the knob through to the button beneath it.
  knob.raycastTarget = false;
  Label& sign = menu_ui::Caption(floor.transform(), "lab_Sign", "ON", vec2(SettingStateShow::kLabelX, 0.f), 14.f, true);
  auto& show = row.AddComponent<SettingStateShow>();
  show.btn_Floor = Ref<Button>(&button);
  show.spr_Sign = Ref<Sprite>(&knob);
  show.lab_Sign = Ref<Label>(&sign);
  return show;
}
}  // namespace

UIMainSetting& UIMainSetting::Build(Transform& parent, UIMain& main) {
  GameObject& go = UIFactory::Group(parent, "UIMainSetting", vec2(-250.f, -20.f));
  auto& control = go.AddComponent<SpecialEffectControl>();
  auto& pop = go.AddComponent<UIMainSetting>();
  pop.m_uiMain = Ref<UIMain>(&main);
  menu_ui::Card(go.transform(), "Card", vec2(0.f), vec2(300.f, 290.f), "SETTINGS");
  // The rows are 46 apart: 60, 14 and -32.
  auto& music = BuildSettingSwitch(go.transform(), "Music", "Music", "Icon_music", 60.f);
  auto& sound = BuildSettingSwitch(go.transform(), "Sound", "Sound", "Icon_sound", 14.f);
  auto& notily = BuildSettingSwitch(go.transform(), "Notily", "Notifications", "Icon_notify", -32.f);
  pop.settingStateShowMusic = Ref<SettingStateShow>(&music);
  pop.settingStateShowSound = Ref<SettingStateShow>(&sound);
  pop.settingStateShowNotily = Ref<SettingStateShow>(&notily);
  // These refer to the same buttons that the switches hold, not to separate ones.
  pop.btnMusic = music.btn_Floor;
  pop.btnSound = sound.btn_Floor;
  pop.btnNotily = notily.btn_Floor;
  // BuildSettingSwitch has just set btn_Floor, so it can be used here without a test.
  music.btn_Floor.get()->onClick.Register(&pop, &UIMainSetting::OnClickMusic);
  sound.btn_Floor.get()->onClick.Register(&pop, &UIMainSetting::OnClickSound);
  notily.btn_Floor.get()->onClick.Register(&pop, &UIMainSetting::OnClickNotily);
  Button& credits = menu_ui::CaptionButton(go.transform(), "btnCredits", "Button_blue", "CREDITS", vec2(-70.f, -95.f),
                                           vec2(120.f, 40.f), 18.f);
  credits.onClick.Register(&pop, &UIMainSetting::OnClickCredits);
  pop.btnCredits = Ref<Button>(&credits);
  Button& more = menu_ui::CaptionButton(go.transform(), "btnMore", "Button_orange", "MORE...", vec2(70.f, -95.f),
                                        vec2(120.f, 40.f), 18.f);
  more.onClick.Register(&pop, &UIMainSetting::OnClickMore);
  pop.btnMore = Ref<Button>(&more);
  // Built as a child of the popover, so it moves and scales with it.
  pop.uiCredits = Ref<GameObject>(&BuildCredits(go.transform()));
  auto& scale = go.AddComponent<UISpecialEffectScale>();
  scale.durationTime = 0.15f;
  control.AddEffectObject(go);
  // Comes last, once all parts and handlers are in place; UIMain treats an inactive popover as
  // closed.
  go.SetActive(false);
  return pop;
}
