/*
 * Selects loading entries by a linear scan of m_loadingImages, returning copies in list order, or
 * an empty list when nothing fits.
 */
#include "core/foundations/LoadingTipsData.h"

std::vector<LoadingImage> LoadingTipsData::ForType(eMissionType type) const {
    std::vector<LoadingImage> out;
    for (const auto& e : m_loadingImages)
        if (e.m_missionType == type) out.push_back(e);
    return out;
}

std::vector<LoadingImage> LoadingTipsData::ForKey(const std::string& key) const {
    std::vector<LoadingImage> out;
    // An entry without a key never matches, so an empty argument returns nothing rather than all
    // keyless entries.
    for (const auto& e : m_loadingImages)
        if (!e.m_missionKey.empty() && e.m_missionKey == key) out.push_back(e);
    return out;
}

ENGINE_COMPONENT(LoadingTipsData) {
    type.Base<engine::DataAsset>()
        .Field("m_loadingTips", &LoadingTipsData::m_loadingTips)
        .Field("m_loadingImages", &LoadingTipsData::m_loadingImages);
}
