// "print save": where the save is and whether progress reaches it,
//   {"path": ".../save.db", "writable": true, "notSaved": null | "why progress is not saved"}
#include "engine/app/ScriptRunner.h"
#include "engine/prefs/SaveDatabase.h"

namespace {
engine::Json SaveJson() {
  engine::Json j = engine::Json::object();
  j["path"] = engine::SaveDatabase::Path().string();
  j["writable"] = engine::SaveDatabase::IsWritable();
  const std::string& why = engine::SaveDatabase::NotSavedReason();
  j["notSaved"] = why.empty() ? engine::Json(nullptr) : engine::Json(why);
  return j;
}

struct Registration {
  Registration() { engine::ScriptRunner::RegisterValue("save", &SaveJson); }
};
Registration registration;
}  // namespace
