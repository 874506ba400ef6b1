/*
 * Puts a busy indicator over a screen and runs the short wait that lets it appear before heavy
 * work starts. ShowIndicator starts the wait, m_WaitOver tells the caller when it has ended, and
 * HideIndicator stops it and fades the indicator. High-detail devices take the same path with no
 * indicator and a wait of zero, so callers needn't tell them apart.
 */
#include "core/state/LoadingManager.h"

#include "core/foundations/LoadingIndicator.h"
#include "core/foundations/UtilityClass.h"
#include "engine/ui/RectTransform.h"
#include "rendering/IdentifiedDevice.h"

void LoadingManager::Awake() {
    SingletonManager<LoadingManager>::Awake();
    // ShowIndicator creates nothing on these devices, so the template isn't loaded.
    if (IdentifiedDevice::isHD()) return;
    m_loadingIndicatorTemplate = GeneralUtils::UtilityClass::Load<engine::GameObject>(kIndicatorTemplate);
    if (!m_loadingIndicatorTemplate)
        engine::Debug::LogWarning(std::string("LoadingManager: no indicator template ") + kIndicatorTemplate);
}

void LoadingManager::ShowIndicator(engine::Transform* parent, const engine::Vector3& localPosition,
                                   bool withoutBG) {
    if (IdentifiedDevice::isHD()) {
        m_InitialWaitTime = 0.0f;
    } else {
        m_InitialWaitTime = 0.2f;
        // Removes the indicator of an earlier call, so repeated calls don't stack them.
        if (m_LoadingIndicator) Destroy(m_LoadingIndicator.get());
        m_LoadingIndicator =
            m_loadingIndicatorTemplate ? engine::Instantiate(m_loadingIndicatorTemplate.get()) : nullptr;
        if (auto* made = m_LoadingIndicator.get()) {
            // Without the background, the image neither draws nor catches touches. Both anchors
            // move to the parent's centre, so the indicator keeps its own size instead of
            // stretching.
            if (withoutBG) {
                if (auto* bg = made->GetComponent<engine::Image>()) {
                    bg->SetEnabled(false);
                    bg->raycastTarget = false;
                }
                if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform())) {
                    rect->SetAnchorMin({0.5f, 0.5f});
                    rect->SetAnchorMax({0.5f, 0.5f});
                }
            }
            made->transform()->SetParent(parent, false);
            // Set after SetParent, because the position is relative to the new parent.
            made->transform()->SetLocalPosition(localPosition);
            made->transform()->SetAsLastSibling();
            if (auto* indicator = made->GetComponent<LoadingIndicator>()) indicator->StartLoading();
        }
    }
    // Runs even when the template is missing; otherwise callers waiting for m_WaitOver would never
    // go on.
    StartCoroutine("WaitForInitialDelay", m_InitialWaitTime);
}

void LoadingManager::HideIndicator() {
    // A wait stopped before its end leaves m_WaitOver false until a later one completes.
    StopCoroutine("WaitForInitialDelay");
    if (IdentifiedDevice::isHD() || !m_LoadingIndicator) return;
    if (auto* indicator = m_LoadingIndicator->GetComponent<LoadingIndicator>()) indicator->EndLoading();
}

engine::Routine LoadingManager::WaitForFinalDelay() {
    if (IdentifiedDevice::isHD())
        co_await engine::NextFrame{};
    else
        co_await engine::WaitForEndOfFrame{};
}

engine::Routine LoadingManager::WaitForInitialDelay(float seconds) {
    // Reset first, so the true left by an earlier wait doesn't let the next caller through at
    // once.
    m_WaitOver = false;
    co_await engine::WaitForSeconds(seconds);
    m_WaitOver = true;
}

// ShowIndicator and HideIndicator refer to "WaitForInitialDelay" by this text, so the names must
// change together.
ENGINE_COMPONENT(LoadingManager) {
    type.Field("m_loadingIndicatorTemplate", &LoadingManager::m_loadingIndicatorTemplate)
        .Method("HideIndicator", &LoadingManager::HideIndicator)
        .Method("WaitForInitialDelay", &LoadingManager::WaitForInitialDelay);
}
