#pragma once
// Device quality levels from the memory sizes, measured once and kept for the run. A
// software renderer is graphics level Worst unless a graphics memory size was set.
//   graphics memory (MB): < 240 Worst, < 360 Low, < 600 Medium, else High
//   system memory (MB):   < 500 Worst, < 1000 Low, < 2000 Medium, else High
enum class Quality { None = 0, Worst = 1, Low = 2, Medium = 3, High = 4 };

class QuailtyManage {
 public:
  static inline Quality CMemoryQuality = Quality::None;  // None = not yet measured
  static inline Quality GMemoryQuality = Quality::None;

  static Quality GetGMemoryQuality();
  static Quality GetCMemoryQuality();
  // The level of a memory size against three ascending thresholds (MB).
  static Quality LevelOf(int megabytes, int worstBelow, int lowBelow, int mediumBelow);

  static void Reset();
};
