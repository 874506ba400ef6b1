/*
 * Keeps a cached energy number fresh in two ways: a repeating updateStatus call and the three
 * energy event handlers both copy the player's energy into `energy`. OnGUI draws that copy,
 * together with the name of the last event held in `msg`. The buttons call the energy system
 * directly, and the handlers report whichever outcome the system announces. Subscriptions last
 * from OnEnable to OnDisable, with `m_listening` recording whether they were made.
 */
#include "store/EnergyDemoScript.h"

#include "core/state/GlobalManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

ENGINE_COMPONENT(EnergyDemoScript) {
    using C = EnergyDemoScript;
    type.Field("RectPos", &C::RectPos)
        .Field("RectSize", &C::RectSize)
        .Field("RectSpace", &C::RectSpace)
        .Field("RectIndex", &C::RectIndex)
        .Field("bShow", &C::bShow)
        .Method("updateStatus", &C::updateStatus);
}

namespace {

// Looked up afresh on each call, and null without a global manager, so callers test the result
// before using it.
VavaverOrizurUdaravOvuvuri* Energy() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->EnergySystem() : nullptr;
}

}  // namespace

void EnergyDemoScript::Start() {
    if (!engine::Application::isDebugBuild()) return;
    engine::Object::DontDestroyOnLoad(gameObject());
    // The method is found by its registered name, so a rename must change this string and the
    // component block together.
    InvokeRepeating("updateStatus", 1.0f, 0.5f);
}

void EnergyDemoScript::OnEnable() {
    auto* e = Energy();
    if (!engine::Application::isDebugBuild() || !e) return;
    e->OnPlayerEnergyAdded.Subscribe(this, &EnergyDemoScript::OnPlayerEnergyAdded);
    e->OnPlayerEnergyConsumeSuccess.Subscribe(this, &EnergyDemoScript::OnPlayerEnergyConsumeSuccess);
    e->OnPlayerEnergyConsumeFailed.Subscribe(this, &EnergyDemoScript::OnPlayerEnergyConsumeFailed);
    // Set only once the subscriptions exist, so OnDisable skips the unsubscribing when OnEnable
    // returned early.
    m_listening = true;
}

void EnergyDemoScript::OnDisable() {
    auto* e = Energy();
    if (!m_listening || !e) return;
    e->OnPlayerEnergyAdded.Unsubscribe(this, &EnergyDemoScript::OnPlayerEnergyAdded);
    e->OnPlayerEnergyConsumeSuccess.Unsubscribe(this, &EnergyDemoScript::OnPlayerEnergyConsumeSuccess);
    e->OnPlayerEnergyConsumeFailed.Unsubscribe(this, &EnergyDemoScript::OnPlayerEnergyConsumeFailed);
    m_listening = false;
}

void EnergyDemoScript::updateStatus() {
    if (auto* e = Energy()) energy = e->PlayerEnergy();
}

engine::Rect EnergyDemoScript::ButtonRect(int column, int row) const {
    const float x = static_cast<float>(column), y = static_cast<float>(row);
    // With position (10, 10), size (100, 50) and spacing (5, 5), column 1 and row 1 give x = 10 +
    // 100 + 5 = 115 and y = 10 + 50 + 5 = 65.
    return {RectPos.x + x * RectSize.x + x * RectSpace.x, RectPos.y + y * RectSize.y + y * RectSpace.y,
            RectSize.x, RectSize.y};
}

bool EnergyDemoScript::DrawGUIButton(const std::string& text) {
    return engine::ImmediateGui::Button(
        ButtonRect(static_cast<int>(RectIndex.x), static_cast<int>(RectIndex.y)), text);
}

void EnergyDemoScript::OnGUI() {
    if (!engine::Application::isDebugBuild()) return;
    // RectIndex is the hidden argument of DrawGUIButton and has to be set before each call; a
    // value set from outside is overwritten here.
    RectIndex = {0, 0};
    if (DrawGUIButton("Toggle Show")) bShow = !bShow;
    if (!bShow) return;
    auto* e = Energy();
    RectIndex = {1, 0};
    // The button call stands first in the condition, so it is drawn even when there is no energy
    // system; the press then has no effect.
    if (DrawGUIButton("Add Energy") && e) e->AddPlayerEnergy(1);
    RectIndex = {1, 1};
    if (DrawGUIButton("Consume Energy") && e) e->ConsumePlayerEnergy(1);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (e && e->IsTimerRunning()) {
        // The cast drops the fraction, so 59.9 seconds reads 59.
        timer = std::to_string(static_cast<int>(e->GetRemainingTimeInSeconds()));
        engine::ImmediateGui::Label({w - 300, h - 100, 300, 100}, "Remaining Seconds: " + timer);
    }
    engine::ImmediateGui::Label({w - 300, h - 200, 300, 100}, msg);
    engine::ImmediateGui::Label({w - 300, h - 300, 300, 100}, "Energy : " + std::to_string(energy));
}

void EnergyDemoScript::OnPlayerEnergyAdded() {
    updateStatus();
    msg = "OnPlayerEnergyAdded";
}

void EnergyDemoScript::OnPlayerEnergyConsumeSuccess() {
    updateStatus();
    msg = "OnPlayerEnergyConsumeSuccess";
}

void EnergyDemoScript::OnPlayerEnergyConsumeFailed() {
    updateStatus();
    msg = "OnPlayerEnergyConsumeFailed";
}
