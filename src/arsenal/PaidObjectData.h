#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/GatchaContainer.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/ObjectData.h"
#include "core/shared/TimerAndSkip.h"

namespace KVPlugins::Pricing {
class PricingItem;
}

/// A catalogue entry with a price. The pricing item with the same key, when the pricing service knows one,
/// overrides price, required level, direct purchase and discount at every read; nothing is cached, so a
/// price refresh shows at the next read.
class PaidObjectData : public ObjectData {
public:
    CurrencyHolder m_costOfObject;
    int m_levelRequired = 0;
    int m_index = 0;
    std::string m_iconName;
    TimerAndSkip m_timerAndSkip;
    bool m_isDirectIap = false;  ///< carried; the direct-purchase decision reads the pricing item alone
    std::string m_AndroidIapId;
    std::string m_IOSIapId;
    std::string m_AmazonIapId;
    std::vector<GatchaContainer> m_gatchaValues;

    /// The pricing item's grind, intel and premium prices when one exists (a currency it does not price
    /// costs 0), else the catalogue cost.
    CurrencyHolder Cost() const;
    CurrencyHolder GetBackendCurrency() const { return Cost(); }
    void SetCost(const CurrencyHolder& v) { m_costOfObject = v; }
    /// The second field of the pricing item's `Extra_1` when it reads as a number, else the catalogue level.
    int LevelRequired() const;
    void SetLevelRequired(int v) { m_levelRequired = v; }
    /// Sold as a store product: the pricing item's `Extra_2` starts with a number above 0 and the item has
    /// an Android product id.
    bool IsDirectIap() const;
    bool GetBackendDirectIAP() const;
    bool IsItemOnDiscount() const;
    /// The discount in percent; 0 without a pricing item or for a text that is not a number.
    float GetDiscountForItem() const;
    const std::string& IconName() const { return m_iconName; }
    void SetIconName(const std::string& v) { m_iconName = v; }
    int Index() const { return m_index; }
    void SetIndex(int v) { m_index = v; }
    const TimerAndSkip& GetTimerAndSkip() const { return m_timerAndSkip; }
    void SetTimerAndSkip(const TimerAndSkip& v) { m_timerAndSkip = v; }
    const std::string& IapIdLinked() const { return m_AndroidIapId; }
    bool IsEligibleForGatcha(const std::string& crateKey) const;
    float GetGatchaProbablity(const std::string& crateKey) const;

    /// The catalogue's consistency hook; nothing to check here.
    virtual void ValidateData() {}

    /// The pricing item for this record's key; nothing while there is no pricing data.
    std::shared_ptr<KVPlugins::Pricing::PricingItem> PricingEntry() const;
    /// The semicolon-separated field `index` of an extra text read as a whole number; nothing when it is
    /// missing, empty or not a number.
    static std::optional<int> ExtraField(const std::string& text, std::size_t index);
    /// A price from outside as a whole amount: halves to even, negative or non-finite as 0, clamped to
    /// the 32-bit range.
    static int PriceAmount(double price, const std::string& key, const char* currency);

    static auto JsonFields() {
        using P = PaidObjectData;
        return std::tuple_cat(
            ObjectData::JsonFields(),
            std::make_tuple(
                JsonField("m_costOfObject", &P::m_costOfObject),
                JsonField("m_levelRequired", &P::m_levelRequired), JsonField("m_index", &P::m_index),
                JsonField("m_iconName", &P::m_iconName), JsonField("m_timerAndSkip", &P::m_timerAndSkip),
                JsonField("m_isDirectIap", &P::m_isDirectIap),
                JsonField("m_AndroidIapId", &P::m_AndroidIapId), JsonField("m_IOSIapId", &P::m_IOSIapId),
                JsonField("m_AmazonIapId", &P::m_AmazonIapId),
                JsonField("m_gatchaValues", &P::m_gatchaValues)));
    }
};
