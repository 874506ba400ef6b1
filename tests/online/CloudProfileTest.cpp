#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "ControllerTest.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/StringCompressor.h"
#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "support/TempDir.h"

using onlinetest::ControllerTest;

namespace {

using Type = KV_AsyncMultiplayer::KV_Login_Type;
using engine::PlayerPrefs;

class CloudProfileTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        WriteContent("scenes/loading.json", R"({"objects":[]})");
        fake.AddUser("username", "pilot", {{"device_id", "device-1234"}});
        Layer::SaveLogin("pilot", "", Type::UserName);
    }
    void Grind(int amount) { gm->m_playerProfile->Wallet()->SetGrindCurrency(amount); }
    int CloudGrind() {
        auto cloud = CloudProfile("pilot");
        return cloud ? cloud->Wallet()->GrindCurrency() : -1;
    }
    int Uploads() const {
        int n = 0;
        for (const auto& r : RequestsTo("storage/username/pilot/latest")) n += r.method == "POST";
        return n;
    }
};

TEST_F(CloudProfileTest, AProfileSavedOnOneDeviceIsWhatTheOtherDevicePlaysWith) {
    Grind(777);
    Started();
    ASSERT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_EQ(CloudGrind(), 777) << "without a cloud entry the local profile is uploaded at login";

    // Any caller of the untagged form keeps the cloud copy current.
    Grind(4321);
    controller().UpdatePlayerGameData();
    Settle();
    EXPECT_EQ(CloudGrind(), 4321);
    EXPECT_EQ(PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1), 0);

    // The second device: its own profile, saved on it, no local changes; the cloud one wins and is saved
    // there. Both devices share this test's store, so the second one's save must stand first.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    Grind(5);
    gm->m_playerProfile->SavePlayerData();
    PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, 0);
    {
        PlayerProfile own;
        own.LoadPlayerData();
        ASSERT_EQ(own.Wallet()->GrindCurrency(), 5);
    }
    controller().FetchAndSaveLocal();
    Settle();
    ASSERT_TRUE(gm->m_playerProfile);
    EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), 4321);
    PlayerProfile reread;
    reread.LoadPlayerData();
    EXPECT_EQ(reread.Wallet()->GrindCurrency(), 4321) << "written to the preferences";
}

TEST_F(CloudProfileTest, LocalChangesTheCloudLacksWinAndAreUploaded) {
    Grind(300);
    Started();
    ASSERT_EQ(CloudGrind(), 300);
    Grind(900);
    gm->m_playerProfile->SavePlayerData();
    PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, 1);
    controller().FetchAndSaveLocal();
    Settle();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), 900);
    EXPECT_EQ(CloudGrind(), 900);
    EXPECT_EQ(PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1), 0);
}

// The device's profile stays the newer one until the backend holds it as it is: an upload that never got
// its answer (the game killed, the answer lost) or one answered after a later change leaves the device's
// profile to win at the next sign-in, not the older cloud copy.
TEST_F(CloudProfileTest, AnUploadNotConfirmedAsTheProfileIsNowLeavesTheDevicesProfileToWin) {
    Grind(300);
    Started();
    engine::Input::NotePlayerInput();  // the player is playing: the changes below are the player's
    ASSERT_EQ(CloudGrind(), 300);
    struct Case {
        const char* what;
        bool answered;
        int uploaded, changedAfter, cloudBefore;
    };
    for (const Case& c : {Case{"never answered", false, 900, 900, 300},
                          Case{"answered after a later change", true, 1200, 1500, 1200}}) {
        SCOPED_TRACE(c.what);
        Grind(c.uploaded);
        if (!c.answered)
            fake.ReplyOnce("storage/username/pilot/latest",
                           {{"status", "error"},
                            {"error", {{"code", 500}, {"code_str", "E_STORAGE"}, {"message", "lost"}}}});
        controller().UpdatePlayerGameData();
        Frames(1);  // the upload goes out; the change below comes while it is on its way
        Grind(c.changedAfter);
        gm->m_playerProfile->SavePlayerData();
        Settle();
        EXPECT_EQ(CloudGrind(), c.cloudBefore);
        controller().FetchAndSaveLocal();
        Settle();
        EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), c.changedAfter);
        EXPECT_EQ(CloudGrind(), c.changedAfter) << "the device's profile is uploaded";
    }
    EXPECT_EQ(PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1), 0) << "and confirmed";
}

// A player's change saved at the end of its frame (a reward whose upload a kill caught) is one the cloud copy
// lacks: the next sign-in keeps the device's profile and uploads it. The same change made before the
// player's first input of the run is the start-up's own (the first game's profile, its level, a repair),
// and a save that changes nothing is no change: the cloud copy takes over. A payment of what an earlier
// action earned (a level-up reward owed at start) is the player's change with or without input.
TEST_F(CloudProfileTest, OnlyThePlayersOwnSavedChangeWinsAtTheNextSignIn) {
    struct Case {
        const char* what;
        bool input;
        int grind;
        bool owed;
        int played;
    };
    for (const Case& c : {Case{"a change after the player's input", true, 700, false, 700},
                          Case{"a change before any input", false, 700, false, 300},
                          Case{"a save without a change after input", true, 300, false, 300},
                          Case{"an owed payment before any input", false, 700, true, 700}}) {
        SCOPED_TRACE(c.what);
        engine::InputDriver::Reset();  // a run that has had no input yet
        Grind(300);
        if (!Layer::Instance()) Started();
        controller().UpdatePlayerGameData();
        Settle();
        ASSERT_EQ(CloudGrind(), 300);
        ASSERT_EQ(PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1), 0);
        if (c.input) {
            engine::InputDriver::TapKey(engine::KeyCode::Space);
            Frames(2);
        }
        Grind(c.grind);
        gm->m_playerProfile->MarkUnsaved();
        if (c.owed) {
            gm->SaveChangedProfile();
            gm->NoteLocalChange(true);
        }
        Frames();
        EXPECT_EQ(PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1), c.played == 700 ? 1 : 0);
        controller().FetchAndSaveLocal();
        Settle();
        EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), c.played);
        EXPECT_EQ(CloudGrind(), c.played);
    }
}

// Which profile plays is chosen when the account's saved data arrives: an upload asked for while it is on its
// way (a screen's save at once) waits for the choice, so a first game never goes over the account's copy,
// and then goes out with the profile chosen.
TEST_F(CloudProfileTest, AnUploadAskedWhileTheSavedDataIsOnItsWayWaitsForTheSignInsChoice) {
    Grind(300);
    Started();
    ASSERT_EQ(CloudGrind(), 300);
    Grind(5);  // this device's own first game, unchanged by the player
    gm->m_playerProfile->SavePlayerData();
    PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, 0);
    const int before = Uploads();
    controller().FetchAndSaveLocal();
    controller().UpdatePlayerGameData();
    Settle();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), 300) << "the account's copy was chosen";
    EXPECT_EQ(CloudGrind(), 300) << "and not overwritten";
    EXPECT_EQ(Uploads(), before + 1) << "the ask went out after the choice";
}

// A kill may come as the backend takes an upload: the profile it carries, an action of this frame
// included, and the mark that the cloud has not confirmed it are committed before it goes out.
TEST_F(CloudProfileTest, AnUploadGoesOutOnlyOnceTheStoreHoldsWhatItCarries) {
    Grind(300);
    Started();
    engine::Input::NotePlayerInput();  // the player is playing: the changes below are the player's
    testsupport::TempDir store("prefs");
    ASSERT_TRUE(PlayerPrefs::Open(store.str()));
    int committedGrind = -1, committedMark = -1;
    PlayerPrefs::SetAfterCommitForTests([&] {
        PlayerProfile stored;
        stored.LoadPlayerData();
        committedGrind = stored.Wallet()->GrindCurrency();
        committedMark = PlayerPrefs::GetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, -1);
    });
    Grind(800);
    gm->m_playerProfile->MarkUnsaved();
    controller().UpdatePlayerGameData(std::string());
    PlayerPrefs::SetAfterCommitForTests(nullptr);
    Settle();
    PlayerPrefs::Close();
    EXPECT_EQ(CloudGrind(), 800);
    EXPECT_EQ(committedGrind, 800) << "the store held the uploaded profile before it went out";
    EXPECT_EQ(committedMark, 1);
}

// A player action that asks for the upload halfway (a mission's end, then the reward it pays) is committed
// whole: nothing is committed before the frame's work is done, and the upload carries the whole action.
TEST_F(CloudProfileTest, AnUploadAskedInTheMiddleOfAnActionWaitsForTheWholeAction) {
    Grind(300);
    Started();
    testsupport::TempDir store("prefs");
    ASSERT_TRUE(PlayerPrefs::Open(store.str()));
    std::vector<int> committed;
    PlayerPrefs::SetAfterCommitForTests([&] {
        PlayerProfile stored;
        stored.LoadPlayerData();
        committed.push_back(stored.Wallet()->GrindCurrency());
    });
    struct Action : engine::Behaviour {
        std::function<void()> run;
        void Update() override {
            if (auto once = std::exchange(run, nullptr)) once();
        }
    };
    auto* action = engine::GameObject::Create("action")->AddComponent<Action>();
    action->run = [&] {
        Grind(500);  // the mission's end
        controller().UpdatePlayerGameData();
        Grind(800);  // its reward
        gm->m_playerProfile->MarkUnsaved();
    };
    Frames(1);
    PlayerPrefs::SetAfterCommitForTests(nullptr);
    Settle();
    PlayerPrefs::Close();
    ASSERT_FALSE(committed.empty());
    for (int grind : committed) EXPECT_EQ(grind, 800) << "a commit held half of the action";
    EXPECT_EQ(CloudGrind(), 800);
}

// The tutorial gift's paid mark, an owed level-up and a won attack's owed prize live on the device alone: a
// cloud copy taking over at a sign-in keeps them as the device had them, so the gift's step met again never
// pays twice and a level-up or a prize the game stopped before paying is still paid. An owed level-up is kept
// only by a copy at the level it was owed for: a copy at another level went through its level-ups elsewhere.
TEST_F(CloudProfileTest, ACloudCopyTakingOverKeepsTheDevicesOwnMarks) {
    gm->m_playerProfile->PlayerData()->m_purchaseGiftPaid = true;
    gm->m_playerProfile->PlayerData()->m_levelUpRewardOwed = true;
    gm->m_playerProfile->PlayerData()->m_level = 3;
    Grind(300);
    Started();
    ASSERT_EQ(CloudGrind(), 300);
    ASSERT_FALSE(CloudProfile("pilot")->PlayerData()->m_purchaseGiftPaid) << "the cloud form lacks it";
    ASSERT_FALSE(CloudProfile("pilot")->PlayerData()->m_levelUpRewardOwed) << "and this one";
    ASSERT_EQ(CloudProfile("pilot")->PlayerData()->m_level, 3);
    struct Case {
        bool paid, owed;
        int deviceLevel;
        bool owedAfter;
    };
    for (const Case& c : {Case{true, true, 3, true}, Case{false, false, 3, false},
                          Case{false, true, 2, false}, Case{true, false, 3, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "paid " << c.paid << ", owed " << c.owed << " at level " << c.deviceLevel);
        auto& data = *gm->m_playerProfile->PlayerData();
        data.m_purchaseGiftPaid = c.paid;
        data.m_levelUpRewardOwed = c.owed;
        data.m_level = c.deviceLevel;
        Grind(5);
        gm->m_playerProfile->m_attackPrizesOwed = {{"attack-" + std::to_string(c.deviceLevel), 40, 7}};
        gm->m_playerProfile->SavePlayerData();
        PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, 0);
        controller().FetchAndSaveLocal();
        Settle();
        EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), 300) << "the cloud copy took over";
        ASSERT_EQ(gm->m_playerProfile->m_attackPrizesOwed.size(), 1u) << "the owed prize is kept";
        EXPECT_EQ(gm->m_playerProfile->m_attackPrizesOwed[0].m_attackId,
                  "attack-" + std::to_string(c.deviceLevel));
        EXPECT_EQ(gm->m_playerProfile->m_attackPrizesOwed[0].m_intel, 40);
        EXPECT_EQ(gm->m_playerProfile->PlayerData()->m_level, 3);
        EXPECT_EQ(gm->m_playerProfile->PlayerData()->m_purchaseGiftPaid, c.paid);
        EXPECT_EQ(gm->m_playerProfile->PlayerData()->m_levelUpRewardOwed, c.owedAfter);
        PlayerProfile stored;
        stored.LoadPlayerData();
        EXPECT_EQ(stored.PlayerData()->m_purchaseGiftPaid, c.paid) << "as stored";
        EXPECT_EQ(stored.PlayerData()->m_levelUpRewardOwed, c.owedAfter) << "as stored";
        EXPECT_EQ(stored.m_attackPrizesOwed.size(), 1u) << "as stored";
    }
}

TEST_F(CloudProfileTest, AFailedUploadGoesOutAgainSixtySecondsLater) {
    Started();
    const int before = Uploads();
    fake.ReplyOnce(
        "storage/username/pilot/latest",
        {{"status", "error"}, {"error", {{"code", 500}, {"code_str", "E_STORAGE"}, {"message", "x"}}}});
    Grind(1234);
    controller().UpdatePlayerGameData();
    Settle();
    EXPECT_EQ(Uploads(), before + 1);
    EXPECT_NE(CloudGrind(), 1234);
    Frames(58 * 4, 0.25);
    EXPECT_EQ(Uploads(), before + 1) << "not before the minute is up";
    Frames(3 * 4, 0.25);
    Settle();
    EXPECT_EQ(Uploads(), before + 2);
    EXPECT_EQ(CloudGrind(), 1234);
}

TEST_F(CloudProfileTest, TheAccountResetLeavesADefaultProfileInTheCloudAndReloadsTheSameUser) {
    Grind(99999);
    Started();
    ASSERT_EQ(CloudGrind(), 99999);
    controller().ResetProfileScores();
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"RevengeLoading"}));
    Settle();
    Settle();
    const auto sets = RequestsTo("scores/profile/username/pilot/set");
    ASSERT_FALSE(sets.empty());
    std::vector<std::string> names;
    for (const auto& [k, v] : sets.back().fields) names.push_back(k + "=" + v);
    EXPECT_EQ(
        std::vector<std::string>(names.begin() + 1, names.end()),
        (std::vector<std::string>{"rank=0", "x1=0.0", "x2=0.0", "x3=0.0", "x4=0.0", "x5=0.0", "rp=0.0"}));
    EXPECT_EQ(CloudGrind(), 1000) << "the first-game wallet";
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "loading");
    EXPECT_EQ(PlayerPrefs::GetString("NextLevelToLoad"), "AndroidPermission");
    EXPECT_EQ(PlayerPrefs::GetString(AsyncController::RELOAD_EXISTING_USERNAME), "pilot");
    EXPECT_TRUE(AsyncController::ISRELOADGAME);
    EXPECT_FALSE(GlobalManager::Get()) << "the game state is torn down";

    // The next start signs in to the same account and forgets the reload.
    auto* holder = engine::GameObject::Create("GlobalManager2");
    engine::Object::DontDestroyOnLoad(holder);
    gm = holder->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    controller().Init(gm);
    Settle();
    Settle();
    EXPECT_EQ(Layer::UserName(), "pilot");
    EXPECT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_FALSE(AsyncController::ISRELOADGAME);
    EXPECT_EQ(PlayerPrefs::GetString(AsyncController::RELOAD_EXISTING_USERNAME), "");
    EXPECT_EQ(gm->m_playerProfile->Wallet()->GrindCurrency(), 1000) << "the default profile from the cloud";
}

TEST_F(CloudProfileTest, TheReloadWithAnotherProfileKeepsOnlyTheWalletAndUploadsNothingMore) {
    Grind(777);
    Started();
    ASSERT_EQ(CloudGrind(), 777);
    gm->m_playerProfile->PlayerData()->m_xpAmount = 2000;
    auto other = std::make_shared<KV_Async::KV_Login>();
    other->userName = "other";
    controller().existing_login = other;
    const int before = Uploads();
    controller().LoadsaveData();
    Settle();
    Frames(2);
    EXPECT_EQ(Uploads(), before) << "the account being left gets no second copy";
    EXPECT_EQ(CloudGrind(), 777);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1Grind", -1), 777) << "the wallet is written back";
    EXPECT_FALSE(PlayerPrefs::HasKey("Player1XP")) << "the rest of the old profile is not";
    EXPECT_FALSE(PlayerPrefs::HasKey("Player1VehicleCount"));
    EXPECT_EQ(PlayerPrefs::GetString(AsyncController::RELOAD_EXISTING_USERNAME), "other");
}

TEST_F(CloudProfileTest, APackedProfileStartsWithTheZlibHeaderAndReadsBack) {
    Grind(42);
    const auto packed = AsyncController::CompressedDataObject(*gm->m_playerProfile);
    EXPECT_EQ(packed.substr(0, 2), "eJ");
    auto back = AsyncController::DecompressDataObject<PlayerProfile>(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Wallet()->GrindCurrency(), 42);
}

// Other players and older builds read the packed form: its progress record has exactly the members they
// know, in their order, whatever the device keeps beside them; and a text an older build wrote with the
// owed level-up among them still reads, the member ignored.
TEST_F(CloudProfileTest, ThePackedProgressRecordHasExactlyTheExchangedMembers) {
    auto& data = *gm->m_playerProfile->PlayerData();
    data.m_levelUpRewardOwed = true;
    data.m_purchaseGiftPaid = true;
    const auto json = nlohmann::ordered_json::parse(DataSaveUtility::ToJson(*gm->m_playerProfile));
    std::vector<std::string> members;
    for (const auto& [name, value] : json.at("PlayerData").items()) members.push_back(name);
    const std::vector<std::string> exchanged = {"Level",
                                                "XPAmount",
                                                "RankName",
                                                "InfantryKilled",
                                                "VehicleKilled",
                                                "GemsStolen",
                                                "CurrentFtueState",
                                                "FtueState",
                                                "IsBaseVisited",
                                                "IsCarrierVisited",
                                                "IsShieldVisited",
                                                "IsDestroyerVisited",
                                                "IsEconomyVisited",
                                                "BaseButtonClicked",
                                                "IsPvpFtueVisited",
                                                "TutorialCompleted",
                                                "IsPaidUser",
                                                "RewardCurreny"};
    EXPECT_EQ(members, exchanged);

    const std::string older = StringCompressor::Compress(
        R"({"PlayerData":{"Level":4,"XPAmount":900,"LevelUpRewardOwed":true,"TutorialCompleted":true},)"
        R"("Wallet":{"GrindCurrency":12,"PremiumCurrecny":3,"IntelCurrency":-7}})");
    auto read = AsyncController::DecompressDataObject<PlayerProfile>(older);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PlayerData()->m_level, 4);
    EXPECT_EQ(read->PlayerData()->m_xpAmount, 900);
    EXPECT_TRUE(read->PlayerData()->m_tutorialCompleted);
    EXPECT_FALSE(read->PlayerData()->m_levelUpRewardOwed) << "a device's own mark is not read from the cloud";
    EXPECT_EQ(read->Wallet()->GrindCurrency(), 12);
    EXPECT_EQ(read->Wallet()->IntelCurrency(), -7);
}

}  // namespace
