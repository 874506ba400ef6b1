/*
 * Functions called by name reach the methods through the table from PanelMembers, and each appends
 * to `calls`, so tests can compare the whole sequence.
 */
#pragma once
#include <string>
#include <vector>

#include "hud/framework/F_Panel.h"

namespace hudtest {

/// A panel whose button functions record their calls; `ToggleObjectiveTab` waits 0.1 s halfway.
class RecordingPanel : public F_Panel {
public:
    std::vector<std::string> calls;

    // Records just the first parameter: {"left"} gives "WeaponFire:left".
    void WeaponFire(const Parameters& p) {
        calls.push_back(p.empty() ? "WeaponFire" : "WeaponFire:" + p.front());
    }
    void PauseGame() { calls.push_back("PauseGame"); }
    engine::Routine ToggleObjectiveTab(Parameters) {
        calls.push_back("tab-start");
        co_await engine::WaitForSeconds(0.1f);
        calls.push_back("tab-end");
    }

protected:
    const FunctionTable& PanelMembers() const override {
        // Built once, on the first call. A function without an entry, such as ToggleFLIR, leaves
        // no record.
        static const FunctionTable members = {
            {"WeaponFire", Plain(&RecordingPanel::WeaponFire)},
            {"PauseGame", Plain(&RecordingPanel::PauseGame)},
            {"ToggleObjectiveTab", Waits(&RecordingPanel::ToggleObjectiveTab)},
        };
        return members;
    }
};

}  // namespace hudtest
