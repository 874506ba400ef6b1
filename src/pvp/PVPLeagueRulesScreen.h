#pragma once
#include <vector>

#include "engine/Engine.h"
#include "pvp_screens/EventItem.h"

/// The rules of the current league.
class PVPLeagueRulesScreen : public engine::Behaviour {
public:
    std::vector<EventItem> prizes;

    void OnEnable() override;
};
