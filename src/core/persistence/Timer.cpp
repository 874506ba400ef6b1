/*
 * Runs a coroutine from OnEnable that stores the current time in PlayerPrefs each round and sends
 * out the seconds since the time stored before.
 */
#include "core/persistence/Timer.h"

#include "core/foundations/stringExtension.h"
#include "core/persistence/DateTimeText.h"
#include "engine/platform/PlayerPrefs.h"

ENGINE_COMPONENT(Timer) {
    type.Field("updateRate", &Timer::updateRate)
        .Field("timePrefsKey", &Timer::timePrefsKey)
        .Method("UpdateSeconds", &Timer::UpdateSeconds);
}

void Timer::OnEnable() {
    StartCoroutine(UpdateSeconds());
}

engine::Routine Timer::UpdateSeconds() {
    while (enabled()) {
        const std::string now = DateTimeText::Format(engine::WallClock::Now());
        // The old time must be read before it is overwritten below. With none stored, now serves
        // as the default and the count starts here.
        const std::string last = engine::PlayerPrefs::GetString(timePrefsKey, now);
        engine::PlayerPrefs::SetString(timePrefsKey, now);
        const double seconds = stringExtension::SecondsPased(last);
        SendMessage("TimelyUpdate", seconds);
        co_await engine::WaitForSeconds(updateRate);
    }
}
