#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"

class PVPRewardScreen;

/// The PvP result's reveal: plays the clip named by the result ("won" or "lost"), whose events start the
/// intel count, and once the intel count has started, the clip whose events count the victory points and
/// show the buttons. The clips play on the result component's object, so their events reach it by name.
/// Listed before the result component on that object: it listens from its creation, so it hears the
/// result that the component raises when the container is enabled.
class PVPRewardScreenAnimation : public engine::Behaviour {
public:
    engine::Ref<PVPRewardScreen> rewardScreen;
    engine::Ref<engine::Animation> animation;
    std::string wonClip = "PVPResultWon";
    std::string lostClip = "PVPResultLost";
    std::string afterRewardCountClip = "PVPResultVictoryPoints";

    void Awake() override;
    void OnDestroy() override;

private:
    void OnResult(const std::string& result);
    void OnAfterRewardCount();
    void Play(const std::string& clip);

    engine::Ref<PVPRewardScreen> m_listeningTo;
};
