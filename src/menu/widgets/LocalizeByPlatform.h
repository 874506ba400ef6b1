#pragma once
#include <string>

#include "engine/Engine.h"

/// A label localised from its default key when it is created.
class LocalizeByPlatform : public engine::Behaviour {
public:
    std::string m_KeyDefault, m_KeyTVOS, m_KeyGamepad;

    void Awake() override;
};
