#pragma once

/// Whether the game settings mute sound effects, as the hub's sound request asks it. The game state, on the
/// floor above the hub, installs the answer when it is created; with none installed nothing says muted.
class SfxMuteQuery {
public:
    using Query = bool (*)();
    static void Install(Query query) { s_query = query; }
    static bool Muted() { return s_query && s_query(); }

private:
    static inline Query s_query = nullptr;
};
