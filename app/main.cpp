#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Autopilot.h"
#include "HomeAdvert.h"
#include "LevelAutopilot.h"
#include "LevelLoadout.h"
#include "RoadReport.h"
#include "arsenal/VehicleData.h"
#include "backend/KSConfiguration.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Strings.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Engine.h"
#include "engine/content/TextAsset.h"
#include "engine/core/MonotonicClock.h"
#include "engine/math/Random.h"
#include "engine/math/SystemRandom.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/ObjectiveIndicator.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "plugins/internet/KVInternet.h"
#include "pvp/KV_Session.h"
#include "services/AppStore.h"
#include "services/HttpClient.h"
#include "services/NativeLog.h"
#include "services/standin/ServicesStandIn.h"
#include "store/StoreIAPManager.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

namespace {

/// A run's start date: ISO 8601 ("2027-01-01", "2027-01-01T12:30:00Z", "2027-01-01T12:30+05:30"; UTC when no
/// offset is named), or whole seconds since 1970 as earlier scripts give it. Years past 2200 are refused: the
/// clock's nanosecond count ends in 2262.
std::optional<std::chrono::system_clock::time_point> ParseStartTime(const std::string& text) {
    using namespace std::chrono;
    constexpr long long kLastStart = 7258118400;  // 2200-01-01T00:00:00Z
    const auto digits = [&](std::size_t at, std::size_t n) -> std::optional<int> {
        if (at + n > text.size()) return std::nullopt;
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        long long s = 0;
        const auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), s);
        if (e != std::errc() || p != text.data() + text.size() || s >= kLastStart) return std::nullopt;
        return system_clock::time_point(seconds(s));
    }
    const auto y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2);
    if (!y || !mo || !d || text.size() < 10 || text[4] != '-' || text[7] != '-' || *y < 1970 || *y >= 2200)
        return std::nullopt;
    const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d))};
    if (!date.ok()) return std::nullopt;
    system_clock::time_point t = sys_days(date);
    std::size_t at = 10;
    if (at < text.size()) {
        if (text[at] != 'T' && text[at] != 't' && text[at] != ' ') return std::nullopt;
        const auto h = digits(at + 1, 2), mi = digits(at + 4, 2);
        if (!h || !mi || text[at + 3] != ':' || *h > 23 || *mi > 59) return std::nullopt;
        t += hours(*h) + minutes(*mi);
        at += 6;
        if (at < text.size() && text[at] == ':') {
            const auto sec = digits(at + 1, 2);
            if (!sec || *sec > 59) return std::nullopt;
            t += seconds(*sec);
            at += 3;
            if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
                double scale = 0.1, frac = 0.0;
                std::size_t i = at + 1;
                for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
                    frac += (text[i] - '0') * scale;
                if (i == at + 1) return std::nullopt;
                t += duration_cast<system_clock::duration>(duration<double>(frac));
                at = i;
            }
        }
        if (at < text.size()) {
            if ((text[at] == 'Z' || text[at] == 'z') && at + 1 == text.size()) return t;
            if (text[at] != '+' && text[at] != '-') return std::nullopt;
            const auto oh = digits(at + 1, 2);
            std::optional<int> om = 0;
            std::size_t end = at + 3;
            if (end < text.size()) {
                if (text[end] == ':') ++end;
                om = digits(end, 2);
                end += 2;
            }
            if (!oh || !om || end != text.size() || *oh > 23 || *om > 59) return std::nullopt;
            const auto offset = hours(*oh) + minutes(*om);
            t += text[at] == '+' ? -offset : offset;  // the local time named is ahead of UTC by the offset
        }
    }
    return t;
}

/// A mission level run directly: the game state holds the catalogue with the level's first mission
/// selected, and the level's small autopilot plays the fight unless the script leaves it to the road's fight
/// routine (`fightScripted`). False when no mission of the catalogue plays in `scene`.
bool PrepareDirectLevelRun(const std::string& scene, bool fightScripted) {
    auto* warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    if (!warehouse) return false;
    std::shared_ptr<MissionData> mission;
    for (const auto& m : warehouse->m_missionDataManager.GetAllMissions())
        if (m && m->LevelToLoad() == scene) {
            mission = m;
            break;
        }
    if (!mission) return false;
    auto* holder = engine::GameObject::Create("GlobalManager");
    engine::Object::DontDestroyOnLoad(holder);
    auto* gm = holder->AddComponent<GlobalManager>();
    gm->m_dataWarehouse = warehouse;
    gm->m_CurrentSelectedMission = mission;
    std::printf("mission '%s' selected for level '%s'; the autopilot flies it\n", mission->m_key.c_str(),
                scene.c_str());
    if (fightScripted) return true;
    auto* pilot = engine::GameObject::Create("LevelAutopilot");
    engine::Object::DontDestroyOnLoad(pilot);
    pilot->AddComponent<LevelAutopilot>();
    return true;
}

/// A PvP mission run directly: the game state holds the catalogue, the sample opponent and the mission
/// record of the rotation, and the autopilot attacks the base (holding its fire once the aircraft is down at
/// low altitude with `holdFireLow`). False when the scene is not a PvP mission.
bool PreparePvPRun(const std::string& scene, bool holdFireLow) {
    if (scene.rfind("PVPScene", 0) != 0) return false;
    auto* warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    auto* sample = engine::Resources::Load<engine::TextAsset>("PvP/SampleOpponentProfile");
    if (!warehouse || !sample) return false;
    std::string error;
    auto opponent = DataSaveUtility::Create<PlayerProfile>(sample->text(), &error);
    if (!opponent) {
        std::printf("the sample opponent profile does not read: %s\n", error.c_str());
        return false;
    }
    auto* holder = engine::GameObject::Create("GlobalManager");
    engine::Object::DontDestroyOnLoad(holder);
    auto* gm = holder->AddComponent<GlobalManager>();
    gm->m_dataWarehouse = warehouse;
    gm->LoadStoredProfile();
    // The match opens in the high aircraft, as the PvP screen sets it before a search.
    if (auto high = gm->GetPlayerEquippedVehicleByType(eVehicleType::HIGHALTITUDE))
        gm->SetEquippedHAORLAVehicle(high->m_key, eVehicleType::HIGHALTITUDE);
    gm->m_currentOpponentProfile = opponent;
    gm->m_IsPVP = true;
    using Type = PVPMissionData::PVPMissionType;
    gm->m_CurrentPVPMissionData = PVPMissionData{scene, scene == "PVPSceneLand" ? Type::Land : Type::Water};
    auto* pilot = engine::GameObject::Create("LevelAutopilot");
    engine::Object::DontDestroyOnLoad(pilot);
    pilot->AddComponent<LevelAutopilot>()->m_holdFireLow = holdFireLow;
    std::printf(
        "PvP mission '%s' against '%s' (%zu aircraft; carrier %s, shield %s, destroyer %s); the autopilot "
        "attacks\n",
        scene.c_str(), opponent->PlayerName().c_str(), opponent->OwnedVehicles().size(),
        opponent->m_carrierUpgrade->m_upgradeKey.c_str(), opponent->m_shieldUpgradeData->m_upgradeKey.c_str(),
        opponent->m_destroyerUpgrade->m_upgradeKey.c_str());
    return true;
}

/// Prints the mission events of a level: kills, objective progress and the end state.
struct MissionReport {
    using MM = MessageManagerScript;
    void Subscribe() {
        MM::SceneObjectDiedEventList.Subscribe(this, &MissionReport::Died);
        MM::MissionUpdateInfoList.Subscribe(this, &MissionReport::Progress);
        MM::MissionEndEventList.Subscribe(this, &MissionReport::Ended);
        // The HUD's presses, as the hub carries them to the aircraft.
        MM::PlayerFireWeaponEventList.Subscribe(this, 1, [] { std::printf("hud: fire\n"); });
        MM::PlayerStopFiringWeaponEventList.Subscribe(this, 2, [] { std::printf("hud: stop firing\n"); });
        MM::PlayerSelectWeaponEventList.Subscribe(this, 3,
                                                  [](int slot) { std::printf("hud: select %d\n", slot); });
        MM::PlayerToggleFLIREventList.Subscribe(this, 4, [] { std::printf("hud: vision\n"); });
        MM::PlayerToggleZOOMEventList.Subscribe(this, 5, [] { std::printf("hud: zoom\n"); });
    }
    /// The objective texts on the HUD and whether the HUD is locked, at the end of a level run. The end
    /// sequence hides the HUD container, so the panel is looked for among hidden objects too.
    static void HUDState() {
        auto* panel = engine::FindObjectOfType<D_Panel_HUDMainMenu>(true);
        if (!panel) return;
        if (auto* objectives = panel->m_refObjectiveIndicator.get())
            for (std::size_t i = 0; i < objectives->objectiveObjects.size(); ++i) {
                const auto& slot = objectives->objectiveObjects[i];
                if (slot.parent && slot.parent->activeSelf() && slot.description)
                    std::printf("objective text %zu: %s\n", i, slot.description->text().c_str());
            }
        std::printf("hud: %s%s\n", panel->missionOver ? "locked" : "open",
                    panel->gameObject()->activeInHierarchy() ? "" : ", hidden");
    }
    void Died(engine::GameObject* unit, engine::GameObject* killer) {
        std::printf("kill: '%s' by '%s'\n", unit->name().c_str(), killer ? killer->name().c_str() : "nobody");
    }
    void Progress(const std::string& left, const std::string& total, int slot) {
        std::printf("objective %d: %s%s%s\n", slot, left.c_str(), total.empty() ? "" : " of ", total.c_str());
    }
    void Ended(MissionManagerScript::MissionState state) {
        std::printf("mission ended: %s\n", MissionManagerScript::MissionStateName(state).c_str());
    }
};

/// Prints the energy once the energy system has started, at each refill, and at each change (a spend).
struct EnergyReport {
    VavaverOrizurUdaravOvuvuri* watched = nullptr;
    int last = -1;
    void Poll() {
        auto* gm = GlobalManager::Get();
        auto* energy = gm ? gm->EnergySystem() : nullptr;
        if (energy && energy == watched && energy->PlayerEnergy() != last) {
            last = energy->PlayerEnergy();
            std::printf("energy: %d energy, %d stocked energy\n", last, energy->StockedPlayerEnergy());
        }
        if (energy == watched || !energy || !energy->bInitialised) return;
        watched = energy;
        last = energy->PlayerEnergy();
        std::printf("energy at start: %d energy, %d stocked energy\n", energy->PlayerEnergy(),
                    energy->StockedPlayerEnergy());
        energy->OnPlayerEnergyAdded.Subscribe(this, 1, [energy] {
            std::printf("energy refilled: %d energy, %d stocked energy\n", energy->PlayerEnergy(),
                        energy->StockedPlayerEnergy());
        });
    }
};

/// With online services: the device's profiles the sign-in found, the profile signed in to, and failures.
struct OnlineReport {
    using Layer = KV_AsyncMultiplayer;
    void Subscribe() {
        Layer::OnSearchProfilesSuccessEvent.Subscribe(this, &OnlineReport::Found);
        Layer::OnCreateLoginSuccessEvent.Subscribe(this, 1, [](const auto& player, const std::string&) {
            std::printf("online: new profile %s\n", player ? player->userName.c_str() : "");
        });
        Layer::OnLoginSuccessEvent.Subscribe(this, &OnlineReport::SignedIn);
        Layer::OnLoginFailureEvent.Subscribe(
            this, 2, [](int code, const std::string& error, const std::string&) {
                std::printf("online: sign-in failed: %d %s\n", code, error.c_str());
            });
        Layer::OnCreateLoginFailureEvent.Subscribe(
            this, 3, [](int code, const std::string& error, const std::string&) {
                std::printf("online: new profile refused: %d %s\n", code, error.c_str());
            });
        Layer::OnSendSessionSuccessEvent.Subscribe(this, &OnlineReport::Reported);
        Layer::OnSendSessionFailureEvent.Subscribe(
            this, 4, [](int code, const std::string& error, const std::string&) {
                std::printf("online: match report failed: %d %s\n", code, error.c_str());
            });
        Layer::OnUpdateProfileScoresSuccessEvent.Subscribe(this, &OnlineReport::ScoresPushed);
    }
    void Reported(const std::shared_ptr<KV_Session>& s, int, const std::string&) {
        if (!s) return;
        std::printf("online: match reported: %s attacked %s, %s, from_state %s, to_state %s\n",
                    s->from_user.c_str(), s->to_user.c_str(), KV_Session::ResultName(s->result),
                    KV_Session::StateName(s->from_state), KV_Session::StateName(s->to_state));
    }
    void ScoresPushed(const std::shared_ptr<KV_Async::KV_ProfileScores>& s, const std::string&) {
        if (!s) return;
        std::printf("online: scores of %s pushed: x1 %g, x2 %g, x3 %g, x4 %g, x5 %g, rp %g\n",
                    s->userName.c_str(), s->x1, s->x2, s->x3, s->x4, s->x5, s->rp);
    }
    void Found(const std::vector<std::shared_ptr<KV_Async::KV_Login>>& profiles, const std::string&) {
        std::string names;
        for (const auto& p : profiles)
            if (p) names += (names.empty() ? "" : ", ") + p->userName;
        std::printf("online: %zu profile(s) found%s%s\n", profiles.size(), names.empty() ? "" : ": ",
                    names.c_str());
    }
    void SignedIn(const std::shared_ptr<KV_Async::KV_Player>& player, const std::string&) {
        if (!player) return;
        std::printf("online: signed in as %s (roles %s%s)\n", player->userName.c_str(), player->roles.c_str(),
                    player->bIsGuest ? ", guest" : "");
    }
};

/// The store stand-in's products: the gold packs and the starter pack, with their price texts.
void StageStoreProducts() {
    using Kind = services::AppStore::ProductKind;
    std::vector<services::AppStore::Product> products;
    const std::pair<const char*, double> packs[] = {
        {StoreIAPManager::m_GoldPack1, 0.99},  {StoreIAPManager::m_GoldPack2, 1.99},
        {StoreIAPManager::m_GoldPack3, 4.99},  {StoreIAPManager::m_GoldPack4, 7.99},
        {StoreIAPManager::m_GoldPack5, 12.99}, {StoreIAPManager::m_GoldPack6, 24.99}};
    for (const auto& [id, price] : packs) {
        char text[16];
        std::snprintf(text, sizeof text, "$%.2f", price);
        products.push_back({id, text, id, "", "USD", price, Kind::Consumable});
    }
    products.push_back({Strings::StarterPack, "$2.99", "Starter pack", "", "USD", 2.99, Kind::NonConsumable});
    services::AppStore::SetProducts(std::move(products));
}

/// The scripted purchase "buy PRODUCT": through the store stand-in, then the wallet.
void BuyProduct(const std::string& productId) {
    auto* store = StoreIAPManager::Instance();
    if (!store) {
        std::printf("  the store is not started yet\n");
        return;
    }
    const bool asked = store->BuyProduct(productId);
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    std::printf("  store: %s %s (grants %d premium)\n", asked ? "bought" : "refused", productId.c_str(),
                store->purchasePackValue(productId));
    if (wallet)
        std::printf("  wallet: %d grind, %d premium, %d intel\n", wallet->m_grindCurrency,
                    wallet->m_premiumCurrency, wallet->m_intelCurrency);
}

/// After a scripted input: the wallet, when it changed since the last one (`print` false only notes it).
void ReportWalletChange(bool print = true) {
    static std::string last;
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    if (!wallet) return;
    char line[128];
    std::snprintf(line, sizeof line, "  wallet: %d grind, %d premium, %d intel", wallet->m_grindCurrency,
                  wallet->m_premiumCurrency, wallet->m_intelCurrency);
    if (print && !last.empty() && last != line) std::printf("%s\n", line);
    last = line;
}

/// "touch X,Y" taps the screen, "hold-touch X,Y" puts a finger down until "lift", "drag X,Y X,Y" moves
/// a finger from one point to the other; false when a point does not read.
bool ScriptedTouch(const std::string& action) {
    auto point = [](std::string_view text, engine::Vector2& out) {
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) return false;
        float x = 0, y = 0;
        const auto [px, ex] = std::from_chars(text.data(), text.data() + comma, x);
        const auto [py, ey] = std::from_chars(text.data() + comma + 1, text.data() + text.size(), y);
        if (ex != std::errc() || ey != std::errc() || px != text.data() + comma ||
            py != text.data() + text.size())
            return false;
        out = engine::Vector2(x, y);
        return true;
    };
    constexpr int kFinger = 0;
    if (action == "lift") {
        engine::InputDriver::TouchEnd(kFinger);
        return true;
    }
    const auto space = action.find(' ');
    const std::string verb = action.substr(0, space);
    std::string_view rest = std::string_view(action).substr(space + 1);
    engine::Vector2 from, to;
    if (verb == "drag") {
        const auto gap = rest.find(' ');
        if (gap == std::string_view::npos || !point(rest.substr(0, gap), from) ||
            !point(rest.substr(gap + 1), to))
            return false;
        engine::InputDriver::TouchBegin(kFinger, from);
        engine::InputDriver::TouchMove(kFinger, to);
        engine::InputDriver::TouchEnd(kFinger);
        return true;
    }
    if (!point(rest, from)) return false;
    engine::InputDriver::TouchBegin(kFinger, from);
    if (verb == "touch") engine::InputDriver::TouchEnd(kFinger);
    return true;
}

/// Starts the services stand-in on the configured ports, or finds them taken (a stand-in already runs there),
/// and points the game's backend client at them with the stand-in folder's app id and secret key.
/// A game playing against a stand-in another game started holds the folder's guest lease for the whole run,
/// so that the other game keeps the stand-in at its end until this one is done.
void StartServices(const std::string& folder, std::unique_ptr<services::standin::ServicesStandIn>& standIn,
                   std::unique_ptr<services::standin::ServicesStandIn::GuestLease>& lease) {
    using services::standin::ServicesStandIn;
    std::string notStarted;
    auto start = [&] {
        try {
            ServicesStandIn::Options options;
            options.dataDir = folder;
            standIn = std::make_unique<ServicesStandIn>(options);
            std::printf("services: started, backend on %s, web services on %s, data in %s\n",
                        standIn->backendUrl().c_str(), standIn->webUrl().c_str(), folder.c_str());
        } catch (const std::exception& e) {
            notStarted = e.what();
        }
    };
    start();
    if (!standIn) {
        // Taken before the stand-in there is asked for its proof, so that it cannot stop in between; found
        // stopping (its game ended, no guest left), it is waited for and this game starts its own.
        lease = std::make_unique<ServicesStandIn::GuestLease>(folder, ServicesStandIn::kHolderWait);
        if (lease->holderStopped()) {
            start();
            if (standIn) lease.reset();
        }
    }
    if (!standIn) std::printf("services: not started here (%s)\n", notStarted.c_str());
    const std::string address =
        GlobalManager::backendAddress.empty()
            ? "http://127.0.0.1:" + std::to_string(ServicesStandIn::ConfiguredPorts().first)
            : GlobalManager::backendAddress;
    // Whatever listens there gets the folder's key with every request: only once it proved it holds it.
    std::string why;
    const auto credentials = standIn ? std::optional(std::pair(standIn->appId(), standIn->secretKey()))
                                     : ServicesStandIn::ProvenCredentials(folder, address, why);
    if (!credentials) {
        std::printf("services: not using the services on %s (%s); playing offline\n", address.c_str(),
                    why.c_str());
        lease.reset();  // nothing there for this game to keep
        return;
    }
    if (!standIn)
        std::printf("services: playing against the stand-in already running on %s\n", address.c_str());
    const auto& [appId, secret] = *credentials;
    if (!appId.empty()) setenv(Kestrune::KSConfiguration::APP_ID_SETTING, appId.c_str(), 1);
    if (!secret.empty()) setenv(Kestrune::KSConfiguration::SECRET_KEY_SETTING, secret.c_str(), 1);
    GlobalManager::backendAddress = address;
}

/// Crash tests of the saves: with HOVREN_COMMIT_LOG set, every commit of the preferences store appends a
/// line "commit N: " and the game state's profile as JSON (as it is in memory at the commit, with the owed
/// level-up the device keeps beside it) to that file;
/// with HOVREN_KILL_AT_COMMIT=N the process is killed right after the N-th commit reached the file, with
/// HOVREN_KILL_AT_COMMIT_WITH=KEY=TEXT right after the first commit of the main thread after which the store
/// holds TEXT under KEY.
void WatchCommits() {
    const char* logPath = std::getenv("HOVREN_COMMIT_LOG");
    const char* killText = std::getenv("HOVREN_KILL_AT_COMMIT");
    long killAt = 0;
    if (killText && *killText) killAt = std::strtol(killText, nullptr, 10);
    const char* killWith = std::getenv("HOVREN_KILL_AT_COMMIT_WITH");
    const std::string holding = killWith ? killWith : "";
    const auto eq = holding.find('=');
    if ((!logPath || !*logPath) && killAt <= 0 && eq == std::string::npos) return;
    static FILE* log = logPath && *logPath ? std::fopen(logPath, "w") : nullptr;
    static const std::thread::id mainThread = std::this_thread::get_id();
    const std::string heldKey = eq == std::string::npos ? "" : holding.substr(0, eq);
    const std::string heldText = eq == std::string::npos ? "" : holding.substr(eq + 1);
    engine::PlayerPrefs::SetAfterCommitForTests([killAt, heldKey, heldText] {
        static long commits = 0;
        ++commits;
        if (log) {
            // A commit from another thread writes no profile: its state is the one committed before.
            auto* gm = std::this_thread::get_id() == mainThread ? GlobalManager::Get() : nullptr;
            std::string state = "none";
            if (gm && gm->m_playerProfile) {
                // The exchange form, and beside it the owed level-up, which only the device keeps.
                state = DataSaveUtility::ToJson(*gm->m_playerProfile);
                const auto data = gm->m_playerProfile->PlayerData();
                state.insert(state.size() - 1, std::string(",\"LevelUpRewardOwed\":") +
                                                   (data && data->m_levelUpRewardOwed ? "true" : "false"));
            }
            std::fprintf(log, "commit %ld: %s\n", commits, state.c_str());
            std::fflush(log);
        }
        const bool held = !heldKey.empty() && std::this_thread::get_id() == mainThread &&
                          engine::PlayerPrefs::GetString(heldKey) == heldText;
        if (commits == killAt || held) {
            std::fflush(stdout);
            std::raise(SIGKILL);
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Hovren: runs the game headless on its built-in content and prints what happens"};
    std::string dataDir = services::standin::ServicesStandIn::DefaultDataFolder("hovren");
    std::string scene = "AndroidPermission";
    int frames = 0;
    double seconds = 5.0;
    bool realtime = false;
    int seed = 1;
    static bool verbose = false;
    static std::string country = "India,IN";
    app.add_option("--data-dir", dataDir, "Folder for saved data (preferences, caches)");
    auto* framesOpt = app.add_option("--frames", frames, "Run this many frames, then quit");
    app.add_option("--seconds", seconds, "Run this many seconds of game time, then quit (default 5)")
        ->excludes(framesOpt);
    app.add_flag("--realtime", realtime,
                 "Pace frames to the wall clock instead of running as fast as possible");
    app.add_option("--scene", scene, "Scene to start in");
    std::string startTime;
    app.add_option(
        "--start-time", startTime,
        "Start the run at this date and time, ISO 8601 (\"2027-01-01T09:00:00Z\"; UTC unless an offset "
        "is named) or seconds since 1970; the date then moves one frame per frame, in a paced run too");
    app.add_option("--seed", seed, "Seed of the engine's random numbers (both generators)");
    std::vector<std::string> inputs;
    app.add_option(
        "--at", inputs,
        "Scripted input at a game time: \"SECONDS=back\" releases the back key, "
        "\"SECONDS=press PATH\" presses the button of the object at PATH, \"SECONDS=touch X,Y\" taps the "
        "screen, \"SECONDS=drag X,Y X,Y\" drags a finger, \"SECONDS=hold-touch X,Y\" holds one down until "
        "\"SECONDS=lift\", \"SECONDS=buy PRODUCT\" buys a "
        "store product through the store stand-in, \"SECONDS=fight\" fights the level's mission to its end "
        "as the autopilot does (repeatable)");
    app.add_option("--country", country,
                   "The player's country as name,code, stored when none is known (default India,IN)");
    bool holdFireLow = false;
    app.add_flag("--hold-fire-low", holdFireLow,
                 "In a PvP level run with --scene, the autopilot brings the shield down and holds its fire "
                 "once the aircraft is down at low altitude, so that the carrier sails off");
    static bool tutorialPlayed = false;
    app.add_flag("--tutorial-played", tutorialPlayed,
                 "Mark the tutorial as played when its level loads, so that the next run starts in the menu");
    app.add_flag(
        "--verbose", verbose,
        "Also print the plug-ins' device log (always written to device.log) and each loaded scene's objects");
    app.add_option(
        "--backend", GlobalManager::backendAddress,
        "Scheme, host and port of the online game-services backend; without it the game plays from "
        "the local profile");
    bool servicesFlag = false;
    app.add_flag(
        "--services", servicesFlag,
        "Start the stand-in of the online services (backend and web services) inside the game on the "
        "configured loopback ports when they are free, and play against it (or against the stand-in "
        "already on those ports); a game that started it keeps it at its end while games that found it "
        "there still play, at most 20 minutes");
    std::string servicesDir = services::standin::ServicesStandIn::DefaultDataFolder("hovren-services");
    app.add_option("--services-dir", servicesDir,
                   "The services stand-in's data folder (default $XDG_DATA_HOME/hovren-services, as "
                   "hovren-services uses)");
    bool autopilot = false;
    app.add_flag("--autopilot", autopilot,
                 "Play the road of a campaign mission as a player would, printing each step; the run ends "
                 "when the road is done (status 0) or a step misses its goal (status 3)");
    std::string roadName = "campaign";
    app.add_option("--road", roadName,
                   "The autopilot's road: campaign (default), pvp-attack (search, attack and fight a stored "
                   "base), pvp-defend (sign in and open the battle log) or menu (claim a level-up, walk the "
                   "menus' popups)")
        ->check(CLI::IsMember({"campaign", "pvp-attack", "pvp-defend", "menu"}));
    double stepBoundScale = 1.0;
    app.add_option(
           "--step-bound-scale", stepBoundScale,
           "Multiply the autopilot's bound of game time per step (a small one makes goals unreachable)")
        ->check(CLI::PositiveNumber);
    double replyGraceSeconds = 3.0;
    app.add_option(
           "--reply-grace", replyGraceSeconds,
           "Wall-clock seconds an unpaced run waits for an outside service's prompt reply before game "
           "time runs on beside the request (default 3)")
        ->check(CLI::NonNegativeNumber);
    auto* secondsOpt = app.get_option("--seconds");
    CLI11_PARSE(app, argc, argv);
    // The autopilot's road ends the run; the time limit is only a backstop.
    if (autopilot && secondsOpt->count() == 0 && frames == 0) seconds = 1200.0;

    // Unpaced runs are repeatable: real-time measurements read a clock that moves one frame per frame,
    // work that a frame or a clock step starts ends before the next frame, and lines logged by worker threads
    // are printed after the frame's own lines: each thread's lines together and in order, the threads'
    // batches sorted, since threads running side by side interleave differently from run to run.
    const bool repeatable = !realtime;
    static std::atomic<bool> deferring{false};
    static const std::thread::id mainThread = std::this_thread::get_id();
    static std::mutex deferredMutex;
    static std::map<std::thread::id, std::vector<std::string>> deferred;
    deferring = repeatable;
    engine::Debug::SetSink([](engine::LogType type, std::string_view m) {
        const char* prefix = type == engine::LogType::Log       ? ""
                             : type == engine::LogType::Warning ? "warning: "
                                                                : "error: ";
        std::string line = prefix + std::string(m);
        if (deferring && std::this_thread::get_id() != mainThread) {
            std::lock_guard lock(deferredMutex);
            deferred[std::this_thread::get_id()].push_back(std::move(line));
            return;
        }
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    auto flushDeferred = [] {
        std::vector<std::vector<std::string>> batches;
        {
            std::lock_guard lock(deferredMutex);
            for (auto& [thread, lines] : deferred) batches.push_back(std::move(lines));
            deferred.clear();
        }
        std::sort(batches.begin(), batches.end());
        for (const auto& batch : batches)
            for (const auto& line : batch) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    // Replies that come promptly land before game time runs on; a request still open after the grace runs on
    // beside the frames, as on a phone, until its reply or its time-out.
    const auto replyGrace = std::chrono::milliseconds(std::llround(replyGraceSeconds * 1000.0));
    auto settle = [replyGrace] {
        do {
            services::HttpClient::AwaitPromptReplies(replyGrace);
            if (!engine::MonotonicClock::WaitUntilIdle(std::chrono::seconds(10)))
                std::printf("warning: background work still running after 10 s; the run may not repeat\n");
        } while (services::HttpClient::AwaitPromptReplies(replyGrace));
        services::HttpClient::JoinFinished();
    };
    if (repeatable) engine::MonotonicClock::Freeze();
    // The present date moves with the frames from the run's start, so every countdown and catch-up follows
    // from the seed and the script; unpaced, the start is the real present in whole seconds (saved dates
    // keep whole seconds, and a fraction would shift their differences from run to run).
    std::optional<engine::WallClock::TimePoint> startDate;
    if (!startTime.empty()) {
        startDate = ParseStartTime(startTime);
        if (!startDate) {
            std::printf(
                "error: --start-time wants an ISO 8601 date and time (2027-01-01T09:00:00Z), not '%s'\n",
                startTime.c_str());
            return 2;
        }
    } else if (repeatable) {
        startDate = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }
    const bool fixedDate = startDate.has_value();
    if (fixedDate) engine::WallClock::Freeze(*startDate);

    engine::Random::InitState(seed);
    engine::SystemRandom::SetDefaultSeed(seed);
    // The saved game, its logs and caches are the player's alone, whatever umask the run was started with.
    ::umask(::umask(0) | 077);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Application::SetDataFolder(dataDir);
    // The plug-ins' device log is the phone's native log: kept in a file, on the terminal only when asked.
    const std::string deviceLog = dataDir + "/device.log";
    if (!services::NativeLog::SetLogFile(deviceLog))
        engine::Debug::LogWarning("cannot write the device log " + deviceLog);
    services::NativeLog::SetEcho(verbose);
    WatchCommits();
    engine::PlayerPrefs::Open(dataDir);
    std::unique_ptr<services::standin::ServicesStandIn> standIn;
    std::unique_ptr<services::standin::ServicesStandIn::GuestLease> guestLease;
    if (servicesFlag) StartServices(servicesDir, standIn, guestLease);
    engine::World& world = engine::World::Get();
    struct Report {
        void Loaded(engine::Scene s, engine::LoadSceneMode) {
            std::printf("scene '%s' loaded: %d root objects\n", s.name().c_str(), s.rootCount());
            // The scene's objects, one a line, only when asked: the tutorial level alone has sixty.
            for (auto* go : engine::GameObject::AllInScenes(true))
                if (verbose && go->scene() == s.data())
                    std::printf("  object '%s' (%zu components)\n", go->transform()->HierarchyPath().c_str(),
                                go->components().size() - 1);
            if (s.name() == "bootstrap") HomeAdvert::StageCountry(country);
            auto* gm = GlobalManager::Get();
            if (!gm || !gm->m_playerProfile) return;
            const auto profile = gm->m_playerProfile;
            if (auto w = profile->Wallet())
                std::printf("  wallet: %d grind, %d premium, %d intel; uncollected intel %.0f; energy %d\n",
                            w->m_grindCurrency, w->m_premiumCurrency, w->m_intelCurrency,
                            static_cast<double>(profile->m_uncollectedIntel), profile->m_PlayerEnergy);
            auto data = profile->PlayerData();
            if (tutorialPlayed && data && !data->m_tutorialCompleted &&
                (s.name() == "TutorialScene1_NEW" || s.name() == "TutorialScene2")) {
                // Asked for on the command line: the next start opens the menu without playing the tutorial.
                data->m_tutorialCompleted = true;
                data->m_currentFtueState->state = TutorialManager::TUTORIAL_COMPLETED;
                profile->SavePlayerFTUEState();
                std::printf("  tutorial marked as played\n");
            }
        }
    } report;
    engine::SceneManager::sceneLoaded.Subscribe(&report, &Report::Loaded);
    engine::Debug::Log("hovren " + engine::Application::version() + ", data in " + dataDir + ", seed " +
                       std::to_string(seed));
    MissionReport missionReport;
    missionReport.Subscribe();
    EnergyReport energyReport;
    OnlineReport onlineReport;
    if (!GlobalManager::backendAddress.empty()) onlineReport.Subscribe();
    StageStoreProducts();
    const bool fightScripted = std::any_of(inputs.begin(), inputs.end(), [](const std::string& in) {
        const auto eq = in.find('=');
        return eq != std::string::npos && in.compare(eq + 1, std::string::npos, "fight") == 0;
    });
    const bool missionLevel =
        !PreparePvPRun(scene, holdFireLow) && PrepareDirectLevelRun(scene, fightScripted);
    // The combat level is flown with the assembled first-game aircraft, and so is a mission level whose
    // fight the script hands to the road's fight routine, which fires through the HUD's weapon buttons.
    if (scene == "CombatTestLevel" || (missionLevel && fightScripted))
        LevelLoadout::Prepare(missionLevel && fightScripted);
    if (!engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single)) return 1;

    struct ScriptedInput {
        double at = 0.0;
        std::string action;
    };
    std::vector<ScriptedInput> script;
    for (const auto& in : inputs) {
        const auto eq = in.find('=');
        double at = 0.0;
        const auto [p, e] = std::from_chars(in.data(), in.data() + (eq == std::string::npos ? 0 : eq), at);
        if (eq == std::string::npos || e != std::errc() || p != in.data() + eq) {
            std::printf("error: --at wants SECONDS=ACTION, not '%s'\n", in.c_str());
            return 2;
        }
        script.push_back({at, in.substr(eq + 1)});
    }
    std::stable_sort(script.begin(), script.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    std::size_t nextInput = 0;
    std::optional<Autopilot> pilot;
    RoadReport roadReport;
    if (autopilot)
        pilot.emplace(stepBoundScale, Autopilot::RoadNamed(roadName).value_or(Autopilot::Road::Campaign));
    // A scripted fight: the autopilot's fight routine plays the level while the script keeps the menus.
    std::optional<Autopilot> fighter;
    bool fought = false;
    auto runScript = [&] {
        for (; nextInput < script.size() && script[nextInput].at <= engine::Time::unscaledTime() + 1e-9;
             ++nextInput) {
            const auto& action = script[nextInput].action;
            std::printf("input at %.2f s: %s\n", engine::Time::unscaledTime(), action.c_str());
            engine::Input::NotePlayerInput();  // whatever reaches the game by it, the player gave it
            if (action == "back") {
                engine::InputDriver::TapKey(engine::KeyCode::Escape);
            } else if (action.rfind("tap ", 0) == 0 || action.rfind("hold ", 0) == 0 ||
                       action.rfind("release ", 0) == 0) {
                // In-level buttons take presses and releases as messages.
                const auto space = action.find(' ');
                auto* button = engine::GameObject::Find(action.substr(space + 1));
                if (!button) {
                    std::printf("  no object at %s\n", action.substr(space + 1).c_str());
                    continue;
                }
                const std::string verb = action.substr(0, space);
                if (verb != "release") button->SendMessage("OnPress");
                if (verb != "hold") button->SendMessage("OnRelease", true);
            } else if (action.rfind("touch ", 0) == 0 || action.rfind("drag ", 0) == 0 ||
                       action.rfind("hold-touch ", 0) == 0 || action == "lift") {
                // Touches on the screen, through the input driver as a finger would make them.
                if (!ScriptedTouch(action))
                    std::printf("  touch wants X,Y (drag: X,Y X,Y), not '%s'\n", action.c_str());
            } else if (action == "fight") {
                fighter.emplace(stepBoundScale, Autopilot::Road::Fight);
                fought = true;
            } else if (action.rfind("buy ", 0) == 0) {
                BuyProduct(action.substr(4));
                ReportWalletChange(false);
            } else if (action.rfind("press ", 0) == 0) {
                ReportWalletChange();
                if (!engine::UIDriver::Press(action.substr(6)))
                    std::printf("  no button at %s\n", action.substr(6).c_str());
                ReportWalletChange();
            } else {
                std::printf("  unknown input '%s'\n", action.c_str());
            }
        }
    };

    constexpr double kFrame = 1.0 / 60.0;
    int frame = 0;
    auto next = std::chrono::steady_clock::now();
    // Unpaced, game time runs far ahead of the wall clock: each frame first lets prompt replies of outside
    // services arrive, as a paced run would, so a run (a test's) never ends before a prompt reply lands.
    while (!engine::Application::quitRequested()) {
        if (frames > 0 ? frame >= frames : engine::Time::unscaledTime() >= seconds - 1e-9) break;
        if (!realtime) services::HttpClient::AwaitPromptReplies(replyGrace);
        runScript();
        if (pilot) {
            pilot->Frame();
            if (pilot->Finished() || pilot->Failed()) break;
        }
        if (fighter) {
            fighter->Frame();
            if (fighter->Finished() || fighter->Failed()) fighter.reset();
        }
        world.Frame(kFrame);
        if (pilot || fought) roadReport.Poll();
        energyReport.Poll();
        ++frame;
        const auto step = std::chrono::microseconds(static_cast<long long>(kFrame * 1e6));
        if (fixedDate) engine::WallClock::Advance(step);
        if (repeatable) {
            // Work the frame started, then work the clock step wakes, ends before the next frame.
            settle();
            engine::MonotonicClock::Advance(step);
            settle();
            flushDeferred();
        }
        if (realtime) {
            next += step;
            std::this_thread::sleep_until(next);
        }
    }
    MissionReport::HUDState();
    world.Quit();
    // Requests still in flight (a service that never answered) are cancelled: the quit does not wait for
    // them.
    services::HttpClient::CancelAll();
    services::HttpClient::JoinAll();
    KVPlugins::Internet::KVInternet::JoinWorkers();
    engine::PlayerPrefs::Close();
    services::NativeLog::SetLogFile({});
    deferring = false;  // whatever a straggling worker logs from here on is printed as it comes
    flushDeferred();
    // Other games may be playing against the stand-in this one started: it stays until they end.
    if (standIn) {
        using services::standin::ServicesStandIn;
        const auto bound = ServicesStandIn::kGuestsWait;
        const bool alone = standIn->AwaitGuests(bound, [bound] {
            std::printf(
                "services: other games still play against this stand-in; keeping it until they end "
                "(at most %lld s)\n",
                static_cast<long long>(bound.count()));
            std::fflush(stdout);
        });
        if (!alone) std::printf("services: stopping the stand-in while other games still play against it\n");
        standIn.reset();
    }
    std::printf("stopped after %d frames, %.2f s of game time\n", frame, engine::Time::time());
    if (pilot && !pilot->Finished()) {
        if (!pilot->Failed()) std::printf("autopilot: the run ended before the road was done\n");
        return 3;
    }
    return 0;
}
