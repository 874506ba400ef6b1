#pragma once

/// What an achievement counts (descriptive: the counting rules do not read it).
enum class eObjectType : int {
    Enemy_Infantry = 0,
    Allied_Infantry = 1,
    Enemy_Vehicles = 2,
    Enemy_Buildings = 3,
    Rockets = 4,
    Missiles = 5,
    AA_Missiles = 6,
    MiniBosses = 7,
    Bosses = 8,
    Mission_Objectives = 9,
    Intel = 10,
    Taunt_Cards = 11,
    Leagues = 12,
    Victory_Points = 13,
    PVP_Opponents = 14,
    Events = 15,
    Premium_Currency = 16,
    Energy_Units = 17,
    Consumables = 18,
    Vehicles = 19,
    Gacha = 20,
    Mission = 21
};
