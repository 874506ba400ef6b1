#include "missions/MissionData.h"

#include <cmath>
#include <limits>

#include "store/pricing/PricingPlugin.h"

namespace {

/// Nearest whole number, halves to the even neighbour; clamped to the 32-bit range, NaN as 0.
int RoundHalfEven(double price) {
    if (std::isnan(price)) return 0;
    const double r = std::nearbyint(price);  // the default rounding mode rounds halves to even
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

}  // namespace

void Rewards::GetBackendRewardCurrency(const std::string& missionKey) {
    auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(missionKey);
    if (!item) return;
    if (!m_currencyReward) m_currencyReward = std::make_shared<CurrencyHolder>();
    m_currencyReward->m_grindCurrency = RoundHalfEven(item->GetPrice("grind"));
    m_currencyReward->m_intelCurrency = RoundHalfEven(item->GetPrice("intel"));
    m_currencyReward->m_premiumCurrency = RoundHalfEven(item->GetPrice("premium"));
}

Rewards& MissionData::MissionReward() {
    if (!m_missionReward) m_missionReward = std::make_shared<Rewards>();
    m_missionReward->GetBackendRewardCurrency(m_key);
    return *m_missionReward;
}
