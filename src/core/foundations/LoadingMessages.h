#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// A text box that steps through localised status messages, then shows a completion message.
class LoadingMessages : public engine::Behaviour {
public:
    static constexpr float kSecondsPerMessage = 1.5f;

    std::vector<std::string> m_Messages;
    std::string m_CompeleteMessages;
    engine::Ref<engine::Text> m_MessageBox;
    int m_Count = 0;

    /// From the first message, each shown for 1.5 s, then the completion message.
    void ShowSequential();
    void StartShowingMessages();
    void ShowNextMessage();
    void ShowCompleteMessage();
    engine::Routine ShowMessage();

private:
    void Show(const std::string& key);
};
