#pragma once
// Script values of the crashable props of the loaded scene:
//   props   {"count": n, "bodies": n, "down": n}: props placed (a box of a stack counts as
//           one), props with a rigid body now, props knocked over and not yet reset
class PropScript {
 public:
  // Registers the values (idempotent; also done at static start-up).
  static void Register();
};
