// The stored profile as a damaged store may hold it: each member of the input's JSON object is one stored
// value (a whole number as an int, a fraction as a float, a text as a text). The profile loads, plays a
// little, saves and loads again; what the second load reads must be what the first saved.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/JsonRecord.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

/// Everything the profile keeps: its exchange form and the records it keeps on the device only.
std::string Kept(const PlayerProfile& p) {
    std::string out = DataSaveUtility::ToJson(p);
    out += JsonRecord::Write(p.m_defenderLossesOwed).dump();
    out += JsonRecord::Write(p.m_matchReportsPending).dump();
    out += JsonRecord::Write(p.m_attackPrizesOwed).dump();
    out += std::to_string(p.m_lossChargeUnacknowledged);
    if (auto d = p.PlayerData()) out += d->m_purchaseGiftPaid ? "1" : "0";
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    const auto input = nlohmann::json::parse(fuzzsupport::Text(data, size), nullptr, false);
    if (!input.is_object()) return 0;
    engine::PlayerPrefs::DeleteAll();
    DataSaveUtility::ResetInstance();
    for (const auto& [key, value] : input.items()) {
        std::optional<int> whole;
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)) whole = value.get<int>();
        } else if (value.is_number_integer()) {
            const auto i = value.get<std::int64_t>();
            if (i >= INT32_MIN && i <= INT32_MAX) whole = static_cast<int>(i);
        }
        if (whole) {
            engine::PlayerPrefs::SetInt(key, *whole);
        } else if (value.is_number()) {
            // A number no float holds is stored as its text: a value of the wrong kind.
            const double d = value.get<double>();
            if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
                engine::PlayerPrefs::SetFloat(key, static_cast<float>(d));
            else
                engine::PlayerPrefs::SetString(key, value.dump());
        } else if (value.is_string()) {
            engine::PlayerPrefs::SetString(key, value.get<std::string>());
        }
    }
    auto played = std::make_shared<PlayerProfile>();
    played->LoadPlayerData();
    // A little play: a reward, an owed loss, an equip of what is owned.
    played->Wallet()->AddCurrency(CurrencyHolder(10, 1, 2));
    played->m_defenderLossesOwed.push_back({"defender", 3});
    if (!played->OwnedWeapons().empty() && played->OwnedWeapons().front())
        played->SetEquippedWeapon(played->OwnedWeapons().front()->WeaponKey);
    played->SavePlayerData();
    PlayerProfile reloaded;
    reloaded.LoadPlayerData();
    const std::string saved = Kept(*played), read = Kept(reloaded);
    if (saved != read) {
        std::fprintf(stderr,
                     "the stored profile read back differs from what was saved:\nsaved %s\nread  %s\n",
                     saved.c_str(), read.c_str());
        std::abort();
    }
    return 0;
}
