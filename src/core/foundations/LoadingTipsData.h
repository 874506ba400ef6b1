/*
 * Offers lookups by mission type and by mission key over one asset. The four public getters come
 * down to two private scans, so the "Tips" and "Images" variants return the same lists.
 */
#pragma once
#include <string>
#include <vector>

#include "core/foundations/LoadingImage.h"
#include "core/foundations/LoadingTip.h"
#include "engine/Engine.h"

/// The content asset listing the loading tips.
class LoadingTipsData : public engine::DataAsset {
public:
    // Filled from the asset, but none of the getters read it.
    std::vector<LoadingTip> m_loadingTips;
    std::vector<LoadingImage> m_loadingImages;

    // Despite the name it returns LoadingImage entries, whose tip text is one of their members.
    std::vector<LoadingImage> GetLoadingTipsForMissionType(eMissionType type) const { return ForType(type); }
    std::vector<LoadingImage> GetLoadingImagesForMissionType(eMissionType type) const {
        return ForType(type);
    }
    std::vector<LoadingImage> GetLoadingTipsForMissionKey(const std::string& key) const {
        return ForKey(key);
    }
    std::vector<LoadingImage> GetLoadingImagesForMissionKey(const std::string& key) const {
        return ForKey(key);
    }

private:
    std::vector<LoadingImage> ForType(eMissionType type) const;
    std::vector<LoadingImage> ForKey(const std::string& key) const;
};
