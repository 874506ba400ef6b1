// The sequences that replay a won mission on the campaign map: completion, cluster change, new tier.
#include "campaign/CampaignServices.h"
#include "campaign/MapScreenUIController.h"
#include "campaign/MissionIconsController.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "missions/MissionDataManager.h"

namespace {

// Yields None for a null icon, an icon without the controller or one with no mission set, so
// callers can compare categories without null checks of their own.
eMissionCategory CategoryOf(engine::GameObject* icon) {
    auto* c = icon ? icon->GetComponent<MissionIconsController>() : nullptr;
    return c && c->m_missionInfo ? c->m_missionInfo->m_missionCategory : eMissionCategory::None;
}

// Uses the first child animation whose id is PopOut. A tween that already exists reports its own
// length; otherwise the length comes from the settings, so 0.5 s with 2 loops gives 1 s, and a
// loop count of 0 or below counts as one pass. With no such animation the result is 0 and adds
// nothing to the caller's wait.
float PopOutDuration(engine::GameObject* icon) {
    for (auto* anim : icon->GetComponentsInChildren<engine::TweenAnimation>(true))
        if (anim->id == "PopOut") {
            if (anim->tween) return anim->tween->Duration(true);
            return anim->duration * static_cast<float>(anim->loops > 0 ? anim->loops : 1);
        }
    return 0.0f;
}

// MissionIconsController tests this flag before it replays a completion, so lowering it ends the
// replay of the mission just won.
void ClearLastMissionAnim() {
    if (auto* flags = campaign::Flags()) flags->SetPlayLastMissionAnim(false);
}

}  // namespace

// Falls back to a scene search when the reference is not set, and does nothing without a
// UIManager. MissionIconsController raises the same panel before its check mark animation, and the
// closing steps of the sequences here lower it.
void MapScreenUIController::BlockTouches(bool on) {
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    if (ui) ui->EnableDisableNonInteractivePanel(on);
}

void MapScreenUIController::ShowClusterBanner(const std::string& key) {
    if (m_clusterIntro) m_clusterIntro->SetActive(true);
    if (m_txtClusterIntroOutro) m_txtClusterIntroOutro->SetText(campaign::Localize(key));
}

// Chooses the follow-up from the category of the mission last played. The pop-out paths return at
// once and leave touches as they are, because later steps of the chain release them.
void MapScreenUIController::OnProgressionMissionComplete() {
    auto* flags = campaign::Flags();
    if (auto* profile = campaign::Profile())
        engine::Debug::Log("campaign map: " + profile->LastPlayedMission() + " completion played");
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    switch (LastPlayedCategory()) {
        case eMissionCategory::Progression:
            // The flag is tested first and the tier as a whole second, so a tier with all clusters
            // complete takes the pop-out path even when no new cluster is flagged.
            if ((flags && flags->NewClusterUnlocked()) ||
                (ui && ui->CheckForAllClusterComplete(campaign::SelectedTier()))) {
                engine::Debug::Log("new cluster");
                CheckForMissionsPopOutAnimation(eMissionCategory::Progression);
            } else {
                engine::Debug::Log("same cluster");
                // No icon is swapped in this case, so focus, touches and the replay flag are
                // settled here instead of at the end of a pop-in.
                SetCurrentFocusedMission();
                BlockTouches(false);
                ClearLastMissionAnim();
            }
            break;
        case eMissionCategory::Mini_Boss:
            CheckForMissionsPopOutAnimation(eMissionCategory::Mini_Boss);
            break;
        case eMissionCategory::Boss:
        case eMissionCategory::Grind:
        case eMissionCategory::Try_Before_Buy:
            ClearLastMissionAnim();
            break;
        default:
            break;
    }
}

// Starts the pop-outs of one category a fixed gap apart and lets the last of them schedule the
// refresh. The icons are collected first so that "last" means last among the matches, whatever
// else the list holds.
void MapScreenUIController::CheckForMissionsPopOutAnimation(eMissionCategory category) {
    std::vector<engine::GameObject*> icons;
    for (const auto& icon : m_instantiatedMissions)
        if (icon && CategoryOf(icon.get()) == category) icons.push_back(icon.get());
    const std::size_t n = icons.size();
    for (std::size_t j = 0; j < n; ++j) {
        const float at = static_cast<float>(j) * m_timeBetweenMissionPop;
        if (j + 1 == n) {
            const float d = PopOutDuration(icons[j]);
            // Progression waits for the last icon's start plus its length: 4 icons, a gap of 0.2 s
            // and a pop-out of 0.5 s give 0.6 + 0.5 = 1.1 s. Mini-bosses wait one gap, the length
            // and m_timeToWaitForNextBoss, a sum that does not grow with the number of icons.
            if (category == eMissionCategory::Progression)
                StartCoroutine(RefreshClusterAndAminate(at + d, category));
            else if (category == eMissionCategory::Mini_Boss)
                StartCoroutine(RefreshClusterAndAminate(m_timeBetweenMissionPop + d + m_timeToWaitForNextBoss,
                                                        category));
            else
                ClearLastMissionAnim();
        }
        StartAnimation(at, icons[j], "PopOut");
    }
}

// Runs after the pop-out: removes the old icons, builds the next set and hands it to the pop-in.
// The services are fetched after the wait, so flags and profile are read as they stand then, not
// as they stood when the routine was started.
engine::Routine MapScreenUIController::RefreshClusterAndAminate(float delay, eMissionCategory category) {
    co_await engine::WaitForSeconds(delay);
    // Destroy needs the pointer before its entry is erased, and erase already returns the next
    // iterator, so advancing again would skip an icon. Empty entries stay in the list.
    for (auto it = m_instantiatedMissions.begin(); it != m_instantiatedMissions.end();) {
        if (*it && CategoryOf(it->get()) == category) {
            engine::Object::Destroy(it->get());
            it = m_instantiatedMissions.erase(it);
        } else {
            ++it;
        }
    }
    auto* flags = campaign::Flags();
    auto* profile = campaign::Profile();
    auto* missions = campaign::Missions();
    auto* gm = campaign::Game();
    const int tier = campaign::SelectedTier();
    if (category == eMissionCategory::Progression) {
        auto record = missions ? missions->GetTierForIndex(tier) : nullptr;
        const int current = profile ? profile->GetCurrentClusterForTier(tier) : 0;
        // With m_clusterCount 3, cluster 3 is loaded, while a flagged cluster 4 goes to the outro.
        // Without a flagged cluster the current one is loaded again. The else branch can use flags
        // unchecked because a null pointer always lands in this one.
        if (!flags || !flags->NewClusterUnlocked() || (record && record->m_clusterCount >= current)) {
            m_PlayPopInOnNoClusterUnlock = true;
            // Lowered before the new icons are created, so that their own completion check finds
            // no replay pending.
            ClearLastMissionAnim();
            if (flags) flags->SetNewClusterUnlocked(false);
            engine::Debug::Log("current cluster " + std::to_string(current));
            m_clusterProgressionMissions =
                missions ? missions->GetMissionsForCategory(eMissionCategory::Progression, tier, current)
                         : MissionList{};
            for (const auto& m : m_clusterProgressionMissions) InstantiateOnScreen(m);
            m_PlayPopInOnNoClusterUnlock = false;
            CheckForClusterMissionPopInAnimation(eMissionCategory::Progression);
        } else {
            engine::Debug::Log("all missions done");
            ShowClusterBanner("key_cluster_outro");
            flags->SetNewClusterUnlocked(false);
            BlockTouches(false);
            ClearLastMissionAnim();
        }
    } else if (category == eMissionCategory::Mini_Boss) {
        m_PlayPopInMiniBossUnlock = true;
        // A function object, not a bare closure: the routine's frame keeps it, and a closure type has no
        // linkage.
        const std::function<MissionList(eMissionCategory)> eligible = [&](eMissionCategory c) {
            MissionList out;
            if (!missions || !gm) return out;
            const int cluster = profile ? profile->GetCurrentClusterForTier(tier) : 0;
            // The query passes cluster 0; the profile's current cluster is applied afterwards, by
            // the eligibility test on each mission.
            for (const auto& m : missions->GetMissionsForCategory(c, tier, 0))
                if (m && gm->IsMissionEligibleToDisplay(*m, tier, cluster)) out.push_back(m);
            return out;
        };
        m_tierMiniBossMissions = eligible(eMissionCategory::Mini_Boss);
        // The boss is looked up only when no mini-boss is eligible any more, so the two kinds are
        // not brought in together here.
        if (!m_tierMiniBossMissions.empty()) {
            for (const auto& m : m_tierMiniBossMissions) InstantiateOnScreen(m);
            CheckForClusterMissionPopInAnimation(eMissionCategory::Mini_Boss);
        } else {
            m_tierBossMission = eligible(eMissionCategory::Boss);
            for (const auto& m : m_tierBossMission) InstantiateOnScreen(m);
            CheckForClusterMissionPopInAnimation(eMissionCategory::Boss);
        }
        m_PlayPopInMiniBossUnlock = false;
    } else if (category == eMissionCategory::Boss || category == eMissionCategory::Grind ||
               category == eMissionCategory::Try_Before_Buy) {
        ClearLastMissionAnim();
    }
}

// Starts the pop-in of one category's icons and ties the end of the whole sequence to the last
// entry. Only Progression shows the intro banner.
void MapScreenUIController::CheckForClusterMissionPopInAnimation(eMissionCategory category) {
    if (category == eMissionCategory::Progression) ShowClusterBanner("key_cluster_intro");
    const std::size_t n = m_instantiatedMissions.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* icon = m_instantiatedMissions[i].get();
        if (!icon || CategoryOf(icon) != category) continue;
        // Bosses and mini-bosses appear together. Others are delayed by their index in the whole
        // list, not among the matches: with a gap of 0.2 s, icons at 2 and 3 start at 0.4 s and
        // 0.6 s.
        const bool atOnce =
            i == 0 || category == eMissionCategory::Boss || category == eMissionCategory::Mini_Boss;
        const float delay = atOnce ? 0.0f : static_cast<float>(i) * m_timeBetweenMissionPop;
        std::function<void()> done;
        // Only the final entry of the whole list carries the closing step, and entries of another
        // category are skipped above, so the icons just created have to be at the end. The Ref
        // lets the callback do nothing if the controller is gone.
        if (i + 1 == n)
            done = [self = engine::Ref<MapScreenUIController>(this)] {
                if (self) self->CheckForProgressionMissionsAircraftAnimation();
            };
        StartAnimation(delay, icon, "PopIn", std::move(done));
    }
}

// Closing step of a pop-in. Progression aircraft rise unless a boss or mini-boss was played last;
// boss and mini-boss aircraft rise only after a mini-boss. The replay flag, touches and focus are
// then settled whichever icons moved.
void MapScreenUIController::CheckForProgressionMissionsAircraftAnimation() {
    const auto last = LastPlayedCategory();
    for (const auto& icon : m_instantiatedMissions) {
        auto* c = icon ? icon->GetComponent<MissionIconsController>() : nullptr;
        if (!c) continue;
        const auto k = CategoryOf(icon.get());
        if (k == eMissionCategory::Progression && last != eMissionCategory::Boss &&
            last != eMissionCategory::Mini_Boss)
            c->StartVehicleMovement(0.0f);
        if ((k == eMissionCategory::Boss || k == eMissionCategory::Mini_Boss) &&
            last == eMissionCategory::Mini_Boss)
            c->StartVehicleMovement(0.0f);
    }
    ClearLastMissionAnim();
    BlockTouches(false);
    SetCurrentFocusedMission();
}

engine::Routine MapScreenUIController::CheckForNewTierPopUp() {
    auto* flags = campaign::Flags();
    // Leaves before the wait unless the tutorial has reached this step and a new tier or the final
    // boss is flagged. The null test comes before the flag reads, which depend on it.
    if (!campaign::TutorialAtLeast(tutorial::S5_REWARDS_5) || !flags ||
        !(flags->NewTierUnlocked() || flags->FinalTierBossCompleted()))
        co_return;
    co_await engine::WaitForSeconds(m_timeToWaitForNewTierPopUp);
    engine::Debug::Log("tier unlock pop up");
    // Tier 2 and above get TierUnlockedPopUp; tier 1 gets TierUnlockedPopUp_2.
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(
            campaign::SelectedTier() > 1 ? PopupNames::TierUnlockedPopUp : PopupNames::TierUnlockedPopUp_2,
            nullptr, SlideFrom::RIGHTSIDE);
}

// Consumes the unlock flags, so that they are not acted on twice, then brings in every icon on the
// map whatever its category.
void MapScreenUIController::OnTierUnlockPopUpComplete() {
    auto* flags = campaign::Flags();
    if (flags && flags->NewTierUnlocked()) {
        flags->SetNewTierUnlocked(false);
        engine::Debug::Log("NewTierUnlocked");
    }
    if (flags && flags->Tier1UnlockedPopUp()) {
        flags->SetTier1UnlockedPopUp(false);
        engine::Debug::Log("Tier1UnlockedPopUp");
    }
    if (flags) flags->SetNewClusterUnlocked(false);
    ShowClusterBanner("key_cluster_intro");
    // Must come before touches are blocked: only the callback of the last pop-in releases them,
    // and an empty list would never run it.
    if (m_instantiatedMissions.empty()) return;
    BlockTouches(true);
    const std::size_t n = m_instantiatedMissions.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::function<void()> done;
        if (i + 1 == n)
            done = [self = engine::Ref<MapScreenUIController>(this)] {
                if (self) self->CheckForAllMissionsAircraftAnimation();
            };
        // Icon i starts after i gaps, so with a gap of 0.2 s the fourth starts at 0.6 s.
        StartAnimation(static_cast<float>(i) * m_timeBetweenMissionPop, m_instantiatedMissions[i].get(),
                       "PopIn", std::move(done));
    }
}

// Unlike the progression variant, this raises every aircraft without regard to the mission last
// played and leaves the replay flag alone.
void MapScreenUIController::CheckForAllMissionsAircraftAnimation() {
    for (const auto& icon : m_instantiatedMissions)
        if (auto* c = icon ? icon->GetComponent<MissionIconsController>() : nullptr)
            c->StartVehicleMovement(0.0f);
    BlockTouches(false);
    SetCurrentFocusedMission();
}
