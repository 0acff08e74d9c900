#pragma once
// Forms the analytics records (title, name, value) and sends them through the bridge.
// Each title has its own value format; FlurryRecord dispatches by title.
#include <string>

#include "platform/FlurryIDs.h"

class FlurryManage {
 public:
  // flurryNameID is the title's name enumeration as an int; flurryValueID and
  // extraFlurryValueID carry the event's numbers (a grade, a group, a car id and grade,
  // a mini-game type and level, ...). An unknown title is only logged.
  static void FlurryRecord(FlurryTitleID flurryTitleID, int flurryNameID, int flurryValueID, int extraFlurryValueID = 0);
  // Logs "Flurry " + title + " " + name + " " + value and sends the record.
  static void FlurryRecordMap(const std::string& titleID, const std::string& nameID, const std::string& value);

  // The value texts, one per title.
  static std::string BonusValue(FlurryBonusNameID name, int value);
  static std::string SmallGameValue(int smallGameType, int level);
  static std::string StoreValue(FlurryStoreNameID name, int carID, int grade);
  static std::string ViewValue(FlurryViewNameID name, int value);
  static std::string GuideValue(FlurryGuideNameID name, int value);  // empty: nothing is sent
};
