/*
 * Moves a scroll bar between 0 and 1 in steps of 0.25 and deactivates its own object when the
 * panel is done.
 */
#include "missions/FTUEScrollhandler.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

void FTUEScrollhandler::Start() {
    if (m_scrollbar) m_scrollbar->SetValue(0.0f);
}

void FTUEScrollhandler::OnNext() {
    // The test looks at the value before the step: from 0, four calls reach 1.0 and a fifth
    // changes nothing.
    if (m_scrollbar && m_scrollbar->value() < 1.0f) m_scrollbar->SetValue(m_scrollbar->value() + 0.25f);
}

void FTUEScrollhandler::OnPrevious() {
    if (m_scrollbar && m_scrollbar->value() > 0.0f) m_scrollbar->SetValue(m_scrollbar->value() - 0.25f);
}

void FTUEScrollhandler::OnDone() {
    gameObject()->SetActive(false);
}

ENGINE_COMPONENT(FTUEScrollhandler) {
    type.Field("m_scroll", &FTUEScrollhandler::m_scroll)
        .Field("m_gridObject", &FTUEScrollhandler::m_gridObject)
        .Field("m_scrollbar", &FTUEScrollhandler::m_scrollbar)
        .Method("OnNext", &FTUEScrollhandler::OnNext)
        .Method("OnPrevious", &FTUEScrollhandler::OnPrevious)
        .Method("OnDone", &FTUEScrollhandler::OnDone);
}
