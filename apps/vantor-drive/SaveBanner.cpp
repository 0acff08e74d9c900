/*
 * Puts up a banner with the reason when the save database reports that progress is not being
 * saved. ShowIfNotSaving builds it at once if there is a reason; otherwise it leaves one watcher
 * object that asks again on each update and calls back into ShowIfNotSaving when a reason appears.
 * Two file-wide variables keep repeated calls from making a second banner or watcher.
 */
#include "SaveBanner.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/SaveDatabase.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"

namespace vantor_app {
namespace {
constexpr const char* kText = "PROGRESS IS NOT BEING SAVED";
constexpr int kOverEverything = 1000;  // the root's sorting order: above every screen
// Holds the banner's full text and also marks it as built: empty means no banner yet. Nothing here
// clears it, so a later change of reason does not alter the banner.
std::string g_shown;
bool g_watching = false;

// Shows the banner as soon as the save stops taking writes (a full disk mid-run).
class SaveBannerWatch : public engine::Behaviour {
 public:
  void Update() override {
    if (engine::SaveDatabase::NotSavedReason().empty()) return;
    SaveBanner::ShowIfNotSaving();
    SetEnabled(false);
  }
};

void Build(const std::string& reason) {
  engine::GameObject& root = engine::UIFactory::Root("UISaveBanner");
  root.GetComponent<engine::UIRoot>()->sortingOrder = kOverEverything;
  engine::DontDestroyOnLoad(root);
  auto& back = engine::UIFactory::Sliced(root.transform(), "Back", "Ui_RoundRect", {0.f, 214.f}, {780.f, 44.f},
                                         {0.62f, 0.08f, 0.08f, 0.92f});
  g_shown = std::string(kText) + ": " + reason;
  auto& title = engine::UIFactory::Text(back.transform(), "Title", kText, {0.f, 9.f}, 17.f, engine::FontFace::Title);
  title.SetSize({760.f, 20.f});
  auto& detail = engine::UIFactory::Text(back.transform(), "Detail", reason, {0.f, -10.f}, 11.f);
  detail.SetSize({760.f, 14.f});
  // The reason varies in length, unlike the title, so it shrinks to fit its box.
  detail.SetOverflow(engine::Label::Overflow::Shrink);
}
}  // namespace

void SaveBanner::ShowIfNotSaving() {
  const std::string& reason = engine::SaveDatabase::NotSavedReason();
  if (!g_shown.empty()) return;
  if (!reason.empty()) return Build(reason);
  if (g_watching) return;
  g_watching = true;
  engine::GameObject& watch = engine::GameObject::Create("SaveBannerWatch");
  engine::DontDestroyOnLoad(watch);
  watch.AddComponent<SaveBannerWatch>();
}

std::string SaveBanner::Text() { return g_shown; }

}  // namespace vantor_app
