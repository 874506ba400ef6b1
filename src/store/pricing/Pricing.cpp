/*
 * Refreshes the pricing catalogue and answers item lookups from the live collection. A refresh
 * gathers the saved copy and the default text, posts a request, and lets the reply start a worker
 * that decrypts, merges and saves. The worker gets its inputs by move and gives its result back
 * through the main-thread queue, so pricingItemCollection is assigned there and needs no lock.
 * Failures along the way do not stop the chain: they lead to the next fallback, and the callback
 * still runs.
 */
#include "store/pricing/Pricing.h"

#include <chrono>

#include "engine/Debug.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"
#include "store/pricing/ServerRequest.h"

namespace KVPlugins::Pricing {

using KVUtils::Diagnostics::Debug;
using KVUtils::Diagnostics::FormatArg;
using Clock = std::chrono::steady_clock;

namespace {

// Time passed since the given moment, as text for the log; empty when the formatter yields no
// text.
std::string Seconds(Clock::time_point since) {
    return FormatArg(std::chrono::duration<double>(engine::MonotonicClock::Now() - since).count())
        .text()
        .value_or("");
}

}  // namespace

Pricing& Pricing::Instance() {
    // The instance must be owned by a shared_ptr, because the refresh steps call shared_from_this.
    // The private constructor rules out make_shared, hence the plain new.
    if (!_instance) _instance.reset(new Pricing());
    return *_instance;
}

Pricing::Pricing() : pathForLocalPricingData(KVRuntarManager::GetKVPluginsDataFolderPath() + FILE_NAME) {}

Pricing::~Pricing() {
    // A std::thread destroyed while still joinable ends the program, and the worker calls
    // ReadReply on this object, so the members must outlive it. Destruction therefore blocks until
    // the worker is done.
    if (worker.joinable()) worker.join();
}

void Pricing::ResetForTests() {
    _instance.reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { Pricing::ResetForTests(); });
}  // namespace

std::optional<std::string> Pricing::DefaultPricingResourcePath() {
    auto project = ProjectManager::GetInstance();
    const char* word = nullptr;
    // A missing project is treated like an unset platform. For Android the result is the resource
    // folder followed by "pricing_data_android_v2.txt".
    switch (project ? project->platform : Plateform::None) {
        case Plateform::Android:
            word = "android";
            break;
        case Plateform::IOS:
            word = "ios";
            break;
        case Plateform::Amazon:
            word = "amazon";
            break;
        case Plateform::TVOS_IOS:
            word = "tvos";
            break;
        case Plateform::TIZEN:
            word = "tizen";
            break;
        default:
            return std::nullopt;
    }
    return std::string(DEFAULT_RESOURCE_FOLDER) + "pricing_data_" + word + "_v2.txt";
}

// Keeps the decrypted and parsed copy after the first success. Failures are not remembered, so the
// next call reads the file again, and an invalid collection is never held.
std::shared_ptr<PricingItemCollection> Pricing::GetLocalPricingDataCollection() {
    if (localPricingDataCollection) return localPricingDataCollection;
    const auto text =
        CryptoUtil::DecryptDataFromFile(pathForLocalPricingData, "KVPricingPlugins->>GetLocalPricingData->>");
    if (!text || text->empty()) {
        Debug::Log("KVPricingPlugins->>GetLocalPricingDataCollection->>Local Pricing Data Not Found");
        return nullptr;
    }
    auto parsed = PricingItemCollection::ParseFromJsonString(text);
    if (!parsed || !parsed->IsValid()) {
        Debug::Log(
            "KVPricingPlugins->>GetLocalPricingDataCollection->>Problem in Parsing Local Pricing Data: " +
            *text);
        return nullptr;
    }
    localPricingDataCollection = parsed;
    return parsed;
}

double Pricing::LocalPricingDataVersion() {
    // Asking for the version also loads the saved copy into localPricingDataCollection, which is
    // where StartWorker later takes it from.
    auto local = GetLocalPricingDataCollection();
    return local ? local->PricingListVersion() : -1.0;
}

void Pricing::RefreshPricingItems(Callback callback, int timeoutInSec) {
    const auto start = engine::MonotonicClock::Now();
    const auto defaultPath = DefaultPricingResourcePath();
    if (!defaultPath) {
        // Without a platform there is no default to fall back on; the caller still hears that the refresh
        // is over, and readers keep the catalogue's values.
        engine::Debug::LogError("Please assign Plateform in KVPluginManager Script");
        if (callback) callback();
        return;
    }
    // The worker hands its result over through the main-thread queue, which must exist by then.
    KVRuntarMainThreadHelper::CreateInstance();
    // Skipped while the text from an earlier refresh is still held, which is the case until a
    // StartWorker call takes it.
    if (!defaultPricingData) defaultPricingData = Utilities::Util::ReadFileFromResourceFolder(*defaultPath);
    auto project = ProjectManager::GetInstance();
    ServerRequest request;
    if (project) request.gameId = project->GameId();
    // The version sent comes from the same saved copy that a partial reply is merged into, so the
    // request has to be built before StartWorker moves that copy away.
    request.localPricingDataVersion = LocalPricingDataVersion();
    request.deviceId = DeviceInfoManager::GetDeviceUniqueIdentifier();
    const std::string url = project ? project->pricingToolUrl_v2 + ENDPOINT : std::string();
    // A weak pointer keeps a pending request from prolonging the instance's life. If the instance
    // is gone when the reply arrives, the reply is dropped and the callback alone runs.
    std::weak_ptr<Pricing> weak = shared_from_this();
    NetworkUtil::BytesCallback onReply = [weak, path = *defaultPath, start, callback](
                                             const std::optional<Utilities::Bytes>& bytes, ResponseHeader) {
        if (auto me = weak.lock())
            me->StartWorker(bytes, path, start, callback);
        else if (callback)
            callback();
    };
    NetworkUtil::WebRequest_Post_With_Bytes(url, request.ToJsonString(), timeoutInSec, onReply,
                                            "KVPricingPlugins->>RefreshPricingItems", "application/json");
}

void Pricing::StartWorker(std::optional<Utilities::Bytes> reply, std::string defaultPath,
                          Clock::time_point start, Callback callback) {
    // Assigning to a joinable std::thread would end the program, so an earlier worker is waited
    // for first; the calling thread blocks meanwhile.
    if (worker.joinable()) worker.join();
    // The worker owns what it reads: the held copy and default text go with it, so that the next refresh
    // reads both again and the main thread never shares them with the worker.
    auto local = std::move(localPricingDataCollection);
    auto defaultText = std::move(defaultPricingData);
    localPricingDataCollection.reset();
    // Moving from an optional leaves it engaged with an unspecified text. Without this reset, the
    // check in RefreshPricingItems would take that leftover for the default data and not read the
    // resource again.
    defaultPricingData.reset();
    std::weak_ptr<Pricing> weak = shared_from_this();
    // The raw pointer is enough for the work itself, since the destructor joins the thread. The
    // weak pointer is for the queued action, which may run after that join, when the instance no
    // longer exists.
    worker = std::thread([this, weak, reply = std::move(reply), local = std::move(local),
                          defaultText = std::move(defaultText), defaultPath = std::move(defaultPath), start,
                          callback, work = engine::MonotonicClock::Work()] {
        work.Enter();
        const auto parseStart = engine::MonotonicClock::Now();
        auto result = ReadReply(reply, local, defaultText, defaultPath);
        Debug::Log("KVPricingPlugins.RefreshPricingItems->>Time Taken in Parsing: " + Seconds(parseStart));
        Debug::Log("KVPricingPlugins.RefreshPricingItems->>Total Time: " + Seconds(start));
        // The collection is assigned before the callback so that the callback already sees the new
        // data. A null result is assigned too: GetItem then returns null and IsInitialized is
        // false until a later refresh brings data.
        KVRuntarMainThreadHelper::ExecuteActionOnMainThread([weak, result, callback] {
            if (auto me = weak.lock()) me->pricingItemCollection = result;
            if (callback) callback();
        });
    });
}

std::shared_ptr<PricingItemCollection> Pricing::ReadReply(const std::optional<Utilities::Bytes>& reply,
                                                          const std::shared_ptr<PricingItemCollection>& local,
                                                          const std::optional<std::string>& defaultText,
                                                          const std::string& defaultPath) const {
    // Stays unset when the reply is missing or cannot be decrypted. The merge step is called all
    // the same, since it is the one that chooses a fallback.
    std::optional<std::string> text;
    if (!reply) {
        Debug::Log("KVPricingPlugins->>RefreshPricingItems->>Server response is null");
    } else if (auto plain = CryptoUtil::DecryptBytes(reply); !plain) {
        // Decryption has to come before decompression, because the compressed data is what was
        // enciphered.
        Debug::Log("KVPricingPlugins->>RefreshPricingItems->>unable to decrypted server data");
    } else {
        text = Utilities::Util::DecompressToString(plain);
    }
    if (Debug::DebugLogEnabled() && text && !text->empty()) {
        Debug::Log("KVPricingPlugins->>RefreshPricingItems->>Server data is Ready");
        Debug::SaveServerResponse("Pricing_Server_Response.txt", *text);
    }
    return MergerPricingDataCollections(PricingItemCollection::ParseFromJsonString(text), local, defaultText,
                                        defaultPath);
}

// Picks the collection to make live, in the order reply, saved copy, default text, and null when
// all fail. For example, an error reply with a valid saved copy returns the saved copy and writes
// nothing to storage.
std::shared_ptr<PricingItemCollection> Pricing::MergerPricingDataCollections(
    std::shared_ptr<PricingItemCollection> reply, const std::shared_ptr<PricingItemCollection>& local,
    const std::optional<std::string>& defaultText, const std::string& defaultPath) const {
    if (!reply) {
        Debug::Log("KVPricingPlugins->>MergerPricingDataCollections->>ServerItemCollection is null");
    } else if (reply->IsError()) {
        Debug::Log("KVPricingPlugins->>MergerPricingDataCollections->>ServerItemCollection has error");
    } else {
        // A reply that asks for merging is folded into the saved copy, which then takes the
        // reply's place, so the merged whole is what gets saved and returned. Without a usable
        // saved copy the reply goes on alone.
        if (reply->ShouldMergeWithLocalData()) {
            if (!local || !local->IsValid()) {
                Debug::Log(
                    "KVPricingPlugins->>MergeServerDataWithLocalData->>Unable to Parse Local Pricing Data");
            } else {
                local->Merge(reply);
                reply = local;
            }
        }
        // Saving happens before the validity test, yet an invalid collection does not overwrite
        // the file because the save method checks for itself. The save status is ignored: a valid
        // reply goes live even if the write fails.
        SavePricingDataToLocalStorage(reply);
        if (reply->IsValid()) return reply;
    }
    Debug::Log("KVPricingPlugins->>ParseJsonToPricingItems->>Now parsing local pricing data");
    if (local && local->IsValid()) return local;
    Debug::Log(
        "KVPricingPlugins->>ParseJsonToPricingItems->>Unable to Parse Lcoal Pricing Data, now try to parse "
        "default "
        "pricing data");
    // The default is accepted once it parses; unlike the two sources before it, it is not asked
    // for IsValid.
    if (defaultText && !defaultText->empty())
        if (auto parsed = PricingItemCollection::ParseFromJsonString(defaultText)) return parsed;
    Debug::Log("KVPricingPlugins->>ParseJsonToPricingItems->>No default data found for pricing at path: " +
               defaultPath);
    return nullptr;
}

bool Pricing::SavePricingDataToLocalStorage(const std::shared_ptr<PricingItemCollection>& collection) const {
    if (!collection || !collection->IsValid()) {
        Debug::Log(
            "KVPricingPlugins->>SavePricingDataToLocalStorage->>Unable to update local pricing data as "
            "pricingItemCollection is null or not valid");
        return false;
    }
    const std::string json = collection->ToJsonString();
    if (!json.empty()) Debug::SaveServerResponse("Pricing_Local_Data.txt", json);
    const auto cipher = CryptoUtil::EncryptData(json);
    // The conditions run left to right, so a failed or empty encryption skips the write and the
    // existing file keeps its content.
    const bool saved = cipher && !cipher->empty() &&
                       Utilities::Util::WriteFile(pathForLocalPricingData, *cipher, false,
                                                  "KVPricingPlugins->>SavePricingDataToLocalStorage->>");
    Debug::Log(std::string("KVPricingPlugins->>SavePricingDataToLocalStorage->>Status: ") +
               (saved ? "True" : "False"));
    return saved;
}

// Null has two meanings here, no live collection yet or no such item; the log line marks the
// first.
std::shared_ptr<PricingItem> Pricing::GetItem(const std::string& itemName) {
    if (!pricingItemCollection) {
        Debug::Log("KVPricingPlugins.GetItem->>PricingPlugin is not initialized");
        return nullptr;
    }
    return pricingItemCollection->GetItem(itemName);
}

}  // namespace KVPlugins::Pricing
