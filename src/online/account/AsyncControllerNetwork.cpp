// The account controller's network watch: one status for the screens, the network popup with its retry,
// the server-error popups and the locked-account and maintenance messages.
#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "engine/Engine.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/ServerErrorPopup.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
using Status = NETWORK_SERVER_STATUS;
std::string NetworkText(const char* key) {
    return LocalizationManager::GetTranslation(key);
}
// A scene whose name contains "MainUI" or "bootstrap" passes at once. Elsewhere popups wait until
// the last mission's state has reached Completed, and without a GlobalManager the answer is no.
bool SceneAllowsPopups() {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene.find("MainUI") != std::string::npos || scene.find("bootstrap") != std::string::npos)
        return true;
    auto* gm = GlobalManager::Get();
    return gm && static_cast<int>(gm->lastmissionState) >=
                     static_cast<int>(MissionManagerScript::MissionState::Completed);
}
// A missing multiplayer layer counts as not logged in, so callers need no null check of their own.
bool NetworkLoggedIn() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    return layer && layer->IsUserLoggedIn();
}
bool Open(const engine::Ref<OKPopup>& popup) {
    return popup && popup->gameObject()->activeInHierarchy();
}
}  // namespace

// Setting dontShowErrorPOpUps closes the gate whatever else holds. With tutorialCondition, a
// tutorial state below REWARD_2 closes it too, while a missing TutorialManager does not. The scene
// test comes last.
bool AsyncController::PopupGate(bool tutorialCondition) const {
    if (dontShowErrorPOpUps) return false;
    if (tutorialCondition)
        if (auto* tutorial = TutorialManager::Get();
            tutorial && tutorial->CurrentState() < TutorialManager::REWARD_2)
            return false;
    return SceneAllowsPopups();
}

// Returns true when the status was stored and raised. A repeated status is dropped, except
// OFFLINE: two SERVER_ERROR calls in a row raise one event, two OFFLINE calls raise two. That lets
// NetworkDisconnected put its popup back after it was closed.
bool AsyncController::IsNetworkEventTriggered(NETWORK_SERVER_STATUS status) {
    if (status == networkStatus && status != Status::OFFLINE) return false;
    networkStatus = status;
    OnNetworkEventTrigger.Raise(status);
    return true;
}

// Unlike NetworkDisconnected, this skips the gate and leaves networkStatus alone, so listeners
// hear nothing from it.
void AsyncController::CheckNetworkConnectivityProblem() {
    if (IsNetworkAvailable()) return;
    okpopupref = ShowOKPopUp(
        NetworkText("key_network"), NetworkText("key_disconnected"), NetworkText("key_retry"),
        [] { Instance().NetworkInvoke(); }, "", false);
}

bool AsyncController::CheckIsNetworkConntected() {
    if (IsNetworkAvailable()) return true;
    // The mute has to be lifted first, because PopupGate would otherwise stop NetworkDisconnected.
    // The scene and tutorial conditions still apply, and the mute stays lifted afterwards.
    dontShowErrorPOpUps = false;
    NetworkDisconnected(0, "", "CheckIsNetworkConntected");
    return false;
}

void AsyncController::StartNetworkPinging(double period) {
    if (auto* layer = Layer::Instance()) layer->StartAutoNetworkCheck(period);
}

void AsyncController::StopNetworkPinging() {
    if (auto* layer = Layer::Instance()) layer->StopAutoNetworkCheck();
}

void AsyncController::NetworkDisconnected(int, const std::string&, const std::string&) {
    if (!PopupGate(true)) return;
    // Clearing the flag while nobody is signed in lets ConnectionCheck, NetworkConnected or
    // checkLogin run Layer::Init again.
    if (Layer::Instance() && !NetworkLoggedIn()) Asyncmutiplayer_init = false;
    // The event is raised before the popup tests, so listeners are told even when the retry popup
    // is already open or there is no popup controller.
    if (IsNetworkEventTriggered(Status::OFFLINE) && PopupController::Instance() && !Open(okpopupref))
        okpopupref = ShowOKPopUp(
            NetworkText("key_network"), NetworkText("key_disconnected"), NetworkText("key_retry"),
            [] { Instance().NetworkInvoke(); }, "", false);
}

// The retry button's action. It relabels the open popup and hands it ConnectionCheck to run, which
// then settles the outcome.
void AsyncController::NetworkInvoke() {
    if (!Open(okpopupref)) return;
    okpopupref->SetPopUpButtonText(NetworkText("key_connecting"), false);
    okpopupref->SetWaitMethodInvoke([] { Instance().ConnectionCheck(); }, 2.0f);
}

// Network and login together end the outage. Network without a login starts the layer, once per
// cleared flag, and leaves the popup as it is. No network puts the retry label back, so the player
// can go round again.
void AsyncController::ConnectionCheck() {
    if (IsNetworkAvailable() && NetworkLoggedIn()) {
        okpopupref = nullptr;
        IsNetworkEventTriggered(Status::ONLINE);
        DeactivatePopup();
    } else if (IsNetworkAvailable()) {
        if (!Asyncmutiplayer_init) {
            Layer::Init();
            Asyncmutiplayer_init = true;
        }
    } else if (Open(okpopupref)) {
        okpopupref->SetPopUpButtonText(NetworkText("key_retry"), true);
    }
}

// When muted or in a scene that allows no popups, this returns before touching networkStatus, so a
// later call can still announce ONLINE. The tutorial is not considered here.
void AsyncController::NetworkConnected(const std::string&) {
    if (dontShowErrorPOpUps || !SceneAllowsPopups() || networkStatus == Status::ONLINE) return;
    // The status is told here, so that a listener waiting for the network hears it come back.
    IsNetworkEventTriggered(Status::ONLINE);
    DeactivatePopup();
    okpopupref = nullptr;
    // The flag keeps a start already requested by ConnectionCheck or checkLogin from being
    // repeated.
    if (!NetworkLoggedIn() && !Asyncmutiplayer_init) {
        Layer::Init();
        Asyncmutiplayer_init = true;
    }
}

void AsyncController::ServerErrorPopUp() {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("ServerErrorPopUp", nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (auto* error = popup ? popup->GetComponent<ServerErrorPopup>() : nullptr)
        error->SetPopUpInformation([] { Instance().checkLogin(); });
}

void AsyncController::checkLogin() {
    if (Asyncmutiplayer_init) return;
    Layer::Init();
    Asyncmutiplayer_init = true;
}

// A repeat while the status is still SERVER_ERROR opens no second popup. Without a login the popup
// offers checkLogin as its action; with one, a plain message is enough.
void AsyncController::OnServerError(int, const std::string&, const std::string&) {
    if (!PopupGate(true) || networkStatus == Status::SERVER_ERROR) return;
    IsNetworkEventTriggered(Status::SERVER_ERROR);
    if (!NetworkLoggedIn())
        ServerErrorPopUp();
    else
        ShowOKPopUp(NetworkText("key_servererror"), NetworkText("key_servererrordesc"), "", nullptr, "",
                    false);
}

// The gate is tested before the status changes. A message held back by the gate therefore leaves
// networkStatus as it was, and the same event can still show it later.
void AsyncController::OnUserLoacked(const std::string& message, const std::string&) {
    if (PopupGate(true) && IsNetworkEventTriggered(Status::USER_LOCKED))
        ShowOKPopUp(NetworkText("key_userLocked"), message, "", nullptr, "", false);
}

// Follows the same order as OnUserLoacked: gate first, then status, then the popup with the
// caller's message as its body.
void AsyncController::OnServerMaintain(const std::string& message, const std::string&) {
    if (PopupGate(true) && IsNetworkEventTriggered(Status::SERVER_MAINTENANCE))
        ShowOKPopUp(NetworkText("key_serverMaintence"), message, "", nullptr, "", false);
}
