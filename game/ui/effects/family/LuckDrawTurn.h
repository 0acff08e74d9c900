#pragma once
// The highlight that runs round a lucky-draw wheel and stops on the chosen option: it runs
// a random number of circles (minTurnCircleNum to maxTurnCircleNum) over the options taking
// part, fastest in the middle of the run and slowing before the stop, and then stops on the
// end option. OnDrawTurn is raised on every step (a tick sound).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

class SpecialEffectLuck;

enum class DirectionTurnType { Clockwise = 1, AntiClockwise = 2 };

class SpecialEffectLuckDrawTurn : public engine::Behaviour {
 public:
  engine::VoidEvent OnDrawTurn;
  float intervalTime = 0.05f;  // seconds per step at the slow ends of the run
  DirectionTurnType directionTurn = DirectionTurnType::Clockwise;
  int minTurnCircleNum = 2;
  int maxTurnCircleNum = 5;
  int currentTurnCircleNum = 0;
  int turnCircleSum = 0;
  int startOptionIndex = 0;
  int endOptionIndex = -1;
  int lastIndex = -1;     // ring position highlighted last
  int currentIndex = -1;  // ring position highlighted next
  bool isTurning = false;
  std::vector<engine::Ref<SpecialEffectLuck>> m_specialEffectLuck;  // the options, by index
  int length = 0;                 // options on the wheel
  int curretnTrunCount = 0;       // steps taken
  std::vector<int> arrayRandom;   // the ring: option indexes taking part, in index order
  int realLength = 0;             // ring length
  int turnCount = 1;              // planned steps: ring length x circles

  void setEndOptionIndex(int endIndex) { endOptionIndex = endIndex; }
  // Starts the run; false (and a log line) without a valid end option.
  bool startLuckDraw();
  // Options taking part show normal, the others unavailable.
  void Refresh();

  void Awake() override;
  void Update() override;

 private:
  void FindOptions();
  float StepInterval() const;
  void StepOnce();
  float sinceStep_ = 0.f;
};
