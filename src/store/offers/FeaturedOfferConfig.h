#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/persistence/JsonRecord.h"
#include "store/offers/OfferPackData.h"

/// The featured-offer content file: hours between featured offers and the entries of the draw, in order.
class FeaturedOfferConfig {
public:
    /// Where the shipped copy lives; not part of the file.
    std::string AssetPath =
        "Assets/Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/FeaturedOffer";
    float m_BreathingTime = 0.0f;
    std::vector<OfferPackData> lstFeaturedOfferPacks;

    static auto JsonFields() {
        return std::make_tuple(
            JsonField("m_BreathingTime", &FeaturedOfferConfig::m_BreathingTime),
            JsonField("lstFeaturedOfferPacks", &FeaturedOfferConfig::lstFeaturedOfferPacks));
    }
};
