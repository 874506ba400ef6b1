#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "core/persistence/FTUEStateHandler.h"
#include "core/shared/TutorialState.h"
#include "engine/Engine.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine
class FTUETutorialPopUp;

/// The first-time tutorial: an ordered list of steps, each standing for one state, walked from a new
/// player's first level to the end of the player-base introduction. Shows each step in the tutorial popup,
/// places the step's call-to-action markers, sends the tutorial analytics and saves checkpoints into the
/// player's profile. It runs exactly while its singleton exists.
class TutorialManager : public SingletonManager<TutorialManager> {
public:
    using TutorialState = tutorial::TutorialState;
    using enum tutorial::TutorialState;

    /// One call-to-action marker of a step.
    struct CTA {
        enum class YPivot : int { BOTTOM = 0, MIDDLE = 1, TOP = 2 };
        enum class XPivot : int { LEFT = 0, CENTER = 1, RIGHT = 2 };
        std::string m_CTAName;
        engine::Vector2 m_Position;
        engine::Ref<engine::GameObject> m_SpecificCTA;
        YPivot m_PivotY = YPivot::MIDDLE;
        XPivot m_PivotX = XPivot::CENTER;
        float m_Rotation = 0.0f;
        /// Above 0: shown after that many seconds; exactly -1: hidden until other code shows it.
        float m_Delay = 0.0f;
        std::string m_Parent;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_CTAName", &CTA::m_CTAName}, std::pair{"m_Position", &CTA::m_Position},
                std::pair{"m_SpecificCTA", &CTA::m_SpecificCTA}, std::pair{"m_PivotY", &CTA::m_PivotY},
                std::pair{"m_PivotX", &CTA::m_PivotX}, std::pair{"m_Rotation", &CTA::m_Rotation},
                std::pair{"m_Delay", &CTA::m_Delay}, std::pair{"m_Parent", &CTA::m_Parent});
        }
    };

    /// One tutorial step.
    struct TutorialSection {
        enum class NextTriggerType : int { AutoChange = 0, EventTrigger = 1 };
        enum class XPivot : int { LEFT = 0, CENTER = 1, RIGHT = 2 };
        enum class YPivot : int { BOTTOM = 0, MIDDLE = 1, TOP = 2 };
        std::string stateName;
        int selectedPlatform = 15;
        TutorialState state = PVP_LEVEL_1;
        engine::Ref<engine::Sprite> characterImage;
        engine::Ref<engine::Sprite> helpImage;
        std::vector<CTA> m_CTAList;
        std::string tutorialText;
        std::string tutorialTextTvOS;
        std::string tutorialTextGamepad;
        NextTriggerType nextTutorialTriggerType = NextTriggerType::AutoChange;
        float autoChangeDelay = 0.0f;
        bool isTapToContinue = false;
        bool showCharacterOnRight = false;
        engine::Vector2 size{474.0f, 100.0f};
        engine::Vector2 position{-236.0f, -346.0f};
        XPivot m_InfoBoxPivotX = XPivot::CENTER;
        YPivot m_InfoBoxPivotY = YPivot::MIDDLE;
        int visitCount = 0;
        bool autoHide = false;
        float textPlayDuration = 1.0f;

        static auto ContentFields() {
            using S = TutorialSection;
            return std::make_tuple(
                std::pair{"stateName", &S::stateName}, std::pair{"selectedPlatform", &S::selectedPlatform},
                std::pair{"state", &S::state}, std::pair{"characterImage", &S::characterImage},
                std::pair{"helpImage", &S::helpImage}, std::pair{"m_CTAList", &S::m_CTAList},
                std::pair{"tutorialText", &S::tutorialText},
                std::pair{"tutorialTextTvOS", &S::tutorialTextTvOS},
                std::pair{"tutorialTextGamepad", &S::tutorialTextGamepad},
                std::pair{"nextTutorialTriggerType", &S::nextTutorialTriggerType},
                std::pair{"autoChangeDelay", &S::autoChangeDelay},
                std::pair{"isTapToContinue", &S::isTapToContinue},
                std::pair{"showCharacterOnRight", &S::showCharacterOnRight}, std::pair{"size", &S::size},
                std::pair{"position", &S::position}, std::pair{"m_InfoBoxPivotX", &S::m_InfoBoxPivotX},
                std::pair{"m_InfoBoxPivotY", &S::m_InfoBoxPivotY}, std::pair{"autoHide", &S::autoHide},
                std::pair{"textPlayDuration", &S::textPlayDuration});
        }
    };

    /// A checkpoint record; also the player's saved tutorial record.
    using FTUEStateHandler = ::FTUEStateHandler;

    /// Campaign missions played inside the tutorial.
    static constexpr int m_totalPVEFTUEMissions = 3;
    static constexpr const char* m_bozoMsg1 = "BozoMessageTrigger1";
    static constexpr const char* m_bozoMsg2 = "BozoMessageTrigger2";

    engine::Ref<engine::GameObject> m_CTATemplate;
    std::vector<engine::Ref<engine::GameObject>> m_SpawnedCTAs;
    bool m_ftue2KVATapMissionSent = false;
    bool m_ftue3KVATapMissionSent = false;
    bool m_ftue4KVATapMissionSent = false;
    /// Whether this run has met the purchase step's gift: a gift an earlier run paid is skipped once.
    bool m_purchaseGiftMet = false;
    TutorialState checkPoint = PVP_LEVEL_1;
    float typewritingdelay = 0.2f;
    std::vector<engine::Ref<engine::GameObject>> tutorialPopUp;
    int currentIndex = 0;
    std::vector<TutorialSection> tutorialSteps;
    std::vector<FTUEStateHandler> TutorialSectionstateHandler;
    engine::Ref<FTUETutorialPopUp> FTUEPOpUp;
    int m_UnitsKilled = 0;
    int m_UnitsToKill = 0;
    bool m_isLevelLoaded = false;
    bool m_IsTyping = false;

    /// The current state; every change also goes into the current state record.
    TutorialState m_currentState = PVP_LEVEL_1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Queries.
    TutorialState CurrentState() const { return m_currentState; }
    /// The step at the current index; nullptr past the end.
    TutorialSection* GetCurrentStep();
    int CurrentStateVisits();
    int GetStateVisits(TutorialState state) const;
    int GetStepIndex(TutorialState state) const;
    int FtueBaseVisitCount() const;
    bool IsFtueBaseVisitComplete() const { return FtueBaseVisitCount() > 3; }
    bool CheckISPVPTutorialCompleted() const { return checkPoint >= TUTORIAL_COMPLETED; }
    engine::GameObject* GetCurrentCTA() const;
    bool CanSkipIntro() const;
    bool IsPopUpExistsInList(const std::string& popupName) const;
    /// The record state changes are written into: the manager's own, or a checkpoint record once a
    /// checkpoint scene was loaded.
    FTUEStateHandler* CurrentStatehandler() {
        return m_statehandlerIndex >= 0 &&
                       m_statehandlerIndex < static_cast<int>(TutorialSectionstateHandler.size())
                   ? &TutorialSectionstateHandler[m_statehandlerIndex]
                   : &m_ownStatehandler;
    }

    // Commands.
    void SetNextState() { EventTrigged(); }
    void EventTrigged();
    void GoToState(TutorialState state, bool updatePopup, bool saveState);
    /// A jump without popup refresh or save.
    void GoToState(TutorialState state, bool updatePopup) { GoToState(state, updatePopup, false); }
    void SaveNextCheckPoint();
    /// `resuming`: the checkpoint is resumed as at a start, which replaces the scene now loaded, so even
    /// the checkpoint's own scene loads anew with the step after it.
    bool IncrementAndcheckTutorialSceneToLoad(bool resuming = false);
    void LoadFromTutorialScene();
    /// Copies the player's saved record in.
    void LoadCurrentState();
    void LoadCurrentState(const FTUEStateHandler& saved);
    void SaveCurrentState();
    static void SendKVA(const std::string& eventName, const std::string& param0 = {},
                        const std::string& param10 = {}, const std::string& currencyID = {},
                        const std::string& currencyAmount = {}, const std::string& accountBalance = {});
    void ClearCTAs();
    void RefreshCTAs();
    void RefreshCTAs(const TutorialSection& step);
    void ArrowIndicator();
    void SetTutorialPopUp();
    void TutorialPOpup() { SetTutorialPopUp(); }
    void CustomTutorialPopup(const std::string& text, std::function<void()> onComplete, bool tapToContinue,
                             int pivotX, int pivotY, float posX, float posY, float sizeX, float sizeY,
                             bool characterOnRight);
    void AutoChangeNextState();
    void SkipIntro(TutorialState toState);
    void ShowSkipMessage();
    void CheckForTutorialSkipKVA();
    void Suicide();
    void PlayText(engine::Text* text, const std::string& message);
    void DummyEventsToTrigger() {}

    // Hub reactions.
    void SceneObjectsKilled(engine::GameObject* dead, engine::GameObject* killer);
    void OnTutorialProgression();

private:
    void SetState(TutorialState state);
    bool OpenPopup();
    void ShowStep();
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnPause();
    void OnUnPause();
    engine::Routine ChangeTutorialPopupIndex();
    engine::Routine EnableAfterDuration(engine::Ref<engine::GameObject> marker, float seconds);
    engine::Routine FindAndSetParent(engine::Ref<engine::GameObject> marker, std::string name, float seconds);
    engine::Routine TypeText(engine::Ref<engine::Text> text, std::string message);
    /// Waits out the loading and start-up scenes, then moves the tutorial one step on.
    engine::Routine CheckAndChangeState();
    /// Moves the tutorial one step on at the end of the frame.
    engine::Routine ChangeState();
    static void LoadThroughLoadingScene(const std::string& scene);
    friend class ::FTUEStateHandler;  // its records load their scene the same way

    FTUEStateHandler m_ownStatehandler;
    int m_statehandlerIndex = -1;  ///< the checkpoint record in use; -1: the manager's own
    bool m_subscribed = false;
};
