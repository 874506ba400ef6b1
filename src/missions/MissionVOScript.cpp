/*
 * Plays a level's voice lines directly on two sound sources of its own. Hub callbacks put the
 * event into m_currentEvent, and OnMissionEvent, called at once or by a timed Invoke, looks it up
 * in the level's list. The other lines are drawn from folder sets through PlayFrom, which holds
 * the sound setting and busy checks. Enemy announcements use the second source and wait until the
 * main one is quiet. Awake has to run first, since it loads the clips and sets up both sources.
 */
#include "missions/MissionVOScript.h"

#include "audio/AudioController.h"
#include "combat/units/StatChangeType.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/Random.h"

namespace {

// A folder that yields no clips gives an empty set, which Pick turns into null and PlayFrom into
// silence.
MissionVOScript::Clips Folder(const std::string& path) {
    MissionVOScript::Clips out;
    for (auto* clip : engine::Resources::LoadAll<engine::AudioClip>(path)) out.emplace_back(clip);
    return out;
}

engine::AudioClip* One(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

// A missing source counts as idle, so callers still have to check the source before using it.
bool Busy(const engine::Ref<engine::AudioSource>& source) {
    return source && source->isPlaying();
}

}  // namespace

// Changes the entry as well as testing it. With a time of 5, a call at 4.9 returns false, the
// first at 5 or later returns true, and all after that return false.
bool MissionVOScript::VoiceOverTimed::IsItTime(float time) {
    if (m_isPlayed || time < m_timedClip) return false;
    m_isPlayed = true;
    return true;
}

bool MissionVOScript::SoundOn() {
    return AudioController::SfxSettingOn();
}

// The upper bound of the draw is exclusive, so the index stays within the set; an empty set must
// leave first. The same clip may come up twice in a row.
engine::AudioClip* MissionVOScript::Pick(const Clips& set) {
    if (set.empty()) return nullptr;
    return set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))].get();
}

void MissionVOScript::Awake() {
    m_enemyDeath = Folder("Audio/EnemyDeath_General/");
    m_missionStart = Folder("Audio/MissionStart/");
    m_missionSuccess = Folder("Audio/MissionEnd/Success/");
    m_missionFailed = Folder("Audio/MissionEnd/Fail/MissionFailed");
    m_hovrenDestroyedClips = Folder("Audio/MissionEnd/Fail/HovrenDestroyed");
    m_friendlyKilledByHovren = Folder("Audio/FriendlyKilledByHovren");
    m_friendlyFire = Folder("Audio/FriendlyFire");
    m_hovrenDamaged = Folder("Audio/HovrenDamaged");
    m_aaShots = Folder("Audio/AAMissilesShot");
    m_scudShots = Folder("Audio/ScudMissilesShot");
    m_incomingMissiles = Folder("Audio/IncomingMissilesShot");
    m_helicopterInbound = One("Audio/EnemyInbound/be_advised");
    m_aaInbound = One("Audio/EnemyInbound/triplr_a_threat");
    m_scudInbound = One("Audio/EnemyInbound/scud_launcher");
    m_tunguskaInbound = One("Audio/EnemyInbound/tunguska_on");
    m_tankInbound = One("Audio/EnemyInbound/heavy_armour");
    m_vipInbound = One("Audio/EnemyInbound/hvt_is_running");
    m_intro1 = One("Audio/TutorialVO/pilot_ill_skip");
    m_intro2 = One("Audio/TutorialVO/lets_get_to_it");
    m_intro3 = One("Audio/TutorialVO/fail_and_you_are");
    m_outro1 = One("Audio/TutorialVO/look_like_the");
    m_outro2 = One("Audio/TutorialVO/report_in_and");
    m_outro3 = One("Audio/TutorialVO/have_no_doubt");
    // The lookup has to come before the enemy source is added, or it could find that one and both
    // roles would share a source.
    m_mainSource = GetComponent<engine::AudioSource>();
    if (!m_mainSource) m_mainSource = gameObject()->AddComponent<engine::AudioSource>();
    // A source of its own lets an announcement set its clip without replacing the one on the main
    // source.
    m_enemySource = gameObject()->AddComponent<engine::AudioSource>();
    // These callbacks capture `this`; OnDestroy must remove them with the same owner and number.
    MessageManagerScript::MissionStartEventList.Subscribe(this, 0, [this] { MissionStarted(); });
    MessageManagerScript::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState state) { MissionEnded(state); });
    MessageManagerScript::StatChangedEventList.Subscribe(
        this, 0,
        [this](const std::string& stat, float change, StatChangeType) { StatChanged(stat, change); });
}

void MissionVOScript::OnDestroy() {
    MessageManagerScript::MissionStartEventList.Unsubscribe(this, 0);
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, 0);
    MessageManagerScript::StatChangedEventList.Unsubscribe(this, 0);
}

void MissionVOScript::Start() {
    // Repeat times count within this level only.
    m_lastPlayed.clear();
    m_timer = 0.0f;
}

void MissionVOScript::Update() {
    m_timer += engine::Time::deltaTime();
    // IsItTime is tested first, so an entry without a clip is used up as well. If two entries fall
    // due in one frame, the later one replaces the clip of the earlier.
    for (auto& timed : m_allVO)
        if (timed.IsItTime(m_timer) && m_mainSource && timed.m_clipToPlay) {
            m_mainSource->SetClip(timed.m_clipToPlay.get());
            m_mainSource->Play();
        }
}

void MissionVOScript::MissionStarted() {
    m_missionStarted = true;
    m_currentEvent = MissionEvent::MissionStart;
    // The start line waits 10 s. m_currentEvent is shared, so a kill within that time overwrites
    // the event, and OnMissionEvent then cancels this pending call.
    Invoke("OnMissionEvent", 10.0f);
}

void MissionVOScript::StatChanged(const std::string& stat, float change) {
    // Ignores decreases and whatever is counted before the mission starts.
    if (change <= 0.0f || !m_missionStarted) return;
    if (stat == "AlliesKilledByPlayer")
        m_currentEvent = MissionEvent::AllyKilledByPlayer;
    else if (stat == "AlliesKilledByEnemy")
        m_currentEvent = MissionEvent::AllyKilledByEnemy;
    else
        return;
    // Reached only for the two kill statistics; others return above and leave a pending event as
    // it is.
    OnMissionEvent();
}

void MissionVOScript::MissionEnded(MissionManagerScript::MissionState state) {
    using State = MissionManagerScript::MissionState;
    switch (state) {
        case State::Completed:
        case State::Completed_Survival:
            // Success speaks through a routine because the first tutorial's outro has two lines
            // with a wait between them.
            StartCoroutine(OutroRoutine());
            break;
        case State::Failed_HovrenKilled:
            if (SoundOn()) PlayFrom(m_hovrenDestroyedClips, true);
            break;
        case State::Failed_AlliesKilled:
            m_currentEvent = MissionEvent::MissionFail_AlliesKilled;
            // Two lines for this ending: one from the failure folder at once, and 4 s later the
            // level's own line for the event.
            Invoke("OnMissionEvent", 4.0f);
            if (SoundOn()) PlayFrom(m_missionFailed, true);
            break;
        case State::Failed_AlliesDefeated:
        case State::Failed_EnemyAtPoint:
        case State::Failed_TimeExpired:
            if (SoundOn()) PlayFrom(m_missionFailed, true);
            break;
        default:
            break;
    }
}

void MissionVOScript::OnMissionEvent() {
    // A direct call takes the place of a pending one, which would otherwise fire later, after the
    // event has been cleared.
    CancelInvoke("OnMissionEvent");
    std::vector<const VOInfo*> matching;
    for (const auto& info : m_MissionVOList)
        if (info.m_MissionEvent == m_currentEvent) matching.push_back(&info);
    if (!matching.empty()) {
        const int n = static_cast<int>(matching.size());
        // This draw supplies only the repeat time. With entries of 5 s and 20 s for one event, the
        // limit may change from call to call.
        const VOInfo* drawn = matching[static_cast<std::size_t>(engine::Random::Range(0, n))];
        const float now = engine::Time::time();
        auto last = m_lastPlayed.find(m_currentEvent);
        // An event not yet in the map passes at once, as does a repeat time of 0. With a last play
        // at 20 and a limit of 5, a call at 24.9 counts 4 whole seconds and is refused. The return
        // also skips the folder line below.
        if (drawn->m_MinTimeToRepeat > 0 && last != m_lastPlayed.end() &&
            static_cast<int>(now - last->second) < drawn->m_MinTimeToRepeat)
            return;
        m_lastPlayed[m_currentEvent] = now;
        // The clip is a second draw from the same entries, as the list was always used.
        const VOInfo* played = matching[static_cast<std::size_t>(engine::Random::Range(0, n))];
        if (m_mainSource) {
            m_mainSource->SetClip(played->m_AudioClip.get());
            // The clip is set in either case, but goes to the hub for playing only with sound
            // effects on.
            if (SoundOn()) MessageManagerScript::PlaySoundEvent(m_mainSource.get());
        }
    }
    // Falls back to the folder set when the list has left the main source silent, for instance
    // because it has no entry for this event.
    if (m_currentEvent == MissionEvent::AllyKilledByPlayer && SoundOn() && !Busy(m_mainSource))
        PlayFrom(m_friendlyKilledByHovren, true);
    m_currentEvent = MissionEvent::None;
}

// Checks the setting, source and clip for all the short methods below. A line that may not cut in
// is dropped when the source is busy, not queued; one that may cut in replaces the running clip.
void MissionVOScript::PlayFrom(const Clips& set, bool evenIfBusy) {
    if (!SoundOn() || !m_mainSource || (!evenIfBusy && Busy(m_mainSource))) return;
    auto* clip = Pick(set);
    if (!clip) return;
    m_mainSource->SetClip(clip);
    m_mainSource->Play();
}

void MissionVOScript::PlayMissionStartSound() {
    PlayFrom(m_missionStart, true);
}
void MissionVOScript::PlayMissionEndSuccessSound() {
    PlayFrom(m_missionSuccess, true);
}
void MissionVOScript::PlayMissionEndFailSound() {
    // Doesn't cut in, unlike the failure lines started from MissionEnded.
    PlayFrom(m_hovrenDestroyed ? m_hovrenDestroyedClips : m_missionFailed, false);
}
void MissionVOScript::PlayFriendlyKilledByPlayer() {
    PlayFrom(m_friendlyKilledByHovren, false);
}
void MissionVOScript::PlayFriendlyHitByPlayer() {
    PlayFrom(m_friendlyFire, false);
}
void MissionVOScript::PlayHovrenDamaged() {
    PlayFrom(m_hovrenDamaged, false);
}
void MissionVOScript::PlayAAShot() {
    PlayFrom(m_aaShots, false);
}
void MissionVOScript::PlayScudShot() {
    PlayFrom(m_scudShots, false);
}
void MissionVOScript::HovrenKilledEnemySound() {
    // The draw runs from 0 to 99 and 0 to 40 pass, which is 41 of 100. A passed draw is still lost
    // if the main source is busy.
    if (engine::Random::Range(0, 100) <= 40) PlayFrom(m_enemyDeath, false);
}

void MissionVOScript::PlayEnemyInbound(const std::string& objectName) {
    if (!SoundOn()) return;
    StartCoroutine(EnemyInbound(objectName));
}

// Named, not local to the routine below: it keeps the rules in its frame, and a frame type has linkage.
namespace missionvoscript {
/// The announcement for an object whose name holds one of `names`.
struct InboundRule {
    std::vector<const char*> names;
    engine::AudioClip* clip;
};
}  // namespace missionvoscript

// The name is taken by value because the routine outlives the caller's string.
engine::Routine MissionVOScript::EnemyInbound(std::string objectName) {
    co_await engine::WaitForSeconds(1.0f);
    while (true) {
        // An announcement already playing wins: the new one is given up, not queued. This is
        // tested again after each wait.
        if (!m_enemySource || m_enemySource->isPlaying()) co_return;
        if (!Busy(m_mainSource)) break;
        // The main line finishes first; the announcement starts over from its wait.
        co_await engine::WaitForSeconds(1.0f);
        // Each retry takes 2 s in all. If the main line ends 2.5 s after the start, the checks
        // fall at 1 s and 3 s, and the announcement plays at 3 s.
        co_await engine::WaitForSeconds(1.0f);
    }
    // Names are matched as substrings, so a suffix after the prefab name does no harm. The order
    // is a ranking: a name holding both "Heli_MI17_Prefab" and "VIP" gets the VIP line.
    const missionvoscript::InboundRule rules[] = {
        {{"Vehicle_Scud_Prefab"}, m_scudInbound.get()},
        {{"Vehicle_T72_Prefab", "Vehicle_T90_Prefab"}, m_tankInbound.get()},
        {{"Vehicle_Tunguska_Prefab", "Vehicle_Tunguska_NoDamage_Prefab"}, m_tunguskaInbound.get()},
        {{"Heli_Ka50_Prefab", "Heli_MI17_Prefab"}, m_helicopterInbound.get()},
        {{"Vehicle_aagun_Prefab", "Soldier_RPG_Prefab"}, m_aaInbound.get()},
        {{"VIP"}, m_vipInbound.get()},
    };
    engine::AudioClip* chosen = nullptr;
    for (const auto& rule : rules)
        for (const char* name : rule.names)
            if (objectName.find(name) != std::string::npos) chosen = rule.clip;  // the last match wins
    // Objects that match no rule, or whose clip is null, stay unannounced.
    if (!chosen) co_return;
    m_enemySource->SetClip(chosen);
    m_enemySource->Play();
}

engine::Routine MissionVOScript::IntroRoutine() {
    if (!SoundOn() || !m_mainSource) co_return;
    m_mainSource->SetClip(m_intro1.get());
    m_mainSource->Play();
    co_await engine::WaitForSeconds(1.0f);
    // Setting and source are looked at again, as either may have changed during the wait.
    if (!SoundOn() || !m_mainSource) co_return;
    m_mainSource->SetClip(m_intro2.get());
    m_mainSource->Play();
    m_mainSource->SetTime(0.7f);
    co_await engine::WaitForSeconds(8.0f);
    // Puts the position back to the start after 8 s, whichever clip the source holds by then.
    if (m_mainSource) m_mainSource->SetTime(0.0f);
}

engine::Routine MissionVOScript::OutroRoutine() {
    if (!SoundOn() || !m_mainSource) co_return;
    // Outside the first tutorial one line is enough. Otherwise two lines follow 2 s apart, the
    // second replacing the first if that is still running.
    if (!m_isFirstTutorial) {
        m_mainSource->SetClip(m_outro3.get());
        m_mainSource->Play();
        co_return;
    }
    m_mainSource->SetClip(m_outro1.get());
    m_mainSource->Play();
    co_await engine::WaitForSeconds(2.0f);
    if (!SoundOn() || !m_mainSource) co_return;
    m_mainSource->SetClip(m_outro2.get());
    m_mainSource->Play();
}

ENGINE_COMPONENT(MissionVOScript) {
    using M = MissionVOScript;
    // Invoke and CancelInvoke find OnMissionEvent by this string, so a new name has to be changed
    // here and at each of those calls.
    type.Field("m_MissionVOList", &M::m_MissionVOList)
        .Field("m_allVO", &M::m_allVO)
        .Method("OnMissionEvent", &M::OnMissionEvent);
}
