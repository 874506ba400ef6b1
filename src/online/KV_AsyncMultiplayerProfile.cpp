// The online layer's profile attributes, account linking and the league membership update.
#include "backend/KSException.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GameData.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_Text.h"
#include "pvp/KV_League.h"

namespace KV_Async {

namespace {
// Cuts at the first "|||", so "shop|||Bob" gives "shop", "|||Bob" gives an empty string and a tag
// without the separator comes back whole. SettleProfileFlags uses it to hand listeners the tag
// that was given to UpdateUserName, without the new name behind it.
std::string ProfileBeforeSeparator(const std::string& tag) {
    auto at = tag.find("|||");
    return at == std::string::npos ? tag : tag.substr(0, at);
}
// An empty map becomes "{}", not an empty string. The keys come out sorted, because std::map keeps
// them in order.
std::string LeaguesJson(const std::map<std::string, std::string>& map) {
    return nlohmann::json(map).dump();
}
}  // namespace

// Two sources feed the request: a filled map wins, and only a null or empty map falls back to the
// fields of the local player. Unlike the more specific updates below, this one raises no flag, so
// its answer reaches listeners through the general profile events alone.
void KV_AsyncMultiplayer::UpdateProfile(const std::shared_ptr<OrderedMap<std::string, std::string>>& map,
                                        const std::string& tag) {
    if (!SignedIn() || !InitialCheck(tag)) return;
    auto& u = *currentPlayerUser;
    if (map && !map->empty()) {
        for (const auto& [key, value] : *map) {
            // rfind with start position 0 is a prefix test. The key "gameData:level" is stored as
            // "gameData_level", the same prefix that UpdateGameData writes.
            if (key.rfind("gameData:", 0) == 0) {
                u.SetAttribute(KV_Text::ReplaceAll(key, "gameData:", "gameData_"), value);
            } else if (key == "firstName" || key == "lastName" || key == "device_id") {
                // These three keys go out under their mapped name only, whereas the social ids and
                // picture addresses below go out under both the given and the mapped name.
                u.SetAttribute(GetMappedKey(key), value);
            } else {
                u.SetAttribute(key, value);
                if (key == "FB_ID" || key == "GP_ID" || key == "GP_PicUrl" || key == "FB_PicUrl")
                    u.SetAttribute(GetMappedKey(key), value);
            }
        }
        const std::pair<const char*, std::string> device[] = {{"device_id", DeviceID().value_or("")},
                                                              {"device", Device()},
                                                              {"kv_game_id", KV_ServerLayer::gameID},
                                                              {"kv_device_id", KV_ServerLayer::deviceID},
                                                              {"kv_version", KV_ServerLayer::version}};
        for (const auto& [key, value] : device)
            if (!map->Contains(key)) {
                u.SetAttribute(key, value);
                break;
            }
    } else if (player) {
        auto& p = *player;
        // Zero stands for "not set", so a coordinate of exactly 0 is left out of the request.
        if (p.latitude != 0) u.SetAttribute("latitude", KV_Text::Number(p.latitude));
        if (p.longitude != 0) u.SetAttribute("longitude", KV_Text::Number(p.longitude));
        if (!p.language.empty()) u.SetAttribute("language", p.language);
        u.SetAttribute("device_id", DeviceID().value_or(""));
        u.SetAttribute("device", Device());
        u.SetAttribute("kv_game_id", KV_ServerLayer::gameID);
        u.SetAttribute("kv_device_id", KV_ServerLayer::deviceID);
        u.SetAttribute("kv_version", KV_ServerLayer::version);
        if (p.gameData)
            for (const auto& [k, v] : p.gameData->attribs) u.SetAttribute("gameData_" + k, v);
        // Empty texts are skipped, so clearing one of these fields locally does not clear the
        // attribute through this path.
        if (!p.customData.empty()) u.SetAttribute("customData", p.customData);
        if (!p.roles.empty()) u.SetAttribute("roles", p.roles);
        if (!p.extras.empty()) u.SetAttribute("extras", p.extras);
        if (p.existingLeagues && !p.existingLeagues->empty())
            u.SetAttribute("existingLeagues", LeaguesJson(*p.existingLeagues));
    }
    // The display name is rebuilt from the player's own fields, not from the map, and this happens
    // even if nothing is sent afterwards.
    if (player) player->name = GetName(player->userName, player->firstName, player->lastName, player->email);
    // InitialCheck has already accepted the request, so a plain return would leave it waiting for
    // an answer that cannot come.
    if (u._changed_attribs.empty())
        return CloseUnsent("UpdateProfile: nothing to send", tag, OnUpdateProfileFailureEvent);
    u.UpdateProfile(tag);
}

// An empty or unchanged name is dropped silently, with no event. Otherwise the new name travels
// behind "|||" in the tag, and bUpdateUserName stays raised until the answer, because
// OnProfileUpdatedEvent needs it to accept a user whose name no longer matches the local player.
void KV_AsyncMultiplayer::UpdateUserName(const std::string& newName, const std::string& tag) {
    if (!SignedIn() || newName.empty() || newName == userName || !InitialCheck(tag)) return;
    const std::string requestTag = tag.empty() ? "|||" + newName : tag + "|||" + newName;
    bUpdateUserName = true;
    currentPlayerUser->SetAttribute("username", newName);
    // Contains is only a cheap first test. It also matches a role such as "GuestVIP", which the
    // exact comparison in the loop then keeps.
    if (player && !player->roles.empty() && KV_Text::Contains(player->roles, "Guest")) {
        std::string kept;
        std::size_t start = 0;
        const auto& roles = player->roles;
        // Splits at commas and rebuilds the list without "Guest". For "Guest,VIP,Mod" the pieces
        // start at 0, 6 and 10, start then becomes 14, which is past the length of 13, and kept is
        // "VIP,Mod". Pieces are not trimmed, so " Guest" with a leading space would stay.
        while (start <= roles.size()) {
            auto end = roles.find(',', start);
            if (end == std::string::npos) end = roles.size();
            const auto role = roles.substr(start, end - start);
            if (role != "Guest") kept += (kept.empty() ? "" : ",") + role;
            start = end + 1;
        }
        // If "Guest" was the only role, an empty string is set, so the attribute is overwritten
        // and not left at its old value.
        currentPlayerUser->SetAttribute("roles", kept);
    }
    currentPlayerUser->UpdateProfile(requestTag);
}

// Works on the user found for the given login type and name, which need not be the signed-in one.
// An empty tag is replaced by the device id before InitialCheck, so the check and the request
// carry the same tag.
void KV_AsyncMultiplayer::UpdateDeviceID(const std::string& deviceId, const std::string& uName,
                                         KV_Login_Type type, const std::string& tag) {
    if (type == KV_Login_Type::None || uName.empty() || !PlayerPresent()) return;
    auto user = GetUser(type, uName);
    if (!user) return;
    const std::string sendTag = tag.empty() ? deviceId : tag;
    if (!InitialCheck(sendTag)) return;
    bUpdateDeviceID = true;
    user->SetAttribute("device_id", deviceId);
    // The remaining device fields describe the device this code runs on, so they are written only
    // when the target is the current user.
    if (uName == userName) {
        user->SetAttribute("device", Device());
        user->SetAttribute("kv_game_id", KV_ServerLayer::gameID);
        user->SetAttribute("kv_device_id", KV_ServerLayer::deviceID);
        user->SetAttribute("kv_version", KV_ServerLayer::version);
    }
    user->UpdateProfile(sendTag);
}

void KV_AsyncMultiplayer::UpdateGameData(const std::string& tag) {
    if (!SignedIn() || !player || !player->gameData) return;
    // An empty record would send nothing and never be answered: nothing is asked then.
    if (player->gameData->attribs.empty() && currentPlayerUser->_changed_attribs.empty()) return;
    if (!InitialCheck(tag)) return;
    for (const auto& [k, v] : player->gameData->attribs) currentPlayerUser->SetAttribute("gameData_" + k, v);
    // Raised only after InitialCheck has passed. If a refused call raised it, the next unrelated
    // profile answer would be reported as a game data update.
    bUpdateGameData = true;
    currentPlayerUser->UpdateProfile(tag);
}

// Writes the link as ordinary profile attributes and mirrors it into the local login record. An
// empty e-mail or picture address is left out on both sides, so a value known earlier survives.
void KV_AsyncMultiplayer::LinkFBAccount(const std::string& id, const std::string& email,
                                        const std::string& picUrl, const std::string& tag) {
    if (id.empty() || !PlayerPresent() || !currentPlayerUser) return;
    OrderedMap<std::string, std::string> map;
    map.Set("FB_ID", id);
    map.Set("fbid", id);
    if (!email.empty()) map.Set("FB_Email", email);
    if (!picUrl.empty()) {
        map.Set("FB_PicUrl", picUrl);
        // Both networks write this shared key, so the picture of the account linked last replaces
        // the one before.
        map.Set("picture_url", picUrl);
    }
    if (player->login) {
        player->login->FB_ID = id;
        if (!email.empty()) player->login->FB_Email = email;
        if (!picUrl.empty()) player->login->FB_PicUrl = picUrl;
    }
    const std::string sendTag = tag.empty() ? id : tag;
    if (!InitialCheck(sendTag)) return;
    for (const auto& [k, v] : map) currentPlayerUser->SetAttribute(k, v);
    bLinkFB = true;
    currentPlayerUser->UpdateProfile(sendTag);
}

// Counterpart of LinkFBAccount with the same order of steps. Both report through the same link
// events, and the flag raised here is what lets SettleProfileFlags name Google as the linked type.
void KV_AsyncMultiplayer::LinkGPAccount(const std::string& id, const std::string& email,
                                        const std::string& picUrl, const std::string& tag) {
    if (id.empty() || !PlayerPresent() || !currentPlayerUser) return;
    OrderedMap<std::string, std::string> map;
    map.Set("GP_ID", id);
    map.Set("googleid", id);
    if (!email.empty()) map.Set("GP_Email", email);
    if (!picUrl.empty()) {
        map.Set("GP_PicUrl", picUrl);
        map.Set("picture_url", picUrl);
    }
    if (player->login) {
        player->login->GP_ID = id;
        if (!email.empty()) player->login->GP_Email = email;
        if (!picUrl.empty()) player->login->GP_PicUrl = picUrl;
    }
    const std::string sendTag = tag.empty() ? id : tag;
    if (!InitialCheck(sendTag)) return;
    for (const auto& [k, v] : map) currentPlayerUser->SetAttribute(k, v);
    bLinkGP = true;
    currentPlayerUser->UpdateProfile(sendTag);
}

// Unlinking overwrites the attributes with empty strings. Networks that are not linked are skipped
// even when asked for.
void KV_AsyncMultiplayer::DeLinkSocialAccount(bool socialNetwork, bool gameServices, const std::string& tag) {
    if ((!socialNetwork && !gameServices) || !PlayerPresent() || !currentPlayerUser) return;
    OrderedMap<std::string, std::string> map;
    if (socialNetwork && player->IsFBLinked()) {
        for (const char* k : {"FB_ID", "fbid", "FB_Email", "FB_PicUrl"}) map.Set(k, "");
        if (!map.Contains("picture_url")) map.Set("picture_url", "");
    }
    if (gameServices && player->IsGPLinked()) {
        for (const char* k : {"GP_ID", "googleid", "GP_Email", "GP_PicUrl"}) map.Set(k, "");
        // With both networks linked the shared picture key is already in the map from the first
        // block, so the map ends with nine entries: four for each network and one picture.
        if (!map.Contains("picture_url")) map.Set("picture_url", "");
    }
    const std::string sendTag = tag.empty() ? "DeLinkSocialAccount" : tag;
    if (!InitialCheck(sendTag)) return;
    for (const auto& [k, v] : map) currentPlayerUser->SetAttribute(k, v);
    // Linked to neither network: nothing would go out and no answer would close the request.
    if (currentPlayerUser->_changed_attribs.empty())
        return CloseUnsent("DeLinkSocialAccount: nothing is linked", sendTag,
                           OnDeLinkSocialAccountFailureEvent);
    bDeLinkSocialAccount = true;
    currentPlayerUser->UpdateProfile(sendTag);
}

// Sends a token only for Facebook or Google, only if that network is linked to the player, and
// only when IsAccessTokenExpired reports that a new one is due. Every other case returns without
// an event.
void KV_AsyncMultiplayer::SetAccessToken(KV_Login_Type type, const std::string& id, const std::string& token,
                                         DateTime expiry, const std::string& tag) {
    if (id.empty() || token.empty()) return;
    if (type != KV_Login_Type::Facebook && type != KV_Login_Type::Google) return;
    if (!PlayerPresent() || !currentPlayerUser) return;
    if (type == KV_Login_Type::Facebook ? !player->IsFBLinked() : !player->IsGPLinked()) return;
    if (!IsAccessTokenExpired(type, expiry)) return;
    const std::string sendTag = tag.empty() ? id : tag;
    if (!InitialCheck(sendTag)) return;
    player->DeletePic();
    accessTokenType = type;
    // The token goes to a user object built from the network name and the account id, not to
    // currentPlayerUser.
    auto user = Kestrune::KSUser::Make(type == KV_Login_Type::Facebook ? "fb" : "google", id);
    // The smallest date means that no expiry was given and is sent as the largest one. This comes
    // after the expiry check above, which therefore still sees the caller's own value.
    if (expiry == DateTime::min()) expiry = DateTime::max();
    const auto expiresAt = ConvertToUnixTimestamp(expiry);
    Log("expiresAt := " + std::to_string(expiresAt) + "expiry " + ExpiryText(expiry));
    user->UpdateToken(token, expiresAt, sendTag);
}

// Sends the whole membership map as one JSON text. An empty map is sent too, as "{}", which clears
// the stored memberships; UpdateProfile skips an empty map instead.
void KV_AsyncMultiplayer::UpdateExistingLeagues(const std::string& tag) {
    if (loginType == KV_Login_Type::None || userName.empty() || !currentPlayerUser) return;
    if (!player || !player->existingLeagues) return;
    if (!InitialCheck(tag)) return;
    currentPlayerUser->SetAttribute("existingLeagues", LeaguesJson(*player->existingLeagues));
    bUpdateExistingLeagues = true;
    currentPlayerUser->UpdateProfile(tag);
}

// The order matters: InitializePlayer takes over the answered user first, so that the events
// raised by SettleProfileFlags carry the refreshed player. The bUpdateUserName test must also run
// before the settling, which lowers that flag.
void KV_AsyncMultiplayer::OnProfileUpdatedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                const std::string& tag) {
    Log("OnProfileUpdatedEvent tag " + tag);
    if (PlayerPresent() && currentPlayerUser && user &&
        (UserNameOf(user) == player->userName || bUpdateUserName))
        InitializePlayer(user);
    OnSuccess(user, tag);
    SettleProfileFlags(true, nullptr, tag);
}

// The general profile failure is raised for every failed update, and the event of the specific
// operation follows from SettleProfileFlags.
void KV_AsyncMultiplayer::OnProfileUpdateFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnProfileUpdateFailedEvent " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    OnUpdateProfileFailureEvent.Raise(e.err_code, e.err_str, tag);
    SettleProfileFlags(false, &e, tag);
}

// All profile operations share one backend answer, and the flags tell which of them were waiting
// for it. One answer settles every raised flag, not just one. On failure error must not be null,
// since it is read without a check; on success it is unused.
void KV_AsyncMultiplayer::SettleProfileFlags(bool success, const Ex* error, const std::string& tag) {
    if (!success) {
        auto fail = [&](bool& flag, FailEvent& event, const std::string& t) {
            if (!flag) return;
            // The flag is lowered before the event is raised, so a listener that starts the same
            // operation again does not have its new flag wiped on return.
            flag = false;
            event.Raise(error->err_code, error->err_str, t);
        };
        fail(bUpdateGameData, OnUpdateGameDataFailureEvent, tag);
        if (bLinkFB || bLinkGP) {
            bLinkFB = bLinkGP = false;
            OnLinkAccountFailureEvent.Raise(error->err_code, error->err_str, tag);
        }
        fail(bDeLinkSocialAccount, OnDeLinkSocialAccountFailureEvent, tag);
        fail(bUpdateDeviceID, OnUpdateDeviceIDFailureEvent, tag);
        fail(bUpdateExistingLeagues, OnUpdateExistingLeaguesFailureEvent, tag);
        fail(bUpdateUserName, OnUpdateUserNameFailureEvent, ProfileBeforeSeparator(tag));
        return;
    }
    // Without a present player the success events that carry player data are held back, while the
    // device id event, which needs only the tag, is still raised.
    const bool settled = PlayerPresent();
    if (settled) OnUpdateProfileSuccessEvent.Raise(player, tag);
    if (bUpdateGameData) {
        if (settled) OnUpdateGameDataSuccessEvent.Raise(player->gameData, tag);
        bUpdateGameData = false;
    }
    if (bLinkFB || bLinkGP) {
        if (settled)
            OnLinkAccountSuccessEvent.Raise(bLinkFB ? KV_Login_Type::Facebook : KV_Login_Type::Google, tag);
        bLinkFB = bLinkGP = false;
    }
    if (bDeLinkSocialAccount) {
        if (settled) OnDeLinkSocialAccountSuccessEvent.Raise(tag);
        bDeLinkSocialAccount = false;
    }
    if (bUpdateDeviceID) {
        OnUpdateDeviceIDSuccessEvent.Raise(tag);
        bUpdateDeviceID = false;
    }
    if (bUpdateExistingLeagues) {
        if (settled) {
            OnUpdateExistingLeaguesSuccessEvent.Raise(player->existingLeagues, tag);
            // Walks backwards because erase shifts later entries down. With three entries the
            // indexes are 2, 1, 0, and removing entry 1 moves only the already visited one.
            // Leagues not yet rewarded stay in the list.
            for (std::size_t i = rewardedLeagues.size(); i-- > 0;) {
                auto& r = rewardedLeagues[i];
                if (r && r->bIsRewarded) {
                    r->Clear();
                    rewardedLeagues.erase(rewardedLeagues.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            if (KV_ServerLayer::bUseRunningLeagues_KV && bIsLoggedIn) {
                // Running leagues are fetched again only if none is known locally or the player
                // belongs to none, and then with an empty tag, independent of this request.
                const bool noRunning = !player->leagues || player->leagues->RunningLeagues().empty();
                if (noRunning || !player->existingLeagues || player->existingLeagues->empty())
                    GetRunningLeagues_KV("");
            }
        }
        bUpdateExistingLeagues = false;
    }
    if (bUpdateUserName && settled) {
        bUpdateUserName = false;
        OnUpdateUserNameSuccessEvent.Raise(player->userName, ProfileBeforeSeparator(tag));
    }
}

}  // namespace KV_Async
