/*
 * Fills an about popup with the version and device id and fits the credits roll to its contents.
 * Start sets the texts at once and leaves the sizing to a coroutine, which measures the rectangles
 * a frame later and then resets the scroll.
 */
#include "menu/popups/CreditsScreenPopUp.h"

#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/DeviceInfoManager.h"

ENGINE_COMPONENT(CreditsScreenPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_txtVersionNumber", &CreditsScreenPopUp::m_txtVersionNumber);
    type.Field("m_txtDeviceID", &CreditsScreenPopUp::m_txtDeviceID);
    type.Field("m_verticalTransition", &CreditsScreenPopUp::m_verticalTransition);
    type.Field("m_scrollContent", &CreditsScreenPopUp::m_scrollContent);
    type.Field("m_scrollContentSpaceOffset", &CreditsScreenPopUp::m_scrollContentSpaceOffset);
    type.Method("SetUIInfo", &CreditsScreenPopUp::SetUIInfo);
}

void CreditsScreenPopUp::Start() {
    DoneButtonPopup::Start();
    if (m_txtVersionNumber)
        m_txtVersionNumber->SetText(LocalizationManager::GetTranslation("key_versionNo") + " " +
                                    engine::Application::version());
    if (m_txtDeviceID)
        m_txtDeviceID->SetText(KVPlugins::DeviceInfoManager::GetDeviceUniqueIdentifier().value_or(""));
    SetUpTitleBody(LocalizationManager::GetTranslation("KEY_About"), "");
    StartCoroutine(SetUIInfo());
}

engine::Routine CreditsScreenPopUp::SetUIInfo() {
    // The wait lets layout run on the texts set in Start before their rectangles are read.
    co_await engine::NextFrame();
    if (!m_scrollContent) co_return;
    // The content itself first, then every descendant in hierarchy order.
    std::vector<engine::RectTransform*> rects;
    for (auto* r : m_scrollContent->GetComponentsInChildren<engine::RectTransform>(true)) rects.push_back(r);
    // The sum starts from the current sizeDelta and includes the content's own rectangle. With
    // sizeDelta (0, 100), an offset of 10, a 300x100 content and two 300x40 lines it gives (900,
    // 310). A second run would start from that enlarged size.
    engine::Vector2 size = m_scrollContent->sizeDelta();
    for (auto* r : rects) {
        const auto rect = r->rect();
        size.x += rect.width;
        size.y += rect.height + m_scrollContentSpaceOffset;
    }
    m_scrollContent->SetSizeDelta(size);
    if (m_verticalTransition) m_verticalTransition->ResetScrollBarValue();
}
