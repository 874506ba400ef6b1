#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/PopUp.h"
#include "engagement/KVAEvent.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseUIController;

/// The side menu ("GlobalNavigationPopup"): jumps to the main screens and opens the mail, settings, inbox,
/// redeem, profile and news popups; shows the player's name, level, rank, XP bar and badges.
class GlobalNavigationHandler : public PopUp {
public:
    /// Below this player level the base button shows its locked look.
    static constexpr int kBaseUnlockLevel = 3;

    engine::Ref<engine::GameObject> m_baseUnlockedInfo, m_baseLockedInfo;
    engine::Ref<engine::Sprite> m_defaultPlayerPic;
    engine::Ref<BaseUIController> m_ParentManager;
    engine::Ref<engine::GameObject> m_PVPBaseContainer;
    engine::Ref<engine::Image> m_imgplayerProfileimg, m_imgPlayerXpProgression;
    engine::Ref<engine::Text> m_txtPlayerName, m_txtPlayerLevelValue, m_txtPlayerRank;
    engine::Ref<engine::Text> m_txtHome, m_txtCampaign, m_txtBase, m_txtStore, m_txtInbox;
    engine::Ref<engine::Image> m_imgHomebadge, m_imgCampaignbadge, m_imgBasebadge, m_imgStorebadge,
        m_imgInboxbadge;
    KVAEvent tmpKv;
    engine::Ref<engine::GameObject> BtnShare;
    /// The downloaded share picture and its PNG encoding.
    std::shared_ptr<engine::Texture2D> mImage;
    std::vector<std::uint8_t> imagebytes;
    /// Where the share picture is fetched from (a template setting).
    std::string m_shareImageUrl =
        "http://127.0.0.1:8080/zivoriveveda/gameurls/KMP5_GP_GL_F/other/tw4k_social.png";

    void Start() override;
    /// Each showing: the base button's look and badge, the picture, the PvP container hidden.
    void OnEnable() override;

    void GotoScreenHome();
    void GotoScreenMap();
    void GotoScreenPlayerBase();
    void GotoScreenHangar();
    void GotoInboxScreen();
    void MailPopupOpen();
    void SettingsPopupOpen();
    void InboxPopupOpen();
    void RedeemPopupOpen();
    void PlayerProfilePopupOpen();
    void NewsfeedPopupOpen();
    /// The share button: not clickable until a second after the share picture was fetched.
    void ShareGameDetails();
    void ClosePop(engine::GameObject* ob);
    void CloseCurrentPopup();
    void ClosePopUpWithDelay(float delay);
    void TogglePanel(bool toggle);
    void GotoScreen(int screenIndex);

    /// Enters the hangar with the loading indicator shown; the switch runs before the closed menu is gone.
    engine::Routine EnterScreenHanger();
    engine::Routine LoadImage();
    /// Sends the tutorial back to the end of its campaign part when the player leaves its PvP or base steps.
    void CheckForTutorialStates();
    /// Name, level, rank, XP bar and buttons.
    void SetPopupInfo();
    void SetXpBar();
    void SetBtnsContainer();
    /// Analytics event "Global_Menu" with the profile's last-played fields.
    void SendKVA(const std::string& param0);

    /// The XP bar's fill within the level; empty with no XP or no gap between the two thresholds.
    static float XpFill(int xp, int levelStartXp, int levelEndXp);

private:
    void Jump(const char* screen, const char* analytics);
    void Open(const char* popup);
};
