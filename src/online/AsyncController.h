#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/StringCompressor.h"
#include "core/persistence/TimerManager.h"
#include "engine/core/Event.h"
#include "online/KV_AsyncMultiplayer.h"
#include "plugins/foundation/Debug.h"

class KV_Session;
class PlayerProfile;

/// The account and match-session controller, made on first use. For now it holds the game's one
/// TimerManager, packs records into their cloud form and keeps the match results handed to it.
class AsyncController {
public:
    static AsyncController& Instance();

    /// The persistent timers; empty until start-up creates them.
    std::shared_ptr<TimerManager> m_timeManager;
    static inline std::string DeviceToken;
    /// Raised after each history fetch with the logged-in player's whole session list, newest first.
    static inline engine::Event<const std::vector<std::shared_ptr<KV_Session>>*> OnGetBattleLogSessionsEvent;

    /// One match result handed to `SendSession`.
    struct SentSession {
        std::shared_ptr<PlayerProfile> opponent;
        KV_AsyncMultiplayer::KV_Result_Type result = KV_AsyncMultiplayer::KV_Result_Type::None;
        bool premiumWeaponUsed = false;
        bool perfectWin = false;
    };
    /// The results handed over, oldest first.
    std::vector<SentSession> m_sentSessions;

    /// Takes a finished match's result. The match report to the backend needs the online layer's current
    /// session, which nothing opens yet: the result is kept and logged.
    void SendSession(std::shared_ptr<PlayerProfile> opponent, KV_AsyncMultiplayer::KV_Result_Type result,
                     bool premiumWeaponUsed, bool perfectWin);

    /// Packs the player's profile into its cloud form and saves the player's currencies locally; the packed
    /// form is not sent anywhere yet.
    void UpdatePlayerGameData();

    /// Links the social account: signs in to the social network when nobody is signed in and runs the
    /// callback when that succeeds. The backend profile search by the social id is not built yet.
    void TryLinkFBAccount(std::function<void()> onSuccess);
    /// Forgets the social sign-in: the stored social id and the network's session.
    void FBLogout();

    /// The record as JSON packed with StringCompressor, the form of the cloud-saved profile.
    template <class T>
    static std::string CompressedDataObject(const T& record) {
        return StringCompressor::Compress(DataSaveUtility::ToJson(record));
    }
    /// The record unpacked from its cloud form; absent for an empty, damaged or oversized text (logged).
    template <class T>
    static std::shared_ptr<T> DecompressDataObject(const std::string& packed) {
        if (packed.empty()) return nullptr;
        auto json = StringCompressor::DeCompress(packed);
        if (!json) return nullptr;
        std::string error;
        auto record = DataSaveUtility::Create<T>(*json, &error);
        if (!record && !error.empty())
            KVUtils::Diagnostics::Debug::Log("AsyncController::DecompressDataObject: unreadable record: " +
                                             error);
        return record;
    }

private:
    AsyncController() = default;
};
