/*
 * Builds the mini-game interface in code: the start, result and finish screens under the UIControl
 * object, and the entry prompt with the three run panels under the driving HUD. The small helpers
 * make labels, cards, rows and buttons; the Build functions put them together and hand references
 * to the component that fills them in. Each screen goes through Screen, its contents, Transitions,
 * registration in UIControl and switching off, in that order. Screens and panels are left
 * inactive, and SmallGameHud opens or shows them when the mini-game events arrive.
 */
#include "minigameui/SmallGameScreensBuilder.h"

#include <string>

#include "audio/Sound_UISuccessOrFail.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "minigameui/SmallGameHud.h"
#include "minigameui/UIPlayDestruction.h"
#include "minigameui/UIPlaySafeDriving.h"
#include "minigameui/UIPlaySmallGame.h"
#include "minigameui/UIPlayTrial.h"
#include "minigameui/UISmallGameDecision.h"
#include "minigameui/UISmallGameFinish.h"
#include "minigameui/UISmallGameStart.h"
#include "ui/UIControl.h"
#include "ui/UIPalette.h"
#include "ui/effects/family/Alpha.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/family/NumberAdd.h"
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
using ui_palette::kGold;
using ui_palette::kGreen;
using ui_palette::kBlue;
using ui_palette::kOrange;

// Deduces the type from the argument; naming it explicitly gives a reference to a base class, as
// WhiteFlash does to hold a Sprite as a Widget.
template <class T>
engine::Ref<T> RefTo(T& t) { return engine::Ref<T>(&t); }

// The dark outline keeps the text readable over any background. The default depth 3 lies above the
// card (1) and above its header and rows (2).
Label& Text(Transform& parent, const std::string& name, const std::string& text, vec2 at, float size,
            vec4 color = kText, int depth = 3) {
  Label& l = UIFactory::Text(parent, name, text, at, size, FontFace::Title, color, depth);
  l.SetEffect(Label::Effect::Outline, vec4(0.f, 0.f, 0.f, 0.8f), vec2(1.f));
  return l;
}

Sprite& Picture(Transform& parent, const std::string& name, const std::string& sprite, vec2 at, vec2 size, int depth) {
  Sprite& s = UIFactory::Image(parent, name, sprite, at, size, vec4(1.f), depth);
  // Pictures take no taps, so one lying over a button or over the tap area of the result screen
  // does not block it.
  s.raycastTarget = false;
  return s;
}

// A screen's object: a panel over the HUD, shown and hidden through its transitions.
GameObject& Screen(Transform& root, const char* name) {
  GameObject& screen = GameObject::Create(name, &root);
  screen.AddComponent<engine::Panel>().depth = SmallGameScreensBuilder::kScreenDepth;
  // Transitions fetches this control and uses it without a null check, so a screen has to be made
  // here before it is passed on.
  screen.AddComponent<SpecialEffectControl>();
  return screen;
}

// The screen fades in as a whole and its middle pops up; both go back the same way.
void Transitions(GameObject& screen, GameObject* middle) {
  auto& control = *screen.GetComponent<SpecialEffectControl>();
  auto& fade = screen.AddComponent<UISpecialEffectAlpha>();
  fade.durationTime = SmallGameScreensBuilder::kShowSeconds;
  // The fade sits on the screen's own object and so covers everything in it; the pop sits on the
  // middle alone. Both last kShowSeconds, so they finish together.
  control.AddEffectObject(screen);
  if (!middle) return;
  auto& pop = middle->AddComponent<UISpecialEffectScale>();
  // Starts the middle at 0.85 of its size: the card, 440 wide, begins at 374.
  pop.fromScale = engine::vec3(0.85f);
  pop.durationTime = SmallGameScreensBuilder::kShowSeconds;
  control.AddEffectObject(*middle);
}

// A full-screen dim behind the screen (taps on it go nowhere unless it is made a button).
Sprite& Backdrop(Transform& parent, const char* name, float alpha) {
  Sprite& dim = UIFactory::Sliced(parent, name, "Panel_white", vec2(0.f), vec2(100.f), vec4(0.f, 0.f, 0.f, alpha), 0);
  // Anchored to the parent's corners and reaching 12 units past them on each side, so no bright
  // rim shows at the edges. The 100 x 100 size given above does not matter after this.
  dim.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-12.f), vec2(12.f));
  return dim;
}

// The middle card of the start and finish screens: title strip, emblem and two rows.
Sprite& Card(Transform& screen, Label*& title, Sprite*& sign) {
  Sprite& panel = UIFactory::Sliced(screen, "Panel", "Panel_bg", vec2(0.f, 10.f), vec2(440.f, 320.f), vec4(1.f), 1);
  Transform& p = panel.transform();
  UIFactory::Sliced(p, "Header", "Panel_header", vec2(0.f, 138.f), vec2(440.f, 44.f), vec4(1.f), 2);
  title = &Text(p, "labTitle", "", vec2(0.f, 138.f), 28.f);
  sign = &Picture(p, "sprSign", "Game_box", vec2(0.f, 62.f), vec2(88.f), 3);
  return panel;
}

// A row of a card: a caption on the left and its value on the right.
Label& Row(Transform& card, const char* name, const char* caption, float y, vec4 valueColor) {
  UIFactory::Sliced(card, std::string(name) + "Row", "Panel_inner", vec2(0.f, y), vec2(380.f, 40.f), vec4(1.f), 2);
  Text(card, std::string(name) + "Caption", caption, vec2(-120.f, y), 20.f, kMuted);
  return Text(card, name, "", vec2(80.f, y), 26.f, valueColor);
}

// Buttons take taps and clicks only: in a drive the keys belong to the car and to the
// mini-game's own keys (Return, R, Q), which the screens follow through the events.
Button& NoFocus(Button& button) {
  button.navigable = false;
  return button;
}

// Called with x at -95 and 95: at 170 wide the two buttons cover -180 to -10 and 10 to 180, a gap
// of 20 inside the card's half width of 220. They span -146 to -98 in height, below the second
// row, which ends at -68.
Button& CardButton(Transform& card, const char* name, const char* caption, float x, vec4 color) {
  return NoFocus(UIFactory::TextButton(card, name, caption, vec2(x, -122.f), vec2(170.f, 48.f), color, 3));
}

void BuildStart(UIControl& control, Transform& root) {
  GameObject& screen = Screen(root, "UISmallGameStart");
  UISmallGameStart& start = screen.AddComponent<UISmallGameStart>();
  // This dim is only a picture: it does not catch taps. At 0.25 it is lighter than the 0.55 of the
  // other two screens, so the course preview stays visible behind the card.
  Backdrop(screen.transform(), "Dim", 0.25f).raycastTarget = false;
  Label* title = nullptr;
  Sprite* sign = nullptr;
  Sprite& card = Card(screen.transform(), title, sign);
  Transform& c = card.transform();
  start.labTitle = RefTo(*title);
  start.sprSign = RefTo(*sign);
  start.labBestScore = RefTo(Row(c, "labBestScore", "BEST", 0.f, kText));
  start.labReward = RefTo(Row(c, "labReward", "REWARD", -48.f, kGold));
  // Shares the reward row's height of -48 and stands to the left of the value, which is centred at
  // 80.
  Picture(c, "gold", "Money_dollar", vec2(10.f, -48.f), vec2(26.f), 3);
  start.btnBack = RefTo(CardButton(c, "btnBack", "BACK", -95.f, kBlue));
  start.btnStart = RefTo(CardButton(c, "btnStart", "START", 95.f, kGreen));
  Transitions(screen, &card.gameObject());
  control.uiSmallGameStart = engine::Ref<GameObject>(&screen);
  // Switched off directly, without the hide transition, so nothing plays while the interface is
  // being built. The reference in UIControl is what opens it later.
  screen.SetActive(false);
}

// The white flash: a full-screen white that fades out and switches itself off.
SpecialEffectAlpha& WhiteFlash(Transform& screen) {
  // Depth 9 puts the flash above everything else in the screen, whose contents go no higher than
  // 3.
  Sprite& white = UIFactory::Sliced(screen, "White", "Panel_white", vec2(0.f), vec2(100.f), vec4(1.f), 9);
  white.AnchorStretch(vec2(0.f), vec2(1.f), vec2(-12.f), vec2(12.f));
  // Without this the flash would swallow a tap meant for the button behind it while it fades.
  white.raycastTarget = false;
  auto& flash = white.gameObject().AddComponent<SpecialEffectAlpha>();
  flash.fromAlpha = 1.f;
  flash.toAlpha = 0.f;
  flash.speed = 2.f;  // half a second
  flash.IsHideAfter = true;
  flash.widget = RefTo<engine::Widget>(white);
  // Starts switched off; the screen holds the effect's reference to play it.
  white.gameObject().SetActive(false);
  return flash;
}

void BuildDecision(UIControl& control, Transform& root) {
  GameObject& screen = Screen(root, "UISmallGameDecision");
  UISmallGameDecision& decision = screen.AddComponent<UISmallGameDecision>();
  // Unlike the other dims this one keeps its raycast target, because the whole backdrop is the
  // button that continues.
  Sprite& dim = Backdrop(screen.transform(), "btnScreen", 0.55f);
  Button& tap = dim.gameObject().AddComponent<Button>();
  // The same rule as NoFocus: the keys stay with the car and the mini-game.
  tap.navigable = false;
  tap.SetColors(dim.color());
  // All states share the dim's own colour, so the background does not change under the pointer or
  // on a tap. Set after SetColors so that these values are the ones that stay.
  tap.hoverColor = tap.pressedColor = dim.color();
  decision.btnScreen = RefTo(tap);
  // Groups the picture, the reward and the hint so the pop scales them alone; the dim and the
  // flash stay outside and keep covering the full screen.
  GameObject& middle = UIFactory::Group(screen.transform(), "Middle");
  Transform& m = middle.transform();
  decision.sprResult = RefTo(Picture(m, "sprResult", UISmallGameDecision::kSuccessSprite, vec2(0.f, 50.f),
                                     vec2(300.f, 225.f), 3));
  Picture(m, "gold", "Money_dollar", vec2(-70.f, -95.f), vec2(40.f), 3);
  Label& number = Text(m, "labNumber", "+ 0", vec2(20.f, -95.f), 44.f, kGold);
  decision.labNumber = RefTo(number);
  // The counter sits on the label's own object and works on that label; the screen gets a
  // reference to each, for setting the text and for running the count.
  auto& count = number.gameObject().AddComponent<SpecialEffectNumberAdd>();
  count.lab_Number = RefTo(number);
  count.durationTime = 1.f;
  decision.numberAdd = RefTo(count);
  Text(m, "labHint", "TAP TO CONTINUE", vec2(0.f, -170.f), 18.f, kMuted);
  decision.effectWhite = RefTo(WhiteFlash(screen.transform()));
  Transitions(screen, &middle);
  control.uiSmallGameDecision = engine::Ref<GameObject>(&screen);
  screen.SetActive(false);
  // The success or fail sound each time it opens (added switched off: not at building).
  screen.AddComponent<Sound_UISuccessOrFail>();
}

// Uses the same card as the start screen, with the run's result above the best and RESTART in
// place of START. Both buttons are handed to the screen's component, which gives them their
// meaning.
void BuildFinish(UIControl& control, Transform& root) {
  GameObject& screen = Screen(root, "UISmallGameFinish");
  UISmallGameFinish& finish = screen.AddComponent<UISmallGameFinish>();
  Backdrop(screen.transform(), "Dim", 0.55f).raycastTarget = false;
  Label* title = nullptr;
  Sprite* sign = nullptr;
  Sprite& card = Card(screen.transform(), title, sign);
  Transform& c = card.transform();
  finish.labTitle = RefTo(*title);
  finish.sprSign = RefTo(*sign);
  finish.labScore = RefTo(Row(c, "labScore", "RESULT", 0.f, kText));
  finish.labBestScore = RefTo(Row(c, "labBestScore", "BEST", -48.f, kGold));
  finish.btnBack = RefTo(CardButton(c, "btnBack", "BACK", -95.f, kBlue));
  finish.btnRestart = RefTo(CardButton(c, "btnRestart", "RESTART", 95.f, kOrange));
  Transitions(screen, &card.gameObject());
  control.uiSmallGameFinish = engine::Ref<GameObject>(&screen);
  screen.SetActive(false);
}

// A HUD panel's object: a strip pinned to the top middle of the screen.
Sprite& PanelStrip(Transform& parent, const char* name, vec2 size) {
  Sprite& strip = UIFactory::Sliced(parent, name, "Panel_inner", vec2(0.f), size, vec4(1.f, 1.f, 1.f, 0.85f), 0);
  strip.raycastTarget = false;
  // The anchor is the middle of the parent's top edge and the offset places the strip's centre, so
  // half the height is added to keep the upper edge 12 units down: a strip 72 high is centred at
  // -48, one 52 high at -38.
  strip.AnchorPoint(vec2(0.5f, 1.f), vec2(0.f, -12.f - size.y * 0.5f));
  // SmallGameHud shows and hides the strips through SpecialEffectControl, so each one carries its
  // own.
  strip.gameObject().AddComponent<SpecialEffectControl>();
  return strip;
}

UIPlaySmallGame& BuildPrompt(SmallGameHud& hud, Transform& parent) {
  Sprite& frame = UIFactory::Sliced(parent, "UIPlaySmallGame", "Panel_bg", vec2(0.f), vec2(320.f, 84.f), vec4(1.f), 0);
  // At 84 high the frame reaches from 68 to 152 units below the top edge.
  frame.AnchorPoint(vec2(0.5f, 1.f), vec2(0.f, -110.f));  // clear of the assists on a 4:3 screen
  frame.gameObject().AddComponent<SpecialEffectControl>();
  UIPlaySmallGame& prompt = frame.gameObject().AddComponent<UIPlaySmallGame>();
  GameObject& normal = UIFactory::Group(frame.transform(), "normal");
  Transform& n = normal.transform();
  prompt.normal = engine::Ref<GameObject>(&normal);
  prompt.sprSign = RefTo(Picture(n, "sprSign", "Game_box", vec2(-122.f, 0.f), vec2(60.f), 2));
  Label& title = Text(n, "labTitle", "", vec2(-20.f, 0.f), 24.f);
  title.SetOverflow(Label::Overflow::Shrink);
  // The box runs from -90 to 50, between the emblem, which ends at -92, and the button, which
  // starts at 59. With Shrink a long name gets smaller instead of running into either.
  title.SetSize(vec2(140.f, 40.f));
  prompt.labTitle = RefTo(title);
  prompt.btnStart =
      RefTo(NoFocus(UIFactory::TextButton(n, "btnStart", "START", vec2(105.f, 0.f), vec2(92.f, 48.f), kGreen, 2)));
  // The prompt keeps a way back to the HUD, which is why this builder takes the HUD as well as the
  // parent.
  prompt.m_uiPlay = RefTo(hud);
  frame.gameObject().SetActive(false);
  return prompt;
}

UIPlayDestruction& BuildDestruction(Transform& parent) {
  Sprite& strip = PanelStrip(parent, "UIPlayDestruction", vec2(260.f, 72.f));
  UIPlayDestruction& panel = strip.gameObject().AddComponent<UIPlayDestruction>();
  panel.labTime = RefTo(Text(strip.transform(), "labTime", "", vec2(0.f, 12.f), 32.f));
  panel.labScore = RefTo(Text(strip.transform(), "labScore", "", vec2(0.f, -20.f), 20.f, kGold));
  // Hidden until SmallGameHud shows the panel matching the level type at the start of a run; the
  // other two panels begin the same way.
  strip.gameObject().SetActive(false);
  return panel;
}

UIPlayTrial& BuildTrial(Transform& parent) {
  Sprite& strip = PanelStrip(parent, "UIPlayTrial", vec2(200.f, 52.f));
  UIPlayTrial& panel = strip.gameObject().AddComponent<UIPlayTrial>();
  Picture(strip.transform(), "icon", "Game_time", vec2(-72.f, 0.f), vec2(38.f), 2);
  // Shifted to the right of the middle to make room for the clock icon, which covers -91 to -53.
  panel.labTime = RefTo(Text(strip.transform(), "labTime", "", vec2(16.f, 0.f), 34.f));
  strip.gameObject().SetActive(false);
  return panel;
}

UIPlaySafeDriving& BuildSafeDriving(Transform& parent) {
  Sprite& strip = PanelStrip(parent, "UIPlaySafeDriving", vec2(300.f, 52.f));
  UIPlaySafeDriving& panel = strip.gameObject().AddComponent<UIPlaySafeDriving>();
  Transform& s = strip.transform();
  panel.labTime = RefTo(Text(s, "labTime", "", vec2(-62.f, 0.f), 34.f));
  // The caption is handed to the panel along with the value, unlike the captions of the card rows,
  // so the panel can change both.
  panel.labHitsCaption = RefTo(Text(s, "labHitsCaption", "HITS LEFT", vec2(68.f, 0.f), 18.f));
  panel.labHitsLeft = RefTo(Text(s, "labHitsLeft", "", vec2(125.f, 0.f), 30.f));
  strip.gameObject().SetActive(false);
  return panel;
}
}  // namespace

// Meant to run once for a control: each call makes three new screens and points the control's
// references at them.
void SmallGameScreensBuilder::BuildScreens(UIControl& control) {
  Transform& root = control.transform();
  BuildStart(control, root);
  BuildDecision(control, root);
  BuildFinish(control, root);
}

SmallGameHud& SmallGameScreensBuilder::BuildHud(Transform& parent) {
  GameObject& group = GameObject::Create("SmallGameHud", &parent);
  group.AddComponent<engine::Panel>().depth = kHudDepth;
  // Has to exist before the prompt is built, since the prompt stores a reference to it. The four
  // references below are filled only after this component was added, so code running as it is
  // added cannot count on them.
  SmallGameHud& hud = group.AddComponent<SmallGameHud>();
  Transform& g = group.transform();
  hud.uiPlaySmallGame = RefTo(BuildPrompt(hud, g));
  hud.uiPlayDestruction = RefTo(BuildDestruction(g));
  hud.uiPlayTrial = RefTo(BuildTrial(g));
  hud.uiPlaySafeDriving = RefTo(BuildSafeDriving(g));
  return hud;
}

// Without a control a new UI root is made to carry one. Screens always go under the control, never
// under the HUD, so hiding the driving HUD leaves them visible.
SmallGameHud& SmallGameScreensBuilder::Build(UIControl* control) {
  if (!control) control = &UIFactory::Root("UIRoot").AddComponent<UIControl>();
  BuildScreens(*control);
  GameObject* hudObject = control->uiPlay.get();
  // Under uiPlay the prompt and the run panels vanish and return with the driving HUD; when there
  // is none they hang directly under the control and only their own switches apply.
  return BuildHud(hudObject ? hudObject->transform() : control->transform());
}
