/*
 * Collects named sections and calls them only when Build runs, so the JSON shows the state at that
 * moment.
 */
#include "frame/StateReport.h"

#include <algorithm>

namespace {
struct Entry {
  std::string name;
  int order;
  StateReport::Section section;
};
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
std::vector<Entry> Sorted() {
  auto entries = Entries();
  // Stable, so sections of equal order stay in registration order; a replaced one moves behind its
  // equals.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return entries;
}
}  // namespace

void StateReport::Register(std::string name, int order, Section section) {
  std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
  Entries().push_back({std::move(name), order, std::move(section)});
}

engine::Json StateReport::Build() {
  engine::Json out = engine::Json::object();
  // An empty section still adds its name, with a default Json value.
  for (const Entry& e : Sorted()) out[e.name] = e.section ? e.section() : engine::Json();
  return out;
}

std::vector<std::string> StateReport::SectionNames() {
  std::vector<std::string> names;
  for (const Entry& e : Sorted()) names.push_back(e.name);
  return names;
}
