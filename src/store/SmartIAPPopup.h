#pragma once
#include <optional>

#include "arsenal/CurrencyItem.h"
#include "menu/PopUp.h"

/// The premium shop popup; only the missing amount it opens for exists yet.
class SmartIAPPopup : public PopUp {
public:
    std::optional<CurrencyItem> m_missing;

    void SetPopupInfo(const CurrencyItem& missing) { m_missing = missing; }
};
