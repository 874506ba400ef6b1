#pragma once
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/SceneManager.h"

namespace engine {
class GameObject;
}

/// Plays the game's road headless as a player would: a table of steps, each a goal read from what is on
/// screen (scene, screen, popup, tutorial state, mission end) and the inputs that may reach it. It acts only
/// through the engine's input driver and the UI driver's presses by path, never on game state. A step that
/// misses its goal within its bound of game time ends the run with a line naming it and a failure status.
class Autopilot {
public:
    struct Step {
        std::string name;
        std::string goal;  ///< what reaching it means, for the log
        std::function<bool()> reached;
        std::function<void()> act;  ///< tried at every look until the goal is reached; may be empty
        double bound = 60.0;        ///< seconds of game time
    };

    /// The roads: "campaign" forks on the first scene (the tutorial or a campaign mission); "pvp-attack"
    /// searches, attacks and fights a stored base; "pvp-defend" signs in and opens the battle log; "menu"
    /// claims a level-up when one is owed and walks the menus' popups, the premium shop's videos up to the
    /// refused one past the day's limit, the briefing's model, the sale at a won trial's briefing and the
    /// leaderboard's rows. The roads pick up where the saved game stands: the tutorial at the point
    /// its state has reached, and a PvP or menu road on a player who has not reached PvP first plays what
    /// opens it (the tutorial, campaign wins up to PvP's level, a user name chosen at the PvP button).
    /// `Fight` only fights the level in progress to its end, for a script whose menus are its own.
    enum class Road { Campaign, PvPAttack, PvPDefend, Menu, Fight };
    static std::optional<Road> RoadNamed(const std::string& name);

    /// `boundScale` multiplies every step's bound (a test makes a goal unreachable with a small one).
    explicit Autopilot(double boundScale = 1.0, Road road = Road::Campaign);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    /// Once per frame, before the frame runs: checks the current step, acts or moves on.
    void Frame();
    bool Finished() const { return m_step >= m_road.size(); }
    bool Failed() const { return m_failed; }

    // Inputs, each printed as it is given.
    static bool Press(const std::string& path);
    static void Tap(engine::Vector2 point);
    static void Back();
    /// Puts a finger down on the object's centre (or lifts it); false when the object is not on screen.
    static bool HoldOn(const std::string& path, int finger);
    static void Lift(int finger);

    // What is on screen.
    static std::string SceneName();
    static std::string TopPopup();
    static int TutorialState();
    static bool Shown(const std::string& path);
    /// The map's selected mission icon, empty when none is selected.
    static std::string FocusedMissionIcon();
    static std::string Screen();
    /// A cinematic clip (the take-off) plays over the screen.
    static bool CinematicPlaying();

private:
    /// True once `scene` has loaded after the scene the last such goal met; scenes can come and go
    /// between two looks.
    bool SceneLoaded(const std::string& scene);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void BuildRoad();
    void AddBootSteps();
    /// The tutorial's steps from the point its saved state has reached (all of them on a first game).
    void AddTutorialSteps();
    /// The road may pick up at the step added next once the tutorial stands at `state` or later.
    void PickUpAt(int state);
    /// Campaign missions won until PvP is open, then `then`'s steps.
    void AddStepsToPvP(std::function<void()> then);
    void AddFirstTutorialLevelSteps();
    /// From the first level's reward screen through the second level to the home screen.
    void AddSecondTutorialLevelSteps();
    /// From the home screen: the intel, the map and the tutorial's three campaign missions won and paid.
    void AddTutorialMissionSteps();
    /// One tutorial campaign mission: from the map to the briefing (tutorial state `briefed`), flown
    /// to a win, the reward screen at `rewarded` and its continue on to `next`.
    /// With a `strikeButton`, the level is first paused and resumed and fires that strike.
    void AddTutorialMissionFlight(const std::string& leg, int briefed, int rewarded, int next,
                                  const std::string& strikeButton = {});
    /// The fifth tutorial mission's briefing and the upgrade bought in its pre-mission loadout.
    void AddTutorialUpgradeSteps();
    /// A campaign mission flown to a win or a loss: the mission `key` when given, else the one the map
    /// focuses or its first open one.
    void AddCampaignMissionSteps(bool win, const std::string& key = {});
    /// Signed in with the profile loaded, then from the home screen (where `atHome` adds its steps) to
    /// the PvP menu.
    void AddPvPMenuSteps(const std::string& leg, const std::function<void()>& atHome = {});
    /// On the login popup at `popup`: the user name typed (another one after a refusal) and created.
    void ChooseUserName(const std::string& popup);
    void AddPvPAttackSteps();
    void AddPvPDefendSteps();
    /// The aircraft switches to the low one as the shield falls.
    void AddPvPSwitchStep(const std::string& leg);
    /// The shield's ships are all sunk in a PvP level and its carrier sails.
    static bool PvPShieldDown();
    /// The carrier's bridges and deck aircraft destroyed so far.
    static std::pair<int, int> PvPDefencesDown();
    void AddMenuRoadSteps();
    /// The level-up popup's reward shown, claimed and paid.
    void AddLevelUpClaimSteps(const std::string& leg);
    /// The navigation's popups, then the premium shop's free videos.
    void AddMenuWalkSteps(const std::string& leg);
    /// Free video number `video` watched while the shop offers one; once it offers none, the refusal
    /// seen again in the shop opened anew, then the briefing and the leaderboard.
    void AddFreeVideoStep(const std::string& leg, int video);
    void AddFreeVideoRefusedAgainSteps(const std::string& leg, int video);
    void AddMenuBriefingAndBoardSteps();
    /// The trials on the map: their briefings opened in turn until one sells what it lent (a trial won
    /// before), which is bought, or refused to a short wallet; then the leaderboard.
    void AddMenuTrialSteps(const std::string& leg);
    /// The briefing of trial `icons[i]` opened from the map: its sale, or the next trial's briefing; `then`
    /// adds the steps after the last.
    void AddMenuTrialBriefingSteps(const std::string& leg, const std::vector<std::string>& icons,
                                   std::size_t i, const std::function<void()>& then);
    /// The sale on the briefing on show, sold from the panel `panel` (its path, ending in "/"); `then`
    /// adds the steps after it.
    void AddMenuTrialPurchaseSteps(const std::string& leg, const std::string& panel,
                                   const std::function<void()>& then);
    /// The game-wide leaderboard's rows from the PvP menu; without a backend the road settles instead.
    void AddMenuBoardSteps();
    /// Back on the map, a trial not yet won is flown to a win (after up to `wins` campaign wins that open
    /// one), then what it lent is bought: at its briefing, or a lent aircraft in the store.
    void AddMenuTrialRoadSteps(int wins);
    /// The lent aircraft `vehicle` bought in the store's aircraft screen; `then` adds the steps after it.
    void AddStoreAircraftPurchaseSteps(const std::string& leg, const std::string& vehicle,
                                       const std::function<void()>& then);
    /// Reports the leaderboard's rows and the player's line once the board's answer shows; false before.
    bool ReadLeaderboard() const;
    /// Opens `popup` from the navigation popup's `button`, adds `whileOpen`'s steps, then closes it by its
    /// close button.
    void AddNavigationPopupStep(const std::string& leg, const std::string& button, const std::string& popup,
                                const std::function<void()>& whileOpen = {});
    /// The news popup's cards listed; the first turned over and back by its button.
    void AddNewsCardSteps(const std::string& leg);
    /// The league panel from the PvP menu: its banner, the leaderboard tab's league line and the milestone
    /// tab's progress, then closed.
    void AddMenuLeagueSteps(const std::string& leg);
    void AddCampaignMapStep(const std::string& leg);
    /// The level's mission fought until it ends, then the fingers lifted.
    void AddFightSteps();
    void AddSettleStep(const std::string& leg);
    /// The attack that takes off ("loading" comes), then the level with its mission in progress.
    void AddTakeOffSteps(const std::string& leg, std::function<void()> attack, const std::string& levelGoal);
    /// In the level: the game paused (game time stands) and resumed (it runs on), then the strike of the
    /// HUD's consumable `strikeButton` fired (its count falls by one) and its damage reported.
    void AddStrikeAndPauseSteps(const std::string& leg, const std::string& strikeButton);
    /// The level's mission fought to a win.
    void AddVictoryStep(const std::string& leg);
    /// Back in the menu after the level: the fingers lifted, the result overlay's proceed pressed while
    /// shown.
    void LeaveResultOverlay();
    /// On the menu's result view: presses its next (PvE or PvP) while shown; false when none is.
    static bool PressResultNext();
    /// On the level-up popup `popup` (the object's name): its reward claimed once offered.
    void ClaimLevelUp(const std::string& popup);
    /// The result view's next while it shows, then the reward screen's `button` once it shows.
    static void PressThroughResult(const std::string& button);
    /// Fights the level: aims at the nearest enemy in view, holds fire, changes weapon when the current one
    /// is hot or empty (or kills nothing) and fires flares at incoming missiles.
    void Fight();
    void Aim();
    /// The name of the units the objectives ask for first ("ShieldShip" for a shield to bring down, the
    /// carrier's bridges and deck aircraft once the shield is down, "Scud" while launches lose the mission
    /// and a launcher stands); empty when they name none.
    std::string ObjectiveTarget();
    /// Whether an objective read on the panel asks for the area to be cleared: every enemy counts.
    bool ObjectivesClearTheArea() const;
    /// Prints the level's objectives once, each mission message it shows and each kind of unit when one
    /// first comes into view.
    void ReportLevel();
    /// Taps an incoming missile in view not tapped before; true when it tapped.
    bool FireFlares();
    void ChangeWeapon();
    void LiftFingers();
    /// Where an object shows on screen, when it is in front of the camera and inside the screen.
    static std::optional<engine::Vector2> InView(const engine::GameObject& go);
    void Report(const std::string& line) const;

    std::vector<Step> m_road;
    std::vector<std::string> m_scenesLoaded;
    std::size_t m_sceneCursor = 0;
    std::size_t m_step = 0;
    double m_stepStart = 0.0;
    double m_nextLook = 0.0;
    double m_boundScale;
    Road m_roadKind;
    bool m_failed = false;
    bool m_fireHeld = false;
    bool m_aimHeld = false;
    engine::Vector2 m_aimAt;
    std::string m_aimTarget;  ///< the unit the aim follows, for the log
    int m_sweepDir = 1;       ///< the way the view turns while looking for the objective's targets
    int m_sweepLooks = 0;
    int m_sweepTurns = 0;      ///< turns of the sweep so far
    int m_sweepSpan = 12;      ///< looks before the sweep turns back, doubled at each turn up to a full turn
    bool m_searching = false;  ///< the last look turned the view to find what the objectives need
    double m_lastWeaponChange = 0.0;
    double m_lastKillTime = 0.0;
    double m_spentSince = -1.0;  ///< when the fire button greyed, below 0 while it is not grey
    int m_kills = 0;
    std::set<int> m_flared;       ///< missiles already tapped
    std::string m_reportedScene;  ///< the level whose objectives and units are being reported
    std::set<std::string> m_kindsMet;
    std::string m_messageShown;  ///< the mission message on the HUD at the last look
    bool m_objectivesReported = false;
    /// The objective panel's lines as last read while shown: a closed tab hides its line, which a player
    /// still remembers.
    std::array<std::string, 4> m_objectiveLines;
    std::function<void()> m_fork;  ///< the road's steps after the fork, once it is known
    std::string m_missionKey;      ///< the mission the road launched last

    /// The map's open progression icons when the road chose its mission.
    std::set<std::string> m_progressionIcons;
    /// The tutorial's pick-up points while its steps are added: step index and tutorial state.
    std::vector<std::pair<std::size_t, int>> m_pickUps;
    int m_namesTried = 0;  ///< user names typed so far
    std::string m_nameTyped;
};
