/*
 * Each frame turns the Hovren's health into a lost fraction and moves the bar's transform by that
 * share of distanceMax. Start caches the components that Update needs, and Update does nothing
 * while the health or the image is missing.
 */
#include "hud/status/PlayerHealthBarScript.h"

#include <algorithm>
#include <cmath>

#include "combat/units/HealthScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/framework/F_Animator.h"

void PlayerHealthBarScript::Start() {
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
        m_PlayerHovrenHealth = hovren->GetComponent<HealthScript>();
    m_Sprite = GetComponent<engine::Image>();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        m_DefaultScale = engine::Vector3(rect->rect().width, rect->rect().height, 0);
    colorAnimator = GetComponent<F_Animator>();
    const float a = m_MaskMoveDir.z;
    m_MoveDir = engine::Vector3(std::cos(a), std::sin(a), 0);
}

void PlayerHealthBarScript::Update() {
    if (!m_PlayerHovrenHealth || !m_Sprite) return;
    // Health 75 of 100 gives 0.25; with distanceMax 200 and angle 0 the bar sits at (50, 0).
    // Negative health counts as zero, so the slide ends at distanceMax.
    const float lost =
        1.0f - std::max(0.0f, m_PlayerHovrenHealth->m_Health / m_PlayerHovrenHealth->m_HealthMax);
    // The stored value starts at 0, so a bar at full health keeps its scene position until the
    // first change.
    if (lost == prevHealthPct) return;
    const float a = m_MaskMoveDir.z;
    m_MoveDir =
        engine::Vector3(lost * distanceMax * std::cos(a), lost * distanceMax * std::sin(a), m_MoveDir.z);
    if (m_HealthBar) m_HealthBar->SetLocalPosition(m_MoveDir);
    // The limit is in health points, not a fraction, and is tested only when health has changed. A
    // flash already running is not restarted.
    if (m_PlayerHovrenHealth->m_Health <= 50.0f)
        for (F_Animator* animator : {colorAnimator.get(), colorAnimatorHealthSymbol.get()})
            if (animator && !animator->IsAnimating()) animator->Play("FlashLow", false);
    prevHealthPct = lost;
}

ENGINE_COMPONENT(PlayerHealthBarScript) {
    type.Field("m_HealthSymbol", &PlayerHealthBarScript::m_HealthSymbol)
        .Field("colorAnimatorHealthSymbol", &PlayerHealthBarScript::colorAnimatorHealthSymbol)
        .Field("m_HealthBar", &PlayerHealthBarScript::m_HealthBar)
        .Field("m_MaskMoveDir", &PlayerHealthBarScript::m_MaskMoveDir)
        .Field("distanceMax", &PlayerHealthBarScript::distanceMax);
}
