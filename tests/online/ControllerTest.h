#pragma once
#include <memory>
#include <string>
#include <vector>

#include "OnlineTest.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "online/account/AsyncController.h"

namespace onlinetest {

/// The online fixture plus what the account controller works with: a menu scene ("MainUI") with the
/// popup service and the controller's popup templates, the game state with a profile, and a fresh controller.
class ControllerTest : public OnlineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Initialises the controller on the game state and runs frames until the start's requests settled.
    AsyncController& Started();
    /// The names of the popups open now, oldest first ("OkPopup", "LoginPopup", ...).
    std::vector<std::string> OpenPopups() const;
    /// The open popup's component, newest first; none when that popup is not open.
    template <class T>
    T* Open(const std::string& name) const {
        auto* o = OpenObject(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::GameObject* OpenObject(const std::string& name) const;
    /// The packed profile the fake holds for the user, unpacked; none without one.
    std::shared_ptr<PlayerProfile> CloudProfile(const std::string& user) const;
    /// The fake's requests to that path ("scores/profile/username/x/set"), as sent.
    std::vector<services::standin::FakeBackend::Request> RequestsTo(const std::string& path) const;

    static std::string T(const std::string& key);
    AsyncController& controller() { return AsyncController::Instance(); }
    GlobalManager* gm = nullptr;
};

}  // namespace onlinetest
