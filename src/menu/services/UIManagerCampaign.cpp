// The menu services' checks for the campaign map and the briefing.
#include "core/state/GlobalManager.h"
#include "menu/services/UIManager.h"
#include "missions/MissionDataManager.h"

bool UIManager::CheckMissionAndPlayerThreatRating(const VehicleData* vehicle,
                                                  const MissionData* mission) const {
    auto* gm = GlobalManager::Get();
    if (!gm) return false;
    if (!mission) mission = gm->m_CurrentSelectedMission.get();
    if (!mission) return false;
    return gm->GetThreatRatingForLoadout(vehicle, true) >= mission->m_requiredThreatRating;
}
