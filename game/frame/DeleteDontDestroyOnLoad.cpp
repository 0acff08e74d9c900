/*
 * Keeps one finder per survivor and calls them in turn, destroying what they find.
 */
#include "frame/DeleteDontDestroyOnLoad.h"

#include <array>

namespace {
// The array is created on first use, so registrations made during static initialisation work in
// whatever order the files are initialised.
std::array<DeleteDontDestroyOnLoad::Finder, DeleteDontDestroyOnLoad::kSurvivorCount>& Finders() {
  static std::array<DeleteDontDestroyOnLoad::Finder, DeleteDontDestroyOnLoad::kSurvivorCount> finders;
  return finders;
}
}  // namespace

void DeleteDontDestroyOnLoad::RegisterFinder(Survivor survivor, Finder finder) {
  Finders()[static_cast<int>(survivor)] = std::move(finder);
}

int DeleteDontDestroyOnLoad::DestroySurvivors() {
  int found = 0;
  for (const Finder& finder : Finders()) {
    if (!finder) continue;
    if (engine::GameObject* object = finder()) {
      engine::Destroy(object);
      ++found;
    }
  }
  return found;
}
