#pragma once
#include "core/shared/VOEvent.h"
#include "engine/Engine.h"

/// Steps the PvP ships share: the sink axis, the wreck falling and showing its lowest detail.
class NavalShipHelpers {
public:
    /// The ship's local forward or backward axis, with equal chance.
    static engine::Vector3 ChooseSinkDirection();
    /// Shows the lowest level of detail of the object's group, or switches a group of one level or none off.
    static void ShowLowestDetail(engine::GameObject* ship);
    /// Kills every unit under the parent and lets the wreck fall under physics.
    static void WreckParent(engine::GameObject* ship);
    /// Hides the unit's HUD marker.
    static void HideMarker(engine::GameObject* ship);
    /// Plays the ship's destruction voice; it runs on the audio service, which outlives the wreck.
    static void AnnounceDestroyed(VOEvent event);
};
