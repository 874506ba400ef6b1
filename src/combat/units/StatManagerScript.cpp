/*
 * Keeps the statistics table in step with the message hub. Awake builds one entry per key and then
 * subscribes to the increment and set events, whose handlers change an entry and announce the
 * change. Static readers go through Instance and index the same table. Reads and writes resolve
 * names differently: an unknown name reads as 0, but a write under it lands in the Default entry.
 */
#include "combat/units/StatManagerScript.h"

#include <charconv>
#include <optional>

#include "core/events/MessageManagerScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"

namespace {

using MM = MessageManagerScript;

/// A name that is a whole number, as that number; nullopt otherwise.
std::optional<long long> AsNumber(const std::string& name) {
    long long value = 0;
    const char* first = name.data();
    const char* last = name.data() + name.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is skipped by hand: "+12"
    // gives 12.
    if (first != last && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be used up, so "12a" is not a number; neither is one too large for long
    // long.
    if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
    return value;
}

}  // namespace

StatManagerScript* StatManagerScript::Instance() {
    if (!m_Manager) {
        if (engine::GameObject* holder = engine::GameObject::FindWithTag("StatManager")) {
            m_Manager = holder->GetComponent<StatManagerScript>();
        }
    }
    return m_Manager.get();
}

int StatManagerScript::KeyOf(const std::string& name) {
    const int key = StatsKeyFromName(name);
    // The name table also holds "Count", whose index is one past the last entry, so that name must
    // be turned away here.
    if (key >= 0) return key < kStatCount ? key : -1;
    const auto number = AsNumber(name);
    if (number && *number >= 0 && *number < kStatCount) return static_cast<int>(*number);
    return -1;
}

int StatManagerScript::EntryForWrite(const std::string& name) {
    // A known name or a number goes through KeyOf, which gives -1 when out of range, so "579" is
    // ignored. Other text, such as a misspelt key, is collected under Default.
    if (StatsKeyFromName(name) >= 0 || AsNumber(name)) return KeyOf(name);
    return static_cast<int>(StatsKey::Default);
}

float StatManagerScript::GetStat(const std::string& name) {
    return GetStat(KeyOf(name));
}

float StatManagerScript::GetStat(StatsKey key) {
    return GetStat(static_cast<int>(key));
}

float StatManagerScript::GetStat(int key) {
    StatManagerScript* table = Instance();
    // The size check also covers a table whose Awake has not filled it yet; such a read gives 0.
    if (!table || key < 0 || key >= static_cast<int>(table->m_StatList.size())) return 0.0f;
    return table->m_StatList[static_cast<std::size_t>(key)].m_Value;
}

void StatManagerScript::ClearStats() {
    for (StatInfo& info : m_StatList) {
        info.m_Value = 0.0f;
        // Sent for each entry, including those that were already 0.
        MM::StatResetEvent(info.m_Name);
    }
}

void StatManagerScript::Awake() {
    DontDestroyOnLoad(gameObject());
    m_StatList.clear();
    m_StatList.reserve(kStatCount);
    // Entries are pushed in key order so that an entry's index equals its key; the reads and
    // writes index the list directly and rely on this. The list is filled before subscribing, so
    // the first event already finds its entry.
    for (int i = 0; i < kStatCount; ++i) {
        const auto key = static_cast<StatsKey>(i);
        m_StatList.push_back(StatInfo{std::string(StatsKeyName(key)), key, 0.0f});
    }
    MM::IncStatEventList.Subscribe(this, &StatManagerScript::IncStat);
    MM::SetStatEventList.Subscribe(this, &StatManagerScript::SetStat);
    engine::SceneManager::sceneLoaded.Subscribe(this, &StatManagerScript::OnLevelLoaded);
}

void StatManagerScript::OnLevelLoaded(engine::Scene, engine::LoadSceneMode) {
    const std::string next = engine::PlayerPrefs::GetString("PrefString_NextLevel", "");
    if (!next.empty() && next != "frontend_F") engine::PlayerPrefs::SetFloat("MissionDuration", 0.0f);
}

void StatManagerScript::OnDestroy() {
    // Mirrors the three subscriptions in Awake; a subscription added there needs its counterpart
    // here, or the hub would keep a handler to a destroyed object.
    MM::IncStatEventList.Unsubscribe(this, &StatManagerScript::IncStat);
    MM::SetStatEventList.Unsubscribe(this, &StatManagerScript::SetStat);
    engine::SceneManager::sceneLoaded.Unsubscribe(this, &StatManagerScript::OnLevelLoaded);
}

void StatManagerScript::OnApplicationQuit() {
    ClearStats();
}

void StatManagerScript::IncStat(const std::string& stat, float val) {
    const int entry = EntryForWrite(stat);
    if (entry < 0 || entry >= static_cast<int>(m_StatList.size())) return;
    m_StatList[static_cast<std::size_t>(entry)].m_Value += val;
    // Listeners get the name as the sender wrote it and the increment, not the new total. A change
    // that fell to Default therefore still carries the unknown name.
    MM::StatChangedEvent(stat, val, StatChangeType::Add);
}

void StatManagerScript::SetStat(const std::string& stat, float val) {
    const int entry = EntryForWrite(stat);
    if (entry < 0 || entry >= static_cast<int>(m_StatList.size())) return;
    float& value = m_StatList[static_cast<std::size_t>(entry)].m_Value;
    // Setting the value already held is silent, so listeners hear only of real changes. IncStat
    // differs: it announces even an increment of 0.
    if (value == val) return;
    value = val;
    MM::StatChangedEvent(stat, val, StatChangeType::Set);
}

ENGINE_COMPONENT(StatManagerScript) {
    type.Method("ClearStats", &StatManagerScript::ClearStats);
}
