#include "pvp_screens/Player.h"

#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"

namespace {
void ResetShared() {
    Player::userName.clear();
    Player::ResetColors();
}
}  // namespace

void Player::SetColors(const engine::Color& rank, const engine::Color& text, const engine::Color& hilightRank,
                       const engine::Color& hilightText) {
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
