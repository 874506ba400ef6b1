#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "core/persistence/JsonRecord.h"

/// The first-time tutorial. For now its singleton registration, its state numbers and the choice of the
/// scene of a tutorial section.
class TutorialManager : public SingletonManager<TutorialManager> {
public:
    /// Tutorial states; the named ones are those other modules test for, the rest are plain numbers.
    enum TutorialState : int {
        PVP_LEVEL_1 = 100,
        CINE_ATTACK_DESC = 104,
        CINE_SYSTEM_CHECK = 106,
        CINE_SHOW_INDICATORS = 107,
        CINE_ENABLE_SHIELD = 108,
        LOCATE_EMITTER = 109,
        SHIELD_DESC = 110,
        SHIELD_DESTROYED = 111,
        VICTORY_1 = 112,
        SWITCH_VEHICLE = 202,
        ATTACK_MSG = 203,
        TAP_ON_MISSILE = 205,
        MISSILE_EVADED = 206,
        TAKEDOWN_AIRCRAFTS = 207,
        SHIP_RETAKEN = 208,
        CINE_COMMANDCENTER_DESC_1 = 209,
        CINE_COMMANDCENTER_DESC_2 = 210,
        VICTORY_2 = 211,
        S3_GO_TO_MISSION = 306,
        S4_GO_TO_MISSION = 406,
        S5_GO_TO_MISSION = 507,
        S5_REWARDS_5 = 508,
        PVE_ENDS = 600,
        S6_GO_TO_MISSION = 604,
        S6_DESTROY_SHIELD_SHIP = 605,
        S6_DESTROY_CARRIER_SHIP = 607,
        S6_DESTROY_BRIDGES = 608,
        S6_REWARD_6 = 610,
        TUTORIAL_COMPLETED = 1000,
    };

    /// The tutorial's saved state, kept in the player's profile as JSON.
    class FTUEStateHandler {
    public:
        TutorialState state = PVP_LEVEL_1;
        std::string SceneToLoad;
        int stateStartindex = 0;

        static auto JsonFields() {
            return std::make_tuple(JsonField("state", &FTUEStateHandler::state),
                                   JsonField("SceneToLoad", &FTUEStateHandler::SceneToLoad),
                                   JsonField("stateStartindex", &FTUEStateHandler::stateStartindex));
        }
    };

    /// Campaign missions played inside the tutorial.
    static constexpr int m_totalPVEFTUEMissions = 3;

    /// Sections in ascending start index, each with the scene it plays in (content).
    std::vector<int> m_sectionStartIndices;
    std::vector<std::string> m_sectionScenes;
    /// The states in the order the tutorial walks them (content); a state not listed is followed by the
    /// next number.
    std::vector<TutorialState> m_Steps;

    TutorialState m_currentState = PVP_LEVEL_1;
    int m_stateStartIndex = 0;
    std::string m_sceneToLoad;

    /// The tutorial keeps itself across scene loads before it registers.
    void Awake() override;
    TutorialState CurrentState() const { return m_currentState; }
    /// Takes over the saved state, start index and checkpoint scene.
    void LoadCurrentState(const FTUEStateHandler& saved);
    /// Opens the scene of the first section (through the loading scene).
    void LoadFromTutorialScene();
    /// Moves to the state; the extra actions of a state are not built yet.
    void GoToState(TutorialState state, bool withActions);
    /// Opens the scene of the section of the current start index when it differs from the open scene;
    /// true when it did.
    bool IncrementAndcheckTutorialSceneToLoad();
    /// Advances the tutorial by one step.
    void SetNextState();
    /// Sends a tutorial analytics event.
    void SendKVA(const std::string& eventName, const std::string& parameter);
    /// Jumps to the state and announces the progression; the popup refresh and the saving of the state are
    /// not built yet.
    void GoToState(TutorialState state, bool refreshPopup, bool store);

private:
    std::string SceneForStartIndex(int startIndex) const;
};
