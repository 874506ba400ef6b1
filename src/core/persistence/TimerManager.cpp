/*
 * Keeps a list of named countdowns that survive restarts. Registration builds a Timeobject and
 * hands it to Place, Update counts it down and fires its callbacks, and Save and Load carry the
 * list through DataSaveUtility as one text. CurrentTime is the manager's own clock: it starts from
 * the constructor's argument, advances in Update, and is the base for end times, registration
 * times and elapsed seconds. Callbacks are not saved, so a loaded countdown gets its own when its
 * key is registered again.
 */
#include "core/persistence/TimerManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/foundations/TextHelpers.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"

namespace {

// Succeeds only when the whole trimmed text is one finite number: "12.5" passes, while "12x" and
// "inf" fail.
bool ParseFloat(const std::string& text, float& out) {
    const std::string t = TextHelpers::Trim(text);
    if (t.empty()) return false;
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

std::chrono::system_clock::duration Seconds(float s) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(s));
}

}  // namespace

TimerManager::TimerManager(TimePoint startTime) : CurrentTime(startTime) {}

void TimerManager::Init() {
    m_filePath = engine::Application::persistentDataPath() + "/TimeManagerData.xml";
    // Loading must come first, since AdjustTimer works on the loaded list and corrects it for the
    // time that passed since the save.
    Load();
    AdjustTimer();
}

float TimerManager::UnitFactor(eUnitType unit) {
    switch (unit) {
        case eUnitType::NONE:
        case eUnitType::SECONDS:
            return 1.0f;
        case eUnitType::MINUTES:
            return 60.0f;
        case eUnitType::HOURS:
            return 3600.0f;
    }
    return 0.0f;
}

void TimerManager::RegisterTimeEvent(const std::string& key, std::function<void()> callback, eUnitType unit,
                                     float length, bool overrideExisting) {
    // A length of zero or less in SECONDS completes at once, without entering the list. In the
    // other units it is registered and completes in a later Update.
    if (unit == eUnitType::SECONDS && length <= 0.0f) {
        if (callback) callback();
        return;
    }
    auto t = std::make_shared<Timeobject>(this);
    t->m_timeInSeconds = length * UnitFactor(unit);
    t->m_key = key;
    t->m_OnTimesUp = std::move(callback);
    Place(t, overrideExisting);
}

void TimerManager::RegisterTimeEvent(const std::string& key, std::function<void(float)> callback,
                                     eUnitType unit, float length, bool overrideExisting, float elapsed) {
    if (unit == eUnitType::SECONDS && length <= 0.0f) {
        if (callback) callback(0.0f);
        return;
    }
    const float factor = UnitFactor(unit);
    length *= factor;
    elapsed *= factor;
    auto t = std::make_shared<Timeobject>(this);
    // Elapsed is in the same unit as length: 2 MINUTES with 0.5 elapsed leaves 120 - 30 = 90
    // seconds. The registration time is still CurrentTime, so the seconds passed to the callback
    // don't include the part already elapsed.
    t->m_timeInSeconds = elapsed > 0.0f ? length - elapsed : length;
    t->m_key = key;
    t->m_OnTimesUpWithTime = std::move(callback);
    Place(t, overrideExisting);
}

// Stamps the new countdown and adds it, or merges it with entries that have the same key. Without
// overrideExisting an existing entry keeps its times and takes both callbacks from the new one,
// even empty ones, which is how a loaded countdown becomes active again.
void TimerManager::Place(const std::shared_ptr<Timeobject>& fresh, bool overrideExisting) {
    fresh->m_endTime = DateTimeText::Format(CurrentTime + Seconds(fresh->m_timeInSeconds));
    fresh->m_regTime = DateTimeText::Format(CurrentTime);
    fresh->m_timeRemainingInSeconds = fresh->m_timeInSeconds;
    fresh->m_isTimerUp = false;
    if (!IsKeyExist(fresh->m_key)) {
        m_timerList.push_back(fresh);
        return;
    }
    bool first = true;
    for (auto& t : m_timerList) {
        if (t->m_key != fresh->m_key) continue;
        if (overrideExisting) {
            // Each replaced entry is a countdown of its own, so each completes once.
            t = first ? fresh : std::make_shared<Timeobject>(*fresh);
            first = false;
        } else {
            t->m_OnTimesUp = fresh->m_OnTimesUp;
            t->m_OnTimesUpWithTime = fresh->m_OnTimesUpWithTime;
        }
    }
}

// Gives the first entry with the key. Load doesn't check for repeated keys, so later duplicates
// can exist, and the lookups built on this don't see them.
std::shared_ptr<Timeobject> TimerManager::Find(const std::string& key) const {
    for (const auto& t : m_timerList)
        if (t->m_key == key) return t;
    return nullptr;
}

bool TimerManager::IsKeyExist(const std::string& key) const {
    return Find(key) != nullptr;
}

// False for an unknown key too, and so also for a countdown that has finished and been removed
// after its callback.
bool TimerManager::IsTimeOver(const std::string& key) const {
    auto t = Find(key);
    return t && t->m_isTimerUp;
}

float TimerManager::GetTimeRemainingInSeconds(const std::string& key) const {
    auto t = Find(key);
    return t ? t->m_timeRemainingInSeconds : 0.0f;
}

std::optional<std::string> TimerManager::GetEndTime(const std::string& key) const {
    auto t = Find(key);
    if (!t) return std::nullopt;
    return t->m_endTime;
}

// An entry with one second or less left is not counted as incomplete.
std::vector<std::shared_ptr<Timeobject>> TimerManager::GetAllIncompleteTimers() const {
    std::vector<std::shared_ptr<Timeobject>> out;
    for (const auto& t : m_timerList)
        if (t->m_timeRemainingInSeconds > 1.0f) out.push_back(t);
    return out;
}

// Measured on the manager's clock, not the system's; an unreadable registration time counts as
// zero seconds.
float TimerManager::SecondsSinceRegistration(const Timeobject& t) const {
    auto reg = DateTimeText::Parse(t.m_regTime);
    if (!reg) return 0.0f;
    return std::chrono::duration<float>(CurrentTime - *reg).count();
}

void TimerManager::RemoveTimerForKey(const std::string& key) {
    auto t = Find(key);
    if (!t) return;
    m_currObject = t;
    if (t->m_OnTimerCancelled) t->m_OnTimerCancelled();
    t->m_realTimeElapsedSinceRegistration = SecondsSinceRegistration(*t);
    // The position is looked up only now because the cancel callback may have changed the list or
    // removed this entry itself.
    auto it = std::find(m_timerList.begin(), m_timerList.end(), t);
    if (it != m_timerList.end()) m_timerList.erase(it);
}

void TimerManager::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    if (m_timeCounter >= 1.0f) {
        // The clock moves in steps of one second, while each countdown below falls by the frame's
        // own delta.
        CurrentTime += std::chrono::seconds(1);
        m_timeCounter = 0.0f;
    } else {
        m_timeCounter += dt;
    }
    // Callbacks may register or cancel countdowns: each countdown is visited once, new ones too. The
    // countdowns are few: a list searched in turn costs less than a hashed set made each frame.
    std::vector<const Timeobject*> visited;
    visited.reserve(m_timerList.size());
    std::size_t i = 0;
    while (i < m_timerList.size()) {
        // This copy keeps the countdown alive after it is erased from the list and while its
        // callbacks run.
        auto t = m_timerList[i];
        if (std::find(visited.begin(), visited.end(), t.get()) != visited.end()) {
            ++i;
            continue;
        }
        visited.push_back(t.get());
        m_currObject = t;
        if (!t->m_isTimerUp) {
            t->m_timeRemainingInSeconds -= dt;
            if (t->m_timeRemainingInSeconds <= 0.0f) t->m_isTimerUp = true;
        }
        // A finished countdown without a completion callback stays in the list, so IsTimeOver can
        // report it, and a callback attached later by registering the key fires in the next Update
        // that visits it.
        if (t->m_isTimerUp && (t->m_OnTimesUp || t->m_OnTimesUpWithTime)) {
            // Removal comes before the callbacks, so a callback that registers the same key again
            // starts a new countdown instead of merging with the finished one.
            m_timerList.erase(m_timerList.begin() + static_cast<std::ptrdiff_t>(i));
            const float elapsed = SecondsSinceRegistration(*t);
            t->m_realTimeElapsedSinceRegistration = elapsed;
            auto done = t->m_OnTimesUp;
            auto doneWithTime = t->m_OnTimesUpWithTime;
            if (done) done();
            if (doneWithTime) doneWithTime(elapsed);
            i = 0;  // the list may have changed anywhere; visited entries are skipped
            continue;
        }
        ++i;
    }
}

// Recomputes the time left from each end time: an end at 10:05:00 with the clock at 10:03:30
// leaves 90 seconds. One that ended in the meantime gets 0 and finishes in the next Update. An
// unreadable end keeps its old value.
void TimerManager::AdjustTimer() {
    for (auto& t : m_timerList) {
        auto end = DateTimeText::Parse(t->m_endTime);
        if (!end) continue;
        const float left = std::chrono::duration<float>(*end - CurrentTime).count();
        t->m_timeRemainingInSeconds = std::max(0.0f, left);
    }
}

// Writes each entry as key~end~registration~length~remaining~flag; with the flag 1 once time is
// up. Load relies on this field order, and keys must not contain '~' or ';' because it splits on
// them.
std::string TimerManager::SerializedText() const {
    std::string text;
    for (const auto& t : m_timerList) {
        text += t->m_key + "~" + t->m_endTime + "~" + t->m_regTime + "~" +
                TextHelpers::ShortestText(t->m_timeInSeconds) + "~" +
                TextHelpers::ShortestText(t->m_timeRemainingInSeconds) + "~" + (t->m_isTimerUp ? "1" : "0") +
                ";";
    }
    return text;
}

bool TimerManager::SaveData(TimerManager& manager) {
    manager.Save();
    return true;
}

void TimerManager::Save() {
    DataSaveUtility::Instance().SetString(kPrefsKey, SerializedText());
}

void TimerManager::Load() {
    const std::string text = TextHelpers::Trim(DataSaveUtility::Instance().GetString(kPrefsKey, ""));
    for (const auto& piece : TextHelpers::Split(text, ';')) {
        // The ';' after the last record leaves an empty piece, which is not a damaged record.
        if (TextHelpers::Trim(piece).empty()) continue;
        const auto f = TextHelpers::Split(piece, '~');
        auto t = std::make_shared<Timeobject>(this);
        bool ok = f.size() >= 6;
        if (ok) {
            t->m_key = TextHelpers::Trim(f[0]);
            t->m_endTime = TextHelpers::Trim(f[1]);
            t->m_regTime = TextHelpers::Trim(f[2]);
            // Both dates must parse here, because the lines that rewrite them below dereference
            // the parsed values without checking.
            ok = DateTimeText::Parse(t->m_endTime) && DateTimeText::Parse(t->m_regTime) &&
                 ParseFloat(f[3], t->m_timeInSeconds) && ParseFloat(f[4], t->m_timeRemainingInSeconds);
            t->m_isTimerUp = TextHelpers::Trim(f[5]) == "1";
        }
        if (!ok) {
            // One damaged record must not cost the player the other countdowns.
            KVUtils::Diagnostics::Debug::Log("TimerManager: skipped an unreadable saved countdown \"" +
                                             TextHelpers::Trim(piece) + "\"");
            continue;
        }
        // Texts from older saves are rewritten in the invariant form on the next save.
        t->m_endTime = DateTimeText::Format(*DateTimeText::Parse(t->m_endTime));
        t->m_regTime = DateTimeText::Format(*DateTimeText::Parse(t->m_regTime));
        m_timerList.push_back(t);
    }
}

// Does nothing before Init has set the path. The error_code overloads report a failure without
// throwing, and the countdowns in memory stay as they are.
void TimerManager::DeleteFile() {
    std::error_code ec;
    if (!m_filePath.empty() && std::filesystem::exists(m_filePath, ec))
        std::filesystem::remove(m_filePath, ec);
}
