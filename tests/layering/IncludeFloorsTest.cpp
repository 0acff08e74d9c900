// The floors of the source tree, from the bottom:
//   engine      every folder under engine/ (knows nothing of the game)
//   foundation  game/frame/ and game/data/
//   subsystems  every other folder under game/ (car/, traffic/, ui/, ...)
//   wiring      game/scenes/, game/prefabs/ and game/session/
// An include may go down or stay on its floor; one that climbs a floor fails here, named
// by its file and line. Folders are placed by rule, so a new folder is checked without
// being listed. VANTOR_LAYERING_ROOT names another checkout to count instead of this one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The values rise from the bottom floor to the top, and ScanFile compares them with >, so a new
// floor must be numbered by its height.
enum class Floor { Engine = 0, Foundation = 1, Subsystem = 2, Wiring = 3 };

const char* FloorName(Floor floor) {
  switch (floor) {
    case Floor::Engine: return "engine";
    case Floor::Foundation: return "foundation";
    case Floor::Subsystem: return "subsystem";
    case Floor::Wiring: return "wiring";
  }
  return "?";
}

// A folder named in neither list counts as a subsystem, which is how a new folder gets a floor
// without an edit here.
Floor GameFolderFloor(const std::string& folder) {
  if (folder == "frame" || folder == "data") return Floor::Foundation;
  if (folder == "scenes" || folder == "prefabs" || folder == "session") return Floor::Wiring;
  return Floor::Subsystem;
}

struct Place {
  Floor floor;
  std::string folder;  // "engine/core", "game/car", ...
};

// One include that goes up a floor, with everything needed to find it in the source.
struct Climb {
  std::string file;  // relative to the root
  int line = 0;
  std::string include;
  Place from, to;
  // The fixture test compares this text word for word, so a change of wording has to be made there
  // too.
  std::string Describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + include + "\" (" + FloorName(to.floor) + " " +
           to.folder + ") from the " + FloorName(from.floor) + " floor";
  }
};

// A folder that includes another at least once. Kept in a set, so ten includes from game/car to
// game/data still make one arrow.
struct Arrow {
  std::string from, to;  // folders
  bool operator<(const Arrow& o) const { return std::tie(from, to) < std::tie(o.from, o.to); }
};

// Scan reads the tree and fills the climbs and arrows, so call it before asking for either. Call
// it once per object: a second run would append every climb again.
class IncludeFloors {
 public:
  explicit IncludeFloors(fs::path root) : root_(std::move(root)) {
    // With the error code, a missing game folder gives an empty list instead of an exception.
    std::error_code ec;
    // The folder names are gathered before any scan because PlaceOfInclude needs them to tell
    // "car/CarControl.h" from a library header.
    for (const auto& entry : fs::directory_iterator(root_ / "game", ec)) {
      if (entry.is_directory()) gameFolders_.insert(entry.path().filename().string());
    }
  }

  // Walks engine/ and game/ and records every include between our folders.
  void Scan() {
    for (const char* layer : {"engine", "game"}) {
      std::error_code ec;
      // A layer folder that cannot be opened yields the end iterator and is skipped.
      for (auto it = fs::recursive_directory_iterator(root_ / layer, ec); it != fs::recursive_directory_iterator();
           ++it) {
        const auto ext = it->path().extension();
        if (it->is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".inl")) ScanFile(it->path());
      }
    }
  }

  const std::vector<Climb>& Climbs() const { return climbs_; }
  const std::set<Arrow>& Arrows() const { return arrows_; }

 private:
  // Where a file of the tree stands: engine/<folder>/... or game/<folder>/...
  std::optional<Place> PlaceOfFile(const fs::path& relative) const {
    auto it = relative.begin();
    if (it == relative.end()) return std::nullopt;
    const std::string layer = it->string();
    if (++it == relative.end()) return std::nullopt;
    // The second part is a folder only if something follows it. "engine/core/Object.h" gives
    // "engine/core", a file directly under engine/ gives "engine/", and one directly under game/
    // has no place and is not scanned.
    const std::string folder = std::next(it) == relative.end() ? "" : it->string();
    if (layer == "engine") return Place{Floor::Engine, "engine/" + folder};
    if (layer == "game" && !folder.empty()) return Place{GameFolderFloor(folder), "game/" + folder};
    return std::nullopt;
  }

  // Where an include lands: "engine/...", "game/<folder>/..." or "<game folder>/...";
  // nothing for system and library headers.
  std::optional<Place> PlaceOfInclude(const std::string& include) const {
    fs::path path(include);
    auto it = path.begin();
    // An include of a single part, such as <vector> or "CarControl.h", names no folder and is left
    // out.
    if (it == path.end() || std::next(it) == path.end()) return std::nullopt;
    std::string first = it->string();
    if (first == "engine") {
      const std::string folder = std::next(it, 2) == path.end() ? "" : std::next(it)->string();
      return Place{Floor::Engine, "engine/" + folder};
    }
    if (first == "game") {
      if (std::next(it, 2) == path.end()) return std::nullopt;
      // The leading "game" is dropped, so "game/frame/Clock.h" and "frame/Clock.h" land in the
      // same place.
      first = std::next(it)->string();
    }
    // A first part that is no folder of game/, such as the one in "gtest/gtest.h", belongs to a
    // library.
    if (!gameFolders_.count(first)) return std::nullopt;
    return Place{GameFolderFloor(first), "game/" + first};
  }

  void ScanFile(const fs::path& file) {
    const fs::path relative = fs::relative(file, root_);
    const auto from = PlaceOfFile(relative);
    if (!from) return;
    // Only blanks may stand before the #, so an include behind // does not match. Quotes and angle
    // brackets both count, and the first group holds the path.
    static const std::regex kInclude(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::ifstream in(file);
    std::string text;
    // The line number is raised in the loop header, so lines left by continue are counted too.
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (!std::regex_search(text, m, kInclude)) continue;
      const std::string include = m[1];
      const auto to = PlaceOfInclude(include);
      if (!to) continue;
      // Includes within one folder make no arrow.
      if (to->folder != from->folder) arrows_.insert({from->folder, to->folder});
      // Only a strictly higher floor is a climb: game/frame to game/car goes from 1 to 2 and is
      // recorded, while game/data to game/frame stays on 1 and is not.
      if (to->floor > from->floor) climbs_.push_back({relative.generic_string(), line, include, *from, *to});
    }
  }

  fs::path root_;
  std::set<std::string> gameFolders_;
  std::vector<Climb> climbs_;
  std::set<Arrow> arrows_;
};

// The environment variable wins; without it the path set at build time is used.
fs::path SourceRoot() {
  if (const char* root = std::getenv("VANTOR_LAYERING_ROOT")) return root;
  return VANTOR_SOURCE_DIR;
}

std::string Join(const std::vector<Climb>& climbs) {
  std::string text;
  for (const auto& c : climbs) text += "  " + c.Describe() + "\n";
  return text;
}

// A small tree written to a temporary folder: file path -> text.
class FixtureTree {
 public:
  explicit FixtureTree(const std::map<std::string, std::string>& files) {
    root_ = fs::temp_directory_path() / ("vantor-floors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + std::to_string(std::rand()));
    // Clears anything an earlier run left under the same name, so only the given files are
    // scanned.
    fs::remove_all(root_);
    for (const auto& [path, text] : files) {
      fs::create_directories((root_ / path).parent_path());
      // The stream is a temporary, closed at the end of this statement, so the text is on disk
      // before a scan reads it.
      std::ofstream(root_ / path) << text;
    }
  }
  ~FixtureTree() {
    // The error code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

}  // namespace

// The small tree mixes short and full paths, quotes and angle brackets, odd spacing, a commented
// include and a bare file name. Five of its includes climb; the rest go down, stay level or name
// no folder.
TEST(IncludeFloors, AnIncludeThatClimbsIsReportedWithItsFileAndLineAndOneThatStaysOrGoesDownIsNot) {
  FixtureTree tree({
      {"engine/core/Object.h", "#pragma once\n#include <vector>\n#include \"engine/math/Mathf.h\"\n"},
      {"engine/math/Mathf.h", "#pragma once\n"},
      {"engine/audio/Mixer.cpp", "// #include \"car/CarControl.h\" is only a comment\n#include <game/frame/Clock.h>\n"},
      {"engine/core/Leak.cpp", "#include \"engine/core/Object.h\"\n\n  #  include \"frame/Clock.h\"\n"},
      {"game/frame/Clock.h", "#include \"data/Tables.h\"\n#include \"engine/core/Object.h\"\n"},
      {"game/frame/Hub.cpp", "#include \"frame/Clock.h\"\n#include \"car/CarControl.h\"\n"},
      {"game/data/Tables.h", "#include \"frame/Clock.h\"\n"},
      {"game/car/CarControl.h", "#include \"cameras/CarCamera.h\"\n#include \"session/Start.h\"\n"},
      {"game/cameras/CarCamera.h", "#include \"car/CarControl.h\"\n#include \"data/Tables.h\"\n"},
      {"game/hud/Gauge.cpp", "#include \"prefabs/Cars.h\"\n"},
      {"game/prefabs/Cars.h", "#include \"session/Start.h\"\n#include \"car/CarControl.h\"\n"},
      {"game/session/Start.h", "#include \"scenes/Build.h\"\n#include \"frame/Clock.h\"\n"},
      {"game/scenes/Build.h", "#include \"CarControl.h\"\n"},
  });
  IncludeFloors floors(tree.root());
  floors.Scan();
  std::vector<std::string> found;
  for (const auto& c : floors.Climbs()) found.push_back(c.Describe());
  // Folders are walked in no fixed order, so the reports are sorted before the comparison.
  std::sort(found.begin(), found.end());
  const std::vector<std::string> expected = {
      "engine/audio/Mixer.cpp:2: includes \"game/frame/Clock.h\" (foundation game/frame) from the engine floor",
      "engine/core/Leak.cpp:3: includes \"frame/Clock.h\" (foundation game/frame) from the engine floor",
      "game/car/CarControl.h:2: includes \"session/Start.h\" (wiring game/session) from the subsystem floor",
      "game/frame/Hub.cpp:2: includes \"car/CarControl.h\" (subsystem game/car) from the foundation floor",
      "game/hud/Gauge.cpp:1: includes \"prefabs/Cars.h\" (wiring game/prefabs) from the subsystem floor",
  };
  EXPECT_EQ(found, expected);
}

TEST(IncludeFloors, NoIncludeInTheEngineOrTheGameClimbsAFloor) {
  const fs::path root = SourceRoot();
  // Without this check a wrong root would scan nothing and the test would pass.
  ASSERT_TRUE(fs::is_directory(root / "engine") && fs::is_directory(root / "game")) << "no source tree at " << root;
  IncludeFloors floors(root);
  floors.Scan();
  const auto& climbs = floors.Climbs();
  std::set<Arrow> climbingArrows;
  int gameClimbs = 0;
  for (const auto& c : climbs) {
    // Climbs out of the engine are left out of this summary, but they still fail the test at the
    // end.
    if (c.from.floor == Floor::Engine) continue;
    ++gameClimbs;
    climbingArrows.insert({c.from.folder, c.to.folder});
  }
  int gameArrows = 0;
  std::vector<std::string> twoWay;
  for (const auto& a : floors.Arrows()) {
    // A pair shows up as two arrows, one each way; the from < to test lists it once.
    if (a.from < a.to && floors.Arrows().count({a.to, a.from})) twoWay.push_back(a.from + " <-> " + a.to);
    if (a.from.rfind("game/", 0) == 0 && a.to.rfind("game/", 0) == 0) ++gameArrows;
  }
  std::ostringstream summary;
  summary << "includes inside game/ that climb a floor: " << gameClimbs << " (in " << climbingArrows.size() << " of "
          << gameArrows << " folder arrows)\n";
  if (!twoWay.empty()) {
    summary << "folders that include each other:";
    for (const auto& pair : twoWay) summary << " " << pair << ";";
    summary << "\n";
  }
  // Printed on success too, so the number of folder arrows and the two-way pairs can be followed
  // while the test passes.
  std::cout << summary.str();
  EXPECT_TRUE(climbs.empty()) << "includes that climb a floor (move the class down, or talk through an event or a "
                                 "narrow interface of the lower floor):\n"
                              << Join(climbs);
}
