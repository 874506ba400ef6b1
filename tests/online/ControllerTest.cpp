/*
 * Prepares what an account controller test runs on and lets it look at the outcome. SetUp writes
 * texts, popup templates and the scene before loading that scene, then creates the game state,
 * which Started passes to the controller. The popup queries read the popup service's history,
 * while the profile and request queries read the fake backend.
 */
#include "ControllerTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/foundations/LocalizationManager.h"
#include "engagement/social/FacebookController.h"
#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/popups/PopupController.h"

namespace onlinetest {

namespace {
// A file that cannot be opened gives an empty string and no error, so a missing asset is written
// on as empty content.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
const char* kTemplates[] = {"OkPopup",          "SimpleYesNoPopup", "LoginPopup",
                            "ServerErrorPopUp", "RevengeLoading",   "SocialLoginNotificationPopup"};
}  // namespace

void ControllerTest::SetUp() {
    OnlineTest::SetUp();
    const std::string texts = std::string(GlobalManager::kBuiltInLocalization) + ".csv";
    WriteContent("Resources/" + texts,
                 ReadFile(std::filesystem::path(HOVREN_ASSETS_DIR) / "Resources" / texts));
    std::string popups;
    for (const char* t : kTemplates) {
        WriteContent(std::string("Resources/Prefabs/Menu/") + t + ".json",
                     ReadFile(std::filesystem::path(HOVREN_ASSETS_DIR) / "Resources/Prefabs/Menu" /
                              (std::string(t) + ".json")));
        // The comma goes in front of an entry once the list has one, because a trailing comma
        // would make the scene's JSON invalid.
        popups += (popups.empty() ? "" : ",") + std::string(R"({"asset":"Prefabs/Menu/)") + t + "\"}";
    }
    WriteContent(
        "scenes/MainUI.json",
        R"({"objects":[{"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},)"
        R"("components":[{"type":"Canvas"},{"type":"PopupController","m_UICanvas":{"ref":"/Canvas"},)"
        R"("m_Popups":[)" +
            popups + R"(]}],"children":[{"name":"Viewport","transform":{"type":"RectTransform"}}]}]})");
    engine::SceneManager::LoadScene("MainUI");
    Frames(1);
    auto* holder = engine::GameObject::Create("GlobalManager");
    engine::Object::DontDestroyOnLoad(holder);
    gm = holder->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->RefreshOnlineLocalizationData();
    // Since ReadFile reports nothing, a missing text table shows up here; a fatal failure in SetUp
    // also keeps the test body from running.
    ASSERT_EQ(T("key_retry"), "RETRY");
    Frames(1);
}

void ControllerTest::TearDown() {
    OnlineTest::TearDown();
}

AsyncController& ControllerTest::Started() {
    controller().Init(gm);
    // EXPECT, because the ASSERT macros return without a value and do not compile in a function
    // that has a result.
    EXPECT_TRUE(FramesUntil([] { return Layer::Instance() && Layer::currentTimeInSeconds > 0; }));
    Settle();
    Settle();
    return controller();
}

std::string ControllerTest::T(const std::string& key) {
    return LocalizationManager::GetTranslation(key);
}

// Walks the history from its end, so of two open popups with one name the newer is found. Null and
// inactive entries are passed over.
engine::GameObject* ControllerTest::OpenObject(const std::string& name) const {
    auto* service = PopupController::Instance();
    if (!service) return nullptr;
    for (auto it = service->popUpHistory.rbegin(); it != service->popUpHistory.rend(); ++it)
        if (*it && (*it)->activeInHierarchy() && (*it)->name() == name + "(Clone)") return it->get();
    return nullptr;
}

std::vector<std::string> ControllerTest::OpenPopups() const {
    std::vector<std::string> names;
    if (auto* service = PopupController::Instance())
        for (const auto& p : service->popUpHistory)
            if (p && p->activeInHierarchy()) {
                // For "OkPopup(Clone)" find gives 7, which leaves "OkPopup"; a name without the
                // suffix stays whole, as substr accepts npos.
                std::string n = p->name();
                names.push_back(n.substr(0, n.find("(Clone)")));
            }
    return names;
}

std::shared_ptr<PlayerProfile> ControllerTest::CloudProfile(const std::string& user) const {
    for (const auto& e : fake.State("username", user, "latest"))
        if (e.key == AsyncController::constPlayerData && e.value.is_string())
            return AsyncController::DecompressDataObject<PlayerProfile>(e.value.get<std::string>());
    return nullptr;
}

// Compares the path alone, so requests to it count whatever their HTTP method.
std::vector<services::standin::FakeBackend::Request> ControllerTest::RequestsTo(
    const std::string& path) const {
    std::vector<services::standin::FakeBackend::Request> out;
    for (const auto& r : fake.requests())
        if (r.path == path) out.push_back(r);
    return out;
}

}  // namespace onlinetest
