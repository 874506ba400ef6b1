/*
 * Works out what a PvP match is worth and how strong an opponent the player should meet. The
 * constructor overrides the default parameters with configured variables and waits for the battle
 * log. When the log arrives, SkillLevelCalculation moves the skill factor once, stores it in the
 * profile and raises pvpObjectReadyEvent; GetSKillLevel then scales the player's threat rating by
 * that factor. The intel methods are independent of the log and read the profiles and the data
 * warehouse at each call.
 */
#include "pvp/PVPMatchMakingAlgorithm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Engine.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "pvp/KV_Session.h"

namespace {

// A variable that yields no value leaves the caller's default untouched.
template <class T>
void ReadVariable(const char* name, T& value) {
    if (auto v = PluginsManager::ReadVariable<T>(name, "PVPMatchMakingAlgorithm")) value = *v;
}

/// n parts joined by "_" become n + 1 numbers with element 0 being 0, so that element k belongs to tier index
/// k. A list with an unreadable part is refused whole.
void ReadList(const char* name, std::vector<float>& value) {
    const auto text = PluginsManager::GetVariableValue(name);
    if (!text || text->empty()) return;
    std::vector<float> list{0.0f};
    std::size_t start = 0;
    // With "0.5_0.7" the list becomes {0, 0.5, 0.7}. `find` gives npos for the last part, which
    // `min` turns into the text's length, so `start` then passes the end and the loop stops.
    while (start <= text->size()) {
        const auto end = std::min(text->find('_', start), text->size());
        const auto part = KVPlugins::Utilities::Util::TryConvertStringTo<float>(
            std::string_view(*text).substr(start, end - start));
        // Parts gather in a local list and reach `value` only after the last one, so leaving here
        // keeps the default list intact.
        if (!part) return PluginsManager::WarnUnreadableVariable("PVPMatchMakingAlgorithm", name, *text);
        list.push_back(*part);
        start = end + 1;
    }
    value = std::move(list);
}

/// To the nearest integer, a half to the even neighbour (the default rounding mode).
int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

// Unlike std::clamp, this stays defined when `low` exceeds `high`, which configured bounds could
// cause.
int Clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

/// Element `t`; a tier index past the list takes its last element.
float At(const std::vector<float>& list, int t) {
    if (list.empty()) return 0.0f;
    return list[static_cast<std::size_t>(std::clamp(t, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

PVPMatchMakingAlgorithm::PVPMatchMakingAlgorithm() {
    ReadList("PVP_IntelReward_X", parmX);
    ReadList("PVP_IntelReward_Y", parmY);
    ReadVariable("PVP_IntelReward_Min_A", parmA);
    ReadVariable("PVP_IntelReward_Max_B", parmB);
    ReadVariable("PVP_OppLostIntelDeduction_Z", parmZ);
    ReadVariable("PVP_VictoryPointGained", winVPDebit);
    ReadVariable("PVP_VictoryPointlost", lostVPCredit);
    ReadVariable("PVP_NoUserFetch_I", parm_I);
    ReadVariable("PVP_SkillLevel_Max_B", parm_Max_B);
    ReadVariable("PVP_SkillLevel_C", parm_SL_C);
    // The event now refers to this object, so the destructor has to unsubscribe if the log has not
    // arrived by then.
    AsyncController::OnGetBattleLogSessionsEvent.Subscribe(this,
                                                           &PVPMatchMakingAlgorithm::SkillLevelCalculation);
    m_skillArmed = true;
}

PVPMatchMakingAlgorithm::~PVPMatchMakingAlgorithm() {
    if (m_skillArmed)
        AsyncController::OnGetBattleLogSessionsEvent.Unsubscribe(
            this, &PVPMatchMakingAlgorithm::SkillLevelCalculation);
}

// Anything missing gives a limit of 0, which in turn forces both the intel reward and the
// opponent's deduction to 0.
int PVPMatchMakingAlgorithm::GetIntelLimit(const PlayerProfile* profile) const {
    auto* gm = GlobalManager::Get();
    if (!profile || !profile->m_economyUpgrade || !gm || !gm->m_dataWarehouse) return 0;
    // By key: the economy record's tier index stays 1 while its key follows the base.
    auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
    if (!row)
        engine::Debug::LogWarning("PVPMatchMakingAlgorithm: no economy row " +
                                  profile->m_economyUpgrade->m_upgradeKey);
    return row ? row->m_intellLimit : 0;
}

int PVPMatchMakingAlgorithm::GetBaseRating(const PlayerProfile* profile) const {
    auto* gm = GlobalManager::Get();
    return gm ? gm->GetUserPVPBaseThreatRating(profile) : 0;
}

int PVPMatchMakingAlgorithm::GetPlayerCombineThreatRating() const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return 0;
    const auto& player = *gm->m_playerProfile;
    int rating = 0;
    // Sums the high- and low-altitude loadouts; an empty slot adds nothing.
    for (const auto& loadout : {player.EquippedHAVehicle(), player.EquippedLAVehicle()})
        if (loadout)
            rating += gm->GetThreatRatingForLoadout(
                gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey).get(), false);
    return rating;
}

int PVPMatchMakingAlgorithm::PlayerIntelReward(const PlayerProfile* opponent) const {
    return CalculateIntelReward(opponent);
}

int PVPMatchMakingAlgorithm::CalculateIntelReward(const PlayerProfile* opponent) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return 0;
    const auto& player = *gm->m_playerProfile;
    const int t = player.m_carrierUpgrade ? player.m_carrierUpgrade->m_tierIndex : 0;
    const float limit = static_cast<float>(GetIntelLimit(&player));
    const int difference = GetBaseRating(opponent) - GetPlayerCombineThreatRating();
    // With limit 1000, X 0.1, Y 2 and an opponent base rated 50 above the player's loadouts, raw
    // is 100 + 100 = 200. Bounds A 0.05 and B 0.15 allow 50 to 150, so the reward is 150. A weaker
    // opponent makes the second term negative, and the lower bound then holds the reward up.
    const float raw = At(parmX, t) * limit + At(parmY, t) * static_cast<float>(difference);
    return Clamp(RoundHalfEven(raw), RoundHalfEven(parmA * limit), RoundHalfEven(parmB * limit));
}

int PVPMatchMakingAlgorithm::OpponentLostIntelDeduction(const PlayerProfile* opponent) const {
    if (!opponent) return 0;
    // With Z 0.2 and 400 uncollected intel the deduction is 80, cut to 60 if the opponent's limit
    // is 60.
    return Clamp(RoundHalfEven(parmZ * opponent->m_uncollectedIntel), 0, GetIntelLimit(opponent));
}

float PVPMatchMakingAlgorithm::GetValueB(float value) const {
    return value < SL_Min_B ? SL_Min_B : value > parm_Max_B ? parm_Max_B : value;
}

float PVPMatchMakingAlgorithm::GetValueC(float value) const {
    return value < SL_Min_C ? SL_Min_C : value > SL_Max_C ? SL_Max_C : value;
}

void PVPMatchMakingAlgorithm::SkillLevelCalculation(
    const std::vector<std::shared_ptr<KV_Session>>* sessions) {
    int own = 0;
    if (sessions)
        for (const auto& s : *sessions)
            if (s && s->UserInfo() && s->UserInfo()->bIsCreator) ++own;
    float b = parm_SL_B;
    // Testing parm_I for zero or less protects the division below. A null session list also ends
    // up here, because `own` is then 0, so the other branch can dereference `sessions` freely.
    if (own < parm_I || parm_I <= 0) {
        b = 0.0f;
    } else {
        int wins = 0;
        // Looks at the last parm_I entries of the list. The subtraction cannot wrap, since `own`
        // counts a subset of the list and is at least parm_I here.
        for (std::size_t i = sessions->size() - static_cast<std::size_t>(parm_I); i < sessions->size(); ++i) {
            const auto& s = (*sessions)[i];
            if (s && s->UserInfo() && s->UserInfo()->result == KV_AsyncMultiplayer::KV_Result_Type::Win)
                ++wins;
        }
        // Four wins in 7 give 57 and raise the factor by `c`; three give 42 and lower it. Exactly
        // 50 raises it.
        const int pct = static_cast<int>(std::floor(static_cast<double>(wins) * 100.0 / parm_I));
        const float c = GetValueC(parm_SL_C);
        b = pct < 50 ? b - c : b + c;
    }
    // Clamping comes after both branches, so the reset to 0 is also lifted to SL_Min_B if that is
    // higher.
    parm_SL_B = GetValueB(b);
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) {
        gm->m_playerProfile->m_PVPMatchMakingSLValueB = parm_SL_B;
        gm->m_playerProfile->SavePvpData();
    }
    // One log is enough: the handler removes itself and clears the flag so that the destructor
    // does not unsubscribe again. The ready event goes last, when the new factor is already set
    // and saved.
    AsyncController::OnGetBattleLogSessionsEvent.Unsubscribe(this,
                                                             &PVPMatchMakingAlgorithm::SkillLevelCalculation);
    m_skillArmed = false;
    pvpObjectReadyEvent.Raise();
}

int PVPMatchMakingAlgorithm::GetSKillLevel() {
    // The rating is fetched anew, so a changed loadout changes the result. A factor of 0.25 and a
    // rating of 410 give 512.5, floored to 512.
    parm_SL =
        static_cast<int>(std::floor((parm_SL_B + 1.0f) * static_cast<float>(GetPlayerCombineThreatRating())));
    return parm_SL;
}
