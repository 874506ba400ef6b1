/*
 * Lists the attacks on the player's base when the screen is enabled. Fill goes through the
 * logged-in player's sessions, keeps those AttackOnPlayer accepts and clones the row template for
 * each; the row's BattleLogSlot then handles texts and buttons. sessionslotList holds the rows
 * made, so that a later fill can destroy them.
 */
#include "pvp_screens/BattleLogScreen.h"

#include "engine/ui/LayoutElement.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "pvp/KV_Sessions.h"
#include "pvp_screens/BattleLogSlot.h"

ENGINE_COMPONENT(BattleLogScreen) {
    using B = BattleLogScreen;
    type.Base<BaseUIController>()
        .Field("Container", &B::Container)
        .Field("battleLogslotTemplate", &B::battleLogslotTemplate)
        .Field("scrollViewTransform", &B::scrollViewTransform);
}

namespace {

/// The player was attacked: not by the stand-in bot, and not one of the player's own attacks.
bool AttackOnPlayer(const KV_Session& session) {
    if (session.OppnDisplayName() == BattleLogScreen::kDummyBot) return false;
    // The creator flag of the user info decides when there is one; otherwise the creator's name is
    // compared with the session's user name.
    const bool ownAttack =
        session.UserInfo() ? session.UserInfo()->bIsCreator : session.creator == session.UserName();
    return !ownAttack;
}

}  // namespace

void BattleLogScreen::OnEnable() {
    BaseUIController::OnEnable();
    Fill();
}

void BattleLogScreen::Fill() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    if (!layer || !KV_AsyncMultiplayer::bIsLoggedIn) return;
    const auto& player = layer->CurrentPlayer();
    auto sessions = player && player->sessions ? player->sessions->sessionList : nullptr;
    if (!sessions || sessions->size() == sessionslotList.size()) return;
    // The old rows are destroyed before new ones are made, or attacks would be listed twice. A
    // destroyed row drops its own event subscriptions in BattleLogSlot::OnDestroy.
    for (auto& row : sessionslotList)
        if (row) engine::Object::Destroy(row.get());
    sessionslotList.clear();
    const float width = scrollViewTransform ? scrollViewTransform->rect().width : 0.0f;
    for (const auto& session : *sessions) {
        if (!session || !AttackOnPlayer(*session)) continue;
        if (!battleLogslotTemplate) {
            engine::Debug::LogError("battle log: no row template");
            return;
        }
        auto* row = engine::Instantiate(battleLogslotTemplate.get());
        row->SetName(session->id);
        if (auto* slot = row->GetComponent<BattleLogSlot>()) slot->Populate(session, ParentManager.get());
        if (Container) row->transform()->SetParent(Container.get(), false);
        // Minimum and preferred width are both set to the scroll view's width, so the layout has
        // no reason to make a row narrower than the list.
        if (auto* element = row->GetComponent<engine::LayoutElement>()) {
            element->SetPreferredWidth(width);
            element->SetMinWidth(width);
        }
        sessionslotList.emplace_back(row);
    }
    engine::Debug::Log("battle log: " + std::to_string(sessionslotList.size()) + " attacks of " +
                       std::to_string(sessions->size()) + " sessions listed");
}
