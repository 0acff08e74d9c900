#pragma once
// One page with every kind of widget the toolkit has, for screenshots, for checking a
// machine, and for whoever designs the next screens: sprites (simple, sliced, filled three
// ways), text (faces, wrapping, shrinking, outline, shadow, a number that changes every
// frame), a render-texture preview with the mini map's circle mask, buttons (enabled,
// disabled, repeating), toggles, a slider, scroll views with bars, a clipped and faded
// panel and a sorted grid. `vantor-drive --ui-gallery` shows it.
//
// More sections can join the page from any layer: register a builder before Build and it
// gets an area of the page (this is where the interface effects show themselves).
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class UIGallery {
 public:
  // area: an empty object at the centre of a 250 x 170 unit card, under the card's title.
  using Section = std::function<void(Transform& area)>;
  static void RegisterSection(std::string title, Section build);

  // Builds the page under a new root object "UIGallery" and returns it.
  static GameObject& Build();
};

}  // namespace engine
