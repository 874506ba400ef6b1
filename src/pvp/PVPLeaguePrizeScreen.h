#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

class EventItem;

/// The prize bands of the current league.
class PVPLeaguePrizeScreen : public engine::Behaviour {
public:
    /// Shared so that the list's rows can be bound to them.
    std::vector<std::shared_ptr<EventItem>> prizes;

    void OnEnable() override;
};
