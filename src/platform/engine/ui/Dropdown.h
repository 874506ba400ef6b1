#pragma once
#include <string>
#include <vector>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class Text;
class Image;
class Sprite;

/// A choice among options; click opens the list, a chosen index becomes the value (headless list).
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
    };

    std::vector<OptionData> options;
    ValueChangedEvent<int> onValueChanged;
    Ref<Text> captionText;
    Ref<Image> captionImage;

    int value() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    /// Shows the current option in the caption.
    void RefreshShownValue();
    void Show();
    void Hide();
    bool isExpanded() const { return m_expanded; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    int m_Value = 0;  // content field "value"

protected:
    void OnCreated() override { RefreshShownValue(); }

private:
    void Set(int v, bool notify);
    bool m_expanded = false;
};

}  // namespace engine
