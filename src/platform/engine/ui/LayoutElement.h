/*
 * Answers layout size queries from plain stored numbers, with no calculation, so a reader gets
 * whatever was last set or loaded.
 */
#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Overrides the sizes a layout group sees for this object; -1 leaves a size to the other elements.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    // Read by LayoutGroup::rectChildren, which leaves the object out if this component is also
    // active and enabled.
    bool ignoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    // One above ILayoutElement's default of 0, so sizes given here win over those of an Image on
    // the same object.
    int m_LayoutPriority = 1;

    float minWidth() const override { return m_MinWidth; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return m_LayoutPriority; }
    // The setters only store the value; they request no layout pass.
    void SetMinWidth(float v) { m_MinWidth = v; }
    void SetMinHeight(float v) { m_MinHeight = v; }
    void SetPreferredWidth(float v) { m_PreferredWidth = v; }
    void SetPreferredHeight(float v) { m_PreferredHeight = v; }
    void SetFlexibleWidth(float v) { m_FlexibleWidth = v; }
    void SetFlexibleHeight(float v) { m_FlexibleHeight = v; }
};

}  // namespace engine
