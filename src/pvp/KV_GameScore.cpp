#include "pvp/KV_GameScore.h"

#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"

namespace KV_Async {

void KV_GameScore::UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores,
                                       const std::string& boardId) {
    if (!scores || scores->userName != userName || id.empty() || id != boardId) return;
    profileScores = scores;
}

void KV_GameScore::GetProfileScores() {
    if (userName.empty()) return;
    auto* layer = KV_AsyncMultiplayer::Instance();
    if (!layer) return;
    auto user = std::make_shared<KV_User>();
    user->userName = userName;
    user->firstName = firstName;
    user->lastName = lastName;
    layer->GetProfileScores(user, std::string(TypeName) + ";" + id + ";" + userName);
}

void KV_GameScores::UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores,
                                        const std::string& boardId) {
    if (!scores || scores->userName.empty() || boardId.empty()) return;
    if (you) you->UpdateProfileScores(scores, boardId);
    for (auto* list : {&global, &friends, &nearby})
        for (const auto& e : *list)
            if (e) e->UpdateProfileScores(scores, boardId);
}

}  // namespace KV_Async
