/*
 * Puts localised messages into a text box, either on a timer or one per call. Both ways share
 * m_Count as their position and start it at 0. The timed way runs as a coroutine and ends with the
 * completion message; the manual way leaves that message to ShowCompleteMessage.
 */
#include "core/foundations/LoadingMessages.h"

#include "core/foundations/LocalizationManager.h"

void LoadingMessages::Show(const std::string& key) {
    if (m_MessageBox) m_MessageBox->SetText(LocalizationManager::GetTranslation(key));
}

void LoadingMessages::ShowSequential() {
    m_Count = 0;
    StartCoroutine(ShowMessage());
}

void LoadingMessages::StartShowingMessages() {
    m_Count = 0;
    ShowNextMessage();
}

void LoadingMessages::ShowNextMessage() {
    // Past the last message the call does nothing, so the last text stays in the box.
    if (m_Count < 0 || m_Count >= static_cast<int>(m_Messages.size())) return;
    Show(m_Messages[static_cast<std::size_t>(m_Count)]);
    ++m_Count;
}

void LoadingMessages::ShowCompleteMessage() {
    // Stops the timed run first; otherwise it would resume after its wait and write over the
    // completion message.
    StopAllCoroutines();
    Show(m_CompeleteMessages);
}

engine::Routine LoadingMessages::ShowMessage() {
    // With no message to step through only the completion message is left to show. The count is read anew
    // after each wait: the list may change meanwhile.
    while (m_Count >= 0 && m_Count < static_cast<int>(m_Messages.size())) {
        Show(m_Messages[static_cast<std::size_t>(m_Count)]);
        co_await engine::WaitForSeconds(kSecondsPerMessage);
        // Leaves before counting up, so m_Count stays on the last message. Three messages appear
        // at about 0, 1.5 and 3 seconds, the completion message at 4.5.
        if (m_Count + 1 >= static_cast<int>(m_Messages.size())) break;
        ++m_Count;
    }
    Show(m_CompeleteMessages);
}

ENGINE_COMPONENT(LoadingMessages) {
    type.Field("m_Messages", &LoadingMessages::m_Messages)
        .Field("m_CompeleteMessages", &LoadingMessages::m_CompeleteMessages)
        .Field("m_MessageBox", &LoadingMessages::m_MessageBox)
        .Method("ShowSequential", &LoadingMessages::ShowSequential)
        .Method("StartShowingMessages", &LoadingMessages::StartShowingMessages)
        .Method("ShowNextMessage", &LoadingMessages::ShowNextMessage)
        .Method("ShowCompleteMessage", &LoadingMessages::ShowCompleteMessage)
        .Method("ShowMessage", &LoadingMessages::ShowMessage);
}
