/*
 * Compares an incoming gesture with the item's own and, on a match, fires the click event of the
 * target's button.
 */
#include "menu/devtools/ControlItem.h"

#include "engine/ui/Button.h"

bool ControlItem::CheckForInputAndExecute(InputInterfaceHandler::tvOSGesture gesture) const {
    if (gesture != m_gesture) return false;
    Execute();
    // True reports the match alone, even when Execute found no target or no button to click.
    return true;
}

void ControlItem::Execute() const {
    if (!m_TargetObject) {
        engine::Debug::LogError("YOU MISSED THE REFERENCE OF A BUTTON IN " + ToString());
        return;
    }
    if (auto* button = m_TargetObject->GetComponent<engine::Button>()) button->onClick.Invoke();
}

std::string ControlItem::ToString() const {
    return "ControlItem(gesture " + std::to_string(static_cast<int>(m_gesture)) + ")";
}
