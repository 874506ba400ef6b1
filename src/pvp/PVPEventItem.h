#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "pvp/PVPRewardItem.h"

class EventSubItem;

/// A row of the league prize and milestone lists; achieved once the player's points reach its target.
class PVPEventItem : public engine::Behaviour {
public:
    std::vector<EventSubItem> subItems;
    bool acheived = false;
    bool showStatus = false;
    int targetVP = 0;
    int userVP = 0;
    std::vector<std::shared_ptr<PVPRewardItem>> rewards;
    engine::Ref<engine::GameObject> m_vfxForLevelUp;

    bool hasSubItems() const { return !subItems.empty(); }

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    void OnSlideIn();
    void OnClaim() {}

private:
    void Refresh() { acheived = userVP >= targetVP; }
};
