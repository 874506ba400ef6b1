#pragma once
#include "engine/core/Transform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Sizes its own rect to the min or preferred size of its content (text, a layout group).
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutAlongAxis(int axis);

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    LayoutCountEntry m_layoutCount;
};

}  // namespace engine
