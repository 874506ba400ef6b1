/*
 * Links the leaderboard row type to the scene's bindings and holds the state its rows share.
 * SetColors fills the four colours, and the bound colour properties are computed from them at each
 * read, so rows store no colour of their own.
 */
#include "pvp_screens/Player.h"

#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "core/foundations/binding/BindableType.h"
#include "engine/core/World.h"

// A row of the scene's leaderboard lists reads these.
BINDABLE_TYPE(Player) {
    type.Field("name", &Player::name)
        .Field("srNo", &Player::srNo)
        .Field("score", &Player::score)
        .Property<engine::Color>("srColor", [](const Player& p) { return p.srColor(); })
        .Property<engine::Color>("nameColor", [](const Player& p) { return p.nameColor(); })
        .Property<bool>("isPlayer", [](const Player& p) { return p.isPlayer(); });
}

namespace {
void ResetShared() {
    Player::userName.clear();
    Player::ResetColors();
}
}  // namespace

void Player::SetColors(const engine::Color& rank, const engine::Color& text, const engine::Color& hilightRank,
                       const engine::Color& hilightText) {
    // Being a function-local static, the hook is registered once, on the first SetColors call. At
    // a world reset it clears the shared name and colours, which would otherwise outlive the
    // world.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { ResetShared(); });
    s_srColor = rank;
    s_nameColor = text;
    s_hilightSrColor = hilightRank;
    s_hilightNameColor = hilightText;
}

void Player::ResetColors() {
    s_srColor = s_nameColor = s_hilightSrColor = s_hilightNameColor = engine::Color::white();
}

bool Player::isPlayer() const {
    return TextHelpers::EqualsIgnoreCase(name, userName);
}
