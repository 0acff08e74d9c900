/*
 * Runs a highlight round a wheel until it lands on a preset option. startLuckDraw checks that
 * option, builds the ring and draws the start and the circles; Update then waits out StepInterval
 * and calls StepOnce, which moves the highlight, raises OnDrawTurn and decides the stop. Option
 * indexes count the whole wheel while ring positions count entries of arrayRandom, so the two must
 * not be mixed.
 */
#include "ui/effects/family/LuckDrawTurn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ui/effects/family/Luck.h"

namespace {
constexpr float kPi = 3.14159265f;
}

void SpecialEffectLuckDrawTurn::Awake() { FindOptions(); }

void SpecialEffectLuckDrawTurn::FindOptions() {
  m_specialEffectLuck.clear();
  int index = 0;
  for (SpecialEffectLuck* option : gameObject().GetComponentsInChildren<SpecialEffectLuck>(true)) {
    option->optionIndexID = index++;
    m_specialEffectLuck.emplace_back(option);
  }
  length = static_cast<int>(m_specialEffectLuck.size());
}

void SpecialEffectLuckDrawTurn::Refresh() {
  if (m_specialEffectLuck.empty()) FindOptions();
  for (const auto& ref : m_specialEffectLuck) {
    if (SpecialEffectLuck* option = ref.get()) {
      if (option->isAttendTurn()) option->recoveryNormal();
      else option->unableShow();
    }
  }
}

bool SpecialEffectLuckDrawTurn::startLuckDraw() {
  if (m_specialEffectLuck.empty()) FindOptions();
  if (endOptionIndex < 0 || endOptionIndex >= length) {
    engine::Debug::LogError("SpecialEffectLuckDrawTurn: no option " + std::to_string(endOptionIndex) +
                            " to stop on; the wheel does not turn");
    return false;
  }
  arrayRandom.clear();
  for (int i = 0; i < length; ++i) {
    SpecialEffectLuck* option = m_specialEffectLuck[static_cast<size_t>(i)].get();
    // The end option joins even when it does not attend, because the run can stop only on a ring
    // entry. This also keeps the ring from being empty.
    if (i == endOptionIndex || (option && option->isAttendTurn())) arrayRandom.push_back(i);
  }
  if (directionTurn == DirectionTurnType::AntiClockwise) std::reverse(arrayRandom.begin(), arrayRandom.end());
  realLength = static_cast<int>(arrayRandom.size());
  // The added 1 lets the maximum itself be drawn, and std::max covers a maximum set below the
  // minimum.
  turnCircleSum = engine::Random::Range(minTurnCircleNum, std::max(minTurnCircleNum, maxTurnCircleNum) + 1);
  currentTurnCircleNum = 0;
  startOptionIndex = engine::Random::Range(0, realLength);
  currentIndex = startOptionIndex;
  lastIndex = -1;
  turnCount = std::max(1, realLength * turnCircleSum);
  curretnTrunCount = 0;
  sinceStep_ = 0.f;
  isTurning = true;
  return true;
}

// Short in the middle of the run, intervalTime at its ends (and longer past the plan).
float SpecialEffectLuckDrawTurn::StepInterval() const {
  const float steps = static_cast<float>(curretnTrunCount + 1);
  // With 24 planned steps and an intervalTime of 0.05, step 12 waits 0.01 s and step 24 waits 0.05
  // s again.
  return intervalTime * (1.f - 0.8f * std::sin(kPi * steps / static_cast<float>(turnCount)));
}

void SpecialEffectLuckDrawTurn::Update() {
  if (!isTurning) return;
  sinceStep_ += engine::Time::deltaTime();
  if (sinceStep_ <= StepInterval()) return;
  sinceStep_ = 0.f;
  StepOnce();
}

void SpecialEffectLuckDrawTurn::StepOnce() {
  auto option = [this](int ringPosition) -> SpecialEffectLuck* {
    if (ringPosition < 0 || ringPosition >= realLength) return nullptr;
    return m_specialEffectLuck[static_cast<size_t>(arrayRandom[static_cast<size_t>(ringPosition)])].get();
  };
  // Restoring comes before lighting, so a ring of one option still ends up lit. On the first step
  // lastIndex is -1 and nothing is restored.
  if (SpecialEffectLuck* last = option(lastIndex)) last->recoveryNormal();
  SpecialEffectLuck* lit = option(currentIndex);
  if (lit) lit->specialShow();
  ++curretnTrunCount;
  lastIndex = currentIndex;
  // Read before currentIndex moves on, because the stop concerns the option just lit.
  const bool atEnd = arrayRandom[static_cast<size_t>(currentIndex)] == endOptionIndex;
  if (++currentIndex >= realLength) {
    currentIndex = 0;
    ++currentTurnCircleNum;
  }
  OnDrawTurn.Raise();
  // Circles count passes over the ring's end, so a run can outlast its plan: with 8 entries, 3
  // circles, start 0 and the end option at position 2, the third pass comes at step 24 and the
  // stop at step 27.
  if (currentTurnCircleNum >= turnCircleSum && atEnd) {
    isTurning = false;
    if (lit) lit->checkedShow();
  }
}
