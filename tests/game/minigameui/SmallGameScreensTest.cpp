// The mini-games played through their screens in a real driving scene, by script: the
// player's car drives onto an entrance, the prompt's start opens the start screen, its
// start shows the run's panel, the run ends into the result and finish screens, and back
// or restart go on from there. Checked as a player sees it: the open screens, the labels
// and the gold paid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Label.h"
#include "frame/GameDataSetting.h"
#include "minigameui/SmallGameHud.h"
#include "minigameui/SmallGameTexts.h"
#include "minigameui/UIPlaySmallGame.h"
#include "minigameui/UIPlaySafeDriving.h"
#include "minigames/SmallGameControl.h"
#include "minigames/SmallGameEntrance.h"
#include "minigames/SmallGameEntity.h"
#include "minigames/SmallGameFlow.h"
#include "minigames/SmallGameIndivid.h"
#include "progress/PlayerPossessData.h"
#include "support/GameTest.h"
#include "tutorial/TutorialManage.h"

namespace {
const char* kHud = "UIRoot/UIPlay/SmallGameHud/";
// Ends in the prompt's normal group, which holds the title and the start button and is the part
// switched off during the tutorial's drive.
const char* kPrompt = "UIRoot/UIPlay/SmallGameHud/UIPlaySmallGame/normal/";

// Drives the game by script text and reads the widgets back through the print command. One runner
// serves the whole test, so its printed text keeps growing and each read has to cut out its own
// part.
class SmallGameScreens : public vtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameDataSetting::RunOnce();
    engine::App::AddSystem(engine::RenderSystem::CreateNull());
  }
  // An ASSERT leaves only the function it stands in. A failed script therefore ends Run and marks
  // the test as failed, but the lines after the call still execute.
  void Run(const std::string& script) { ASSERT_TRUE(runner_.RunText(script)) << runner_.Error() << "\n" << script; }
  // What "print WHAT" printed (the value's JSON text).
  std::string Printed(const std::string& what) {
    // Remembers where the output ended before the command, so only the new line is taken. The cut
    // then drops the label, the separator and the closing line break: from "x: 12" plus a line
    // break, 6 characters with the colon at 1, it keeps 2 characters from position 3, which is
    // "12".
    const size_t before = runner_.PrintedText().size();
    EXPECT_TRUE(runner_.RunText("print " + what)) << runner_.Error();
    std::string line = runner_.PrintedText().substr(before);
    const size_t colon = line.find(": ");
    return colon == std::string::npos ? line : line.substr(colon + 2, line.size() - colon - 3);
  }
  // Every string value of a key in a printed value, joined by commas.
  static std::string Field(const std::string& json, const std::string& key) {
    // A plain text search, not a JSON parser: it needs exactly one space after the colon, and a
    // value ends at the next quote mark. Two entries named A and B give "A,B", and a key that is
    // absent gives an empty string.
    std::string out;
    const std::string mark = "\"" + key + "\": \"";
    for (size_t at = json.find(mark); at != std::string::npos; at = json.find(mark, at + 1)) {
      const size_t from = at + mark.size();
      out += (out.empty() ? "" : ",") + json.substr(from, json.find('"', from) - from);
    }
    return out;
  }
  std::string Text(const std::string& path) { return Field(Printed("widget " + path), "text"); }
  std::string Sprite(const std::string& path) { return Field(Printed("widget " + path), "sprite"); }
  // The mini-game screens open now, by name, in show order ("UISmallGameStart,UIPlayTrial");
  // the driving HUD they sit in is left out.
  std::string Screens() {
    std::string out;
    // The added comma closes the last name, so the loop handles it like the others.
    // "UIPlay,UIPlayTrial," yields "UIPlayTrial", because the whole name is compared and not its
    // beginning. With no screens the text is a lone comma, whose empty name is skipped.
    std::string names = Field(Printed("screens"), "name") + ",";
    for (size_t from = 0, comma; (comma = names.find(',', from)) != std::string::npos; from = comma + 1) {
      const std::string name = names.substr(from, comma - from);
      if (!name.empty() && name != "UIPlay") out += (out.empty() ? "" : ",") + name;
    }
    return out;
  }
  // Drives the player's car onto the entrance of a mini-game (it stands there at rest).
  void DriveOntoEntrance(const std::string& name) {
    SmallGameIndivid* individ = SmallGameControl::Instance()->FindSmallGame(name);
    ASSERT_NE(individ, nullptr) << name;
    const engine::vec3 at = individ->m_entrance->transform().position();
    // The car is set down 0.6 above the entrance's position, and the waits give the physics time
    // to report the contact and the prompt time to finish appearing.
    Run("place-car " + std::to_string(at.x) + " " + std::to_string(at.y + 0.6f) + " " + std::to_string(at.z) +
        " 0\nwait 0.5\nwait-effects\n");
  }
  // Through the prompt and the start screen into a running run.
  void EnterAndBegin(const std::string& name) {
    // Each step checks the open screen before tapping the next button, so a failure points at the
    // step that went wrong. It ends with the run in progress, and the caller's scene must already
    // be playing.
    DriveOntoEntrance(name);
    ASSERT_EQ(Screens(), "UIPlaySmallGame");
    EXPECT_EQ(Text(std::string(kPrompt) + "labTitle"), name);
    Run(std::string("tap-widget ") + kPrompt + "btnStart\nwait-effects\n");
    ASSERT_EQ(Screens(), "UISmallGameStart");
    Run("wait 0.5\ntap-widget UIRoot/UISmallGameStart/Panel/btnStart\nwait-effects\n");
    ASSERT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running);
  }
  static int Gold() { return PlayerPossessData::GetMoneyNum(MoneyType::Gold); }
  engine::ScriptRunner runner_;
};

TEST_F(SmallGameScreens, ADestructionRunWonOnTheClockPaysOnceAndIsStoredWhenLeft) {
  Run("play-scene City 1 free\nwait 1\n");
  EnterAndBegin("Crate Smash");
  EXPECT_EQ(Screens(), "UIPlayDestruction");
  // 30 is the number of boxes needed to win, not a maximum: the label later reads 35 / 30.
  EXPECT_EQ(Text(std::string(kHud) + "UIPlayDestruction/labScore"), "Total : 0 / 30");
  const int goldBefore = Gold();

  // 35 boxes (the run's score as the boxes would count it), then the 60 s run out.
  SmallGameControl::AddSmallGameCurrentScore(35);
  // The run is stopped at 10 s to read the panel while it is still live. The 51 s that follow
  // bring the total to 61, just past the 60 s clock.
  Run("wait 10\n");
  EXPECT_EQ(Text(std::string(kHud) + "UIPlayDestruction/labScore"), "Total : 35 / 30");
  Run("wait 51\nwait-effects\n");
  EXPECT_EQ(Screens(), "UISmallGameDecision");
  EXPECT_EQ(Text(std::string(kHud) + "UIPlayDestruction/labTime"), "0 : 00 : 000") << "the countdown's last picture";
  EXPECT_EQ(Sprite("UIRoot/UISmallGameDecision/Middle/sprResult"), "Result_success");
  // The number on the result screen climbs to its final value, so it is read only after a pause.
  // 35 boxes at 40 gold each make 1400.
  Run("wait 1.5\n");
  EXPECT_EQ(Text("UIRoot/UISmallGameDecision/Middle/labNumber"), "+ 1400") << "40 gold per box, counted up";
  EXPECT_EQ(Gold(), goldBefore + 1400);

  Run("tap-widget UIRoot/UISmallGameDecision/btnScreen\nwait-effects\n");
  EXPECT_EQ(Screens(), "UISmallGameFinish");
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labTitle"), "Crate Smash");
  EXPECT_EQ(Sprite("UIRoot/UISmallGameFinish/Panel/sprSign"), "Game_box");
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labScore"), "35 / 30");
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labBestScore"), "35");

  Run("tap-widget UIRoot/UISmallGameFinish/Panel/btnBack\nwait-effects\nwait 1\n");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Free);
  EXPECT_EQ(Screens(), "");
  EXPECT_EQ(Gold(), goldBefore + 1400) << "paid once";
  // The closing brace belongs to the searched text: it pins the best to exactly 35, where a bare
  // 35 would also match 350.
  EXPECT_NE(Printed("small-games").find(R"("name": "Crate Smash", "type": "Destruction", "level": 1, "best": 35})"),
            std::string::npos)
      << Printed("small-games");
}

TEST_F(SmallGameScreens, ATrialFinishShowsTheClocksTimeAndARestartRunsAgainOnOneCourse) {
  Run("play-scene City 1 free\nwait 1\n");
  DriveOntoEntrance("Skyline Trial");
  Run(std::string("tap-widget ") + kPrompt + "btnStart\nwait-effects\n");
  // Dashes stand for a missing time. Here they also show that no best is stored yet, so the best
  // checked after the run must come from that run.
  EXPECT_EQ(Text("UIRoot/UISmallGameStart/Panel/labBestScore"), "- : -- : ---") << "no time yet";
  EXPECT_EQ(Text("UIRoot/UISmallGameStart/Panel/labReward"), "1500");
  EXPECT_EQ(Sprite("UIRoot/UISmallGameStart/Panel/sprSign"), "Game_time");
  Run("wait 0.5\ntap-widget UIRoot/UISmallGameStart/Panel/btnStart\nwait-effects\nwait 5\n");
  EXPECT_EQ(Screens(), "UIPlayTrial");

  SmallGameControl::Implement_OnSmallGameSettlement();  // the finish line
  // The expected text is built from the flow's own result, because the exact time depends on frame
  // steps. Panel, finish screen and best must all show this one value.
  const float time = SmallGameFlow::LastResult().time;
  ASSERT_GT(time, 5.f);
  const std::string shown = SmallGameTexts::RunTime(time);
  EXPECT_EQ(Text(std::string(kHud) + "UIPlayTrial/labTime"), shown) << "the clock at that moment";
  Run("wait-effects\nwait 0.5\nhold Escape 0.1\nwait-effects\n");
  EXPECT_EQ(Screens(), "UISmallGameFinish") << "Escape closes the result screen";
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labScore"), shown);
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labBestScore"), shown);

  Run("tap-widget UIRoot/UISmallGameFinish/Panel/btnRestart\nwait-effects\nwait 2\n");
  EXPECT_EQ(Screens(), "UIPlayTrial");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Running);
  // Two seconds were waited after the restart. A clock that had kept its old value would already
  // stand above 7 s.
  EXPECT_LT(SmallGameFlow::RunTime(), 2.5f) << "the clock starts again";
  // Searches the whole world and not just this mini-game, so a course left over from the first run
  // would be counted too.
  EXPECT_EQ(engine::World::FindObjectsOfType<SmallGameEntity>(true).size(), 1u) << "one course";
  Run("small-game-leave\nwait-effects\n");
  EXPECT_EQ(Screens(), "");
}

TEST_F(SmallGameScreens, ASafeDrivingRunThatUsesUpItsHitsFailsAndPaysNothing) {
  Run("play-scene City 1 free\nwait 1\n");
  EnterAndBegin("Avenue Rush");
  const int goldBefore = Gold();
  const std::string panel = std::string(kHud) + "UIPlaySafeDriving/";
  // Hits as the car's trigger handler counts them (oncoming traffic may add its own).
  while (SmallGameControl::GetRemainToHitTimes() > 3) SmallGameControl::AddToHitTimes();
  Run("wait 0.1\n");
  EXPECT_EQ(Text(panel + "labHitsLeft"), "3");
  auto* hits = engine::GameObject::Find(panel + "labHitsLeft")->GetComponent<engine::Label>();
  auto* caption = engine::GameObject::Find(panel + "labHitsCaption")->GetComponent<engine::Label>();
  EXPECT_EQ(hits->color(), UIPlaySafeDriving::kWarnColor);
  EXPECT_EQ(caption->color(), UIPlaySafeDriving::kWarnColor);

  while (SmallGameControl::GetRemainToHitTimes() > 0) SmallGameControl::AddToHitTimes();
  // The first short wait lets the flow notice that no hits remain and end the run; the longer one
  // lets the reward number settle before it is read.
  Run("wait 0.2\nwait-effects\nwait 1.5\n");
  EXPECT_EQ(Screens(), "UISmallGameDecision");
  EXPECT_EQ(Sprite("UIRoot/UISmallGameDecision/Middle/sprResult"), "Result_failed");
  EXPECT_EQ(Text("UIRoot/UISmallGameDecision/Middle/labNumber"), "+ 0");
  Run("tap-widget UIRoot/UISmallGameDecision/btnScreen\nwait-effects\n");
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labScore"), "Fail");
  EXPECT_EQ(Text("UIRoot/UISmallGameFinish/Panel/labBestScore"), "- : -- : ---") << "a failed run is no record";
  Run("tap-widget UIRoot/UISmallGameFinish/Panel/btnBack\nwait-effects\n");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Free);
  // Compared after going back to free driving, so a payment made on any of the closing screens
  // would show up here as well.
  EXPECT_EQ(Gold(), goldBefore);
}

// The reward label depends on the type: X40 is the gold for each box, while the Trial shows a
// whole sum of 1500. Escape is pressed before any run has begun, so the first visit must leave no
// stored score behind.
TEST_F(SmallGameScreens, EscapeOnTheStartScreenLeavesForFreeDrivingAndStoresNothing) {
  Run("play-scene City 1 free\nwait 1\n");
  DriveOntoEntrance("Crate Smash");
  Run(std::string("tap-widget ") + kPrompt + "btnStart\nwait-effects\n");
  EXPECT_EQ(Text("UIRoot/UISmallGameStart/Panel/labReward"), "X40");
  EXPECT_EQ(Text("UIRoot/UISmallGameStart/Panel/labBestScore"), "0");
  Run("wait 0.5\nhold Escape 0.1\nwait-effects\n");
  EXPECT_EQ(Screens(), "");
  EXPECT_EQ(SmallGameFlow::Phase(), SmallGamePhase::Free);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Destruction1"));
}
// No button is tapped here. The screens have to follow the flow's own state changes, so a
// mini-game started, begun or left by command must open and close the same screens as one played
// by hand.
TEST_F(SmallGameScreens, TheScreensFollowAMiniGameDrivenByScriptCommands) {
  Run("play-scene City 1 free\nwait 1\nstart-small-game Skyline Trial\nwait-effects\n");
  EXPECT_EQ(Screens(), "UISmallGameStart");
  Run("small-game-begin\nwait-effects\n");
  EXPECT_EQ(Screens(), "UIPlayTrial");
  Run("small-game-leave\nwait-effects\n");
  EXPECT_EQ(Screens(), "");
}
TEST_F(SmallGameScreens, DuringTheTutorialsDriveThePromptOffersNoMiniGame) {
  Run("play-scene City 1 free\nwait 1\n");
  // Set after the scene has started and before the car reaches the entrance, so the prompt finds
  // the tutorial still in its first state when it opens.
  TutorialManage::tutorialOperationState = 0;  // as on a first launch (a QA drive skips it)
  DriveOntoEntrance("Crate Smash");
  EXPECT_EQ(Screens(), "UIPlaySmallGame,UIEffectTip") << "the tutorial's tip instead of the start button";
  const UIPlaySmallGame* prompt = SmallGameHud::Instance()->uiPlaySmallGame.get();
  ASSERT_NE(prompt, nullptr);
  // The prompt screen itself is open, as the list above shows; only its group with the start
  // button is switched off, so the check must look at that group.
  EXPECT_FALSE(prompt->normal->activeSelf()) << "no start button";
}
}  // namespace
