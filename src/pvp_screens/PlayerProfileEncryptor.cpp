/*
 * Converts the text in input by the chosen mode and leaves the result in output. Packing ends
 * there, while unpacking goes on to parse the text as a profile and store its base threat rating
 * in baseTR. That rating is the sum of the carrier, shield, destroyer and economy ratings within a
 * single catalogue tier.
 */
#include "pvp_screens/PlayerProfileEncryptor.h"

#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"

ENGINE_COMPONENT(PlayerProfileEncryptor) {
    type.Field("input", &PlayerProfileEncryptor::input)
        .Field("cryptograph", &PlayerProfileEncryptor::cryptograph)
        .Field("output", &PlayerProfileEncryptor::output)
        .Method("Execute", &PlayerProfileEncryptor::Execute);
}

void PlayerProfileEncryptor::Execute() {
    switch (cryptograph) {
        case typeEnum::encrypt:
            Encrypt();
            break;
        case typeEnum::decrypt:
            Decrypt();
            break;
    }
}

void PlayerProfileEncryptor::Encrypt() {
    // Empty input leaves the previous output in place.
    if (!input.empty()) output = StringCompressor::Compress(input);
}

void PlayerProfileEncryptor::Decrypt() {
    if (input.empty()) return;
    auto text = StringCompressor::DeCompress(input);
    if (!text) return;  // logged by the decompressor; the last result stays
    output = *text;
    CalculateBaseTR(output);
}

void PlayerProfileEncryptor::CalculateBaseTR(const std::string& json) {
    if (json.empty()) return;
    // Used when no warehouse is set: the tier loop then finds nothing, so a parsed profile rates 0
    // and a null one still rates -1.
    static const std::vector<UpgradeTierData> none;
    baseTR = TotalUserBaseTR(m_dataWarehouse ? m_dataWarehouse->UpgradeData() : none,
                             DataSaveUtility::Create<PlayerProfile>(json));
}

int PlayerProfileEncryptor::TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers,
                                            const std::shared_ptr<PlayerProfile>& profile) {
    if (!profile) return -1;
    const auto& carrier = *profile->m_carrierUpgrade;
    for (const auto& tier : tiers) {
        // The carrier's tier index picks the ladders for all four parts, and each part then brings
        // its own level. With the carrier in tier 2 and the shield at level 3, the shield is rated
        // at level 3 of tier 2's shield ladder. The first tier with the index wins.
        if (tier.m_tierIndex != carrier.m_tierIndex) continue;
        return PlayerCarrierUpgradeData::GetCarrierUpgradeThreatRating(tier.m_carrierUpgradeData,
                                                                       carrier.m_upgradeLevel) +
               PlayerShieldUpgradeData::GetShieldUpgradeThreatRating(
                   tier.m_shieldUpgradeData, profile->m_shieldUpgradeData->m_upgradeLevel) +
               PlayerDestroyerUpgradeData::GetDestroyerUpgradeThreatRating(
                   tier.m_destroyerUpgradeData, profile->m_destroyerUpgrade->m_upgradeLevel) +
               PlayerEconomyUpgradeData::GetEconomyUpgradeThreatRating(
                   tier.m_economyUpgradeData, profile->m_economyUpgrade->m_upgradeLevel);
    }
    return 0;
}
