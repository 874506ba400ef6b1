#pragma once

namespace testsupport {

/// An orthographic main camera at the origin looking along +z whose view is 16 by 8 units, and a canvas of
/// 1024 by 512: one unit of the view is 64 pixels of the canvas.
void MakeOrthographicStage();

}  // namespace testsupport
