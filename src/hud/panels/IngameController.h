#pragma once
#include "core/shared/CinematicClipID.h"
#include "engine/Engine.h"

class D_Panel_HUDMainMenu;
class PlayerHovrenControllerScript;

/// Decides the back key inside a level: refused during a cinematic or the early tutorial, nothing after
/// the mission end, closes popups when some are open, otherwise pauses the game.
class IngameController : public engine::Behaviour {
public:
    engine::Ref<D_Panel_HUDMainMenu> m_HUD;
    /// A cinematic plays; set at creation only when the Hovren has a cinematic controller (whose intro
    /// starts with the level).
    bool isCinematic = false;
    engine::Ref<PlayerHovrenControllerScript> m_refPlayerHovrenControllerScript;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void CameraEffectStart(cinematic::ClipID id);
    void CameraEffectEnd(cinematic::ClipID id);

private:
    void FindHovren();
    static void RefuseBackKey();
    bool m_subscribed = false;
};
