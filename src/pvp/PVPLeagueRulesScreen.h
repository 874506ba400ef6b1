#pragma once
#include <vector>

#include "engine/Engine.h"

class EventItem;

/// The rules of the current league.
class PVPLeagueRulesScreen : public engine::Behaviour {
public:
    std::vector<EventItem> prizes;

    void OnEnable() override;
};
