#pragma once

namespace engine {

class RectTransform;

/// Runs layout: for each axis (horizontal first), from the given rect down, content size fitters size their
/// own rect and then layout groups place their children.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    /// Layout runs every frame after LateUpdate; this rebuilds at once for code that reads sizes right away.
    static void MarkLayoutForRebuild(RectTransform* rect) { ForceRebuildLayoutImmediate(rect); }
};

}  // namespace engine
