// The online layer's profile scores, wallet and cloud-saved data.
#include "backend/KSException.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/storage/KSAppState.h"
#include "backend/users/KSUser.h"
#include "backend/wallet/KSWallet.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"
#include "online/KV_Wallet.h"
#include "pvp/KV_GameScore.h"

namespace KV_Async {

namespace {
// Looks up one attribute by key on a backend user. The result is null both for a null user and
// when Find has no such key, so callers test the pointer before reading the text. It points at
// what the user's attribute store returned, not at a copy made here, so it is used only while the
// user is held.
const std::string* Attr(const std::shared_ptr<Kestrune::KSUser>& u, const char* key) {
    return u ? u->_attribs.Find(key) : nullptr;
}
}  // namespace

// ---- profile scores -------------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetProfile(const std::string& uName, const std::string& tag) {
    // This test comes first because the next line may read the name from player.
    if (!PlayerPresent()) return;
    // An empty name means the current player's own profile. The score and wallet requests below
    // give an empty name no such default and return without sending.
    const std::string n = uName.empty() ? player->userName : uName;
    if (!InitialCheck(tag)) {
        // A refused check means no refresh is sent, so the flag is cleared here rather than left
        // set for a reply that will not come.
        bTakeRevenge = false;
        return;
    }
    GetUser(KV_Login_Type::UserName, n)->RefreshProfile(tag);
}

void KV_AsyncMultiplayer::GetProfileScores(const std::string& uName, const std::string& tag) {
    if (uName.empty() || !PlayerPresent()) return;
    // With no tag given, the user name serves as the tag: name "bob" and tag "" send "bob", while
    // tag "t1" is sent as it is. InitialCheck and the request must get the same text, since the
    // reply events report by tag.
    const std::string sendTag = tag.empty() ? uName : tag;
    if (!InitialCheck(sendTag)) return;
    GetUser(KV_Login_Type::UserName, uName)->RefreshScores(sendTag);
}

// Works like the overload by name, but takes the backend user from the given record instead of
// looking one up through GetUser. A null record or one without a name is ignored.
void KV_AsyncMultiplayer::GetProfileScores(const std::shared_ptr<KV_User>& user, const std::string& tag) {
    if (!user || user->userName.empty() || !PlayerPresent()) return;
    const std::string sendTag = tag.empty() ? user->userName : tag;
    if (!InitialCheck(sendTag)) return;
    user->GetKSUser()->RefreshScores(sendTag);
}

void KV_AsyncMultiplayer::UpdateProfileScores(const std::string& uName,
                                              const OrderedMap<std::string, std::string>& scores,
                                              const std::string& tag) {
    // An empty score map is dropped here, so no request goes out with nothing to change.
    if (uName.empty() || scores.empty() || !PlayerPresent()) return;
    const std::string sendTag = tag.empty() ? uName : tag;
    if (!InitialCheck(sendTag)) return;
    GetUser(KV_Login_Type::UserName, uName)->profile_scores->UpdateScores(scores, sendTag);
}

// Turns a backend user into the scores object handed to listeners. When the username attribute
// equals the player's name exactly, the player's own object is refreshed in place and returned, so
// earlier holders of that pointer see the new values too. Any other user, or one with no username
// attribute, gets a separate object. Without a player the result is null.
std::shared_ptr<KV_ProfileScores> KV_AsyncMultiplayer::ScoresResult(
    const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!PlayerPresent()) return nullptr;
    const auto* n = Attr(user, "username");
    if (n && *n == player->userName) {
        // Made on first use and then reused, which keeps the pointer stable across later
        // refreshes.
        if (!player->profileScores) player->profileScores = std::make_shared<KV_ProfileScores>();
        player->profileScores->CopyFrom(user);
        return player->profileScores;
    }
    return KV_ProfileScores::Create(user);
}

void KV_AsyncMultiplayer::OnProfileScoresUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                      const std::shared_ptr<Kestrune::KSProfileScores>&,
                                                      const std::string& tag) {
    Log("OnProfileScoresUpdatedEvent tag " + tag);
    auto result = ScoresResult(user);
    OnSuccess(user, tag);
    // Presence is tested again after OnSuccess, and listeners hear nothing when no player is
    // there.
    if (PlayerPresent()) OnUpdateProfileScoresSuccessEvent.Raise(result, tag);
}

void KV_AsyncMultiplayer::OnProfileScoreUpdateFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnProfileScoreUpdateFailedEvent", e, tag, OnUpdateProfileScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnProfileScoresRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                        const std::shared_ptr<Kestrune::KSProfileScores>&,
                                                        const std::string& tag) {
    Log("OnProfileScoresRetrievedEvent tag " + tag);
    auto result = ScoresResult(user);
    // Only a tag containing the game score type name is split and passed on to the score lists.
    // Other replies go straight to the success event.
    if (result && !result->userName.empty() && tag.find(KV_GameScore::TypeName) != std::string::npos) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Splits the tag at each semicolon and keeps empty pieces. "a;b;c" gives "a", "b" and "c";
        // when no further separator is found, the rest of the tag becomes the last piece and the
        // loop ends.
        for (;;) {
            auto at = tag.find(';', start);
            parts.push_back(tag.substr(start, at == std::string::npos ? std::string::npos : at - start));
            if (at == std::string::npos) break;
            start = at + 1;
        }
        // At least three pieces are needed, and the second is the one passed on. "a;b;c" passes
        // "b", while "a;b" has two pieces and is skipped.
        if (parts.size() > 2) {
            // The list and the single score are updated independently, since either may be absent,
            // and both before the success event is raised, so listeners find them already current.
            if (gameScores) gameScores->UpdateProfileScores(result, parts[1]);
            if (gameScore) gameScore->UpdateProfileScores(result, parts[1]);
        }
    }
    OnSuccess(user, tag);
    if (PlayerPresent()) OnGetProfileScoresSuccessEvent.Raise(result, tag);
}

void KV_AsyncMultiplayer::OnProfileScoresRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnProfileScoresRetrievalFailedEvent", e, tag, OnGetProfileScoresFailureEvent);
}

// ---- wallet ---------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetWallet(const std::string& uName, const std::string& tag) {
    if (uName.empty()) return;
    const std::string sendTag = tag.empty() ? uName : tag;
    if (!InitialCheck(sendTag)) return;
    GetUser(KV_Login_Type::UserName, uName)->wallet->Refresh(sendTag);
}

void KV_AsyncMultiplayer::CreditWallet(const std::string& uName,
                                       const OrderedMap<std::string, float>& amounts,
                                       const std::string& tag) {
    if (uName.empty() || amounts.empty() || !PlayerPresent()) return;
    const std::string sendTag = tag.empty() ? uName : tag;
    if (!InitialCheck(sendTag)) return;
    GetUser(KV_Login_Type::UserName, uName)->wallet->Credit(amounts, sendTag);
}

void KV_AsyncMultiplayer::CreditWallet(const std::string& uName, const std::string& currency, float amount,
                                       const std::string& tag) {
    // The check has to be made here: a map holding one entry with an empty key is not empty, so
    // the map overload would let it through.
    if (currency.empty()) return;
    OrderedMap<std::string, float> one;
    one.Set(currency, amount);
    // The map overload does the remaining checks and the tag default, so single and multiple
    // currency credits follow the same path.
    CreditWallet(uName, one, tag);
}

void KV_AsyncMultiplayer::DebitWallet(const std::string& uName, const OrderedMap<std::string, float>& amounts,
                                      const std::string& tag) {
    if (uName.empty() || amounts.empty() || !PlayerPresent()) return;
    const std::string sendTag = tag.empty() ? uName : tag;
    if (!InitialCheck(sendTag)) return;
    GetUser(KV_Login_Type::UserName, uName)->wallet->Debit(amounts, sendTag);
}

void KV_AsyncMultiplayer::DebitWallet(const std::string& uName, const std::string& currency, float amount,
                                      const std::string& tag) {
    // As with credits, an empty currency must be stopped before it becomes a map entry that passes
    // the emptiness test.
    if (currency.empty()) return;
    OrderedMap<std::string, float> one;
    one.Set(currency, amount);
    DebitWallet(uName, one, tag);
}

// Picks the wallet object for listeners by its owner's name. The player's own wallet is updated in
// place and shared, so its pointer stays the same between replies; another owner gets a new object
// built from that owner. A null backend wallet gives null, which the events below still pass on,
// so listeners must accept it.
std::shared_ptr<KV_Wallet> KV_AsyncMultiplayer::ProcessWallet(
    const std::shared_ptr<Kestrune::KSWallet>& wallet) {
    if (!wallet) return nullptr;
    auto owner = wallet->owner();
    const auto* n = Attr(owner, "username");
    if (player && n && *n == player->userName) {
        if (!player->wallet) player->wallet = std::make_shared<KV_Wallet>();
        player->wallet->CopyFrom(wallet);
        return player->wallet;
    }
    return KV_Wallet::Create(owner);
}

void KV_AsyncMultiplayer::OnWalletUpdatedEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet,
                                               const std::string& tag) {
    Log("OnWalletUpdatedEvent tag " + tag);
    auto result = ProcessWallet(wallet);
    OnSuccess(wallet, tag);
    if (PlayerPresent()) OnGetWalletSuccessEvent.Raise(result, tag);
}

void KV_AsyncMultiplayer::OnWalletUpdateFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnWalletUpdateFailedEvent", e, tag, OnGetWalletFailureEvent);
}

void KV_AsyncMultiplayer::OnWalletCreditSuccessEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet,
                                                     const std::string& tag) {
    Log("OnWalletCreditSuccessEvent tag " + tag);
    auto result = ProcessWallet(wallet);
    OnSuccess(wallet, tag);
    if (!PlayerPresent()) return;
    // The general wallet event goes first and the credit event second, both with the same object.
    // A listener on both is called twice for one credit.
    OnGetWalletSuccessEvent.Raise(result, tag);
    OnCreditWalletSuccessEvent.Raise(result, tag);
}

void KV_AsyncMultiplayer::OnWalletCreditFailedEvent(const Ex& e, const std::string& tag) {
    // Fail is given the general wallet failure event, and the credit failure event follows with
    // the same error and tag, mirroring the pair raised on success.
    Fail("OnWalletCreditFailedEvent", e, tag, OnGetWalletFailureEvent);
    OnCreditWalletFailureEvent.Raise(e.err_code, e.err_str, tag);
}

void KV_AsyncMultiplayer::OnWalletDebitSuccessEvent(const std::shared_ptr<Kestrune::KSWallet>& wallet,
                                                    const std::string& tag) {
    Log("OnWalletDebitSuccessEvent tag " + tag);
    auto result = ProcessWallet(wallet);
    OnSuccess(wallet, tag);
    if (!PlayerPresent()) return;
    // Same order as for credits: the general wallet event, then the debit event, sharing one
    // result.
    OnGetWalletSuccessEvent.Raise(result, tag);
    OnDebitWalletSuccessEvent.Raise(result, tag);
}

void KV_AsyncMultiplayer::OnWalletDebitFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnWalletDebitFailedEvent", e, tag, OnGetWalletFailureEvent);
    OnDebitWalletFailureEvent.Raise(e.err_code, e.err_str, tag);
}

// ---- cloud-saved data -----------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetUserSavedData(const std::optional<std::vector<std::string>>& keys,
                                           const std::string& tag) {
    if (!KV_ServerLayer::bEnabled) return;
    // Asks for the logged-in name's data; the overload repeats the enabled test and adds the login
    // and name checks.
    GetUserSavedData(userName, keys, tag);
}

void KV_AsyncMultiplayer::GetUserSavedData(const std::string& uName,
                                           const std::optional<std::vector<std::string>>& keys,
                                           const std::string& tag) {
    // InitialCheck stands last so that it runs only for a request that passes every other
    // condition.
    if (!IsLoginCreated() || !KV_ServerLayer::bEnabled || uName.empty() || !InitialCheck(tag)) return;
    GetUser(KV_Login_Type::UserName, uName)->FetchAppState("latest", keys, tag);
}

// Sends the given entries together with the stored ones the caller did not name. The caller's map
// is itself extended, so it holds the full set afterwards.
void KV_AsyncMultiplayer::UpdatePlayerSavedData(SavedMap& entries, const std::string& tag) {
    if (!IsLoginCreated() || !KV_ServerLayer::bEnabled || entries.empty()) return;
    // Every store carries the player's full set of known entries.
    if (savedData)
        for (const auto& [k, v] : *savedData)
            if (!entries.Contains(k)) entries.Set(k, v);
    auto user = GetUser(loginType, userName);
    if (!user || !InitialCheck(tag)) return;
    user->UpdateAppState(entries, "latest", tag);
}

// Converts a backend state into the map for listeners. Entries of the logged-in user are merged
// into savedData, and that shared map is returned; another user's entries never enter it. The flag
// decides what is returned when no merge took place.
std::shared_ptr<KV_AsyncMultiplayer::SavedMap> KV_AsyncMultiplayer::StateMap(
    const std::shared_ptr<Kestrune::KSUser>& user, const std::shared_ptr<Kestrune::KSAppState>& state,
    bool alwaysMerged) {
    std::shared_ptr<SavedMap> fresh;
    if (state && !state->entries.empty()) {
        fresh = std::make_shared<SavedMap>();
        for (const auto& e : state->entries) {
            if (!e.key) continue;
            // Entries are texts; another kind is kept in its JSON text form.
            fresh->Set(*e.key, e.value.is_string() ? e.value.get<std::string>()
                                                   : (e.value.is_null() ? std::string() : e.value.dump()));
        }
    }
    const auto* n = Attr(user, "username");
    const bool own = IsLoginCreated() && user && n && *n == userName;
    if (fresh && own) {
        if (!savedData) savedData = std::make_shared<SavedMap>();
        // Merging overwrites or adds keys but removes none, so a reply with only some of the keys
        // leaves the other stored entries as they were.
        for (const auto& [k, v] : *fresh) savedData->Set(k, v);
        fresh->Clear();
        return savedData;
    }
    // Used for update replies: without a merge, such as when the reply carries no entries, the
    // caller gets the stored map, which is null if nothing has been stored yet.
    if (alwaysMerged) {
        if (fresh) fresh->Clear();
        return savedData;
    }
    // For retrievals this is another user's own map, or null when the state was absent or had no
    // entries.
    return fresh;
}

void KV_AsyncMultiplayer::OnStateRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                const std::string&,
                                                const std::shared_ptr<Kestrune::KSAppState>& state,
                                                const std::string& tag) {
    OnSuccess(state, tag);
    auto record = KV_User::Create(user);
    // With false, a retrieval that brought no entries reports a null map rather than the stored
    // one.
    auto map = StateMap(user, state, false);
    OnGetUserSavedDataSuccessEvent.Raise(record, map, tag);
}

void KV_AsyncMultiplayer::OnStateRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnStateRetrievalFailedEvent", e, tag, OnGetUserSavedDataFailureEvent);
}

void KV_AsyncMultiplayer::OnStateUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                              const std::string&,
                                              const std::shared_ptr<Kestrune::KSAppState>& state,
                                              const std::string& tag) {
    OnSuccess(state, tag);
    auto record = KV_User::Create(user);
    auto map = StateMap(user, state, true);
    OnUpdatePlayerSavedDataSuccessEvent.Raise(record, map, tag);
}

void KV_AsyncMultiplayer::OnStateUpdateFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnStateUpdateFailedEvent", e, tag, OnUpdatePlayerSavedDataFailureEvent);
}

}  // namespace KV_Async
