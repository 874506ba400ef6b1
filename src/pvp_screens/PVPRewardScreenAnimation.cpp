/*
 * Connects the result component's two events to an animation player: the result picks one of two
 * clips and the later count event plays a third. Both handlers end in Play, which does nothing
 * when no animation is set.
 */
#include "pvp_screens/PVPRewardScreenAnimation.h"

#include "pvp_screens/PVPRewardScreen.h"

ENGINE_COMPONENT(PVPRewardScreenAnimation) {
    using A = PVPRewardScreenAnimation;
    type.Field("rewardScreen", &A::rewardScreen)
        .Field("animation", &A::animation)
        .Field("wonClip", &A::wonClip)
        .Field("lostClip", &A::lostClip)
        .Field("afterRewardCountClip", &A::afterRewardCountClip);
}

void PVPRewardScreenAnimation::Awake() {
    // Kept apart from the rewardScreen field so that OnDestroy unsubscribes from the same object
    // subscribed to here, even if the field changes in between.
    m_listeningTo = rewardScreen;
    auto* screen = m_listeningTo.get();
    if (!screen) {
        engine::Debug::LogError("pvp result animation: no result component to listen to on '" +
                                gameObject()->name() + "'");
        return;
    }
    screen->Result.Subscribe(this, &PVPRewardScreenAnimation::OnResult);
    screen->AfterRewardCountEvent.Subscribe(this, &PVPRewardScreenAnimation::OnAfterRewardCount);
}

void PVPRewardScreenAnimation::OnDestroy() {
    if (auto* screen = m_listeningTo.get()) {
        screen->Result.Unsubscribe(this, &PVPRewardScreenAnimation::OnResult);
        screen->AfterRewardCountEvent.Unsubscribe(this, &PVPRewardScreenAnimation::OnAfterRewardCount);
    }
}

void PVPRewardScreenAnimation::OnResult(const std::string& result) {
    // Only the exact text "won" gives the winning clip; an empty string plays the losing one.
    Play(result == "won" ? wonClip : lostClip);
}

void PVPRewardScreenAnimation::OnAfterRewardCount() {
    Play(afterRewardCountClip);
}

void PVPRewardScreenAnimation::Play(const std::string& clip) {
    if (auto* a = animation.get()) a->Play(clip);
}
