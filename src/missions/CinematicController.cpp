/*
 * Works out a resource name for each configured clip, loads its template and plays copies of it
 * under this object's transform. LoadAllClips starts one LoadClip per configuration; ClipLoaded
 * counts the results and starts the initial clip once the count equals the list size. Playing,
 * skipping and cleanup share m_LastPlayedClip and two flags called m_IsPlaying, one on the
 * controller and one on each configuration, which are not cleared at the same moments. A clip ends
 * through its animation event, a tap seen in Update, or EndNextFrame when it has no template.
 */
#include "missions/CinematicController.h"

#include <string>

#include "arsenal/VehicleData.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "core/state/WarehouseData.h"
#include "engine/math/Random.h"
#include "missions/CinematicCameraHandler.h"
#include "missions/MissionData.h"
#include "missions/PrimaryPointer.h"

namespace {

using ClipID = CinematicController::ClipID;

/// The two parts of a model name "part0/part1"; empty parts when there is no "/".
std::pair<std::string, std::string> ModelParts(const std::shared_ptr<VehicleData>& vehicle) {
    // Splits at the first slash, so "a/b/c" gives "a" and "b/c". A name without a slash comes back
    // whole as the first part, with an empty second part.
    if (!vehicle) return {};
    const std::string& name = vehicle->ModelName();
    const auto slash = name.find('/');
    if (slash == std::string::npos) return {name, std::string()};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

// The loadout carries a vehicle key, so the data itself is looked up in the warehouse. Any missing
// link in the chain gives null, which ModelParts turns into two empty parts.
std::shared_ptr<VehicleData> EquippedVehicle(GlobalManager* gm, bool lowAltitude) {
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return nullptr;
    auto loadout =
        lowAltitude ? gm->m_playerProfile->EquippedLAVehicle() : gm->m_playerProfile->EquippedHAVehicle();
    if (!loadout) return nullptr;
    return gm->m_dataWarehouse->GetVehicleDataManager().GetVehicleForKey(loadout->VehicleKey);
}

std::string PeriodName(MissionData::ePeriodOfTime period) {
    switch (period) {
        case MissionData::ePeriodOfTime::DAY:
            return "DAY";
        case MissionData::ePeriodOfTime::NIGHT:
            return "NIGHT";
        default:
            return "NONE";
    }
}

}  // namespace

// These strings become part of the resource path, so changing one changes which asset is looked
// up. NONE and unlisted values give an empty string.
std::string CinematicController::ClipName(ClipID clip) {
    switch (clip) {
        case ClipID::PVE_INTRO:
            return "PVE_INTRO";
        case ClipID::WIN:
            return "WIN";
        case ClipID::LOSE:
            return "LOSE";
        case ClipID::LA_DEATH:
            return "LA_DEATH";
        case ClipID::HA_DEATH:
            return "HA_DEATH";
        case ClipID::HA_TO_LA:
            return "HA_TO_LA";
        case ClipID::PVP_INTRO:
            return "PVP_INTRO";
        case ClipID::TAKEOFF:
            return "TAKEOFF";
        default:
            return {};
    }
}

std::string CinematicController::ResourceName(ClipID clip) {
    auto* gm = GlobalManager::Get();
    const std::string clipName = ClipName(clip);
    switch (clip) {
        case ClipID::PVE_INTRO:
        case ClipID::WIN:
        case ClipID::LOSE: {
            const auto [p0, p1] = ModelParts(gm ? gm->m_inGamePlayerVehicle : nullptr);
            // The parts are swapped: model "a/b" with WIN gives "b_a_WIN".
            const std::string name = p1 + "_" + p0 + "_" + clipName;
            engine::Debug::Log("Animation clip to load " + name);
            return name;
        }
        case ClipID::LA_DEATH:
            // The death clips use the second part alone: "a/b" gives "b_LA_DEATH". With no vehicle
            // that part is empty and the name starts with the underscore.
            return ModelParts(EquippedVehicle(gm, true)).second + "_" + clipName;
        case ClipID::HA_DEATH:
            return ModelParts(EquippedVehicle(gm, false)).second + "_" + clipName;
        case ClipID::HA_TO_LA:
        case ClipID::PVP_INTRO:
            // The high-altitude aircraft comes first whichever clip it is: "a/b" high and "c/d"
            // low give "b_AND_d_HA_TO_LA".
            return ModelParts(EquippedVehicle(gm, false)).second + "_AND_" +
                   ModelParts(EquippedVehicle(gm, true)).second + "_" + clipName;
        case ClipID::TAKEOFF: {
            const auto [p0, p1] = ModelParts(gm ? gm->m_inGamePlayerVehicle : nullptr);
            const auto period = gm && gm->m_CurrentSelectedMission
                                    ? gm->m_CurrentSelectedMission->MissionPeroidOfTime()
                                    : MissionData::ePeriodOfTime::NONE;
            // The time of day is added last, as in "b_a_TAKEOFF_NIGHT"; with no selected mission
            // the ending is "_NONE".
            return p1 + "_" + p0 + "_" + clipName + "_" + PeriodName(period);
        }
        default:
            return {};
    }
}

void CinematicController::Start() {
    LoadAllClips();
}

void CinematicController::CheckOnEnable() {
    LoadAllClips();
}

// Also runs again through CheckOnEnable. The count then restarts from zero, every template is
// loaded again, and a set m_InitialClip is started again when the last load is counted.
void CinematicController::LoadAllClips() {
    ClipsLoaded = false;
    // A clip another component started before this first frame keeps playing and stays skippable.
    if (!m_IsPlaying) m_LastPlayedClip = ClipID::NONE;
    m_LoadedClips = 0;
    for (int i = 0; i < static_cast<int>(m_CinematicConfig.size()); ++i) {
        auto& config = m_CinematicConfig[i];
        for (auto& placement : config.m_CameraConfig) {
            for (auto& fx : placement.m_FXConfig) {
                // The pairs hold addresses, so the assignment at the end writes into fx itself
                // rather than into a temporary.
                for (auto [templ, made] : {std::pair{&fx.m_VFXTemplate, &fx.m_VFXRef},
                                           std::pair{&fx.m_SFXTemplate, &fx.m_SFXRef}}) {
                    // An existing copy is kept, so a repeated load does not pile up duplicate
                    // effects.
                    if (!*templ || *made) continue;
                    auto* copy = engine::Instantiate(templ->get());
                    copy->transform()->SetPosition(fx.m_Position);
                    // The copy stays hidden until PlayVFX reaches its turn.
                    copy->SetActive(false);
                    *made = copy;
                }
            }
        }
        // The name is fixed at load time from the vehicle, loadout and mission of that moment; a
        // later change takes effect after another LoadAllClips. This clip's effects are made
        // before its load starts, because the last load may start the initial clip.
        const std::string name = ResourceName(config.m_ClipID);
        engine::Debug::Log("Loading clip " + name);
        StartCoroutine(LoadClip(i, "InGameCinematics/" + name));
    }
}

// The path is taken by value so that the coroutine's frame owns it; the caller passes a temporary
// string.
engine::Routine CinematicController::LoadClip(int index, std::string path) {
    auto* clipTemplate = GeneralUtils::UtilityClass::Load<engine::GameObject>(path);
    engine::Debug::Log(std::string(clipTemplate ? clipTemplate->name() : "none") + " LoadClip " + path);
    if (!clipTemplate) {
        // A missing clip must not hold the intro or a take-off back for ever: it counts as loaded, and
        // starting it ends it on the next frame.
        engine::Debug::LogError("CinematicController: no clip template " + path);
    }
    ClipLoaded(index, clipTemplate);
    co_return;
}

void CinematicController::ClipLoaded(int index, engine::GameObject* clipTemplate) {
    if (index < 0 || index >= static_cast<int>(m_CinematicConfig.size())) return;
    // A template already placed in the scene stays when the named one is missing.
    if (clipTemplate) m_CinematicConfig[index].m_ClipTemplate = clipTemplate;
    ++m_LoadedClips;
    // With three configured clips, the third call makes the counts equal and completes the load.
    // Failed loads are counted too, otherwise this point would not be reached.
    if (m_LoadedClips != m_CinematicConfig.size()) return;
    ClipsLoaded = true;
    if (m_InitialClip != ClipID::NONE) StartCinematic(m_InitialClip);
}

// Checks once per frame until the load is complete; StartCinematic then returns early if no
// configuration has the clip.
engine::Routine CinematicController::PlayInitialClip() {
    while (!ClipsLoaded) co_await engine::NextFrame{};
    StartCinematic(m_InitialClip);
}

// When two configurations share an ID the first one wins, and the second cannot be reached by ID.
int CinematicController::GetIndexByClipID(ClipID clip) const {
    for (int i = 0; i < static_cast<int>(m_CinematicConfig.size()); ++i)
        if (m_CinematicConfig[i].m_ClipID == clip) return i;
    return -1;
}

// The pointer goes into m_CinematicConfig, so anything that resizes that vector invalidates it;
// look it up again rather than store it.
CinematicController::CinematicConfiguration* CinematicController::GetOffsetFromID(ClipID clip) {
    const int index = GetIndexByClipID(clip);
    return index < 0 ? nullptr : &m_CinematicConfig[index];
}

void CinematicController::SetMainCamera(bool on) {
    if (m_MainCamera) m_MainCamera->SetEnabled(on);
}

void CinematicController::StartCinematic(ClipID clip) {
    if (m_CinematicConfig.empty() || !GetOffsetFromID(clip)) return;
    // A clip cut off here does not pass through EndCinematic: no end event is raised for it, and
    // the main camera is not switched back on in between.
    if (m_LastPlayedClip != ClipID::NONE) {
        if (auto* last = GetOffsetFromID(m_LastPlayedClip); last && last->m_IsPlaying)
            DestroyPrevLoadedClip(m_LastPlayedClip);
    }
    engine::Debug::Log("StartCinematic id " + std::to_string(static_cast<int>(clip)));
    auto* config = GetOffsetFromID(clip);
    if (!config) return;
    CinematicCameraConfiguration placement;
    // The draw relies on Range leaving out its upper bound: three placements give index 0, 1 or 2.
    // With no placements the default one stays in use, which has no effects.
    if (!config->m_CameraConfig.empty())
        placement =
            config->m_CameraConfig[engine::Random::Range(0, static_cast<int>(config->m_CameraConfig.size()))];
    engine::GameObject* copy = nullptr;
    if (config->m_ClipTemplate) {
        copy = engine::Instantiate(config->m_ClipTemplate.get(), transform());
        copy->SetActive(true);
        engine::Debug::Log("StartCinematic name " + config->m_ClipTemplate->name());
        copy->transform()->SetEulerAngles(placement.m_Rotation);
        copy->transform()->SetPosition(placement.m_Position);
    }
    StartCoroutine(PlayVFX(placement));
    // All playing state is set before the start event is raised, so a listener that asks about
    // this clip or skips it finds it already marked as playing.
    config->m_ClipRef = copy;
    config->m_IsPlaying = true;
    m_IsPlaying = true;
    SetMainCamera(false);
    m_LastPlayedClip = clip;
    CinematicStartEventList.Raise(clip);
    // The clip's animation event reaches EndCinematic through this reference; without it the
    // handler would drop the event.
    if (auto* handler = copy ? copy->GetComponentInChildren<CinematicCameraHandler>() : nullptr)
        handler->m_CinemactiController = this;
    else if (!copy)
        // A clip without its template has no animation to end it.
        StartCoroutine(EndNextFrame(clip));
    // Taps begin to count half a second after the start. Invoke looks the method up by the name
    // registered at the bottom.
    Invoke("EnableSkip", 0.5f);
}

// The flag is tested again after the wait because the clip may have been skipped or replaced in
// that frame, and ending it twice could raise its end event twice.
engine::Routine CinematicController::EndNextFrame(ClipID clip) {
    co_await engine::NextFrame{};
    if (auto* config = GetOffsetFromID(clip); config && config->m_IsPlaying) EndCinematic(clip);
}

// Delays add up because the waits run one after another: delays of 1.0 and 0.5 show the effects at
// 1.0 s and 1.5 s. The placement is passed by value since the coroutine outlives the local in
// StartCinematic.
engine::Routine CinematicController::PlayVFX(CinematicCameraConfiguration placement) {
    for (const auto& fx : placement.m_FXConfig) {
        co_await engine::WaitForSeconds(fx.m_Delay);
        if (fx.m_VFXRef) fx.m_VFXRef->SetActive(true);
        if (fx.m_SFXRef) fx.m_SFXRef->SetActive(true);
    }
}

void CinematicController::RemoveCopy(CinematicConfiguration& config) {
    DestroyPrevLoadedClip(config.m_ClipID);
}

// The order differs by clip. For the two intros the main camera is back and the copy removed
// before listeners hear of the end; for HA_TO_LA listeners run first, with the copy still in
// place. TAKEOFF raises the event but leaves its copy and the camera as they are, and the
// remaining clips only clear the controller's flag. Where the copy stays, the configuration's own
// flag stays set too, which is how the next StartCinematic knows to remove it.
void CinematicController::EndCinematic(ClipID clip) {
    m_IsPlaying = false;
    auto* config = GetOffsetFromID(clip);
    switch (clip) {
        case ClipID::PVE_INTRO:
        case ClipID::PVP_INTRO:
            SetMainCamera(true);
            if (config) RemoveCopy(*config);
            CinematicEndEventList.Raise(clip);
            break;
        case ClipID::HA_TO_LA:
            CinematicEndEventList.Raise(clip);
            SetMainCamera(true);
            if (config) RemoveCopy(*config);
            break;
        case ClipID::TAKEOFF:
            CinematicEndEventList.Raise(clip);
            break;
        default:
            break;
    }
    engine::Debug::Log("EndCinematic " + std::to_string(static_cast<int>(clip)));
}

// m_LastPlayedClip keeps its value after a clip ends, so the configuration's flag decides whether
// there is anything to end.
void CinematicController::SkipCinematic() {
    if (m_CinematicConfig.empty() || m_LastPlayedClip == ClipID::NONE) return;
    auto* config = GetOffsetFromID(m_LastPlayedClip);
    if (config && config->m_IsPlaying) EndCinematic(m_LastPlayedClip);
}

// Hides the copy at once but destroys it 2 s later, so code still holding it in that frame has a
// live object. Clearing the reference makes a second call leave the old copy alone. The
// controller's own m_IsPlaying is left to the callers.
void CinematicController::DestroyPrevLoadedClip(ClipID clip) {
    const int index = GetIndexByClipID(clip);
    engine::Debug::Log("DestroyPrevLoadedClip " + std::to_string(index) + " clipid " +
                       std::to_string(static_cast<int>(clip)));
    if (index < 0) return;
    auto& config = m_CinematicConfig[index];
    config.m_IsPlaying = false;
    if (config.m_ClipRef) {
        config.m_ClipRef->SetActive(false);
        engine::Object::Destroy(config.m_ClipRef.get(), 2.0f);
        config.m_ClipRef = {};
    }
}

void CinematicController::Update() {
    if (!m_CanSkip || LoadingScreen::IsLoading || !missions::PrimaryPointerDown()) return;
    // Cleared before skipping, so one tap is used once; the next StartCinematic arms it again
    // through EnableSkip.
    m_CanSkip = false;
    SkipCinematic();
}

// The name "EndCinematic" is bound to the form taking a number, since the method itself is
// overloaded and takes an enum.
ENGINE_COMPONENT(CinematicController) {
    type.Field("m_MainCamera", &CinematicController::m_MainCamera)
        .Field("m_InitialClip", &CinematicController::m_InitialClip)
        .Field("m_CinematicConfig", &CinematicController::m_CinematicConfig)
        .Method("EnableSkip", &CinematicController::EnableSkip)
        .Method("SkipCinematic", &CinematicController::SkipCinematic)
        .Method("EndCinematic", &CinematicController::EndCinematicEvent);
}
