/*
 * Keeps one spawned button and passes prices and presses between it and the screen. SpawnButton
 * must run before the SetButtonProps overloads, SetPreText or DisableCtaOnBtn, which do nothing
 * without a button. A press runs from the button through OnButtonClick to the subscribers of
 * ButtonPressEvent.
 */
#include "store/ButtonInstigator.h"

#include "engine/tween/TweenAnimation.h"
#include "store/ButtonController.h"

ENGINE_COMPONENT(ButtonInstigator) {
    type.Field("m_buttons", &ButtonInstigator::m_buttons);
    type.Method("OnButtonClick", &ButtonInstigator::OnButtonClick);
}

void ButtonInstigator::SpawnButton(const std::string& templateName) {
    engine::GameObject* original = nullptr;
    // The first template with the name wins; empty slots are skipped.
    for (const auto& candidate : m_buttons) {
        if (candidate && candidate->name() == templateName) {
            original = candidate.get();
            break;
        }
    }
    if (!original) return;
    auto* copy = engine::Instantiate(original, transform(), false);
    copy->SetName(templateName);
    copy->SetActive(true);
    // The references move to the new copy, but an earlier one is not destroyed here, so call Clear
    // before spawning again.
    m_spawnedBtnGO = copy;
    m_spawnedButton = copy->GetComponent<engine::Button>();
    m_spawnedBtnController = copy->GetComponent<ButtonController>();
    if (m_spawnedButton) {
        engine::Ref<ButtonInstigator> self(this);
        m_spawnedButton->onClick.AddListener([self] {
            if (self) self->OnButtonClick();
        });
    }
}

void ButtonInstigator::SetButtonProps(const CurrencyItem& currency) {
    if (m_spawnedBtnController) m_spawnedBtnController->SetButton(currency);
}

void ButtonInstigator::SetButtonProps(const CurrencyItem& currency, float discount) {
    if (m_spawnedBtnController) m_spawnedBtnController->SetButton(currency, discount);
}

void ButtonInstigator::SetButtonProps(const std::string& price, float discount) {
    if (m_spawnedBtnController) m_spawnedBtnController->SetIAPButton(price, discount);
}

void ButtonInstigator::SetButtonProps(const CurrencyItem& /*currency*/, const std::string& /*text*/) {}

void ButtonInstigator::SetButtonProps(const std::string& text, bool isStoreProduct) {
    if (!m_spawnedBtnController) return;
    // Both kinds of text arrive as a plain string, so the flag alone decides which fields of the
    // button are used.
    if (isStoreProduct)
        m_spawnedBtnController->SetIAPButton(text);
    else
        m_spawnedBtnController->SetButton(text);
}

void ButtonInstigator::SetPreText(const std::string& text) {
    if (m_spawnedBtnController && m_spawnedBtnController->m_preFix)
        m_spawnedBtnController->m_preFix->SetText(text);
}

void ButtonInstigator::DisableCtaOnBtn() {
    if (!m_spawnedBtnGO) return;
    for (auto* animation : m_spawnedBtnGO->GetComponentsInChildren<engine::TweenAnimation>(true)) {
        // Rewinding before the kill returns the button to its starting look; a kill alone would
        // leave it frozen partway.
        animation->Rewind();
        animation->Kill();
    }
}

void ButtonInstigator::Clear() {
    // The local keeps hold of the object while the members are emptied, so code that runs during
    // its destruction finds no button or subscriber here. The immediate destroy lets a new button
    // be spawned in the same frame.
    auto spawned = m_spawnedBtnGO;
    m_spawnedBtnGO = nullptr;
    m_spawnedButton = nullptr;
    m_spawnedBtnController = nullptr;
    ButtonPressEvent.Clear();
    if (spawned) engine::Object::DestroyImmediate(spawned.get());
}

void ButtonInstigator::OnButtonClick() {
    ButtonPressEvent.Raise();
}
