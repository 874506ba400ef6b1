#pragma once

/// A screen that restarts itself when the state manager is asked to switch to it while it is shown.
class IRestartablePanel {
public:
    virtual ~IRestartablePanel() = default;
    virtual void RestartPanel() = 0;
};
