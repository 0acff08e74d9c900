/*
 * Builds a demonstration screen of eight cards in code, most of them showing one group of widgets.
 * Build makes the root and its frame, then a page group and one GalleryMotion component, and
 * passes these to the card builders. Each builder calls Card for the common backdrop and hangs its
 * widgets on the transform it gets back. Builders with something that moves leave a reference in
 * GalleryMotion, whose Update animates it from then on. The last card runs a builder from the
 * shared Sections list, so that list has to be filled before Build.
 */
#include "engine/ui/UIGallery.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/WindowShapeAdapter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {
// One palette for the page.
const vec4 kBackground{0.086f, 0.114f, 0.169f, 1.f};
const vec4 kBar{0.125f, 0.165f, 0.24f, 1.f};
const vec4 kCard{0.153f, 0.196f, 0.29f, 1.f};
const vec4 kTrack{0.098f, 0.125f, 0.188f, 1.f};
const vec4 kAccent{1.f, 0.541f, 0.122f, 1.f};
const vec4 kBlue{0.243f, 0.561f, 0.96f, 1.f};
const vec4 kGreen{0.23f, 0.78f, 0.52f, 1.f};
const vec4 kText{0.92f, 0.94f, 0.98f, 1.f};
const vec4 kMuted{0.64f, 0.69f, 0.79f, 1.f};

// Card centres are 200 units apart across and 216 down, so this size leaves a gap of 10 both ways.
// Four cards span 3 * 200 + 190 = 790 of the 800 reference units; a wider card needs new positions
// in the builders.
constexpr vec2 kCardSize{190.f, 206.f};
constexpr int kRenderLayer = 30;  // the preview box and its camera

struct SectionEntry {
  std::string title;
  UIGallery::Section build;
};
// A function-local static is made on the first call, so a section registered during the static
// initialisation of another source file still finds a constructed list.
std::vector<SectionEntry>& Sections() {
  static std::vector<SectionEntry> sections;
  return sections;
}

// Depth 3 puts captions above the card's heading (2) and its backdrop (-2 and -1).
Label& Caption(Transform& parent, const std::string& text, const vec2& at, float size = 12.f, const vec4& color = kMuted) {
  return UIFactory::Text(parent, "Caption", text, at, size, FontFace::Body, color, 3);
}

// A card: shadow, rounded panel and title; its content goes on the returned transform.
Transform& Card(Transform& page, const std::string& name, const std::string& title, const vec2& at) {
  GameObject& card = UIFactory::Group(page, name, at);
  // The shadow is 36 units larger than the card, 18 on each side, and sits 4 lower, so 22 units
  // show below and 14 above. Depths -2 and -1 keep shadow and back under content made with the
  // default depth 0.
  UIFactory::Sliced(card.transform(), "Shadow", "Ui_Shadow", vec2(0.f, -4.f), kCardSize + vec2(36.f), vec4(1.f), -2).raycastTarget = false;
  UIFactory::Sliced(card.transform(), "Back", "Ui_RoundRect", vec2(0.f), kCardSize, kCard, -1).raycastTarget = false;
  // Half the card's height is 103, so the heading's centre lands at y = 86, 17 units under the top
  // edge.
  Label& head = UIFactory::Text(card.transform(), "Heading", title, vec2(0.f, kCardSize.y * 0.5f - 17.f), 20.f,
                                FontFace::Title, kAccent, 2);
  head.SetEffect(Label::Effect::Shadow, vec4(0.f, 0.f, 0.f, 0.4f), vec2(0.f, 1.f));
  return card.transform();
}

// Moves what shows motion on the page: fills, the speed, the strip behind the faded panel
// and the preview box.
class GalleryMotion final : public Behaviour {
 public:
  // The card builders fill these references while the page is built. Update tests each one before
  // use, so an empty reference is skipped.
  std::vector<Ref<Sprite>> fills;
  Ref<Label> speed;
  Ref<Transform> strip, box;
  void Update() override {
    // Each value below is computed from the time itself, not added up frame by frame, so an uneven
    // frame rate causes no drift.
    const float t = Time::unscaledTime();
    for (size_t i = 0; i < fills.size(); ++i) {
      // The amount swings between 0.05 and 0.95, so a fill never quite empties or completes. The
      // index shifts the phase by one radian per sprite, which keeps them out of step.
      if (Sprite* s = fills[i].get()) s->SetFillAmount(0.5f + 0.45f * std::sin(t * 1.3f + static_cast<float>(i)));
    }
    if (Label* l = speed.get()) {
      char text[32];
      // The sine term gives 10 to 230 and the cast drops the fraction. Padding to three digits
      // (010) keeps the text at 14 characters, well inside the buffer.
      std::snprintf(text, sizeof text, "SPEED %03d KM/H", static_cast<int>(120.f + 110.f * std::sin(t * 0.9f)));
      l->SetText(text);
    }
    // This overwrites the whole local position, so to place the strip elsewhere on its card, move
    // its parent.
    if (Transform* s = strip.get()) s->SetLocalPosition(vec3(std::sin(t * 0.7f) * 70.f, 0.f, 0.f));
    if (Transform* b = box.get()) b->SetLocalEulerAngles(vec3(25.f, t * 50.f, 10.f));
  }
};

void SpritesCard(Transform& page, GalleryMotion& motion) {
  Transform& c = Card(page, "Sprites", "SPRITES", vec2(-300.f, 104.f));
  UIFactory::Image(c, "Circle", "Ui_Circle", vec2(-60.f, 52.f), vec2(30.f), kBlue);
  UIFactory::Image(c, "Check", "Ui_Check", vec2(-20.f, 52.f), vec2(30.f), kGreen);
  UIFactory::Image(c, "Arrow", "Ui_Arrow", vec2(20.f, 52.f), vec2(30.f), kText);
  // A sprite name that is meant not to be found, so the card also shows what an image looks like
  // in that case.
  UIFactory::Image(c, "Missing", "Gallery_NoSuchSprite", vec2(60.f, 52.f), vec2(24.f));
  Caption(c, "simple          missing", vec2(0.f, 28.f), 10.f);
  Sprite& sliced = UIFactory::Sliced(c, "Sliced", "Ui_RoundRect", vec2(0.f, 2.f), vec2(160.f, 30.f), kBlue);
  UIFactory::Sliced(sliced.transform(), "Frame", "Ui_Frame", vec2(0.f), vec2(160.f, 30.f), vec4(1.f, 1.f, 1.f, 0.5f), 1);
  UIFactory::Text(sliced.transform(), "Label", "NINE-SLICED", vec2(0.f), 16.f, FontFace::Title, kText, 2);
  UIFactory::Sliced(c, "Track", "Ui_RoundRect", vec2(0.f, -30.f), vec2(160.f, 12.f), kTrack);
  Sprite& bar = UIFactory::Sliced(c, "Bar", "Ui_White", vec2(-78.f, -30.f), vec2(156.f, 8.f), kAccent, 1);
  bar.SetType(Sprite::Type::Filled);
  // With the pivot on the left edge, x = -78 is where the bar starts. It runs to 78 inside a track
  // from -80 to 80, leaving a margin of 2 at both ends.
  bar.SetPivot(vec2(0.f, 0.5f));
  UIFactory::Image(c, "RingTrack", "Ui_Ring", vec2(-55.f, -70.f), vec2(46.f), kTrack);
  Sprite& ring = UIFactory::Image(c, "Radial", "Ui_Ring", vec2(-55.f, -70.f), vec2(46.f), kGreen, 1);
  ring.SetType(Sprite::Type::Filled);
  ring.SetFillMethod(Sprite::FillMethod::Radial360);
  UIFactory::Image(c, "GaugeTrack", "Ui_HalfRing", vec2(8.f, -80.f), vec2(64.f, 32.f), kTrack).SetPivot(vec2(0.5f, 0.f));
  Sprite& gauge = UIFactory::Image(c, "Gauge", "Ui_HalfRing", vec2(8.f, -80.f), vec2(64.f, 32.f), kAccent, 1);
  gauge.SetType(Sprite::Type::Filled);
  gauge.SetFillMethod(Sprite::FillMethod::Radial180);
  // Track and gauge need the same bottom-centre pivot, size and position, or the coloured arc
  // would not lie over its track.
  gauge.SetPivot(vec2(0.5f, 0.f));
  Sprite& column = UIFactory::Image(c, "Column", "Ui_White", vec2(66.f, -70.f), vec2(14.f, 44.f), kBlue);
  column.SetType(Sprite::Type::Filled);
  column.SetFillMethod(Sprite::FillMethod::Vertical);
  // The order sets the phase in GalleryMotion: bar 0, ring 1, gauge 2 and column 3 radians.
  for (Sprite* s : {&bar, &ring, &gauge, &column}) motion.fills.emplace_back(s);
}

void TextCard(Transform& page, GalleryMotion& motion) {
  Transform& c = Card(page, "Text", "TEXT", vec2(-100.f, 104.f));
  UIFactory::Text(c, "Title", "BEBAS NEUE", vec2(0.f, 56.f), 30.f, FontFace::Title, kText);
  Label& body = UIFactory::Text(c, "Body", "Roboto wraps at the widget's width and keeps its kerning: AV, Wa, To.",
                                vec2(0.f, 20.f), 13.f, FontFace::Body, kMuted);
  // The width is fixed and the height follows the wrapped text, so longer text makes the label
  // taller.
  body.SetOverflow(Label::Overflow::ResizeHeight);
  body.SetWidth(168.f);
  UIFactory::Sliced(c, "ShrinkBox", "Ui_Frame", vec2(0.f, -16.f), vec2(172.f, 24.f), vec4(1.f, 1.f, 1.f, 0.25f));
  Label& shrink = UIFactory::Text(c, "Shrink", "This caption is far too long for its box, so it shrinks", vec2(0.f, -16.f),
                                  15.f, FontFace::Body, kText);
  // Shrinking needs limits to work against: here one line in a box of 160 x 18, which leaves 6
  // units at the sides and 3 above and below within the 172 x 24 frame.
  shrink.SetOverflow(Label::Overflow::Shrink);
  shrink.SetMaxLines(1);
  shrink.SetSize(vec2(160.f, 18.f));
  Label& outline = UIFactory::Text(c, "Outline", "OUTLINE", vec2(-44.f, -48.f), 24.f, FontFace::Title, kText);
  outline.SetEffect(Label::Effect::Outline, vec4(0.8f, 0.3f, 0.05f, 1.f), vec2(1.5f));
  Label& shadow = UIFactory::Text(c, "Shadow", "SHADOW", vec2(46.f, -48.f), 24.f, FontFace::Title, kText);
  shadow.SetEffect(Label::Effect::Shadow, vec4(0.f, 0.f, 0.f, 0.8f), vec2(2.f, 2.f));
  // The zeros only hold the place until GalleryMotion writes the first real number.
  Label& speed = UIFactory::Text(c, "Speed", "SPEED 000 KM/H", vec2(0.f, -80.f), 22.f, FontFace::Title, kAccent);
  motion.speed = &speed;
}

void ControlsCard(Transform& page) {
  Transform& c = Card(page, "Controls", "BUTTONS & SWITCHES", vec2(100.f, 104.f));
  UIFactory::TextButton(c, "btnStart", "START", vec2(-42.f, 52.f), vec2(84.f, 34.f));
  Button& locked = UIFactory::TextButton(c, "btnLocked", "LOCKED", vec2(46.f, 52.f), vec2(84.f, 34.f), kBlue);
  locked.SetInteractable(false);
  Button& plus = UIFactory::TextButton(c, "btnPlus", "+", vec2(-60.f, 10.f), vec2(34.f, 34.f), kGreen);
  // TextButton puts the caption on a child label, so the larger plus sign is set there and not on
  // the button.
  plus.GetComponentInChildren<Label>()->SetFontSize(30.f);
  plus.repeatDelay = 0.4f;
  plus.repeatInterval = 0.08f;
  Label& count = UIFactory::Text(c, "Count", "0", vec2(0.f, 10.f), 24.f, FontFace::Title, kText);
  Caption(c, "hold to repeat", vec2(52.f, 10.f), 11.f);
  // The listener holds a Ref and checks it on each click, so it does nothing when the label can no
  // longer be reached.
  plus.onClick.Register(ListenerKey(&count, 0), [ref = Ref<Label>(&count)](Button&) {
    // The label's text is the counter's only storage. It starts at "0" and must stay numeric,
    // because std::stoi throws on text that does not begin with a number.
    if (Label* l = ref.get()) l->SetText(std::to_string(std::stoi(l->text()) + 1));
  });
  UIFactory::CheckBox(c, "tglMusic", "Music", vec2(-74.f, -32.f), true);
  UIFactory::CheckBox(c, "tglSound", "Sound", vec2(18.f, -32.f), false);
  UIFactory::HorizontalSlider(c, "sldVolume", vec2(0.f, -72.f), 150.f, 0.65f);
  Caption(c, "volume", vec2(0.f, -92.f), 11.f);
}

// A lit box seen by its own camera, which draws into a texture.
std::shared_ptr<RenderTexture> PreviewScene(GalleryMotion& motion) {
  auto target = RenderTexture::Create(192, 192, "GalleryPreview");
  // The stage is created without a parent, apart from the page, so the page's position and scaling
  // do not affect the preview. Camera, box and light are its children and move with it.
  GameObject& stage = GameObject::Create("GalleryPreviewStage");
  stage.transform().SetPosition(vec3(0.f, -500.f, 0.f));
  GameObject& cam = GameObject::Create("PreviewCamera", &stage.transform());
  cam.transform().SetLocalPosition(vec3(0.f, 0.f, -4.f));
  Camera& camera = cam.AddComponent<Camera>();
  camera.targetTexture = target;
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = vec4(0.24f, 0.42f, 0.7f, 1.f);
  // The mask has only bit 30 set, so the camera picks out objects on kRenderLayer. The box is put
  // on that layer below; without that, the picture would show just the background colour.
  camera.cullingMask = 1 << kRenderLayer;
  camera.fieldOfView = 40.f;
  GameObject& box = GameObject::Create("PreviewBox", &stage.transform());
  box.SetLayer(kRenderLayer);
  box.AddComponent<MeshFilter>(MeshBuilder().AddBox(vec3(0.f), vec3(1.3f)).Build("PreviewBox"));
  auto paint = Material::Create("Lit", "PreviewPaint");
  paint->SetColor(kAccent);
  box.AddComponent<MeshRenderer>(paint);
  GameObject& sun = GameObject::Create("PreviewSun", &stage.transform());
  sun.transform().SetEulerAngles(vec3(40.f, 30.f, 0.f));
  sun.AddComponent<Light>().shadows = LightShadows::None;
  // Hands the box to GalleryMotion, which turns it; the box's own starting rotation is replaced on
  // the first Update.
  motion.box = &box.transform();
  return target;
}

void TexturesCard(Transform& page, GalleryMotion& motion) {
  Transform& c = Card(page, "Textures", "RENDER TEXTURES", vec2(300.f, 104.f));
  // Both pictures share this one target, so a single camera serves them and they differ only by
  // the mask.
  auto target = PreviewScene(motion);
  UIFactory::Picture(c, "Preview", target, vec2(-44.f, 8.f), vec2(80.f));
  TextureWidget& masked = UIFactory::Picture(c, "MiniMap", target, vec2(46.f, 8.f), vec2(80.f));
  masked.SetCircleMask(vec2(0.5f), 0.48f, 0.05f);
  Caption(c, "camera target", vec2(-44.f, -44.f), 11.f);
  Caption(c, "circle mask", vec2(46.f, -44.f), 11.f);
  Caption(c, "drawn and shown in one frame", vec2(0.f, -78.f), 11.f);
}

void ScrollCard(Transform& page) {
  Transform& c = Card(page, "Scroll", "SCROLL VIEW", vec2(-300.f, -112.f));
  const vec2 window(168.f, 96.f);
  // The last argument is the panel's depth. This card, the list and the faded panel use 10, 11 and
  // 12, so their drawing order does not depend on their place in the tree.
  ScrollView& view = UIFactory::Scroller(c, "Tiles", vec2(0.f, 14.f), window, true, 10);
  // The first tile's centre half a cell in from the window's left edge.
  GameObject& content = UIFactory::Group(view.transform(), "Content", vec2(-window.x * 0.5f + 31.f + 12.f, 0.f));
  Grid& grid = content.AddComponent<Grid>();
  // Tiles are 62 wide, so a cell of 72 leaves 10 between them. Nine tiles take 8 * 72 + 62 = 638
  // units against a window of 168, which gives the view something to scroll.
  grid.cellWidth = 72.f;
  for (int i = 0; i < 9; ++i) {
    const vec4 tint = i % 3 == 0 ? kBlue : i % 3 == 1 ? kGreen : kAccent;
    Sprite& tile = UIFactory::Sliced(content.transform(), "Tile" + std::to_string(i + 1), "Ui_RoundRect", vec2(0.f),
                                     vec2(62.f, 84.f), tint);
    UIFactory::Text(tile.transform(), "Number", std::to_string(i + 1), vec2(0.f, 4.f), 34.f, FontFace::Title, kText, 1);
  }
  // Every tile is created at the origin; this call spreads them out, so it comes after the last
  // one is added.
  grid.Reposition();
  UIFactory::BarFor(view, c, "Bar", vec2(0.f, -48.f), vec2(window.x, 6.f));
  Caption(c, "drag: momentum, spring back", vec2(0.f, -76.f), 11.f);
}

void ListCard(Transform& page) {
  Transform& c = Card(page, "List", "LIST", vec2(-100.f, -112.f));
  const vec2 window(162.f, 150.f);
  ScrollView& view = UIFactory::Scroller(c, "Rows", vec2(-4.f, -8.f), window, false, 11);
  // The first row's centre goes 27 units under the window's top edge: 75 - 15 - 12 = 48. Rows are
  // 28 high, so 13 units stay free above the first.
  GameObject& content = UIFactory::Group(view.transform(), "Content", vec2(0.f, window.y * 0.5f - 15.f - 12.f));
  Grid& grid = content.AddComponent<Grid>();
  grid.arrangement = Grid::Arrangement::Vertical;
  // Leaves 4 units between rows. Twelve rows need 11 * 32 + 28 = 380 units, more than twice the
  // window's 150.
  grid.cellHeight = 32.f;
  for (int i = 0; i < 12; ++i) {
    Sprite& row = UIFactory::Sliced(content.transform(), "Row" + std::to_string(i + 1), "Ui_RoundRect", vec2(0.f),
                                    vec2(158.f, 28.f), i % 2 ? kTrack : vec4(0.2f, 0.25f, 0.36f, 1.f));
    Label& text = UIFactory::Text(row.transform(), "Label", "Achievement " + std::to_string(i + 1), vec2(-70.f, 0.f), 14.f,
                                  FontFace::Body, kText, 1);
    // The left pivot makes x = -70 the start of the text, so "Achievement 1" and "Achievement 12"
    // line up.
    text.SetPivot(vec2(0.f, 0.5f));
    // Multiplying by 7 and keeping the last digit gives scattered but repeatable scores: 0, 7, 4,
    // 1, 8 and so on, starting over at row 11.
    Caption(row.transform(), std::to_string((i * 7) % 10) + "/10", vec2(56.f, 0.f), 12.f, kAccent);
    row.gameObject().AddComponent<Button>().navigable = false;
  }
  grid.Reposition();
  UIFactory::BarFor(view, c, "Bar", vec2(84.f, -8.f), vec2(5.f, window.y));
}

void PanelsCard(Transform& page, GalleryMotion& motion) {
  Transform& c = Card(page, "Panels", "PANELS & GRID", vec2(100.f, -112.f));
  GameObject& faded = UIFactory::Group(c, "Faded", vec2(0.f, 50.f));
  Panel& panel = faded.AddComponent<Panel>();
  panel.depth = 12;
  panel.SetAlpha(0.55f);
  panel.clipping = Panel::Clipping::SoftClip;
  // The clip window is 164 wide, so 82 units show on either side of the middle.
  panel.SetClipRegion(vec4(0.f, 0.f, 164.f, 40.f));
  panel.clipSoftness = vec2(18.f, 2.f);
  GameObject& strip = UIFactory::Group(faded.transform(), "Strip");
  for (int i = 0; i < 8; ++i) {
    // Eight blocks cover -157 to 157. GalleryMotion slides them by up to 70, so the nearer end
    // stays at least 87 units out and no gap enters the clip window.
    UIFactory::Sliced(strip.transform(), "Block" + std::to_string(i), "Ui_RoundRect", vec2(-140.f + 40.f * i, 0.f),
                      vec2(34.f, 34.f), i % 2 ? kBlue : kAccent);
  }
  motion.strip = &strip.transform();
  Caption(c, "alpha 0.55, soft clip", vec2(0.f, 22.f), 11.f);
  GameObject& cells = UIFactory::Group(c, "Grid", vec2(-54.f, -4.f));
  Grid& grid = cells.AddComponent<Grid>();
  // Three columns 54 apart starting at x = -54 put the middle one on the card's centre line.
  grid.cellWidth = 54.f;
  grid.cellHeight = 38.f;
  grid.maxPerLine = 3;
  grid.sorting = Grid::Sorting::Alphabetic;
  // Each name is both the object's name, which the grid sorts by, and its letter. The shuffled
  // order makes the sorting visible: the cells end up as A to F, three to a line.
  for (const char* name : {"F", "B", "D", "A", "E", "C"}) {
    Sprite& cell = UIFactory::Sliced(cells.transform(), name, "Ui_RoundRect", vec2(0.f), vec2(48.f, 32.f), kTrack);
    UIFactory::Text(cell.transform(), "Letter", name, vec2(0.f, 1.f), 22.f, FontFace::Title, kText, 1);
  }
  grid.Reposition();
  Caption(c, "grid sorted by name", vec2(0.f, -84.f), 11.f);
}

void EffectsCard(Transform& page) {
  // The first registered section also names the card; without one, the card keeps a general title
  // and a note.
  Transform& c = Card(page, "Effects", Sections().empty() ? "EFFECTS" : Sections().front().title, vec2(300.f, -112.f));
  GameObject& area = UIFactory::Group(c, "Area", vec2(0.f, -12.f));
  if (Sections().empty()) {
    Label& note = Caption(area.transform(), "Screen transitions and widget effects show themselves on this card.",
                          vec2(0.f), 14.f);
    note.SetOverflow(Label::Overflow::ResizeHeight);
    note.SetWidth(160.f);
    return;
  }
  // Runs the builder in place, inside the list that stores it. A builder must not register another
  // section while it runs, since growing the vector can move the function being executed.
  Sections().front().build(area.transform());
  if (Sections().size() > 1) Debug::LogWarning("UIGallery: one card for effects; sections after the first are not shown");
}

void Frame(GameObject& root) {
  // Depths -10 and -9 keep the background and title bar under the cards, whose lowest layer is -2.
  Sprite& back = UIFactory::Image(root.transform(), "Background", "Ui_White", vec2(0.f), vec2(100.f), kBackground, -10);
  // Stretching between opposite corners replaces the 100 x 100 size given above, so the background
  // follows the window's shape.
  back.AnchorStretch(vec2(0.f), vec2(1.f));
  back.raycastTarget = false;
  Sprite& bar = UIFactory::Image(root.transform(), "TitleBar", "Ui_White", vec2(0.f), vec2(100.f, 40.f), kBar, -9);
  bar.raycastTarget = false;
  WidgetAnchors a;
  a.x = AnchorAxis{true, 0.f, 1.f, 0.f, 0.f, true};
  // Across, the bar spans the full width. Upwards it is pinned to the top edge, and -20, half its
  // height of 40, brings its upper side level with the screen's.
  a.y = AnchorAxis{true, 1.f, 1.f, -20.f, 0.f, false};
  bar.SetAnchors(a);
  Label& title = UIFactory::Text(bar.transform(), "Title", "WIDGET GALLERY", vec2(0.f), 26.f, FontFace::Title, kAccent);
  title.SetPivot(vec2(0.f, 0.5f));
  // Pivot and anchor are both on the left, so the title starts 16 units in from the bar's edge at
  // every window width; the note below mirrors this on the right.
  title.AnchorPoint(vec2(0.f, 0.5f), vec2(16.f, 0.f));
  Label& note = UIFactory::Text(bar.transform(), "Note", "Vantor Drive interface toolkit", vec2(0.f), 13.f, FontFace::Body, kMuted);
  note.SetPivot(vec2(1.f, 0.5f));
  note.AnchorPoint(vec2(1.f, 0.5f), vec2(-16.f, 0.f));
}
}  // namespace

// Appends without checking for duplicates, so registering twice adds two entries. A page that is
// already built does not change.
void UIGallery::RegisterSection(std::string title, Section build) { Sections().push_back({std::move(title), std::move(build)}); }

GameObject& UIGallery::Build() {
  GameObject& root = UIFactory::Root("UIGallery");
  Frame(root);
  // The cards are laid out on the 5:3 reference screen; a narrower screen shrinks them to fit.
  GameObject& page = UIFactory::Group(root.transform(), "Page", vec2(0.f, -16.f));
  // At 4:3 the screen is only 640 units wide under the default scaling while the cards span 790,
  // so the page has to shrink. The frame hangs on the root instead and keeps its size.
  page.AddComponent<WindowShapeAdapter>(WindowShapeAdapter::Mode::ShrinkToWidth);
  // Has to come before the cards, which store their moving widgets in it. It sits on the root, so
  // the animation belongs to the page as a whole.
  GalleryMotion& motion = root.AddComponent<GalleryMotion>();
  SpritesCard(page.transform(), motion);
  TextCard(page.transform(), motion);
  ControlsCard(page.transform());
  TexturesCard(page.transform(), motion);
  ScrollCard(page.transform());
  ListCard(page.transform());
  PanelsCard(page.transform(), motion);
  EffectsCard(page.transform());
  return root;
}

}  // namespace engine
