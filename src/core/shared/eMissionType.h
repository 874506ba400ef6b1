#pragma once

/// The kinds of mission, shared with the loading tips.
enum class eMissionType : int {
    HVT_Hunt = 0,
    Precision_Strike = 1,
    Defend = 2,
    Annihilate = 3,
    Escort = 4,
    Sniper_Hunt = 5,
    Soec_Ops_Support = 6,
    Convoy_Interdiction = 7,
    Mini_Boss = 8,
    Boss = 9,
    PVP = 10,
    None = 999,
};
