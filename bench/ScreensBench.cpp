// What the screen framework and the effects cost a frame on this machine (null renderer,
// the UI system running): the whole frame's time for 300 widgets standing still, the same
// with 300 stand-alone effects running on them (pulses, shakes, colour cycles, blinkers),
// and with 20 screens of three transitions each showing and hiding over and over. Prints one
// table; the rows compare within one run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"
#include "ui/effects/family/Color.h"
#include "ui/effects/transitions/TransitionControl.h"
#include "ui/effects/family/Scale.h"
#include "ui/effects/family/Shake.h"
#include "ui/effects/family/Twinkle.h"
#include "ui/effects/transitions/AlphaTransition.h"
#include "ui/effects/transitions/PositionTransition.h"
#include "ui/effects/transitions/ScaleTransition.h"

using namespace engine;

namespace {
// Times whole application frames for three interface loads and prints the median and 95th
// percentile of each. Start rebuilds the app with a null renderer and the UI system, the helpers
// fill the scene, and Row steps it a fixed number of frames. The second row adds effects to the
// sprites of the first, so the difference between those two is the effects' cost. The third starts
// from a new scene, because its screens must be measured without those effects.
constexpr int kFrames = 300;

void Start() {
  App::Shutdown();
  Time::Reset();
  DeviceInfo::SetScreenSize(1280, 720);
  App::AddSystem(RenderSystem::CreateNull());
  UISystem::Ensure();
}

std::vector<Sprite*> Sprites(Transform& parent, int count) {
  std::vector<Sprite*> out;
  for (int i = 0; i < count; ++i) {
    // Twenty icons to a row: 300 sprites make 15 rows, with x from -390 to 370 and y from 220 down
    // to -200.
    const vec2 at(-390.f + (i % 20) * 40.f, 220.f - (i / 20) * 30.f);
    out.push_back(&UIFactory::Image(parent, "Icon", "Ui_Circle", at, vec2(28.f)));
  }
  return out;
}

void AddEffects(const std::vector<Sprite*>& sprites) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    GameObject& go = sprites[i]->gameObject();
    // The four kinds take turns, so 300 sprites get 75 of each.
    switch (i % 4) {
      case 0: {
        auto& s = go.AddComponent<SpecialEffectScale>();
        s.fromScale = vec3(1.2f);
        s.effectType = EffectType::Loop;
        break;
      }
      case 1: go.AddComponent<SpecialEffectShake>().effectType = EffectType::Loop; break;
      case 2: {
        auto& c = go.AddComponent<SpecialEffectColor>();
        c.toColor = vec4(1.f, 0.5f, 0.2f, 1.f);
        c.effectType = EffectType::PingPang;
        break;
      }
      case 3: {
        auto& t = go.AddComponent<SpecialEffectTwinkle>();
        t.normalSpriteName = "Ui_Circle";
        t.twinkleSpriteName = "Ui_RoundRect";
        break;
      }
    }
  }
}

std::vector<GameObject*> Screens(Transform& parent, int count) {
  std::vector<GameObject*> out;
  for (int i = 0; i < count; ++i) {
    GameObject& screen = UIFactory::Group(parent, "Screen");
    // The control is told which panel to drive, and the three transitions sit on that panel, not
    // on the screen object itself.
    auto& control = screen.AddComponent<SpecialEffectControl>();
    Sprite& panel = UIFactory::Sliced(screen.transform(), "Panel", "Ui_RoundRect", vec2(0.f), vec2(200.f, 120.f));
    panel.gameObject().AddComponent<UISpecialEffectAlpha>().durationTime = 0.25f;
    panel.gameObject().AddComponent<UISpecialEffectScale>().durationTime = 0.25f;
    auto& slide = panel.gameObject().AddComponent<UISpecialEffectPosition>();
    slide.durationTime = 0.25f;
    slide.fromPosition = vec3(-300.f, 0.f, 0.f);
    slide.goPosition = vec3(300.f, 0.f, 0.f);
    control.AddEffectObject(panel.gameObject());
    // Screens start hidden, so the first toggle in the measured run shows them.
    screen.SetActive(false);
    out.push_back(&screen);
  }
  return out;
}

// Median and 95th percentile of the whole frame, in µs.
void Row(const char* name, const std::function<void(int)>& perFrame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> us;
  for (int f = 0; f < kFrames; ++f) {
    // The callback runs before the clock starts, so the calls it makes are not timed, while the
    // work they cause in the frame is.
    if (perFrame) perFrame(f);
    const auto t0 = Clock::now();
    App::RunFrame(1.f / 60.f);
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  std::sort(us.begin(), us.end());
  // With 300 sorted samples these are the entries at index 150 and 285.
  std::printf("| %-58s | %9.1f | %9.1f |\n", name, us[us.size() / 2], us[us.size() * 95 / 100]);
}
}  // namespace

int main() {
  Debug::SetEchoToStderr(false);
  // The sprite sheet's cache goes to a temporary folder that is removed at the end. It is set
  // before Start so that no sprite is made with another folder in use.
  const auto cache = std::filesystem::temp_directory_path() / "vantor-screensbench-cache";
  SpriteAtlas::Shared().SetCacheFolder(cache);
  std::printf("| frame (null renderer, UI system on)                        | median µs |    p95 µs |\n");
  std::printf("|------------------------------------------------------------|-----------|-----------|\n");
  Start();
  GameObject* root = &UIFactory::Root("UIRoot");
  std::vector<Sprite*> sprites = Sprites(root->transform(), 300);
  App::RunFrames(5, 1.f / 60.f);
  Row("300 sprites standing still", nullptr);
  AddEffects(sprites);
  App::RunFrames(5, 1.f / 60.f);
  Row("300 sprites, each with a running effect", nullptr);
  // The restart shuts the old scene down, so the root is fetched again and the earlier sprite
  // pointers must not be used from here on.
  Start();
  root = &UIFactory::Root("UIRoot");
  Sprites(root->transform(), 300);
  std::vector<GameObject*> screens = Screens(root->transform(), 20);
  App::RunFrames(5, 1.f / 60.f);
  Row("300 sprites + 20 screens (3 transitions each) in and out", [&](int f) {
    // A transition of 0.25 s takes 15 frames at 1/60 s, so toggling at every 20th frame lets it
    // finish first. In 300 frames this makes 15 toggles.
    if (f % 20 != 0) return;
    for (GameObject* s : screens) SpecialEffectControl::SetActive(s, !s->activeSelf());
  });
  App::Shutdown();
  std::filesystem::remove_all(cache);
  return 0;
}
