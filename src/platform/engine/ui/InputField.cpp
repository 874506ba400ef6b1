/*
 * Edits a text value without reading keys itself: Type filters characters through Accepts, and Set
 * stores the result, refreshes the shown text and placeholder and notifies. Focus starts by click,
 * submit, typing or a direct call, and ending it by submit, newline or deselection raises
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/content/FieldCodec.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0 && static_cast<int>(value.size()) > characterLimit)
        value.resize(static_cast<std::size_t>(characterLimit));
    // Compared after the cut, so with a limit of 3, setting "abcd" over "abc" changes and notifies
    // nothing.
    if (value == m_Text) return;
    m_Text = std::move(value);
    if (textComponent)
        textComponent->SetText(contentType == ContentType::Password || contentType == ContentType::Pin
                                   ? std::string(m_Text.size(), '*')
                                   : m_Text);
    if (placeholder) placeholder->SetEnabled(m_Text.empty());
    // Comes last, so listeners find the shown text and placeholder already updated.
    if (notify) onValueChanged.Invoke(m_Text);
}

// Judges one character against the text so far: typing "1.5.2" into an empty decimal field gives
// "1.52", and a minus sign passes only at the start of a number.
bool InputField::Accepts(const std::string& cur, char c) const {
    const auto u = static_cast<unsigned char>(c);
    switch (contentType) {
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            return std::isdigit(u) || (c == '-' && cur.empty() && contentType == ContentType::IntegerNumber);
        case ContentType::DecimalNumber:
            return std::isdigit(u) || (c == '-' && cur.empty()) ||
                   (c == '.' && cur.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return std::isalnum(u) || u >= 0x80;
        default:
            return c != '\n' || false;
    }
}

void InputField::Type(const std::string& characters) {
    if (!IsActive() || !IsInteractable()) return;
    if (!m_focused) ActivateInputField();
    std::string next = m_Text;
    for (char c : characters) {
        if (c == '\b') {
            if (!next.empty()) next.pop_back();
        } else if (c == '\n') {
            // Stored before editing ends, so onEndEdit gets the final text; characters after the
            // newline are dropped.
            Set(next, true);
            DeactivateInputField();
            return;
        } else if (Accepts(next, c) &&
                   (characterLimit <= 0 || static_cast<int>(next.size()) < characterLimit)) {
            next += c;
        }
    }
    // The whole batch is stored at once, so listeners hear at most one change per call.
    Set(next, true);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    m_focused = true;
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a handler that ends editing again returns at once instead of
    // raising onEndEdit twice.
    m_focused = false;
    onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}
void InputField::OnSubmit(BaseEventData&) {
    m_focused ? DeactivateInputField() : ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

ENGINE_COMPONENT(InputField) {
    type.Base<Selectable>()
        .Field("text", &InputField::m_Text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
}

}  // namespace engine
