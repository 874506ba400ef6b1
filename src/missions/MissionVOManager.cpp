/*
 * Turns mission events into spoken lines. Mission start, end and kill statistics arrive from the
 * message hub and go through Notify, which starts the audio service's routine for the event.
 * OnEvent decides whether an event speaks: it checks probability, table entry and repeat time,
 * then has a clip picked and played on the service's voice channel. It depends on VOEventDict,
 * built in Awake, and VOEventPlayedTimeDict, reset in Start. Lines raised by name come from a
 * separate list and skip those checks.
 */
#include "missions/MissionVOManager.h"

#include <array>

#include "audio/AudioController.h"
#include "combat/units/StatChangeType.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/Random.h"

namespace {

// Indexed by the numeric value of VOEvent, so the order must follow the enum. The size is written
// out: with fewer names than 45 the tail would hold null pointers, from which no std::string can
// be built.
constexpr std::array<const char*, 45> kEventNames = {"None",
                                                     "MissionStart",
                                                     "MissionFail_AlliesKilled",
                                                     "MissionEndFail",
                                                     "MissionEndFail_HovrenDestroyed",
                                                     "MissionComplete",
                                                     "AllySpawned",
                                                     "AllyKilledByEnemy",
                                                     "AllyKilledByPlayer",
                                                     "EnemyVehicleSpawned",
                                                     "EnemyInfantrySpawned",
                                                     "HovrenKilled",
                                                     "HovrenHit",
                                                     "IncommingMissile",
                                                     "AAShot",
                                                     "ScudShot",
                                                     "EnemyInbound_Scud",
                                                     "EnemyInbound_AA",
                                                     "EnemyInbound_Tunguska",
                                                     "EnemyInbound_Tank",
                                                     "EnemyInbound_Helicopter",
                                                     "EnemyInbound_VIP",
                                                     "Enemy_Death",
                                                     "TierIntro_1",
                                                     "TierIntro_2",
                                                     "TierIntro_3",
                                                     "TierIntro_4",
                                                     "TierIntro_5",
                                                     "TierIntro_6",
                                                     "TierIntro_7",
                                                     "TierIntro_8",
                                                     "TierIntro_9",
                                                     "TierOutro_1",
                                                     "TierOutro_2",
                                                     "TierOutro_3",
                                                     "TierOutro_4",
                                                     "TierOutro_5",
                                                     "TierOutro_6",
                                                     "TierOutro_7",
                                                     "TierOutro_8",
                                                     "TierOutro_9",
                                                     "Destroyership_destroyed",
                                                     "ShieldShip_destroyed",
                                                     "CarrierShip_destroyed",
                                                     "Count"};

}  // namespace

std::string MissionVOManager::VOEventName(VOEvent event) {
    const int i = static_cast<int>(event);
    // Index 12 gives "HovrenHit", while -1 and 45 both fall back to index 44, the last name.
    return kEventNames[(i >= 0 && i < static_cast<int>(kEventNames.size())) ? i : kEventNames.size() - 1];
}

void MissionVOManager::Awake() {
    SingletonManager<MissionVOManager>::Awake();
    // A component that isn't the registered singleton stops here, with no table, no audio
    // registration and no subscriptions.
    if (Get() != this) return;
    // The level's list comes last, so its entry of an event replaces the general one.
    VOEventDict.clear();
    // The shared asset is optional. Entries are copied into the table, so later edits to either
    // list have no effect on it until it is built again.
    if (m_GeneralVO)
        for (const auto& info : m_GeneralVO->m_GeneralVOList) VOEventDict[info.m_Event] = info;
    // A level entry replaces the general one whole, with clips, repeat time and delay; nothing is
    // merged. Within one list the later duplicate wins in the same way.
    for (const auto& info : m_MissionVOList) VOEventDict[info.m_Event] = info;
    if (auto* audio = AudioController::Instance()) audio->SetMissionVoManager(this);
    // The callbacks hold a bare `this`, so they must not outlive the component; OnDestroy removes
    // them with the same owner and number.
    MessageManagerScript::MissionStartEventList.Subscribe(this, 0, [this] { MissionStarted(); });
    MessageManagerScript::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState state) { MissionEnded(state); });
    MessageManagerScript::StatChangedEventList.Subscribe(
        this, 0,
        [this](const std::string& stat, float change, StatChangeType) { StatChanged(stat, change); });
}

void MissionVOManager::Start() {
    // OnEvent measures repeat times from these zeros: an event with a repeat time of 30 stays
    // silent until game time reaches 30.
    for (int e = 0; e < static_cast<int>(VOEvent::Count); ++e)
        VOEventPlayedTimeDict[static_cast<VOEvent>(e)] = 0.0f;
    m_timer = 0.0f;
}

void MissionVOManager::Update() {
    if (m_TimedVO.empty()) return;
    m_timer += engine::Time::deltaTime();
    for (auto& timed : m_TimedVO)
        if (!timed.m_isPlayed && m_timer > timed.m_time) timed.m_isPlayed = true;
}

// The routine runs as a coroutine on this component. Without an audio service the event is
// dropped, not kept for later.
void MissionVOManager::Notify(VOEvent event) {
    if (auto* audio = AudioController::Instance()) StartCoroutine(audio->NotifyVOEventRoutine(event));
}

void MissionVOManager::MissionStarted() {
    // Opens the gate in StatChanged, which ignores kills counted before this point.
    m_MissionStarted = true;
    Notify(VOEvent::MissionStart);
}

void MissionVOManager::StatChanged(const std::string& stat, float change) {
    // Only increases speak; a statistic that is set back or lowered arrives with a change of 0 or
    // less.
    if (change <= 0.0f || !m_MissionStarted) return;
    // The names are compared exactly, including case, and other statistics raise nothing.
    if (stat == "AlliesKilledByPlayer")
        Notify(VOEvent::AllyKilledByPlayer);
    else if (stat == "AlliesKilledByEnemy")
        Notify(VOEvent::AllyKilledByEnemy);
}

void MissionVOManager::MissionEnded(MissionManagerScript::MissionState endState) {
    using State = MissionManagerScript::MissionState;
    auto* audio = AudioController::Instance();
    if (!audio) return;
    // Runs for every end state, including those that get no voice line in the switch below.
    audio->SwitchToMissionEnd();
    switch (endState) {
        case State::Completed:
        case State::Completed_Survival:
            Notify(VOEvent::MissionComplete);
            break;
        case State::Failed_HovrenKilled:
            Notify(VOEvent::MissionEndFail_HovrenDestroyed);
            break;
        case State::Failed_AlliesKilled:
            Notify(VOEvent::MissionFail_AlliesKilled);
            break;
        // These three failures share one general line; the two cases above have their own.
        case State::Failed_AlliesDefeated:
        case State::Failed_EnemyAtPoint:
        case State::Failed_TimeExpired:
            Notify(VOEvent::MissionEndFail);
            break;
        default:
            break;
    }
}

void MissionVOManager::OnDestroy() {
    MessageManagerScript::MissionStartEventList.Unsubscribe(this, 0);
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, 0);
    MessageManagerScript::StatChangedEventList.Unsubscribe(this, 0);
    auto* audio = AudioController::Instance();
    // Clears the registration only if it still points here. A second instance that left Awake
    // early, or one already replaced, must not unhook the manager in use.
    if (audio && audio->VOManager.get() == this) audio->ResetMissionVoManager();
}

// Only reports the delay from the merged table. OnEvent doesn't wait for it; its own delayed path
// uses a fixed second.
float MissionVOManager::GetDelayForVOEevent(VOEvent event) const {
    auto it = VOEventDict.find(event);
    return it != VOEventDict.end() && it->second.m_delay > 0.0f ? it->second.m_delay : 0.0f;
}

float MissionVOManager::GetDelayForVOEevent(const std::string& specialName) const {
    // The first entry of that name decides, even when its delay is 0 and a later one has more.
    // OnEvent by name, in contrast, goes through all of them.
    for (const auto& entry : m_SpecialVO)
        if (entry.m_SpecialEventName == specialName) return entry.m_delay > 0.0f ? entry.m_delay : 0.0f;
    return 0.0f;
}

// The order of the checks matters: a lost draw, a missing entry or a repeat that comes too early
// leaves the last played time untouched, so refused requests don't prolong the silence. A
// probability of 40 passes for draws 1 to 40, which is 40 of 99.
void MissionVOManager::OnEvent(VOEvent event, bool delayed) {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    // A draw of 1 to 99: 100 always passes, 0 never.
    if (audio->GetVOEventProbability(event) < engine::Random::Range(1, 100)) return;
    auto it = VOEventDict.find(event);
    if (it == VOEventDict.end()) {
        // None may go without an entry. For other events the message appears only when the draw
        // above was won, so a rare event may not report its missing entry at once.
        if (event != VOEvent::None)
            engine::Debug::LogError("Please add VOInfo to MissionVOManger  for VO Event:" +
                                    VOEventName(event));
        return;
    }
    const float now = engine::Time::time();
    float& last = VOEventPlayedTimeDict[event];
    // With a last play at 20 and a repeat time of 5, a request at 24.9 is refused and one at 25
    // passes.
    if (now - last < it->second.m_MinTimeToRepeat) return;
    // `last` refers into the map, so this stores the time. It is set on acceptance, before a
    // delayed clip starts and even if PlayVO then finds no clip.
    last = now;
    if (delayed)
        PlayDelayedVO(it->second);
    else
        PlayVO(it->second);
}

void MissionVOManager::PlayVO(const VOInfo& info) {
    auto* audio = AudioController::Instance();
    if (!audio || !info.VOclips) return;
    const auto& clips = info.VOclips->audioclips;
    const int count = static_cast<int>(clips.size());
    // Must come before the draw, as the modulo below would divide by zero.
    if (count == 0) return;
    // One clip never plays twice in a row: a repeat of the last index moves on to the next.
    int index = engine::Random::Range(0, count);
    // With three clips and 2 played last, a draw of 2 becomes (2 + 1) % 3 = 0, so clip 0 comes up
    // for two of the three draws. A single clip gives (0 + 1) % 1 = 0 and does repeat.
    if (index == audio->GetLastPlayedIndexforVOEvent(info.m_Event)) index = (index + 1) % count;
    // Stored before the slot is looked at, so an empty slot plays nothing yet counts as the last
    // one.
    audio->SetLastPlayedIndexforVOEvent(info.m_Event, index);
    if (auto* clip = clips[static_cast<std::size_t>(index)].get()) audio->PlayVO(clip, false);
}

void MissionVOManager::PlayDelayedVO(const VOInfo& info) {
    StartCoroutine(PlayLater(info));
}

// Takes the entry by value: the coroutine keeps its own copy across the wait, whatever happens to
// the table meanwhile.
engine::Routine MissionVOManager::PlayLater(VOInfo info) {
    co_await engine::WaitForSeconds(1.0f);
    PlayVO(info);
}

// Checks the sound effects setting itself, which PlayVO doesn't do, and accepts a null clip as
// nothing to play.
void MissionVOManager::PlaySpecialEventVO(engine::AudioClip* clip) {
    auto* audio = AudioController::Instance();
    if (!audio || !clip || !AudioController::SfxSettingOn()) return;
    audio->PlayVO(clip, false);
}

void MissionVOManager::PlayDelayedSpecialEventVO(engine::AudioClip* clip) {
    StartCoroutine(PlaySpecialLater(clip));
}

// The reference is resolved only after the wait, and the setting is read then too.
engine::Routine MissionVOManager::PlaySpecialLater(engine::Ref<engine::AudioClip> clip) {
    co_await engine::WaitForSeconds(1.0f);
    PlaySpecialEventVO(clip.get());
}

// Neither probability nor repeat time applies here, and the entry's delay isn't used. Several
// entries of one name are all sent to the voice channel in the same call.
void MissionVOManager::OnEvent(const std::string& specialName) {
    for (const auto& entry : m_SpecialVO) {
        if (entry.m_SpecialEventName != specialName) continue;
        engine::AudioClip* clip = entry.voclip.get();
        // The single clip has priority. If both it and the list are empty, `clip` stays null and
        // the call below does nothing.
        if (!clip && !entry.voclips.empty())
            clip = entry
                       .voclips[static_cast<std::size_t>(
                           engine::Random::Range(0, static_cast<int>(entry.voclips.size())))]
                       .get();
        PlaySpecialEventVO(clip);
    }
}

ENGINE_COMPONENT(MissionVOManager) {
    using M = MissionVOManager;
    // Only the configured lists are registered; the event table, play times and timer are built at
    // run time.
    type.Field("m_GeneralVO", &M::m_GeneralVO)
        .Field("m_MissionVOList", &M::m_MissionVOList)
        .Field("m_TimedVO", &M::m_TimedVO)
        .Field("m_SpecialVO", &M::m_SpecialVO);
}

ENGINE_COMPONENT(GeneralVOInfoClips) {
    type.Field("m_GeneralVOList", &GeneralVOInfoClips::m_GeneralVOList);
}
