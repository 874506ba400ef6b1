#pragma once
#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class Text;

/// A text entry. Headless: focus by click or ActivateInputField, then typed text arrives through Type().
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };

    ValueChangedEvent<std::string> onValueChanged;
    ValueChangedEvent<std::string> onEndEdit;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  ///< 0: no limit
    ContentType contentType = ContentType::Standard;

    const std::string& text() const { return m_Text; }
    void SetText(const std::string& value) { Set(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Set(value, false); }
    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    /// Ends editing: onEndEdit with the text.
    void DeactivateInputField();
    /// Types characters as the keyboard would (validated by the content type; '\b' deletes the last one).
    void Type(const std::string& characters);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    std::string m_Text;  // content field "text"

private:
    void Set(std::string value, bool notify);
    bool Accepts(const std::string& current, char c) const;
    bool m_focused = false;
};

}  // namespace engine
