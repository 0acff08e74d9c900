// ui-sprite-sheet: checks the interface's SVG sprites and draws a contact sheet.
//
//   ui-sprite-sheet [--scale S] [--out FILE.png] [--check] [--width PX] DIR
//
// --check renders every DIR/*.svg with librsvg (as the game's atlas does) and
// reports files that fail to parse, lack a size, use what the convention forbids
// (text, bitmaps, scripts, external references) or that slices.txt names
// wrongly; it exits 1 when it found a problem. Without --check it also writes a
// PNG that shows every sprite at the scale on a dark and on a light ground,
// named underneath, for artists to look at their work.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Copies share the handle pointer, since the struct has no destructor of its own. The reference is
// released by main: at once for a sprite that LoadSprite rejects, at the end for those it keeps.
struct Sprite {
    std::string name;
    double width = 0;   // reference pixels
    double height = 0;  // reference pixels
    RsvgHandle* handle = nullptr;
};

// An empty dir means no folder was given yet; main relies on that to refuse a second one.
struct Options {
    std::string dir;
    std::string out = "ui-sprites.png";
    double scale = 1.0;
    int sheetWidth = 1800;  // pixels of the sheet at scale 1
    bool checkOnly = false;
};

// Returns 2 so that main can pass it straight on, which keeps a wrong call apart from status 1 for
// problems found.
int Usage(const char* message) {
    std::fprintf(stderr, "ui-sprite-sheet: %s\nusage: ui-sprite-sheet [--scale S] [--out FILE.png] [--check] [--width PX] DIR\n", message);
    return 2;
}

// Accepts the text only if strtod consumes it whole: "1.5x" stops at the x and fails, "" consumes
// nothing and fails. strtod also reads "inf" and "nan", hence the isfinite test. The value is
// overwritten even when the result is false.
bool ParseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(value) && value > 0;
}

// A file that cannot be opened yields an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Things the convention forbids in a sprite file, as substrings of its text.
std::vector<std::string> ForbiddenContent(const std::string& text) {
    // Matching is by plain substring, so "<text" also catches "<textPath", and the href entries
    // catch "xlink:href" as well.
    static const char* kForbidden[] = {"<text", "<image", "<script", "<foreignObject", "<style",
                                       "href=\"http", "href=\"file", "href=\"data:", "<use"};
    std::vector<std::string> found;
    for (const char* token : kForbidden) {
        if (text.find(token) != std::string::npos) found.emplace_back(token);
    }
    return found;
}

// False means the sprite is unusable, yet the handle may already be set and the caller must
// release it. Forbidden content is only reported: the result stays true, so such a sprite is still
// drawn and its slices are still checked.
bool LoadSprite(const fs::path& path, Sprite& sprite, std::vector<std::string>& problems) {
    sprite.name = path.stem().string();
    GError* error = nullptr;
    sprite.handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!sprite.handle) {
        problems.push_back(sprite.name + ": does not parse: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return false;
    }
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(sprite.handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    // The unit is tested as well as the presence, because a width of "100%" is reported as a
    // length in percent and gives no pixel size to lay out.
    if (!hasWidth || !hasHeight || width.unit != RSVG_UNIT_PX || height.unit != RSVG_UNIT_PX
        || width.length <= 0 || height.length <= 0) {
        problems.push_back(sprite.name + ": needs width and height in pixels");
        return false;
    }
    sprite.width = width.length;
    sprite.height = height.length;
    for (const std::string& token : ForbiddenContent(ReadFile(path))) {
        problems.push_back(sprite.name + ": uses " + token + ", which sprites may not");
    }
    return true;
}

// Checks slices.txt: every line "Name left top right bottom" names a sprite and fits in it.
void CheckSlices(const fs::path& file, const std::map<std::string, Sprite*>& byName,
                 std::vector<std::string>& problems) {
    std::ifstream in(file);
    // slices.txt is optional: without it there is nothing to check.
    if (!in) return;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the reported number matches the
        // line in an editor.
        ++lineNumber;
        const std::string where = "slices.txt:" + std::to_string(lineNumber);
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name)) continue;
        double left, top, right, bottom;
        std::string extra;
        // Reading one more field must fail: both "panel 4 4 4" and "panel 4 4 4 4 4" are reported.
        if (!(fields >> left >> top >> right >> bottom) || (fields >> extra)) {
            problems.push_back(where + ": needs a name and four borders");
            continue;
        }
        auto it = byName.find(name);
        if (it == byName.end()) {
            problems.push_back(where + ": " + name + " has no sprite file");
            continue;
        }
        const Sprite& s = *it->second;
        // Opposite borders may meet but not overlap. For a sprite 32 wide, 16 + 16 passes with no
        // middle left, while 20 + 16 = 36 is reported.
        if (left < 0 || top < 0 || right < 0 || bottom < 0 || left + right > s.width || top + bottom > s.height) {
            problems.push_back(where + ": borders of " + name + " do not fit its size");
        }
    }
}

void FillBackground(cairo_t* cr, double x, double y, double w, double h, bool dark) {
    if (dark) cairo_set_source_rgb(cr, 0.09, 0.11, 0.16);
    else cairo_set_source_rgb(cr, 0.90, 0.92, 0.95);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// librsvg fits the document into the viewport, so the vectors are drawn at the final size instead
// of a bitmap being enlarged. The error text is dropped; the caller only counts failures.
bool DrawSprite(cairo_t* cr, const Sprite& s, double x, double y, double scale) {
    RsvgRectangle viewport{x, y, s.width * scale, s.height * scale};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(s.handle, cr, &viewport, &error);
    if (error) g_error_free(error);
    return ok;
}

// Lays the sprites out in rows; each cell shows the sprite on dark and on light, its name below.
int WriteSheet(const std::vector<Sprite>& sprites, const Options& options) {
    const double scale = options.scale;
    const double pad = 8 * scale;
    // Not scaled, because the font size below is fixed too.
    const double label = 14;
    const double maxWidth = options.sheetWidth * scale;
    // Points into the sprites vector, which stays unchanged while the cells are in use.
    struct Cell { const Sprite* sprite; double x, y, w, h; };
    std::vector<Cell> cells;
    double x = pad, y = pad, rowHeight = 0;
    for (const Sprite& s : sprites) {
        // Room for two copies and three pads. At scale 1 a sprite 64 wide needs 128 + 24 = 152;
        // one 32 wide needs 88 and is raised to 110, which leaves space for the name.
        const double w = std::max(2 * s.width * scale + 3 * pad, 110.0);
        const double h = s.height * scale + 2 * pad + label;
        // The second condition keeps a cell wider than the sheet from breaking a row that is still
        // empty.
        if (x + w > maxWidth && x > pad) {
            x = pad;
            y += rowHeight + pad;
            rowHeight = 0;
        }
        cells.push_back({&s, x, y, w, h});
        x += w + pad;
        rowHeight = std::max(rowHeight, h);
    }
    // The height is known only once all cells are placed, so layout and drawing are separate
    // passes.
    const int width = static_cast<int>(std::ceil(maxWidth));
    const int height = static_cast<int>(std::ceil(y + rowHeight + pad));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.55, 0.58, 0.63);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    int failed = 0;
    for (const Cell& c : cells) {
        // Each copy is centred in its half, then rounded to whole pixels so that its edges are not
        // smeared by a fractional offset. With x = 8, a cell of 110 and a sprite of 32, the left
        // copy starts at 8 + 11.5 = 19.5, rounded to 20.
        const double half = c.w / 2;
        FillBackground(cr, c.x, c.y, half, c.h - label, true);
        FillBackground(cr, c.x + half, c.y, c.w - half, c.h - label, false);
        const double sw = c.sprite->width * scale;
        const double sy = std::round(c.y + pad);
        if (!DrawSprite(cr, *c.sprite, std::round(c.x + (half - sw) / 2), sy, scale)) ++failed;
        if (!DrawSprite(cr, *c.sprite, std::round(c.x + half + (c.w - half - sw) / 2), sy, scale)) ++failed;
        cairo_set_source_rgb(cr, 0.05, 0.06, 0.09);
        cairo_move_to(cr, c.x + 2, c.y + c.h - 3);
        cairo_show_text(cr, c.sprite->name.c_str());
    }
    cairo_destroy(cr);
    // The surface holds its own reference and outlives the context. If it could not be created,
    // its error status comes back here.
    const cairo_status_t status = cairo_surface_write_to_png(surface, options.out.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "ui-sprite-sheet: cannot write %s: %s\n", options.out.c_str(), cairo_status_to_string(status));
        return 1;
    }
    std::printf("ui-sprite-sheet: %zu sprites, %d x %d pixels, written to %s\n", sprites.size(), width, height, options.out.c_str());
    // A sprite that failed to draw gives status 1 even though the sheet was written.
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--check") options.checkOnly = true;
        else if (arg == "--out" && hasValue) options.out = argv[++i];
        else if (arg == "--scale" && hasValue) {
            if (!ParseNumber(argv[++i], options.scale)) return Usage("--scale needs a positive number");
        } else if (arg == "--width" && hasValue) {
            double w = 0;
            if (!ParseNumber(argv[++i], w)) return Usage("--width needs a positive number");
            options.sheetWidth = static_cast<int>(w);
        } else if (!arg.empty() && arg[0] == '-') return Usage(("unknown option " + arg).c_str());
        else if (options.dir.empty()) options.dir = arg;
        else return Usage("only one folder");
    }
    if (options.dir.empty()) return Usage("needs the sprite folder");
    if (!fs::is_directory(options.dir)) return Usage(("not a folder: " + options.dir).c_str());

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(options.dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the reports and the sheet the same
    // between runs.
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    std::vector<Sprite> sprites;
    for (const fs::path& file : files) {
        Sprite s;
        if (LoadSprite(file, s, problems)) sprites.push_back(s);
        else if (s.handle) g_object_unref(s.handle);
    }
    std::map<std::string, Sprite*> byName;
    // Pointers are taken only after the vector is complete, since a later push_back could move its
    // elements.
    for (Sprite& s : sprites) byName[s.name] = &s;
    CheckSlices(fs::path(options.dir) / "slices.txt", byName, problems);
    for (const std::string& p : problems) std::fprintf(stderr, "ui-sprite-sheet: %s\n", p.c_str());
    if (files.empty()) problems.push_back("no sprites");

    int status = problems.empty() ? 0 : 1;
    // Problems do not stop the sheet from being drawn, and max keeps their status 1 when writing
    // succeeds.
    if (!options.checkOnly && !sprites.empty()) status = std::max(status, WriteSheet(sprites, options));
    else if (options.checkOnly) std::printf("ui-sprite-sheet: %zu files, %zu problems\n", files.size(), problems.size());
    for (Sprite& s : sprites) g_object_unref(s.handle);
    return status;
}
