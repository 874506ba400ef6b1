#pragma once
#include "core/foundations/PopUp.h"
#include "engine/Engine.h"

/// "PVPUnlockedPopUp": announces that PvP is open. Closing it saves the flag the tutorial waits for and tells
/// the tier list to unlock its PvP entry.
class PvpUnlockedPopup : public PopUp {
public:
    static constexpr const char* kShownKey = "toShownPvpUnlockedCTA";

    void Start() override;
    void OnDisable() override;
    void CloseCurrentPopup();
};
