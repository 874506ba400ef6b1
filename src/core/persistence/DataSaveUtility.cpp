/*
 * Passes typed reads and writes to the preferences store and mirrors the values that succeed in
 * four maps, one per type. A read asks the store first; a value that is present but of another
 * kind yields the caller's default and is noted in m_unreadable through Unusable and
 * KeepUnreadable. Each typed setter consults Keeps before it writes, so saving that same default
 * back does not destroy the stored value. The FromMap getters see only the mirrors, and
 * WriteAllData pushes those mirrors back to the store.
 */
#include "core/persistence/DataSaveUtility.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"

using engine::PlayerPrefs;

std::unique_ptr<DataSaveUtility> DataSaveUtility::m_instance;

namespace {
// The Text overloads give a value the one spelling used on both sides of the comparison in Keeps:
// the default noted by a failed read and the value a setter is about to write.
std::string Text(int v) {
    return std::to_string(v);
}
// Nine significant digits tell any two different finite floats apart, so a changed value is not
// taken for the noted default; 0.1f becomes "0.100000001".
std::string Text(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}
std::string Text(bool v) {
    return v ? "1" : "0";
}
const std::string& Text(const std::string& v) {
    return v;
}
}  // namespace

int DataSaveUtility::CustomPrefs::GetInt(const std::string& key) {
    return PlayerPrefs::GetInt(key);
}
int DataSaveUtility::CustomPrefs::GetInt(const std::string& key, int d) {
    return PlayerPrefs::GetInt(key, d);
}
float DataSaveUtility::CustomPrefs::GetFloat(const std::string& key) {
    return PlayerPrefs::GetFloat(key);
}
float DataSaveUtility::CustomPrefs::GetFloat(const std::string& key, float d) {
    return PlayerPrefs::GetFloat(key, d);
}
std::string DataSaveUtility::CustomPrefs::GetString(const std::string& key) {
    return PlayerPrefs::GetString(key);
}
std::string DataSaveUtility::CustomPrefs::GetString(const std::string& key, const std::string& d) {
    return PlayerPrefs::GetString(key, d);
}
void DataSaveUtility::CustomPrefs::SetInt(const std::string& key, int v) {
    PlayerPrefs::SetInt(key, v);
}
void DataSaveUtility::CustomPrefs::SetFloat(const std::string& key, float v) {
    PlayerPrefs::SetFloat(key, v);
}
void DataSaveUtility::CustomPrefs::SetString(const std::string& key, const std::string& v) {
    PlayerPrefs::SetString(key, v);
}
bool DataSaveUtility::CustomPrefs::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
void DataSaveUtility::CustomPrefs::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}
void DataSaveUtility::CustomPrefs::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
void DataSaveUtility::CustomPrefs::Save() {
    PlayerPrefs::Save();
}

DataSaveUtility& DataSaveUtility::Instance() {
    // The copies belong to one run; a world reset (tests) starts with empty ones.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { m_instance.reset(); });
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    if (!m_instance) m_instance.reset(new DataSaveUtility());
    return *m_instance;
}

void DataSaveUtility::SetInt(const std::string& key, int value) {
    // A skipped write leaves the mirror alone too, so the skipped default does not reach the store
    // through WriteAllData either.
    if (Keeps(key, Text(value))) return;
    CustomPrefs::SetInt(key, value);
    m_integerDataMap.Set(key, value);
}

void DataSaveUtility::SetFloat(const std::string& key, float value) {
    if (Keeps(key, Text(value))) return;
    CustomPrefs::SetFloat(key, value);
    m_floatDataMap.Set(key, value);
}

void DataSaveUtility::SetString(const std::string& key, const std::string& value) {
    if (Keeps(key, Text(value))) return;
    CustomPrefs::SetString(key, value);
    m_stringDataMap.Set(key, value);
}

void DataSaveUtility::SetBool(const std::string& key, bool value) {
    if (Keeps(key, Text(value))) return;
    CustomPrefs::SetInt(key, value ? 1 : 0);
    m_boolDataMap.Set(key, value);
}

void DataSaveUtility::SaveCurrentGameVersion(const std::string& version) {
    SetString(kLastSavedGameVersionKey, version);
}

int DataSaveUtility::GetInt(const std::string& key) {
    return GetInt(key, 0);
}

int DataSaveUtility::GetInt(const std::string& key, int defaultValue) {
    const auto stored = PlayerPrefs::FindInt(key);
    // Covers both a missing key and a value of another kind; Unusable tells them apart. The mirror
    // keeps whatever it held.
    if (!stored) return Unusable(key, defaultValue, "a whole number");
    m_integerDataMap.Set(key, *stored);
    return *stored;
}

float DataSaveUtility::GetFloat(const std::string& key) {
    return GetFloat(key, 0.0f);
}

float DataSaveUtility::GetFloat(const std::string& key, float defaultValue) {
    const auto stored = PlayerPrefs::FindFloat(key);
    if (!stored) return Unusable(key, defaultValue, "a number");
    m_floatDataMap.Set(key, *stored);
    return *stored;
}

std::string DataSaveUtility::GetString(const std::string& key) {
    return GetString(key, std::string());
}

std::string DataSaveUtility::GetString(const std::string& key, const std::string& defaultValue) {
    auto stored = PlayerPrefs::FindString(key);
    if (!stored) return Unusable(key, defaultValue, "a text");
    // The copy into the mirror must come before the move, which leaves the source text
    // unspecified.
    m_stringDataMap.Set(key, *stored);
    return std::move(*stored);
}

bool DataSaveUtility::GetBool(const std::string& key) {
    return GetBool(key, false);
}

bool DataSaveUtility::GetBool(const std::string& key, bool defaultValue) {
    const auto stored = PlayerPrefs::FindInt(key);
    if (!stored) return Unusable(key, defaultValue, "a flag");
    m_boolDataMap.Set(key, *stored == 1);
    // An integer other than 1, such as 2, still counts as a usable flag and reads as false, not as
    // defaultValue.
    return *stored == 1;
}

std::string DataSaveUtility::GetSavedGameVersion() {
    return GetString(kLastSavedGameVersionKey);
}

bool DataSaveUtility::HasKey(const std::string& key) {
    return CustomPrefs::HasKey(key);
}

void DataSaveUtility::DeletePrefKey(const std::string& key) {
    // The note must go with the value: if it stayed, a later write of the noted default would be
    // skipped and the key would remain missing.
    m_unreadable.erase(key);
    CustomPrefs::DeleteKey(key);
}

void DataSaveUtility::DeleteAllPrefs(bool) {
    m_unreadable.clear();
    CustomPrefs::DeleteAll();
}

void DataSaveUtility::KeepUnreadable(const std::string& key, const std::string& defaultText,
                                     const std::string& why) {
    // The first default noted stays in force, even if a later read passes another one, until the
    // note is erased.
    if (m_unreadable.count(key)) return;  // said once
    m_unreadable[key] = defaultText;
    engine::Debug::LogWarning("saved value of \"" + key + "\" " + why + "; using " +
                              (defaultText.empty() ? std::string("an empty text") : defaultText) +
                              " and keeping the saved value until it changes");
}

bool DataSaveUtility::Keeps(const std::string& key, const std::string& valueText) {
    // With a text stored under a key, GetInt(key, 5) returns 5 and notes "5". SetInt(key, 5) is
    // then skipped, while SetInt(key, 6) drops the note and is written, and from then on
    // SetInt(key, 5) is written as well.
    auto it = m_unreadable.find(key);
    if (it == m_unreadable.end()) return false;
    if (it->second == valueText) return true;
    m_unreadable.erase(it);  // the game changed it: the new value replaces the unusable one
    return false;
}

template <class T>
T DataSaveUtility::Unusable(const std::string& key, T defaultValue, const char* kind) {
    // Missing is the ordinary case; present but of another kind is damage worth a line.
    if (PlayerPrefs::HasKey(key)) KeepUnreadable(key, Text(defaultValue), std::string("is not ") + kind);
    return defaultValue;
}

void DataSaveUtility::SaveAllPrefs() {
    CustomPrefs::Save();
}

// Does not ask the store: a key not yet read or written through this instance gives defaultValue
// even if the store has it.
int DataSaveUtility::GetIntDataFromMap(const std::string& key, int defaultValue) const {
    const int* v = m_integerDataMap.Find(key);
    return v ? *v : defaultValue;
}

float DataSaveUtility::GetFloatDataFromMap(const std::string& key, float defaultValue) const {
    const float* v = m_floatDataMap.Find(key);
    return v ? *v : defaultValue;
}

std::string DataSaveUtility::GetStringDataFromMap(const std::string& key,
                                                  const std::string& defaultValue) const {
    const std::string* v = m_stringDataMap.Find(key);
    return v ? *v : defaultValue;
}

bool DataSaveUtility::GetBoolDataFromMap(const std::string& key, bool defaultValue) const {
    const bool* v = m_boolDataMap.Find(key);
    return v ? *v : defaultValue;
}

void DataSaveUtility::WriteAllData() {
    for (const auto& [k, v] : m_integerDataMap) CustomPrefs::SetInt(k, v);
    for (const auto& [k, v] : m_floatDataMap) CustomPrefs::SetFloat(k, v);
    for (const auto& [k, v] : m_stringDataMap) CustomPrefs::SetString(k, v);
    // Booleans go last and share the store's integer form, so a key mirrored both as integer 5 and
    // as true ends up as 1.
    for (const auto& [k, v] : m_boolDataMap) CustomPrefs::SetInt(k, v ? 1 : 0);
}
