/*
 * Moves its object under another one, in Awake or in Start depending on m_callInAwake. SetParent
 * does the search, the attachment and the placement, and reports success only through
 * m_parentIsSet. The repeating CheckIfParentIsSet reads that flag to choose between another try
 * and ending its own timer.
 */
#include "hud/placement/AttachToParentScript.h"

#include "engine/ui/RectTransform.h"

void AttachToParentScript::Awake() {
    m_parentIsSet = false;
    if (m_callInAwake) SetParent();
    // The first check comes after one second, then one each second. For a parent that appears
    // after 2.5 seconds, the checks at 1 and 2 find nothing, the one at 3 attaches and the one at
    // 4 cancels the timer.
    if (m_forceParent) InvokeRepeating("CheckIfParentIsSet", 1.0f, 1.0f);
}

void AttachToParentScript::Start() {
    if (!m_callInAwake) SetParent();
}

void AttachToParentScript::OnDestroy() {
    CancelInvoke("CheckIfParentIsSet");
}

void AttachToParentScript::CheckIfParentIsSet() {
    if (m_parentIsSet)
        CancelInvoke("CheckIfParentIsSet");
    else
        SetParent();
}

// The reference wins over the name, and the name over the tag. When none yields a parent, the
// object and m_parentIsSet stay untouched, so the call can be repeated.
void AttachToParentScript::SetParent() {
    engine::GameObject* parent = m_ParentRef.get();
    if (!parent) {
        if (!m_ParentName.empty()) parent = engine::GameObject::Find(m_ParentName);
        if (!parent && !m_ParentTag.empty()) parent = engine::GameObject::FindWithTag(m_ParentTag);
    }
    if (!parent) return;
    engine::Transform* t = transform();
    if (m_isUIElement) {
        // A UI element keeps its local values and is laid out relative to the new parent; the
        // other branch keeps the world pose. Only that other branch sends OnParentAttached, and it
        // does so before the placement steps below.
        t->SetParent(parent->transform(), false);
    } else {
        t->SetParent(parent->transform(), true);
        gameObject()->SendMessage("OnParentAttached", parent);
    }
    m_parentIsSet = true;
    // The order of the steps matters, as later ones overwrite earlier ones: recentring first, then
    // the defined position, then the scale. A UI element with both m_DefineLocalPosition and
    // m_overrideScaleIfUI is first set to scale one and ends with m_overriddenScale.
    if (m_RecenterTransform) {
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
    }
    if (m_DefineLocalPosition) {
        if (m_isUIElement) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
                rect->SetAnchoredPosition(m_OverrideLocalPosition.xy());
            t->SetLocalScale(engine::Vector3::one());
        } else {
            t->SetLocalPosition(m_OverrideLocalPosition);
        }
    }
    if (m_isUIElement && m_overrideScaleIfUI) t->SetLocalScale(m_overriddenScale);
    if (m_overrideScaleIfNotUIElement) t->SetLocalScale(m_overriddenScale);
}

ENGINE_COMPONENT(AttachToParentScript) {
    type.Field("m_isUIElement", &AttachToParentScript::m_isUIElement)
        .Field("m_overrideScaleIfUI", &AttachToParentScript::m_overrideScaleIfUI)
        .Field("m_overrideScaleIfNotUIElement", &AttachToParentScript::m_overrideScaleIfNotUIElement)
        .Field("m_overriddenScale", &AttachToParentScript::m_overriddenScale)
        .Field("m_ParentRef", &AttachToParentScript::m_ParentRef)
        .Field("m_ParentName", &AttachToParentScript::m_ParentName)
        .Field("m_ParentTag", &AttachToParentScript::m_ParentTag)
        .Field("m_RecenterTransform", &AttachToParentScript::m_RecenterTransform)
        .Field("m_DefineLocalPosition", &AttachToParentScript::m_DefineLocalPosition)
        .Field("m_OverrideLocalPosition", &AttachToParentScript::m_OverrideLocalPosition)
        .Field("m_callInAwake", &AttachToParentScript::m_callInAwake)
        .Field("m_forceParent", &AttachToParentScript::m_forceParent)
        .Method("SetParent", &AttachToParentScript::SetParent)
        .Method("CheckIfParentIsSet", &AttachToParentScript::CheckIfParentIsSet);
}
