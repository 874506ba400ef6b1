#include "core/persistence/DataSaveUtility.h"

#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"

using engine::PlayerPrefs;

std::unique_ptr<DataSaveUtility> DataSaveUtility::m_instance;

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
    if (!m_instance) m_instance.reset(new DataSaveUtility());
    return *m_instance;
}

void DataSaveUtility::SetInt(const std::string& key, int value) {
    CustomPrefs::SetInt(key, value);
    m_integerDataMap.Set(key, value);
}

void DataSaveUtility::SetFloat(const std::string& key, float value) {
    CustomPrefs::SetFloat(key, value);
    m_floatDataMap.Set(key, value);
}

void DataSaveUtility::SetString(const std::string& key, const std::string& value) {
    CustomPrefs::SetString(key, value);
    m_stringDataMap.Set(key, value);
}

void DataSaveUtility::SetBool(const std::string& key, bool value) {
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
    if (stored) m_integerDataMap.Set(key, *stored);
    return stored.value_or(defaultValue);
}

float DataSaveUtility::GetFloat(const std::string& key) {
    return GetFloat(key, 0.0f);
}

float DataSaveUtility::GetFloat(const std::string& key, float defaultValue) {
    const auto stored = PlayerPrefs::FindFloat(key);
    if (stored) m_floatDataMap.Set(key, *stored);
    return stored.value_or(defaultValue);
}

std::string DataSaveUtility::GetString(const std::string& key) {
    return GetString(key, std::string());
}

std::string DataSaveUtility::GetString(const std::string& key, const std::string& defaultValue) {
    auto stored = PlayerPrefs::FindString(key);
    if (stored) m_stringDataMap.Set(key, *stored);
    return stored ? std::move(*stored) : defaultValue;
}

bool DataSaveUtility::GetBool(const std::string& key) {
    return GetBool(key, false);
}

bool DataSaveUtility::GetBool(const std::string& key, bool defaultValue) {
    const auto stored = PlayerPrefs::FindInt(key);
    if (stored) m_boolDataMap.Set(key, *stored == 1);
    return stored ? *stored == 1 : defaultValue;
}

std::string DataSaveUtility::GetSavedGameVersion() {
    return GetString(kLastSavedGameVersionKey);
}

bool DataSaveUtility::HasKey(const std::string& key) {
    return CustomPrefs::HasKey(key);
}

void DataSaveUtility::DeletePrefKey(const std::string& key) {
    CustomPrefs::DeleteKey(key);
}

void DataSaveUtility::DeleteAllPrefs(bool) {
    CustomPrefs::DeleteAll();
}

void DataSaveUtility::SaveAllPrefs() {
    CustomPrefs::Save();
}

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
    for (const auto& [k, v] : m_boolDataMap) CustomPrefs::SetInt(k, v ? 1 : 0);
}
