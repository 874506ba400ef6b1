#pragma once
#include "hud/framework/F_Analytics.h"

/// The one analytics sink: it only logs what it would send.
class F_Quilo : public F_Analytics {
public:
    void OnEvent(int id, const std::any& value) override;
    /// The text form of a value carried by the sink's events (empty when there is none).
    static std::string ValueText(const std::any& value);
};
