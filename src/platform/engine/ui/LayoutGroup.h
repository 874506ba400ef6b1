#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

/// Base of the layout groups: places the active children (those not ignoring layout) inside the padded rect,
/// and reports its own sizes from theirs.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// Places the children along one axis (0 horizontal, 1 vertical).
    virtual void SetLayoutAlongAxis(int axis) = 0;
    /// This group's min, preferred and flexible size along an axis, from its children.
    virtual void CalcAlongAxis(int axis, float& min, float& preferred, float& flexible) const = 0;

    std::vector<RectTransform*> rectChildren() const;

    float minWidth() const override { return Get(0, 0); }
    float preferredWidth() const override { return Get(0, 1); }
    float flexibleWidth() const override { return Get(0, 2); }
    float minHeight() const override { return Get(1, 0); }
    float preferredHeight() const override { return Get(1, 1); }
    float flexibleHeight() const override { return Get(1, 2); }

protected:
    float GetAlignmentOnAxis(int axis) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
    void OnAttached() override;
    void OnRemoved() override;

private:
    float Get(int axis, int which) const;
    LayoutCountEntry m_layoutCount;
};

}  // namespace engine
