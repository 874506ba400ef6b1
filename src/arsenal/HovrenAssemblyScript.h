#pragma once
#include "engine/Engine.h"

class PlayerHovrenControllerScript;
class WarehouseData;

/// Assembles the Hovren for a mission from the equipped aircraft; on the persistent object that also holds
/// the scene hand-off record. The level's content mounts the weapons; the assembly hands them to the
/// aircraft.
class HovrenAssemblyScript : public engine::Behaviour {
public:
    engine::Ref<WarehouseData> m_dataWarehouse;
    engine::Ref<PlayerHovrenControllerScript> m_HovrenController;

    /// Called once by the controller on its first frame.
    void JarvisWakeUp(PlayerHovrenControllerScript* controller);
    /// Sets the aircraft up by the class of the in-mission aircraft record.
    void SetHovren();
    /// Makes the aircraft the instigator of each weapon, announces the slots and selects the last one.
    void SetWeapons();
};
