#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/StringCompressor.h"
#include "engine/Engine.h"
#include "pvp/PVPProgressionManager.h"

/// Developer tool on packed profiles: packs `input`, or unpacks it and rates the base of the profile
/// inside. It compresses only; no cipher is applied.
class PlayerProfileEncryptor : public engine::Behaviour {
public:
    enum class typeEnum { encrypt = 0, decrypt = 1 };

    std::string input;
    typeEnum cryptograph = typeEnum::encrypt;
    std::string output;
    /// The base upgrade tiers of the catalogue.
    std::shared_ptr<PVPProgressionManager> m_dataWarehouse;
    int baseTR = 0;

    void Execute();
    void Encrypt();
    void Decrypt();
    void CalculateBaseTR(const std::string& json);
    /// -1 without a profile; the tier is the one of the carrier record, 0 when no tier has that index.
    static int TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers,
                               const std::shared_ptr<PlayerProfile>& profile);

    template <class T>
    static std::shared_ptr<T> DecompressDataObject(const std::string& packed) {
        if (packed.empty()) return nullptr;
        auto json = StringCompressor::DeCompress(packed);
        return json ? DataSaveUtility::Create<T>(*json) : nullptr;
    }
};
