/*
 * Turns backend leaderboard entries into displayable score records and groups them into the own
 * entry and three lists. Create copies an entry's numbers and its user's attributes, then starts a
 * picture load whose result comes back through OnPicSuccess. Profile scores take a separate path:
 * GetProfileScores sends a tagged request, and the view's UpdateProfileScores offers a set of
 * scores to the entries it holds. An entry takes them only when user and board both match, so the
 * board id that PopulateYou or Populate assigns after Create has to be in place first.
 */
#include "pvp/KV_GameScore.h"

#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

namespace {
std::string Attr(const Kestrune::KSUser& u, const char* key) {
    const auto* v = u._attribs.Find(key);
    return v ? *v : std::string();
}
}  // namespace

std::shared_ptr<KV_GameScore> KV_GameScore::Create(const Kestrune::LBEntry* entry) {
    if (!entry) return nullptr;
    auto s = std::make_shared<KV_GameScore>();
    s->score = entry->score;
    s->rank = static_cast<std::int64_t>(entry->rank);
    s->rankFriends = static_cast<std::int64_t>(entry->rank_friends);
    s->delta = entry->pos_delta;
    if (const auto& u = entry->user) {
        s->userName = Attr(*u, "username");
        s->picUrl = Attr(*u, "picture_url");
        s->firstName = Attr(*u, "first_name");
        s->lastName = Attr(*u, "last_name");
        s->email = Attr(*u, "email");
        if (u->profile_scores) s->profileScores = KV_ProfileScores::Create(u);
        // A non-empty picture_url() wins over the attribute read above, and has to be settled
        // before LoadPicture passes picUrl on.
        if (auto url = u->picture_url(); !url.empty()) s->picUrl = url;
        s->SetPic(u->picture);
    }
    s->name = KV_AsyncMultiplayer::GetName(s->userName, s->firstName, s->lastName, s->email);
    s->LoadPicture(false);
    return s;
}

void KV_GameScore::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

void KV_GameScore::LoadPicture(bool forced) {
    // The callback holds a weak reference, so a pending load does not keep the entry alive and a
    // late picture for a destroyed entry is dropped. This relies on the entry being owned by a
    // shared_ptr, as Create arranges.
    std::weak_ptr<KV_GameScore> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(userName, picUrl, forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->OnPicSuccess(t);
    });
}

void KV_GameScore::OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

std::shared_ptr<KV_User> KV_GameScore::GetUser() {
    if (userName.empty()) return user;
    // The same object is refreshed on later calls, so holders of an earlier result see the new
    // fields.
    if (!user) user = std::make_shared<KV_User>();
    user->userName = userName;
    user->picUrl = picUrl;
    user->firstName = firstName;
    user->lastName = lastName;
    user->email = email;
    user->name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, email);
    if (profileScores) {
        user->profileScores = profileScores;
        user->country = profileScores->country;
        user->latitude = profileScores->latitude;
        user->longitude = profileScores->longitude;
    } else if (!user->profileScores) {
        // Reached when neither the entry nor its user has scores: the user gets a placeholder with
        // just the names.
        user->profileScores = std::make_shared<KV_ProfileScores>();
        user->profileScores->userName = user->userName;
        user->profileScores->name = user->name;
    }
    return user;
}

void KV_GameScore::GetProfileScores() {
    if (userName.empty()) return;
    auto* layer = KV_AsyncMultiplayer::Instance();
    if (!layer) return;
    layer->GetProfileScores(GetUser(), type + ";" + id + ";" + userName);
}

void KV_GameScore::UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores,
                                       const std::string& boardId) {
    if (!scores || scores->userName.empty() || scores->userName != userName || id.empty() || id != boardId)
        return;
    profileScores = scores;
}

void KV_GameScores::PopulateYou(const Kestrune::LBEntry* entry) {
    if (!entry) return;
    you = KV_GameScore::Create(entry);
    you->id = id;
}

void KV_GameScores::Populate(std::shared_ptr<List>& list, const Kestrune::KSLeaderboard* board) {
    if (!board || board->entries.empty()) return;
    if (!list) list = std::make_shared<List>();
    // The board's own id wins when present and non-empty; otherwise the view's id is used.
    const std::string boardId = board->lb_id && !board->lb_id->empty() ? *board->lb_id : id;
    for (const auto& e : board->entries) {
        auto s = KV_GameScore::Create(&e);
        if (!s) continue;
        s->id = boardId;
        list->push_back(s);
        // Covers an own entry that PopulateYou made while the view still had no id.
        if (you && you->id.empty()) you->id = s->id;
    }
}

void KV_GameScores::UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores,
                                        const std::string& boardId) {
    if (!scores || scores->userName.empty() || boardId.empty()) return;
    if (you) you->UpdateProfileScores(scores, boardId);
    for (const auto* list : {&global, &friends, &nearBy})
        if (*list)
            for (const auto& e : **list)
                if (e) e->UpdateProfileScores(scores, boardId);
}

void KV_GameScores::Clear() {
    you.reset();
    global.reset();
    friends.reset();
    nearBy.reset();
    // Back to the initial "not known" value; the view's id and gameType are kept.
    totalEntries = -1;
}

}  // namespace KV_Async
