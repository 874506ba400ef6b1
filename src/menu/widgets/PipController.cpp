/*
 * Keeps a row of dots with the current one tinted. SetUpPips builds the row from a template,
 * SetCurrentIndex moves the tint and ClearThePIPS destroys the dots. Disabling the component also
 * clears the row, so it must be set up again afterwards.
 */
#include "menu/widgets/PipController.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "menu/widgets/ColorManager.h"

ENGINE_COMPONENT(PipController) {
    type.Field("m_pip", &PipController::m_pip)
        .Method("SetUpPips", &PipController::SetUpPips)
        .Method("SetCurrentIndex", &PipController::SetCurrentIndex)
        .Method("ClearThePIPS", &PipController::ClearThePIPS);
}

namespace {
void Tint(engine::GameObject* dot, const engine::Color& color) {
    if (!dot) return;
    if (auto* image = dot->GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void PipController::OnDisable() {
    if (m_pips) ClearThePIPS();
}

void PipController::SetUpPips(int count) {
    if (m_pips) ClearThePIPS();
    m_pips.emplace();
    // A count of zero or less, or a missing template, leaves an empty row, which SetCurrentIndex
    // ignores.
    for (int i = 0; i < count && m_pip; ++i) {
        auto* dot = engine::Instantiate(m_pip.get(), transform(), false);
        dot->SetActive(true);
        m_pips->emplace_back(dot);
    }
    m_index = 0;
    SetCurrentIndex(0);
}

void PipController::SetCurrentIndex(int newIndex) {
    if (!m_pips || m_pips->empty()) return;
    const int count = static_cast<int>(m_pips->size());
    // With five dots, 9 becomes 4 and -1 becomes 0. The row has at least one dot here, which keeps
    // the upper bound from falling below the lower.
    newIndex = std::clamp(newIndex, 0, count - 1);
    m_index = std::clamp(m_index, 0, count - 1);
    // The old dot is whitened first; in the other order, choosing the current index again would
    // leave its dot white.
    Tint((*m_pips)[static_cast<std::size_t>(m_index)].get(), ColorManager::WhiteColor());
    Tint((*m_pips)[static_cast<std::size_t>(newIndex)].get(), ColorManager::GreenColor());
    m_index = newIndex;
}

void PipController::ClearThePIPS() {
    if (m_pips)
        for (const auto& dot : *m_pips)
            if (dot) engine::Object::Destroy(dot.get());
    m_pips.reset();
}
