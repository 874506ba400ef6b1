/*
 * Keeps a text component in step with one stored preference. Awake subscribes to the change event,
 * Start draws the first value without waiting for an event, and every later event reads the store
 * again. The default is kept as text and parsed to suit the chosen type.
 */
#include "hud/status/PlayerPrefTextScript.h"

#include <charconv>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/TextHelpers.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"

using MM = MessageManagerScript;

namespace {

// The whole text must be a number: "12" gives 12, while "12x", " 12" and a value out of range for
// T give 0.
template <class T>
T ParseOr0(const std::string& text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : T{};
}

}  // namespace

void PlayerPrefTextScript::Awake() {
    if (!m_TextMesh) m_TextMesh = GetComponent<engine::Text>();
    MM::PlayerPrefsChangedEventList.Subscribe(this, &PlayerPrefTextScript::OnPlayerPrefsChanged);
}

void PlayerPrefTextScript::Start() {
    OnPlayerPrefsChanged();
}

void PlayerPrefTextScript::OnDestroy() {
    MM::PlayerPrefsChangedEventList.Unsubscribe(this, &PlayerPrefTextScript::OnPlayerPrefsChanged);
}

void PlayerPrefTextScript::OnPlayerPrefsChanged() {
    // Without a text component there is nothing to draw, so the store is not read.
    if (!m_TextMesh) return;
    using engine::PlayerPrefs;
    switch (m_PrefType) {
        case PrefType::PT_String:
            m_TextMesh->SetText(PlayerPrefs::GetString(m_PrefName, m_DefaultValue));
            break;
        case PrefType::PT_Float:
            m_TextMesh->SetText(TextHelpers::ShortestText(
                PlayerPrefs::GetFloat(m_PrefName, ParseOr0<float>(m_DefaultValue))));
            break;
        case PrefType::PT_Int:
            // A default of "1.5" counts as 0 here, because the integer parse stops at the point.
            m_TextMesh->SetText(
                std::to_string(PlayerPrefs::GetInt(m_PrefName, ParseOr0<int>(m_DefaultValue))));
            break;
    }
}

ENGINE_COMPONENT(PlayerPrefTextScript) {
    type.Field("m_PrefType", &PlayerPrefTextScript::m_PrefType)
        .Field("m_PrefName", &PlayerPrefTextScript::m_PrefName)
        .Field("m_DefaultValue", &PlayerPrefTextScript::m_DefaultValue)
        .Field("m_TextMesh", &PlayerPrefTextScript::m_TextMesh);
}
