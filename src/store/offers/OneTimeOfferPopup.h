#pragma once
#include "engine/Engine.h"

/// The simple offer popup: it chimes when shown; its two buttons do nothing.
class OneTimeOfferPopup : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnYesClicked() {}
    void OnNoClicked() {}
};
