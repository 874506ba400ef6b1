// The online layer's records as other players' match reports and the backend carry them: profile scores
// and game data in a report's custom attributes, and the JSON forms every record reads back.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "online/KV_GameData.h"
#include "online/KV_Gift.h"
#include "online/KV_GiftData.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_Reward.h"
#include "online/KV_RewardData.h"
#include "online/KV_User.h"
#include "online/KV_Wallet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    const std::string text = fuzzsupport::Text(data, size);
    using namespace KV_Async;
    if (auto s = KV_ProfileScores::Create(text)) (void)s->ToJson();
    if (auto g = KV_GameData::Create(text)) (void)g->ToJson();
    if (auto u = KV_User::Create(text)) (void)u->ToJson();
    if (auto l = KV_Login::Create(text)) (void)l->ToJson();
    if (auto p = KV_Player::Create(text)) (void)p->ToJson();
    if (auto w = KV_Wallet::Create(text)) (void)w->ToJson();
    if (auto d = KV_GiftData::Create(text)) (void)KV_GiftData::Create(d.get());
    if (auto g = KV_Gift::Create(text)) (void)g->ToJson();
    if (auto r = KV_Reward::Create(text)) (void)r->ToJson();
    if (auto r = KV_RewardData::Create(text)) (void)r->ToJson();
    return 0;
}
