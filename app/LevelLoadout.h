#pragma once

/// Starting straight in a level skips the start-up and the menus that would equip the aircraft. This stands
/// in for them: a game state with the built-in catalogue and the saved profile (a first-game loadout when
/// there is none), and the persistent assembly that builds the aircraft when the level's controller starts.
/// With `missionsAircraft` the selected mission's aircraft is flown: the class it requires, or what a trial
/// lends.
class LevelLoadout {
public:
    static void Prepare(bool missionsAircraft = false);
};
