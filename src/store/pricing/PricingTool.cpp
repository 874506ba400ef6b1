/*
 * Refreshes the older client's price list in two requests and one background step. RunRefresh asks
 * for the version, then for the list if needed, and starts a worker that saves a received list or
 * loads a local one. The worker posts the result to the main thread, which stores the list and the
 * version and calls back. Replies and waits meet in a shared Exchange, so a late reply still finds
 * valid memory. The worker uses the tool through a plain pointer, so the tool must join it before
 * it goes away.
 */
#include "store/pricing/PricingTool.h"

#include <chrono>

#include "core/foundations/TextHelpers.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVJsonHelper.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins::Pricing::Deprecated {

using KVUtils::Diagnostics::Debug;
using KVUtils::Diagnostics::FormatArg;
using Clock = std::chrono::steady_clock;

namespace {

std::string Seconds(double s) {
    return FormatArg(s).text().value_or("");
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(engine::MonotonicClock::Now() - start).count();
}

// Empty when there is no project. Callers append the action name directly, with no separator in
// between.
std::string ServiceUrl() {
    auto project = ProjectManager::GetInstance();
    return project ? project->pricingToolUrl : std::string();
}

}  // namespace

/// One request's reply slot; a reply arriving after its wait gave up is dropped.
struct PricingTool::Exchange {
    // Set before the text is checked, so an unusable reply ends the wait as well.
    bool handled = false;
    bool abandoned = false;
    // Filled by the list request only; the version request reads its text inside its callback.
    std::optional<std::string> reply;
};

// The budget is wall-clock time: unpaced frames would spend it long before a server could answer. A reply
// arriving after the budget is ignored.
engine::Routine PricingTool::AwaitReply(std::shared_ptr<Exchange> exchange, float budget, std::string label) {
    const auto waitStart = engine::MonotonicClock::Now();
    while (!exchange->handled) {
        // The budget is checked before each pause, so a wait can overrun it by a step: with exact
        // steps of 0.3 and a budget of 10, the check at 9.9 still pauses and the one at 10.2 gives
        // up.
        const double left = budget - Since(waitStart);
        if (left < 0) {
            Debug::Log(label + "Timeout Occur: " + Seconds(left));
            // Must be set before leaving: the HTTP time-out of 20 seconds is longer than the
            // budget, so a reply can still come in and has to see this flag.
            exchange->abandoned = true;
            co_return;
        }
        co_await engine::WaitForSecondsRealtime(WAIT_STEP_SECONDS);
    }
}

PricingTool& PricingTool::Instance() {
    // The constructor is private, which rules out make_shared. The shared pointer must own the
    // object, since RefreshPricingData calls shared_from_this.
    if (!_instance) _instance.reset(new PricingTool());
    return *_instance;
}

PricingTool::PricingTool()
    : pathUpdatedPricingData(KVRuntarManager::GetKVPluginsDataFolderPath() + FILE_NAME) {}

// Destroying a std::thread that is still joinable ends the program, and the worker calls member
// functions through its plain pointer, so it has to finish first.
PricingTool::~PricingTool() {
    JoinWorker();
}

void PricingTool::JoinWorker() {
    // Not joinable before the first refresh or after an earlier join; both cases pass straight
    // through.
    if (worker.joinable()) worker.join();
}

void PricingTool::ResetForTests() {
    // A refresh routine still in progress holds its own reference, so the destructor and its join
    // run only when that is gone too.
    _instance.reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { PricingTool::ResetForTests(); });
}  // namespace

std::shared_ptr<ItemCollection> PricingTool::GetItems() {
    Debug::Log("PricingTool.GetItems()->>Called");
    // Null until a refresh has handed over a list.
    return finalPricingItems;
}

void PricingTool::Initialize(Callback callback) {
    RefreshPricingData(std::move(callback));
}

void PricingTool::RefreshPricingData(Callback callback) {
    engine::Behaviour* host = KVRuntarManager::runtarManager.get();
    if (!host) {
        Debug::Log("PricingTool.RefreshPricingData()->>No routine host");
        // Without a host nothing is requested: the caller gets the last list, possibly null,
        // before this call returns.
        if (callback) callback(finalPricingItems);
        return;
    }
    // The worker hands its result over through the main-thread queue, which must exist by then.
    KVRuntarMainThreadHelper::CreateInstance();
    // The routine receives a shared pointer to the tool, which keeps it alive across the waits
    // even if the instance is reset.
    host->StartCoroutine(RunRefresh(shared_from_this(), std::move(callback)));
}

std::string PricingTool::RequestBody(const char* action, const std::string& savedVersion) const {
    auto project = ProjectManager::GetInstance();
    // Keeps the keys in the order written here; the plain json type would sort them by name.
    nlohmann::ordered_json body;
    body["Action"] = action;
    body["GameId"] = project ? project->GameId() : std::string();
    body["UniqueIdentifier"] = DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("");
    // Carries the version of the saved price list, as both callers pass it.
    body["GameVersion"] = savedVersion;
    return body.dump();
}

engine::Routine PricingTool::RunRefresh(std::shared_ptr<PricingTool> self, Callback callback) {
    const auto start = engine::MonotonicClock::Now();
    // Forgets the previous refresh's answer. If this request failed, an old value equal to the
    // saved version would otherwise suppress the list request.
    self->serverPricingVersion.reset();
    auto version = GetServerPricingVersion(self, WAIT_BUDGET_SECONDS);
    co_await version;
    const std::string saved = KVPlayerPref::GetString(VERSION_KEY, DEFAULT_VERSION).value_or(DEFAULT_VERSION);
    Debug::Log("PricingTool.RefreshPricingData()->>ServerVersion: " +
               self->serverPricingVersion.value_or("") + ", LocalPricingVersion: " + saved);
    // Lives in this routine's frame until the list routine has finished, so the plain pointer
    // passed below stays valid. It remains null when no list was fetched or parsed.
    auto handed = std::make_shared<std::shared_ptr<ItemCollection>>();
    auto list = GetPricingItemsFromServer(self, WAIT_BUDGET_SECONDS, saved, handed.get());
    co_await list;

    self->defaultPricingData = Utilities::Util::ReadFileFromResourceFolder(DefaultPricingResourcePath());
    // Assigning to a std::thread that is still joinable ends the program, so an earlier worker is
    // waited for here, on the calling thread.
    self->JoinWorker();
    // The worker gets only a weak pointer. Were it to hold the last shared one, the destructor
    // would run on the worker and try to join itself.
    std::weak_ptr<PricingTool> weak = self;
    self->worker = std::thread(
        [weak, tool = self.get(), received = *handed, defaultText = self->defaultPricingData,
         serverVersion = self->serverPricingVersion, start, callback, work = engine::MonotonicClock::Work()] {
            work.Enter();
            std::shared_ptr<ItemCollection> result = received;
            std::optional<std::string> versionToStore;
            // The version is kept only once the list is on disk. Stored without the file, it would
            // match the service's next time and the list would not be fetched again.
            if (result && !result->empty() && tool->SaveServerPricingDataToStorage(result) && serverVersion &&
                !serverVersion->empty())
                versionToStore = serverVersion;
            // Only a missing list leads to the local data; a list that arrived empty is passed on
            // as it is.
            if (!result) result = tool->GetLocalItemCollection(defaultText);
            Debug::Log("PricingTool.RefreshPricingData()->>Total Time Taken: " + Seconds(Since(start)));
            // The preference store is the main thread's: the version is written with the hand-over.
            KVRuntarMainThreadHelper::ExecuteActionOnMainThread([weak, result, versionToStore, callback] {
                // If the tool is gone, only its members are skipped: the file is already written,
                // so the version still has to be stored, and the caller still gets its result.
                if (auto me = weak.lock()) {
                    me->finalPricingItems = result;
                    // The shipped text is needed only during a refresh and is read again for the
                    // next one.
                    me->defaultPricingData.reset();
                }
                if (versionToStore) KVPlayerPref::SetString(VERSION_KEY, versionToStore);
                if (callback) callback(result);
            });
            Debug::Log("PricingTool.GetServerPricingVersion()->>Process Finished");
        });
}

// Leaves serverPricingVersion unset on a time-out or an unusable reply; the routine itself reports
// no failure.
engine::Routine PricingTool::GetServerPricingVersion(std::shared_ptr<PricingTool> self, float budget) {
    auto exchange = std::make_shared<Exchange>();
    const std::string saved = KVPlayerPref::GetString(VERSION_KEY, DEFAULT_VERSION).value_or(DEFAULT_VERSION);
    std::weak_ptr<PricingTool> weak = self;
    NetworkUtil::TextCallback onReply = [exchange, weak](const std::optional<std::string>& text,
                                                         ResponseHeader) {
        if (exchange->abandoned) return;
        exchange->handled = true;
        // The request may outlive the tool, so the callback must not keep or assume it.
        auto me = weak.lock();
        if (!me) return;
        const auto plain = text && !text->empty() ? CryptoUtil::DecryptData(text) : std::nullopt;
        if (!plain || plain->empty()) {
            Debug::Log("PricingTool.GetServerPricingVersion()->>Server Response is Null or Garbage: " +
                       text.value_or("Null"));
            return;
        }
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so fails the check below. The key is also checked there, because the
        // read-only lookup further down requires it to exist.
        const auto dict = nlohmann::json::parse(*plain, nullptr, false);
        if (!dict.is_object() || !dict.contains("Version")) {
            Debug::Log("PricingTool.GetServerPricingVersion()->>VersionData dict is null, dictData: " +
                       *plain);
            return;
        }
        me->serverPricingVersion = Utilities::Util::ValueText(dict["Version"]);
    };
    NetworkUtil::WebRequest_Post(ServiceUrl() + "getVersion", self->RequestBody("GetVersion", saved),
                                 HTTP_TIMEOUT_SECONDS, onReply, "PricingTool.GetServerPricingVersion()->>",
                                 "application/json");
    co_await AwaitReply(exchange, budget, "PricingTool.GetServerPricingVersion()->>");
}

engine::Routine PricingTool::GetPricingItemsFromServer(std::shared_ptr<PricingTool> self, float budget,
                                                       std::string saved,
                                                       std::shared_ptr<ItemCollection>* out) {
    // With "1.2" saved and "1.2" reported, the routine ends and leaves the output null, which
    // makes RunRefresh load the local list. An unknown version does not match, so the list is
    // requested then too.
    if (self->serverPricingVersion && *self->serverPricingVersion == saved) co_return;
    auto exchange = std::make_shared<Exchange>();
    NetworkUtil::TextCallback onReply = [exchange](const std::optional<std::string>& text, ResponseHeader) {
        if (exchange->abandoned) return;
        exchange->handled = true;
        exchange->reply = text;
    };
    NetworkUtil::WebRequest_Post(ServiceUrl() + "getItemData", self->RequestBody("GetAllItems", saved),
                                 HTTP_TIMEOUT_SECONDS, onReply, "PricingTool.GetPricingItems()->>",
                                 "application/json");
    co_await AwaitReply(exchange, budget, "PricingTool.GetPricingItems()->>");
    // After a time-out there is no reply to read, and the output stays null.
    if (!exchange->handled) co_return;
    if (!exchange->reply || exchange->reply->empty()) {
        Debug::Log("PricingTool.GetPricingItems()->>server response is null");
        co_return;
    }
    *out = ParseServerResponse(exchange->reply, "Server_Pricing_Data", true);
}

std::shared_ptr<ItemCollection> PricingTool::ParseServerResponse(const std::optional<std::string>& text,
                                                                 const std::string& debugLabel,
                                                                 bool decrypt) {
    if (!text || text->empty()) return nullptr;
    const auto start = engine::MonotonicClock::Now();
    try {
        std::optional<std::string> data = decrypt ? CryptoUtil::DecryptData(text) : text;
        // Thrown to reach the catch below, so undecipherable data is logged and gives null just as
        // malformed JSON does.
        if (!data || data->empty()) throw std::runtime_error("the list could not be deciphered");
        Debug::SaveServerResponse(debugLabel, *data);
        std::string unwrapped;
        unwrapped.reserve(data->size());
        // The document may come wrapped as a JSON string. From "{\"Items\":[]}" with its outer
        // quotes, dropping each backslash before a quote and then trimming the quotes leaves
        // {"Items":[]}. Other backslashes stay.
        for (std::size_t i = 0; i < data->size(); ++i) {
            if ((*data)[i] == '\\' && i + 1 < data->size() && (*data)[i + 1] == '"') continue;
            unwrapped += (*data)[i];
        }
        const auto doc = nlohmann::json::parse(TextHelpers::Trim(unwrapped, "\""));
        if (!doc.is_object()) throw std::runtime_error("the list is not an object");
        auto found = doc.find("Items");
        // A list without entries to read gives null without an exception being logged, whereas an
        // empty "Items" array gives an empty collection.
        if (found == doc.end() || found->is_null()) return nullptr;
        auto list = std::make_shared<ItemCollection>();
        for (const auto& entry : found->get<std::vector<Item>>()) list->emplace(entry.Name(), entry);
        Debug::Log("PricingTool.ParsePricingData()->>TimeTaken: " + Seconds(Since(start)));
        return list;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return nullptr;
    }
}

bool PricingTool::SaveServerPricingDataToStorage(const std::shared_ptr<ItemCollection>& list) const {
    if (!list) return false;
    bool saved = false;
    // Dumping throws on text that is not valid UTF-8. An exception leaving the worker would end
    // the program, so it becomes a false result here and the version is not stored.
    try {
        const auto cipher = CryptoUtil::EncryptData(nlohmann::json(*list).dump());
        saved = cipher && !cipher->empty() &&
                Utilities::Util::WriteFile(pathUpdatedPricingData, *cipher, false,
                                           "PricingTool.SaveServerPricingDataToStorage()->>");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    Debug::Log(std::string("PricingTool.SaveServerPricingDataToStorage()->>File Saved Result: ") +
               (saved ? "True" : "False"));
    return saved;
}

// The two sources differ in form: the saved file is an enciphered dump of the collection itself,
// while the shipped text is plain and has its entries under "Items". That is why each has its own
// reader. Null comes back when neither can be read.
std::shared_ptr<ItemCollection> PricingTool::GetLocalItemCollection(
    const std::optional<std::string>& defaultText) const {
    const auto text =
        CryptoUtil::DecryptDataFromFile(pathUpdatedPricingData, "PricingTool.GetLocalItemCollection()->>");
    // A missing file, one that cannot be deciphered and one that does not deserialize all fall
    // through to the shipped list.
    if (text && !text->empty()) {
        Debug::SaveServerResponse("Pricing_Updated_Local_Data", *text);
        if (auto saved = KVJsonHelper::Deserialize<ItemCollection>(text))
            return std::make_shared<ItemCollection>(std::move(*saved));
    }
    Debug::Log(
        "PricingTool.GetLocalItemCollection()->>Unable to read local updated pricing Data, reading default "
        "pricing data");
    return ParseServerResponse(defaultText, "Default_Pricing_Data", false);
}

std::string PricingTool::DefaultPricingResourcePath() {
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
            return "ZivorivEvedaData/pricing_tool_data/pricing_data_android";
        case Plateform::IOS:
            return "ZivorivEvedaData/pricing_tool_data/pricing_data_ios";
        case Plateform::Amazon:
            return "ZivorivEvedaData/pricing_tool_data/pricing_data_amazon";
        case Plateform::TVOS_IOS:
            return "ZivorivEvedaData/pricing_tool_data/pricing_data_tvos";
        case Plateform::TIZEN:
            return "ZivorivEvedaData/pricing_tool_data/pricing_data_tizen";
        default:
            return {};
    }
}

}  // namespace KVPlugins::Pricing::Deprecated
