/*
 * Checks the way to account deletion: the game variable that enables it, the JSON that lists the
 * player's identities, and the address that carries them. DataToSend gathers the identities and
 * writes them with PlainJson; AccountInfo::SendData enciphers and escapes that text and opens it
 * behind the configured address. The tests walk the same path backwards with UnEscapeURL and
 * DecryptData. Both IsEnabled and SendData refuse while PluginsManager is not initialized, so the
 * fixture sets that state along with the key and the game info.
 */
#include <regex>

#include "engagement/deleteaccount/AccountInfo.h"
#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/ProjectManager.h"

using namespace KV::DeleteAccount;
using Json = nlohmann::json;

namespace {

class DeleteAccountTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // A fixed key and IV let the test decipher what SendData enciphered.
        KVPlugins::CryptoUtil::SetBuiltInKeyAndIV("0123456789abcdef0123456789abcdef", "abcdef9876543210");
        WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
                     R"({"platform":1,"gameName":"Hovren","gameIdAndroid":"hovren-android",
                         "deleteAccountUrl":"http://127.0.0.1:8080/deactivateAccount/"})");
        // The flag is static and two of the tests switch it off, so each set-up has to switch it
        // on again.
        PluginsManager::hasInitilized = true;
        PluginsManager::gameId = "hovren-android";
    }
};

TEST_F(DeleteAccountTest, TheGameVariableEnablesTheEntryWithTrueInAnyCaseOrOne) {
    struct Case {
        std::optional<std::string> value;
        bool enabled;
    };
    // The text is compared as it stands apart from its case: \" true\" with a leading blank does
    // not enable the entry.
    const Case cases[] = {{"TRUE", true}, {"true", true}, {"1", true},           {"yes", false},
                          {"0", false},   {"", false},    {std::nullopt, false}, {" true", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        std::map<std::string, std::string> vars;
        // A row without a value leaves the variable out of the map, which tests the missing key
        // and not a stored text.
        if (c.value) vars[AccountInfo::ENABLE_VARIABLE] = *c.value;
        PluginsManager::SetGameVariables(vars);
        EXPECT_EQ(AccountInfo::IsEnabled(), c.enabled);
    }
    // The value 1 would enable the entry, so the false below is due to the manager's flag alone.
    PluginsManager::SetGameVariables({{AccountInfo::ENABLE_VARIABLE, "1"}});
    PluginsManager::hasInitilized = false;
    EXPECT_FALSE(AccountInfo::IsEnabled());
}

TEST_F(DeleteAccountTest, TheRequestListsTheIdentitiesInOrder) {
    DataToSend request(DataToSend::Environment::Prod);
    EXPECT_TRUE(request.IsValid());
    Json j = Json::parse(request.PlainJson());
    // The reader sorts keys: the order is read off the written text.
    const std::string text = request.PlainJson();
    EXPECT_LT(text.find("\"devData\""), text.find("\"gameName\""));
    EXPECT_LT(text.find("\"gameId\""), text.find("\"deviceId\""));
    EXPECT_LT(text.find("\"deviceId\""), text.find("\"env\""));
    EXPECT_EQ(j["env"], "Prod");
    EXPECT_EQ(j["gameName"], "Hovren");
    EXPECT_EQ(j["gameId"], "hovren-android");
    EXPECT_EQ(j["devData"]["UserManagementData"], Json::object());  // signed in to neither service
    EXPECT_EQ(j["devData"]["Facebook"], "");
    EXPECT_EQ(j["devData"]["FacebookToken"], "");

    // A service of None adds no entry, so the map is still empty after these two calls.
    request.devData->AddUserManagementData(DevData::UserManagement::None, "x");
    request.devData->AddUserManagementData(DevData::UserManagement::Kestrune, "");
    EXPECT_TRUE(request.devData->UserManagementData.empty());
    // The map holds one id per service: the second call replaces the first, and the JSON shows
    // pilot_2 alone.
    request.devData->AddUserManagementData(DevData::UserManagement::Kestrune, "pilot_1");
    request.devData->AddUserManagementData(DevData::UserManagement::Kestrune, "pilot_2");
    EXPECT_EQ(Json::parse(request.PlainJson())["devData"]["UserManagementData"],
              Json({{"Kestrune", "pilot_2"}}));
}

TEST_F(DeleteAccountTest, TheOpenedAddressHoldsOnlyEscapedCipherTextAfterData) {
    auto request = std::make_shared<DataToSend>(DataToSend::Environment::Prod);
    request->devData->Facebook = "fb_42";
    AccountInfo::SendData(request);
    // SendData clears the caller's own pointer once the address is opened, so the same request
    // can't be sent twice through it.
    EXPECT_FALSE(request);
    const auto opened = engine::Application::OpenedURLs();
    ASSERT_EQ(opened.size(), 1u);
    const std::string prefix = "http://127.0.0.1:8080/deactivateAccount/?data=";
    // rfind with position 0 can match only at the start, so a result of 0 means that the address
    // begins with the prefix.
    ASSERT_EQ(opened[0].rfind(prefix, 0), 0u);
    const std::string data = opened[0].substr(prefix.size());
    // A bare +, / or = fails this pattern. Such characters have to arrive as percent escapes, or
    // the query could be read differently at the other end.
    EXPECT_TRUE(std::regex_match(data, std::regex("[A-Za-z0-9%_.*()~-]+"))) << data;
    EXPECT_EQ(data.find("fb_42"), std::string::npos);
    // Undoes the two steps in reverse order, escape first and cipher second, to show that the
    // identity survived the trip.
    const auto plain = KVPlugins::CryptoUtil::DecryptData(engine::Application::UnEscapeURL(data));
    ASSERT_TRUE(plain);
    EXPECT_EQ(Json::parse(*plain)["devData"]["Facebook"], "fb_42");
    // The first 12 characters of the cipher text are enough to recognise it in a log line; the log
    // may name the address but not the query.
    for (const auto& line : log()) EXPECT_EQ(line.find(data.substr(0, 12)), std::string::npos) << line;
    EXPECT_TRUE(Logged("Application.OpenURL: http://127.0.0.1:8080/deactivateAccount/?(query not logged)"));
}

TEST_F(DeleteAccountTest, AnInvalidRequestOpensNothingAndIsKept) {
    auto request = std::make_shared<DataToSend>(DataToSend::Environment::Prod);
    request->deviceId = "";
    AccountInfo::SendData(request);
    // The surviving pointer tells the caller that nothing was sent, as a successful send clears
    // it.
    EXPECT_TRUE(request);
    std::shared_ptr<DataToSend> none;
    AccountInfo::SendData(none);
    auto valid = std::make_shared<DataToSend>(DataToSend::Environment::Dev);
    // Switched off only after the request was built, so the refusal comes from SendData and not
    // from the construction.
    PluginsManager::hasInitilized = false;
    AccountInfo::SendData(valid);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());
}

}  // namespace
