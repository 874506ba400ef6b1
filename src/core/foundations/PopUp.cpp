#include "core/foundations/PopUp.h"

ENGINE_COMPONENT(PopUp) {
    type.Field("m_IntialSlideFrom", &PopUp::m_IntialSlideFrom);
    type.Field("m_bShowWallet", &PopUp::m_bShowWallet);
    type.Field("m_popUpId", &PopUp::m_popUpId);
    type.Field("m_isIngamePause", &PopUp::m_isIngamePause);
    type.Method("Close", &PopUp::Close);
}

void PopUp::Close() {
    OnBackKey = nullptr;
    // Taken out first: a callback that closes again finds nothing to run.
    auto closed = std::move(OnClosed);
    OnClosed = nullptr;
    if (closed) closed();
}

void PopUp::ClosePop(engine::GameObject*) {
    Close();
}
