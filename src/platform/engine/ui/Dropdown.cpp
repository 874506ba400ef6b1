/*
 * Keeps a chosen index into options and mirrors that option in the caption. SetValue and
 * SetValueWithoutNotify meet in Set, while Show and Hide only flip a flag.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0.
    const int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    // Choosing the current value again neither redraws the caption nor notifies.
    if (clamped == m_Value) return;
    m_Value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_Value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The value falls back to 0 without raising onValueChanged.
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // m_Value is public and a content field, so it can lie outside options; the caption is then
    // blanked.
    const OptionData* o = (m_Value >= 0 && m_Value < static_cast<int>(options.size()))
                              ? &options[static_cast<std::size_t>(m_Value)]
                              : nullptr;
    if (captionText) captionText->SetText(o ? o->text : std::string());
    if (captionImage) {
        captionImage->sprite = o ? o->image : nullptr;
        captionImage->SetEnabled(o && o->image);
    }
}

void Dropdown::Show() {
    if (IsActive() && IsInteractable()) m_expanded = true;
}
void Dropdown::Hide() {
    m_expanded = false;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    m_expanded ? Hide() : Show();
}
// Unlike a click, a submit never closes an open list.
void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

ENGINE_COMPONENT(Dropdown) {
    type.Base<Selectable>()
        .Field("value", &Dropdown::m_Value)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue);
}

}  // namespace engine
