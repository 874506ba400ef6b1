#pragma once
#include <memory>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"

/// Carries across scene changes which menu screen opens next, on the persistent object that also holds
/// the Hovren's assembly.
class RawDataHandler : public engine::Behaviour {
public:
    /// The menu screen the menu's root opens next; empty means the home screen.
    std::string ForceState;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    static RawDataHandler* Instance() { return m_Instance.get(); }
    static void SetInstance(RawDataHandler* handler) { m_Instance = handler; }

    void Awake() override;
    /// A campaign level ended: the menu opens the result screen.
    void OnGameEnd(MissionManagerScript::MissionState state);
    void SetUpDefaultDataForPlayer() {}

private:
    static inline engine::Ref<RawDataHandler> m_Instance;
};
