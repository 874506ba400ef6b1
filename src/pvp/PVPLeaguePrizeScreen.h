#pragma once
#include <vector>

#include "engine/Engine.h"

class EventItem;

/// The prize bands of the current league.
class PVPLeaguePrizeScreen : public engine::Behaviour {
public:
    std::vector<EventItem> prizes;

    void OnEnable() override;
};
