/*
 * Detaches the panel, evens out its scale and reattaches it; the scale must be read in between,
 * free of the parent's stretch.
 */
#include "ui/SubPanelPositionMapPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"

void SubPanelPositionMapPanel::Start() {
  engine::Transform& self = transform();
  parent = self.parent();
  PanelScript = GetComponent<engine::Panel>();
  self.SetParent(nullptr, true);  // its scale is now the world scale
  ScaleSize = self.localScale().y;
  self.SetLocalScale(engine::vec3(ScaleSize));
  self.SetParent(parent.get(), true);
}
