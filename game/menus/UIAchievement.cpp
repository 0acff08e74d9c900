/*
 * Shows the achievement rows in sorted order and leads back to the car show. HelpShowFront makes
 * the rows if there are none yet, then refills and sorts them. Leaving starts in OnEscape, which
 * both Back and the escape listener use; HelpHideFront undoes what HelpShowFront switched on, and
 * HelpHideBack opens the car show.
 */
#include "menus/UIAchievement.h"

#include <algorithm>

#include "data/AchievementData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "menus/AchievementSingle.h"
#include "menus/MenuWidgets.h"
#include "menus/UIShopEntrance.h"
#include "platform/Platform.h"
#include "ui/UIControl.h"
#include "ui/effects/transitions/TransitionControl.h"

using namespace engine;

// Compares by state first, the higher enum value leading, then by the larger ratio, then by object
// name, which gives rows with equal progress a fixed order.
bool UIAchievement::SortAchievement(const AchievementSingle& a, const AchievementSingle& b) {
  if (a.achevementState != b.achevementState) return static_cast<int>(a.achevementState) > static_cast<int>(b.achevementState);
  if (a.ratio() != b.ratio()) return a.ratio() > b.ratio();
  return a.gameObject().name() < b.gameObject().name();
}

void UIAchievement::CreateAchevementSingles() {
  list_AchevementSingles.clear();
  ScrollView* view = m_uiScrollView.get();
  if (!view) return;
  const int count = static_cast<int>(AchievementData::Data_Achievements.size());
  for (int i = 0; i < count; ++i) {
    // Rows are numbered from 1 but stored from 0, so entry i of the list belongs to table entry i.
    list_AchevementSingles.push_back(Ref<AchievementSingle>(&AchievementSingle::Build(view->transform(), i + 1)));
  }
}

void UIAchievement::setAchievementInfo() {
  std::vector<AchievementSingle*> rows;
  const auto& table = AchievementData::Data_Achievements;
  for (size_t i = 0; i < list_AchevementSingles.size() && i < table.size(); ++i) {
    if (AchievementSingle* row = list_AchevementSingles[i].get()) {
      // Filling must come before sorting, because the comparison reads each row's state and ratio.
      row->Fill(table[i]);
      rows.push_back(row);
    }
  }
  // Sorts a local list of pointers; list_AchevementSingles stays in table order, which the next
  // fill depends on.
  std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return SortAchievement(*a, *b); });
  const float top = 150.f;
  // Rows run downwards from 150 in steps of kRowHeight: the third row (k = 2) lies at 150 - 136 =
  // 14.
  for (size_t k = 0; k < rows.size(); ++k) rows[k]->transform().SetLocalPosition(vec3(0.f, top - kRowHeight * k, 0.f));
  // The view is reset after the rows have moved, so that it starts from the new layout.
  if (ScrollView* view = m_uiScrollView.get()) view->ResetPosition();
}

void UIAchievement::HelpShowFront() {
  if (GameObject* o = other.get()) o->SetActive(true);
  Platform::ShowFeatureView();
  if (list_AchevementSingles.empty()) CreateAchevementSingles();
  setAchievementInfo();
  // Paired with the UnRegisterOnEscListener call in HelpHideFront.
  if (UIControl* control = UIControl::Of(*this)) control->RegisterOnEscListener(this, &UIAchievement::OnEscape);
}

void UIAchievement::HelpHideFront() {
  Platform::HideFeatureView();
  if (GameObject* o = other.get()) o->SetActive(false);
  if (UIControl* control = UIControl::Of(*this)) control->UnRegisterOnEscListener();
}

void UIAchievement::HelpHideBack() {
  if (UIControl* control = UIControl::Of(*this)) control->createCarShow();
}

void UIAchievement::OnEscape() {
  // Set before the hide begins, as on the car show, so the choice is known while the screen
  // leaves.
  currentButtonType = UIAchievementButtonType::Back;
  SpecialEffectControl::SetActive(&gameObject(), false);
}

UIAchievement& UIAchievement::Build(Transform& root, UIControl& control) {
  GameObject& go = menu_ui::ScreenRoot(root, "UIAchievement", 20);
  auto& screen = go.AddComponent<UIAchievement>();
  GameObject& other = UIFactory::Group(go.transform(), "other");
  // The veil sits in the "other" group, so it is switched on and off with that group by the show
  // and hide hooks.
  menu_ui::Dimmer(other.transform(), 0.45f);
  screen.other = Ref<GameObject>(&other);
  UIShopEntrance::Build(go.transform(), control);
  Button& back = menu_ui::RoundButton(go.transform(), "btnBack", "Button_back", vec2(0.f), 48.f);
  back.GetComponent<Sprite>()->AnchorPoint(vec2(0.f, 1.f), vec2(40.f, -36.f));
  back.onClick.Register(&screen, &UIAchievement::OnClickBack);
  screen.btnBack = Ref<Button>(&back);
  GameObject& body = UIFactory::Group(go.transform(), "Body", vec2(0.f, -24.f));
  menu_ui::Card(body.transform(), "Card", vec2(0.f), vec2(640.f, 400.f), "ACHIEVEMENTS");
  ScrollView& view = UIFactory::Scroller(body.transform(), "m_uiScrollView", vec2(0.f, -22.f), vec2(620.f, 340.f), false, 22);
  screen.m_uiScrollView = Ref<ScrollView>(&view);
  control.uiAchievement = UIControl::Screen(&go);
  // Built switched off; HelpShowFront does the filling, so no rows exist at this point.
  go.SetActive(false);
  return screen;
}
