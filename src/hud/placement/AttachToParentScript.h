#pragma once
#include <string>

#include "engine/Engine.h"

/// Attaches its object to a parent given by reference, name or tag, optionally recentred, placed and
/// scaled; with `m_forceParent` it retries every second until attached.
class AttachToParentScript : public engine::Behaviour {
public:
    bool m_isUIElement = false;
    bool m_overrideScaleIfUI = false;
    bool m_overrideScaleIfNotUIElement = false;
    engine::Vector3 m_overriddenScale = engine::Vector3::one();
    engine::Ref<engine::GameObject> m_ParentRef;
    std::string m_ParentName;
    std::string m_ParentTag;
    bool m_RecenterTransform = true;
    bool m_DefineLocalPosition = false;
    engine::Vector3 m_OverrideLocalPosition;
    bool m_callInAwake = false;
    bool m_parentIsSet = false;
    bool m_forceParent = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetParent();
    void CheckIfParentIsSet();
};
