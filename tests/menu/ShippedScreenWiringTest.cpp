#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "arsenal/ConsumableEquipScreen.h"
#include "audio/AudioController.h"
#include "campaign/CampaignDetailsScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/MissionDetailsDescription.h"
#include "campaign/PvpDisabledScreen.h"
#include "campaign/TierLockedPopUp.h"
#include "campaign/TierUnlockedPopUp.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerData.h"
#include "core/state/RawDataHandler.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/animation/AltitudeIndicators.h"
#include "menu/home/HomeScreenUIController.h"
#include "menu/home/UIHeaderConstant.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/HelpPopUp.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/PipController.h"
#include "menu/widgets/StarRating.h"
#include "menu/widgets/StarRatingData.h"
#include "missions/CinematicController.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "pvp_screens/PVPScreenUIController.h"
#include "pvp_screens/PvPGameStateFixture.h"
#include "store/ButtonController.h"
#include "store/RefillEnergyPopup.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

namespace {

/// The shipped menu scene over the shipped catalogue, opened on the home screen, with an audio service that
/// has a voice source, so that what the menu says can be heard.
class ShippedScreenWiringTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        MakeMenuGameState();
        auto* audio = engine::GameObject::Create("AudioController");
        audio->SetActive(false);
        auto* voice = engine::GameObject::Create("VO");
        voice->transform()->SetParent(audio->transform());
        voiceSource = voice->AddComponent<engine::AudioSource>();
        audio->AddComponent<AudioController>()->VOAudioSource = voiceSource;
        audio->SetActive(true);
    }
    void OpenMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(2);
        ASSERT_NE(PopupController::Instance(), nullptr);
    }
    /// The menu opened on the briefing of `mission` in `tier`, as a tap on its map icon leaves it.
    engine::GameObject* OpenBriefing(const std::shared_ptr<MissionData>& mission, int tier = 1) {
        OpenMenu();
        gm->m_currentSeledtedTier = tier;
        gm->m_CurrentSelectedMission = mission;
        engine::FindObjectOfType<Mainscript>()->SwitchState(MenuScreenNames::MAPSCREEN, true, false, false);
        Frames(3);
        engine::FindObjectOfType<MapScreen>()->GoTo(MenuScreenNames::CampaignDetailsScreen);
        Frames(2);
        return engine::GameObject::Find("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif");
    }
    static engine::GameObject* Under(engine::Component* root, const std::string& path) {
        auto* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    static engine::Sprite* Picture(const std::string& path) {
        auto* sprite = engine::Resources::Load<engine::Sprite>(path);
        EXPECT_NE(sprite, nullptr) << path;
        return sprite;
    }
    static std::string TopPopup() {
        const auto& history = PopupController::Instance()->popUpHistory;
        return history.empty() || !history.back() ? "" : history.back()->name();
    }
    static bool Playing(engine::TweenAnimation* animation) {
        return animation && animation->tween && animation->tween->IsPlaying();
    }
    /// Opens the PvP menu from the home screen, checks it and swaps its aircraft; `high`: the last used
    /// aircraft, shown first, is the high-altitude one.
    void ShowPvPMenuAndSwap(bool high);
    engine::Ref<engine::AudioSource> voiceSource;
};

// Both tier popups show the tier's picture and its name in two colours (the first three letters white, the
// rest orange), fade their info in after the picture has grown in, then pulse the tap hint, and speak the
// tier's voice through the menu's voice manager; the finished tier's tap leads to the next tier's intro, the
// intro's slides it out and then closes it.
TEST_F(ShippedScreenWiringTest, TheTierPopupsShowTheTierPictureATwoColourNameFadeTheirInfoInAndSpeak) {
    OpenMenu();
    struct Case {
        const char* popup;
        int selectedTier;
        const char* voice;
    };
    for (const Case& c : {Case{PopupNames::TierUnlockedPopUp, 2, "vo_tier_outro_1"},
                          Case{PopupNames::TierUnlockedPopUp_2, 1, "vo_tier_intro_1"}}) {
        SCOPED_TRACE(c.popup);
        gm->m_currentSeledtedTier = c.selectedTier;
        auto* opened = PopupController::Instance()->ActivatePopup(c.popup, nullptr, SlideFrom::RIGHTSIDE);
        ASSERT_NE(opened, nullptr);
        auto* popup = opened->GetComponent<TierUnlockedPopUp>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->m_tierImage && popup->m_tierInfoContainerCanvasGrp && popup->m_tapToCloseDG);
        Frames(1);
        EXPECT_EQ(popup->m_tierImage->sprite.get(), Picture("TierInfoRelatedImages/Tier1_Image"));
        EXPECT_EQ(popup->m_tierName->text(),
                  "<color=#FFFFFFFF>NOR</color><color=#FFCC33FF>THERN DESERT</color>");
        auto* info = popup->m_tierInfoContainerCanvasGrp.get();
        EXPECT_EQ(info->alpha, 0.0f) << "the info waits for the picture";
        EXPECT_FALSE(Playing(popup->m_tapToCloseDG.get()));

        Frames(48);  // the picture's 0.3 seconds and half of the info's second
        EXPECT_GT(info->alpha, 0.2f);
        EXPECT_LT(info->alpha, 0.8f);
        EXPECT_FALSE(Playing(popup->m_tapToCloseDG.get()));
        EXPECT_FALSE(popup->m_tapToClose->IsInteractable()) << "no tap before the info is in";
        Frames(40);
        EXPECT_EQ(info->alpha, 1.0f);
        EXPECT_TRUE(Playing(popup->m_tapToCloseDG.get())) << "the hint pulses once the info is in";
        EXPECT_TRUE(popup->m_tapToClose->IsInteractable());

        ASSERT_NE(voiceSource->clip(), nullptr);
        EXPECT_EQ(voiceSource->clip()->name(), c.voice);
        popup->m_tapToClose->Press();
        Frames(1);
        if (popup->m_isTierCompletePopUp) {
            EXPECT_EQ(TopPopup(), "TierUnlockedPopUp_2(Clone)") << "the tier's intro follows";
            PopupController::Instance()
                ->popUpHistory.back()
                ->GetComponent<TierUnlockedPopUp>()
                ->CloseCurrentPopup();
        } else {
            EXPECT_EQ(TopPopup(), "TierUnlockedPopUp_2(Clone)") << "the intro slides out first";
            Frames(30);
            EXPECT_EQ(TopPopup(), "") << "and closes at the end of its slide";
        }
        Frames(60);
        ASSERT_EQ(TopPopup(), "");
    }
    EXPECT_FALSE(Logged("Scene does not contain Mission VO Manager"));
    EXPECT_FALSE(Logged("Please add VOInfo"));

    // The locked tier shows the tier's picture and icon and the name in the same two colours.
    auto* locked = PopupController::Instance()
                       ->ActivatePopup(PopupNames::TierLockedPopUp, nullptr, SlideFrom::RIGHTSIDE)
                       ->GetComponent<TierLockedPopUp>();
    ASSERT_NE(locked, nullptr);
    locked->SetPopUpInfo(2);
    ASSERT_TRUE(locked->m_tierImage && locked->m_tierIcon);
    EXPECT_EQ(locked->m_tierImage->sprite.get(), Picture("TierInfoRelatedImages/Tier2_Image"));
    EXPECT_EQ(locked->m_tierIcon->sprite.get(), Picture("TierInfoRelatedImages/Tier2_Icon"));
    EXPECT_EQ(locked->m_tierName->text().rfind("<color=#FFFFFFFF>", 0), 0u) << locked->m_tierName->text();
    EXPECT_NE(locked->m_tierName->text().find("</color><color=#FFCC33FF>"), std::string::npos);
    EXPECT_FALSE(Logged("not found in \\Assets\\Resources\\TierInfoRelatedImages"));
}

// The briefing's description shows the picture of the selected mission's type, and the next mission of
// another type changes it.
TEST_F(ShippedScreenWiringTest, TheMissionDescriptionShowsThePictureOfTheMissionsType) {
    OpenMenu();
    auto* canvas = engine::GameObject::Find("/Canvas")->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* panel = Under(canvas, "UGUIMapScreen/UGUICampaignDetailsMissionBreif/Description");
    ASSERT_NE(panel, nullptr);
    auto* picture = Under(canvas, "UGUIMapScreen/UGUICampaignDetailsMissionBreif/Description/Picture")
                        ->GetComponent<engine::Image>();
    for (const auto& [mission, icon] :
         {std::pair{"T1_C1_P1_HA_Annihilate", "annihilate"}, std::pair{"T1_C2_P1_LA_Defend", "defend"},
          std::pair{"T1_BOSS", "boss"}}) {
        SCOPED_TRACE(mission);
        gm->m_CurrentSelectedMission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(mission);
        ASSERT_NE(gm->m_CurrentSelectedMission, nullptr);
        panel->GetComponent<MissionDetailsDescription>()->OnEnable();  // its briefing is shown
        EXPECT_EQ(picture->sprite.get(), Picture(std::string("UIIcons/MissionTypeIcon/") + icon));
    }
}

// With the tutorial done the home screen shows the globe's ripple and the news, hides the base building,
// cross-promotion and platform-service buttons, and its shop button opens the premium-currency shop.
TEST_F(ShippedScreenWiringTest,
       TheHomeScreenShowsItsRippleAndNewsHidesItsExtrasAndItsShopButtonOpensTheShop) {
    OpenMenu();
    auto* home =
        engine::GameObject::Find("/Canvas/UGUIHomeScreenPanel")->GetComponent<HomeScreenUIController>();
    ASSERT_NE(home, nullptr);
    for (const auto& [name, object, shown] :
         {std::tuple{"ripple", home->m_GlobeBtnRipple.get(), true},
          std::tuple{"news", home->m_newsFeed.get(), true},
          std::tuple{"base building", home->m_BaseBuildingContainer.get(), false},
          std::tuple{"cross-promotion", home->m_crossPromotionSection.get(), false},
          std::tuple{"banner", home->m_crossPromotionBanner.get(), false},
          std::tuple{"google", home->m_googleBtn.get(), false},
          std::tuple{"game center", home->m_gameCenterBtn.get(), false}}) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->activeSelf(), shown) << name;
    }
    ASSERT_NE(home->m_iapBtn, nullptr);
    EXPECT_TRUE(home->m_iapBtn->IsInteractable());
    home->m_iapBtn->Press();
    Frames(2);
    EXPECT_EQ(TopPopup(), "SmartIAPPopup(Clone)");
}

// The intel slider follows the uncollected intel within the generator's limit; the collect button pulses only
// when the generator is full; a collect flies the diamond up and counts the slider down; a full vault plays
// the notice's fade instead.
TEST_F(ShippedScreenWiringTest, TheHomeIntelSliderPulseDiamondAndVaultNoticeFollowTheIntel) {
    const auto economy = HomeScreenUIController::Economy();
    ASSERT_TRUE(economy);
    const int limit = static_cast<int>(economy->m_intellLimit);
    ASSERT_GT(limit, 1);
    for (const auto& [uncollected, pulses] : {std::pair{limit, true}, std::pair{limit - 1, false}}) {
        SCOPED_TRACE(uncollected);
        profile->m_uncollectedIntel = static_cast<float>(uncollected);
        OpenMenu();
        auto* home =
            engine::GameObject::Find("/Canvas/UGUIHomeScreenPanel")->GetComponent<HomeScreenUIController>();
        ASSERT_TRUE(home && home->m_sliderIntelCurrency && home->m_collectBtnCTA &&
                    home->m_imgDiamondIntelAnimation);
        EXPECT_NE(home->m_intelCounterAnim.get(), nullptr) << "the slider carries its counter";
        EXPECT_EQ(home->m_sliderIntelCurrency->maxValue(), static_cast<float>(limit));
        EXPECT_EQ(home->m_sliderIntelCurrency->value(), static_cast<float>(uncollected));
        EXPECT_EQ(Playing(home->m_collectBtnCTA.get()), pulses);
    }

    auto* home =
        engine::GameObject::Find("/Canvas/UGUIHomeScreenPanel")->GetComponent<HomeScreenUIController>();
    auto* diamond = home->m_imgDiamondIntelAnimation.get();
    EXPECT_FALSE(diamond->activeSelf());
    home->m_collectBtn->Press();
    EXPECT_TRUE(diamond->activeSelf());
    ASSERT_NE(diamond->GetComponent<engine::Animation>(), nullptr);
    EXPECT_TRUE(diamond->GetComponent<engine::Animation>()->IsPlaying("MoveUp"));
    Frames(60);
    EXPECT_EQ(home->m_sliderIntelCurrency->value(), 0.0f) << "counted down with the text";
    EXPECT_EQ(home->m_playerIntelVal->text(), "0");

    // A full vault: the notice shows and fades, and nothing is collected.
    profile->Wallet()->m_intelCurrency = static_cast<int>(economy->m_vaultCapacity);
    profile->m_uncollectedIntel = 50.0f;
    home->RefreshIntelData();
    auto* vault = home->m_vaultLimitMaxedInfo.get();
    EXPECT_FALSE(vault->enabled());
    home->m_collectBtn->Press();
    EXPECT_TRUE(vault->enabled());
    ASSERT_NE(vault->GetComponent<engine::Animation>(), nullptr);
    EXPECT_TRUE(vault->GetComponent<engine::Animation>()->IsPlaying("FadeOutAnim"));
    EXPECT_EQ(profile->m_uncollectedIntel, 50.0f);
}

// The navigation menu hides the home, campaign and store badges, shows the default profile picture and hides
// the PvP base block.
TEST_F(ShippedScreenWiringTest, TheNavigationMenuHidesItsBadgesAndShowsTheDefaultPicture) {
    OpenMenu();
    auto* nav = PopupController::Instance()->ActivatePopup(PopupNames::GLOBALNAVIGATION_POPUP, nullptr,
                                                           SlideFrom::RIGHTSIDE);
    ASSERT_NE(nav, nullptr);
    Frames(2);
    for (const char* hidden : {"Home/Badge", "Campaign/Badge", "Store/Badge", "Base/PVPBase"}) {
        auto* object = Under(nav, hidden);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->activeSelf()) << hidden;
    }
    auto* picture = Under(nav, "ProfilePicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite.get(),
              Picture("UIIcons/Profile/DefaultPlayerPic"));
}

// The help popup pages through its three pictures with its buttons, stopping at both ends, one dot per page.
TEST_F(ShippedScreenWiringTest, TheHelpPopupPagesThroughItsPicturesWithItsDots) {
    OpenMenu();
    auto* popup =
        PopupController::Instance()->ActivatePopup(PopupNames::HelpPopUp, nullptr, SlideFrom::RIGHTSIDE);
    ASSERT_NE(popup, nullptr);
    Frames(1);
    auto* help = popup->GetComponent<HelpPopUp>();
    ASSERT_TRUE(help && help->m_helpPopUpImageRef && help->m_pipController);
    EXPECT_EQ(help->m_pipController->PipCount(), 3);
    auto page = [&] { return help->m_helpPopUpImageRef->sprite.get(); };
    auto press = [&](const char* button) {
        if (auto* object = Under(popup, button)) object->GetComponent<engine::Button>()->Press();
    };
    EXPECT_EQ(page(), Picture("UIIcons/Help/help_1"));
    press("Previous");
    EXPECT_EQ(page(), Picture("UIIcons/Help/help_1")) << "no page before the first";
    for (int i = 0; i < 3; ++i) press("Next");
    EXPECT_EQ(page(), Picture("UIIcons/Help/help_3"));
    EXPECT_EQ(help->m_pipController->m_index, 2);
    press("Previous");
    EXPECT_EQ(page(), Picture("UIIcons/Help/help_2"));
    EXPECT_EQ(help->m_pipController->m_index, 1);
    press("Done");
    Frames(60);
    EXPECT_NE(TopPopup(), "HelpPopup(Clone)");
}

// Every star row of the store shows the rating table's number of stars for a power: 1 below 200, 3 from 400
// to 599, 5 from 800.
TEST_F(ShippedScreenWiringTest, EveryStoreStarRowShowsTheRatedNumberOfStars) {
    gm->m_ratingData = engine::Resources::Load<StarRatingData>("GameData/StarRatingData");
    ASSERT_NE(gm->m_ratingData, nullptr);
    OpenMenu();
    auto* store =
        Under(engine::GameObject::Find("/Canvas")->GetComponent<engine::Canvas>(), "UIGUIStoreScreen");
    ASSERT_NE(store, nullptr);
    std::vector<StarRating*> rows;
    for (auto* row : engine::FindObjectsOfType<StarRating>(true))
        if (row->transform()->IsChildOf(store->transform())) rows.push_back(row);
    ASSERT_GE(rows.size(), 3u) << "the weapon screen, its tabs and the upgrade screen";
    for (const auto& [power, stars] :
         {std::pair{199, 1}, std::pair{400, 3}, std::pair{599, 3}, std::pair{800, 5}}) {
        for (auto* row : rows) {
            row->SetRating(power);
            int shown = 0;
            for (auto& star : row->m_Stars) shown += star && star->activeSelf() ? 1 : 0;
            EXPECT_EQ(row->m_Stars.size(), 5u) << row->gameObject()->name();
            EXPECT_EQ(shown, stars) << row->transform()->parent()->gameObject()->name() << " at " << power;
        }
    }
}

// Each button of the map's tier list shows its own tier's icon, the locked tier's too.
TEST_F(ShippedScreenWiringTest, EachTierButtonShowsItsTiersIcon) {
    OpenMenu();
    engine::FindObjectOfType<Mainscript>()->SwitchState(MenuScreenNames::MAPSCREEN, true, false, false);
    Frames(3);
    engine::FindObjectOfType<MapScreen>()->GoTo("TierList");
    Frames(2);
    for (int tier : {1, 2}) {
        SCOPED_TRACE(tier);
        auto* button = engine::GameObject::Find("/Canvas/UGUIMapScreen/TierList/Buttons/TierIndex_" +
                                                std::to_string(tier));
        ASSERT_NE(button, nullptr);
        auto* icon = button->transform()->Find("Icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->gameObject()->GetComponent<engine::Image>()->sprite.get(),
                  Picture("TierInfoRelatedImages/Tier" + std::to_string(tier) + "_Icon"));
    }
    EXPECT_FALSE(profile->IsTierUnlockedForPlayer(2)) << "the second tier is shown locked";
}

// The briefing shows the reward's currency icon and amount, the chosen aircraft's model in its view, one page
// dot per aircraft of the class (hidden for a class of one), and per weapon slot the equipped weapon's
// picture and power on a normal slot, or the buy label on a premium slot where none is equipped.
TEST_F(ShippedScreenWiringTest, TheBriefingShowsTheRewardIconTheModelThePageDotsAndTheWeaponSlots) {
    auto& wh = *gm->m_dataWarehouse;
    profile->AddWeaponToInventory(*wh.m_weaponDataManager.GetWeaponForKey("cannon_1_normal"));
    profile->SetEquippedWeapon("cannon_1_normal");
    profile->AddWeaponToInventory(*wh.m_weaponDataManager.GetWeaponForKey("mg_1_normal"));
    profile->SetEquippedWeapon("mg_1_normal");
    struct Case {
        const char* mission;
        const char* model;
        int dots;  // one per aircraft of the class; shown from two on
        const char*
            equippedIcon;   // the first slot's weapon: cannon on the high aircraft, machine gun on the low
        const char* power;  // its catalogue rating
    };
    for (const Case& c : {Case{"T1_C1_P1_HA_Annihilate", "Gunship_High1", 2, "cannon_1", " 15<"},
                          Case{"T1_C2_P1_LA_Defend", "Gunship_Low1", 1, "mg_1", " 10<"}}) {
        SCOPED_TRACE(c.mission);
        auto* root = OpenBriefing(wh.m_missionDataManager.GetMissionForKey(c.mission));
        ASSERT_NE(root, nullptr);
        auto at = [&](const std::string& path) { return Under(root->transform(), path); };
        auto text = [&](const std::string& path) { return at(path)->GetComponent<engine::Text>(); };
        auto sprite = [&](const std::string& path) {
            return at(path)->GetComponent<engine::Image>()->sprite.get();
        };
        // The catalogue's reward: 300 grind.
        EXPECT_TRUE(at("Top/RewardIcons/Grind")->activeSelf());
        EXPECT_FALSE(at("Top/RewardIcons/Premium")->activeSelf());
        EXPECT_FALSE(at("Top/RewardIcons/Intel")->activeSelf());
        EXPECT_EQ(text("Top/Reward")->text(), "300");
        EXPECT_TRUE(at("Aircraft/ModelView")->activeInHierarchy());
        EXPECT_NE(root->transform()->Find("Aircraft/" + std::string(c.model)), nullptr)
            << "the model on show";
        auto* pips = at("Aircraft/Pips")->GetComponent<PipController>();
        EXPECT_EQ(pips->gameObject()->activeSelf(), c.dots > 1);
        EXPECT_EQ(pips->PipCount(), c.dots);
        // Slot 0: the equipped weapon; slot 1 (rockets, none equipped): the offer to get one.
        EXPECT_EQ(sprite("Aircraft/Slot0/Icon"),
                  Picture(std::string("UIIcons/WeaponsIcon/") + c.equippedIcon));
        EXPECT_EQ(sprite("Aircraft/Slot0"), Picture("UIIcons/WeaponSlot/slot_normal"));
        EXPECT_TRUE(text("Aircraft/Slot0/Power")->enabled());
        EXPECT_NE(text("Aircraft/Slot0/Power")->text().find(c.power), std::string::npos)
            << text("Aircraft/Slot0/Power")->text();
        EXPECT_EQ(sprite("Aircraft/Slot1"), Picture("UIIcons/WeaponSlot/slot_premium"));
        EXPECT_FALSE(text("Aircraft/Slot1/Power")->enabled());
        EXPECT_TRUE(text("Aircraft/Slot1/Buy")->enabled());
    }
}

// The second tier's trial lends the heavy gunship alone, which a new player lacks and the store sells for the
// catalogue's 400 grind: the briefing shows its model and the aircraft's feature panel beside the launch,
// the mission is flown in it, and its take-off has a clip of its own.
TEST_F(ShippedScreenWiringTest, TheSecondTiersTrialLendsTheHeavyGunshipThatANewPlayerLacks) {
    auto& wh = *gm->m_dataWarehouse;
    const auto mission = wh.m_missionDataManager.GetMissionForKey("T2_C1_TBB_HA");
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(mission->m_missionCategory, eMissionCategory::Try_Before_Buy);
    EXPECT_EQ(mission->m_vehicleToTry, "veh_high2");
    EXPECT_FALSE(mission->m_consumableToTry)
        << "no second trial hides the attack until a consumable is chosen";
    EXPECT_FALSE(profile->IsVehicleBought("veh_high2"));
    const auto lent = wh.m_vehicleDataManager.GetVehicleForKey("veh_high2");
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->Cost().GrindCurrency(), 400);
    EXPECT_EQ(lent->m_unlockAtTier, 2);
    auto* root = OpenBriefing(mission, 2);
    ASSERT_NE(root, nullptr);
    auto shown = [&](const std::string& path) {
        auto* go = Under(root->transform(), path);
        return go && go->activeInHierarchy();
    };
    EXPECT_TRUE(shown("Trial"));
    EXPECT_TRUE(shown("Trial/Aircraft"));
    EXPECT_TRUE(shown("Launch"));
    bool model = false;
    for (auto* child : Under(root->transform(), "Aircraft")->transform()->children())
        model = model || (child->gameObject()->activeInHierarchy() &&
                          child->gameObject()->name().rfind("Gunship_High2", 0) == 0);
    EXPECT_TRUE(model) << "the lent aircraft's model";
    ASSERT_NE(gm->m_inGamePlayerVehicle, nullptr);
    EXPECT_EQ(gm->m_inGamePlayerVehicle->m_key, "veh_high2");
    for (const char* period : {"DAY", "NONE"})
        EXPECT_NE(engine::Resources::Load<engine::GameObject>(
                      std::string("InGameCinematics/_Gunship_High2_TAKEOFF_") + period),
                  nullptr)
            << period;
}

// A finished trial's briefing sells what it lent: its price widget shows the catalogue's price in that
// currency, a wallet one short is refused (the insufficient-currency popup, the wallet and the inventory
// unchanged), and a wallet that can pay is charged exactly the price, gets the item (each of a pack's
// consumable lines as many times as the line counts) and may launch.
TEST_F(ShippedScreenWiringTest, AFinishedTrialsBriefingSellsTheLentItemForItsPriceOrRefusesAShortWallet) {
    struct Case {
        const char* mission;
        const char* weapon;         // the lent weapon; empty for a consumable trial
        bool lendsConsumablesHere;  // the shipped weapon trial made to lend consumables instead
        const char* panel;
        eCurrencyType currency;
        const char* currencyName;
        int price;  // the catalogue's: mg_2_normal 300 grind, HA_1_CONSUMABLE 50 and LA_2_CONSUMABLE 80
                    // premium
        std::vector<std::pair<std::string, int>> consumables;  // the pack's consumable lines
    };
    for (const Case& c : {Case{"T1_C2_TBB_W_LA",
                               "mg_2_normal",
                               false,
                               "Trial/Weapon/",
                               eCurrencyType::GRIND,
                               "Grind",
                               300,
                               {}},
                          Case{"T1_C1_TBB_C_HA",
                               "",
                               false,
                               "Trial/Consumable/",
                               eCurrencyType::PREMIUM,
                               "Premium",
                               50,
                               {{"HA_MISSILEDAMAGE_4", 1}, {"HA_AIRSTRIKE_4", 1}}},
                          // The low-altitude pack's first line counts two.
                          Case{"T1_C2_TBB_W_LA",
                               "",
                               true,
                               "Trial/Consumable/",
                               eCurrencyType::PREMIUM,
                               "Premium",
                               80,
                               {{"LA_ROCKETDAMAGE_4", 2}, {"LA_MISSILESTRIKE_4", 1}}}}) {
        SCOPED_TRACE(std::string(c.mission) + (c.lendsConsumablesHere ? " lending consumables" : ""));
        auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(c.mission);
        ASSERT_NE(mission, nullptr);
        if (c.lendsConsumablesHere) {
            mission = std::make_shared<MissionData>(*mission);
            mission->m_weaponsToTry.clear();
            mission->m_consumableToTry = true;
        }
        ASSERT_EQ(mission->m_weaponsToTry, c.weapon);
        auto tier = profile->GetTierDataOfPlayer(1);
        if (!tier) {
            tier = std::make_shared<MissionProgressData>();
            tier->m_tierIndex = 1;
            profile->AddTierProgressionData(tier);
        }
        tier->m_completedMissions = {c.mission};
        auto wallet = profile->Wallet();
        auto balance = [&] {
            return c.currency == eCurrencyType::GRIND ? wallet->GrindCurrency() : wallet->PremiumCurrecny();
        };
        auto pay = [&](int amount) {
            wallet->SetGrindCurrency(c.currency == eCurrencyType::GRIND ? amount : 0);
            wallet->SetPremiumCurrecny(c.currency == eCurrencyType::PREMIUM ? amount : 0);
        };
        auto owned = [&] {
            if (*c.weapon) return profile->IsWeaponBought(c.weapon);
            for (const auto& [key, count] : c.consumables) {
                auto consumable = gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(key);
                EXPECT_NE(consumable, nullptr) << key;
                if (!consumable || profile->GetConsumableCount(consumable->m_myType) != count) return false;
            }
            return true;
        };
        pay(c.price - 1);
        auto* root = OpenBriefing(mission);
        ASSERT_NE(root, nullptr);
        auto at = [&](const std::string& path) { return Under(root->transform(), path); };
        auto shown = [&](const std::string& path) {
            auto* go = at(path);
            return go && go->activeInHierarchy();
        };
        ASSERT_FALSE(owned());
        ASSERT_TRUE(shown(std::string(c.panel) + "NotOwned"));
        EXPECT_FALSE(shown(std::string(c.panel) + "Owned"));
        EXPECT_FALSE(shown("Launch"));
        const std::string priceAt = std::string(c.panel) + "NotOwned/Buy/" + c.currencyName;
        ASSERT_TRUE(shown(priceAt));
        EXPECT_EQ(at(priceAt + "/Value")->GetComponent<engine::Text>()->text(), std::to_string(c.price));
        for (const std::string other : {"Premium", "Grind", "Intel"})
            EXPECT_EQ(shown(std::string(c.panel) + "NotOwned/Buy/" + other), other == c.currencyName)
                << other;
        auto* buy = at(std::string(c.panel) + "NotOwned/Buy")->GetComponent<engine::Button>();

        buy->Press();
        Frames(2);
        EXPECT_EQ(balance(), c.price - 1) << "one short: refused";
        EXPECT_FALSE(owned());
        EXPECT_NE(TopPopup(), "") << "the insufficient-currency popup";
        EXPECT_FALSE(shown("Launch"));

        pay(c.price + 7);
        buy->Press();
        Frames(2);
        EXPECT_EQ(balance(), 7);
        EXPECT_TRUE(owned());
        EXPECT_TRUE(shown(std::string(c.panel) + "Owned"));
        EXPECT_FALSE(shown(std::string(c.panel) + "NotOwned"));
        EXPECT_TRUE(shown("Launch"));
    }
}

// The menu services hand each weapon class, aircraft class, currency, consumable, mission kind and upgrade
// property its own picture, and their touch blocker covers the whole screen above every screen while shown.
TEST_F(ShippedScreenWiringTest, TheMenuServicesGiveEachKindItsOwnPictureAndBlockTouchesOverTheScreen) {
    OpenMenu();
    auto* ui = engine::FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    using G = TypeInfoScript::WeaponGroup;
    using C = TypeInfoScript::ConsumableType;
    auto name = [](const engine::Sprite* s) { return s ? s->name() : std::string("(none)"); };
    auto classIcon = [&](G g) {
        auto* image = ui->GetWeaponClassIcon(g);
        return name(image ? image->sprite.get() : nullptr);
    };
    for (const auto& [group, picture] :
         {std::pair{G::Missile, "missile_1_Sideways"}, std::pair{G::Bomb, "bomb_1_Sideways"},
          std::pair{G::Machinegun, "mg_1_Sideways"}, std::pair{G::Cannon, "cannon_1_Sideways"},
          std::pair{G::Rocket, "rocket_1_Sideways"}, std::pair{G::AMR, "amr_1_Sideways"}})
        EXPECT_EQ(classIcon(group), picture) << static_cast<int>(group);
    auto vehicleIcon = [&](eVehicleType t) {
        auto* image = ui->GetVehicleClassIcon(t);
        return name(image ? image->sprite.get() : nullptr);
    };
    EXPECT_EQ(vehicleIcon(eVehicleType::HIGHALTITUDE), "high_altitude");
    EXPECT_EQ(vehicleIcon(eVehicleType::LOWALITITUDE), "low_altitude");
    EXPECT_EQ(name(ui->GetCurrencyIcon(eCurrencyType::GRIND)), "grind");
    EXPECT_EQ(name(ui->GetCurrencyIcon(eCurrencyType::PREMIUM)), "premium");
    EXPECT_EQ(name(ui->GetCurrencyIcon(eCurrencyType::INTEL)), "intel");
    for (const auto& [type, picture] :
         {std::pair{C::LA_ROCKETDAMAGE, "la_rocketdamage"}, std::pair{C::LA_MGDAMAGE, "la_mgdamage"},
          std::pair{C::LA_MISSILESTRIKE, "la_missilestrike"},
          std::pair{C::HA_MISSILEDAMAGE, "ha_missiledamage"}, std::pair{C::HA_RAPIDCANNON, "ha_rapidcannon"},
          std::pair{C::HA_AIRSTRIKE, "ha_airstrike"}})
        EXPECT_EQ(name(ui->GetConsumableImage(type)), picture);
    using M = eMissionCategory;
    for (const auto& [category, group, tier, picture] :
         {std::tuple{M::Progression, G::None, 1, "progression"},
          std::tuple{M::Boss, G::None, 1, "Tier1_Icon"}, std::tuple{M::Mini_Boss, G::None, 3, "Tier3_Icon"},
          std::tuple{M::Grind, G::None, 2, "grind"},
          std::tuple{M::Try_Before_Buy, G::None, 1, "tbb_consumable"},
          std::tuple{M::Try_Before_Buy, G::Rocket, 1, "rocket_1_Sideways"}})
        EXPECT_EQ(name(ui->GetIconByMissionCategory(category, group, tier)), picture)
            << static_cast<int>(category) << " tier " << tier;
    std::set<std::string> properties;
    for (auto p : {eUprgradableProps::Damage, eUprgradableProps::Critical, eUprgradableProps::AreaOfEffect,
                   eUprgradableProps::Overheat, eUprgradableProps::Accuracy, eUprgradableProps::ClipSize,
                   eUprgradableProps::ReloadTime}) {
        auto* icon = ui->GetUpgradePopertyIcon(p);
        EXPECT_NE(icon, nullptr) << static_cast<int>(p);
        properties.insert(name(icon));
    }
    EXPECT_EQ(properties.size(), 7u) << "one picture per property";

    auto* blocker = ui->m_nonInteractiveTansparentPanel.get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->activeSelf());
    ui->EnableDisableNonInteractivePanel(true);
    EXPECT_TRUE(blocker->activeInHierarchy());
    auto* canvas = engine::GameObject::Find("/Canvas")->transform();
    EXPECT_EQ(blocker->transform()->parent(), canvas);
    EXPECT_EQ(blocker->transform()->GetSiblingIndex(), canvas->childCount() - 1) << "drawn above the screens";
    auto* rect = dynamic_cast<engine::RectTransform*>(blocker->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    auto* image = blocker->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->raycastTarget);
    EXPECT_EQ(image->color.a, 0.0f) << "blocks without showing";
    ui->EnableDisableNonInteractivePanel(false);
    EXPECT_FALSE(blocker->activeSelf());
}

// The header shows the player's name, level, picture and the XP bar filled by the level table (level 2 runs
// from 100 to 300 XP); its navigation button shows the menu icon, not the back arrow.
TEST_F(ShippedScreenWiringTest, TheHeaderShowsTheProfileAndTheNavigationIcon) {
    profile->SavePlayerUserName("Ace");
    profile->PlayerData()->m_level = 2;
    profile->PlayerData()->m_xpAmount = 200;
    OpenMenu();
    auto* header = engine::FindObjectOfType<UIHeaderConstant>();
    ASSERT_NE(header, nullptr);
    header->SetAllUIInfo();
    ASSERT_TRUE(header->m_txtPlayerName && header->m_txtPlayerLevelValue &&
                header->m_imgPlayerXpProgression && header->m_imgplayerProfileimg);
    EXPECT_EQ(header->m_txtPlayerName->text(), "Ace");
    EXPECT_EQ(header->m_txtPlayerLevelValue->text(), "2");
    EXPECT_FLOAT_EQ(header->m_imgPlayerXpProgression->fillAmount(), 0.5f);
    EXPECT_EQ(header->m_imgplayerProfileimg->sprite.get(), Picture("UIIcons/Profile/DefaultPlayerPic"));
    ASSERT_TRUE(header->m_imgGLobalNavigation && header->m_imgBackArrow && header->globalNavigationObj);
    EXPECT_TRUE(header->m_imgGLobalNavigation->gameObject()->activeInHierarchy());
    EXPECT_FALSE(header->m_imgBackArrow->gameObject()->activeSelf());
    EXPECT_TRUE(
        header->m_imgGLobalNavigation->transform()->IsChildOf(header->globalNavigationObj->transform()));
}

// The PvP menu places both attack aircraft, names the shown one with its power, class icon and altitude,
// gives each weapon slot its icon and buy or upgrade label, and fills one energy mark per energy; the swap
// flies the two models along their paths to each other's place, hides its button meanwhile and turns the
// texts to the other aircraft.
TEST_F(ShippedScreenWiringTest, ThePvPMenuShowsBothAircraftTheirSlotsAndEnergyAndSwapsThem) {
    profile->PlayerData()->m_xpAmount = 300;  // level 3: the PvP menu opens above level 2
    profile->PlayerData()->m_level = 3;
    for (const auto& [key, type] : {std::pair{"veh_high1", eVehicleType::HIGHALTITUDE},
                                    std::pair{"veh_low1", eVehicleType::LOWALITITUDE}}) {
        gm->AddVehicleToInventory(key);
        gm->SetEquippedHAORLAVehicle(key, type);
    }
    gm->AddWeaponToInventory("cannon_1_normal");  // the high-altitude aircraft's first slot
    gm->SetEquippedWeapon("cannon_1_normal");
    gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
    for (const auto lastUsed : {eVehicleType::HIGHALTITUDE, eVehicleType::LOWALITITUDE}) {
        SCOPED_TRACE(static_cast<int>(lastUsed));
        profile->SetLastUsedVehicleType(lastUsed);
        ShowPvPMenuAndSwap(lastUsed == eVehicleType::HIGHALTITUDE);
    }
}

void ShippedScreenWiringTest::ShowPvPMenuAndSwap(bool high) {
    OpenMenu();
    auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    for (const char* press : {"UGUIHomeScreenPanel/Map", "UGUIMapScreen/TierList/PvpButton"}) {
        auto* button = Under(canvas, press);
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Press();
        Frames(30);
    }
    auto* pvp = engine::FindObjectOfType<PVPScreenUIController>();
    ASSERT_TRUE(pvp && pvp->isActiveAndEnabled());
    ASSERT_TRUE(pvp->m_3DPlayerVehicle_1 && pvp->m_3DPlayerVehicle_2) << "both models placed";
    auto* shown = pvp->m_currentlySwitchedVehicleData.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->MyType(), high ? eVehicleType::HIGHALTITUDE : eVehicleType::LOWALITITUDE);
    EXPECT_EQ(pvp->m_3DPlayerVehicle_1->name(), high ? "Gunship_High1" : "Gunship_Low1");
    EXPECT_EQ(pvp->m_3DPlayerVehicle_2->name(), high ? "Gunship_Low1" : "Gunship_High1");
    EXPECT_FALSE(pvp->m_loadingForVehicles->activeSelf());
    EXPECT_TRUE(pvp->m_pvpArrows->activeSelf());
    const auto place = [](const engine::Ref<engine::GameObject>& o) { return o->transform()->position(); };
    EXPECT_EQ(place(pvp->m_3DPlayerVehicle_1), place(pvp->m_3DPlayerVehicleRef_1));
    EXPECT_EQ(place(pvp->m_3DPlayerVehicle_2), place(pvp->m_3DPlayerVehicleRef_2));

    const auto classIcon = [&] {
        return pvp->m_vehicleClassIcon->sprite ? pvp->m_vehicleClassIcon->sprite->name() : "";
    };
    EXPECT_EQ(classIcon(), high ? "high_altitude" : "low_altitude");
    EXPECT_EQ(pvp->m_altitudeIndicatorPvp->m_text->text(),
              LocalizationManager::GetTranslation(high ? "key_highaltitude" : "key_lowaltitude"));
    const std::string name = pvp->m_playerEquipedVehicleName->text();
    EXPECT_FALSE(name.empty());
    EXPECT_NE(pvp->m_playerEquipedVehicleTR->text().find(std::to_string(shown->ThreatRating())),
              std::string::npos);

    auto* ui = engine::FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(pvp->m_WeaponSlotsUIOfVehicle.size(), shown->WeaponsSlots().size());
    for (std::size_t i = 0; i < pvp->m_WeaponSlotsUIOfVehicle.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& w = pvp->m_WeaponSlotsUIOfVehicle[i];
        const auto group = shown->WeaponsSlots()[i].MyWeaponType();
        const bool equipped = profile->GetEquippedWeaponOfType(group) != nullptr;
        EXPECT_EQ(equipped, high && i == 0);
        if (equipped)
            EXPECT_EQ(w.m_VehicleWeaponSlot1Image->sprite.get(), Picture("UIIcons/WeaponsIcon/cannon_1"));
        else
            EXPECT_EQ(w.m_VehicleWeaponSlot1Image->sprite.get(), ui->GetWeaponClassIcon(group)->sprite.get());
        EXPECT_EQ(w.m_lblBuyForWeaponPremium->text(),
                  equipped ? LocalizationManager::GetTranslation("key_upgrade")
                           : LocalizationManager::GetTranslation("key_Equip") + " " +
                                 UIManager::GetWeaponClassNameByWeaponGroup(group).value_or("?"));
        EXPECT_EQ(w.m_WeaponSlot1eName->text(),
                  UIManager::GetWeaponClassNameByWeaponGroup(group).value_or("?"));
        EXPECT_EQ(w.m_buttonImage->sprite.get(),
                  Picture(equipped ? "UIIcons/PVP/slot_normal" : "UIIcons/PVP/slot_premium"));
        EXPECT_EQ(Playing(w.m_buttonCTA.get()), !equipped);
        EXPECT_EQ(w.m_WeaponSlot1ThreatRating->gameObject()->activeSelf(), equipped);
    }

    auto* energy = gm->EnergySystem();
    ASSERT_NE(energy, nullptr);
    for (int level : {0, 2, 3}) {
        energy->SetPlayerEnergy(level);
        pvp->UpdateInfo();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pvp->energyFill[i]->sprite.get(),
                      Picture(i < level ? "UIIcons/PVP/energy_filled" : "UIIcons/PVP/energy_unfilled"))
                << "mark " << i + 1 << " at energy " << level;
    }

    const auto at1 = place(pvp->m_3DPlayerVehicleRef_1), at2 = place(pvp->m_3DPlayerVehicleRef_2);
    pvp->m_switchVehicleButton->GetComponent<engine::Button>()->Press();
    Frames(5);
    EXPECT_FALSE(pvp->m_switchVehicleButton->activeSelf()) << "hidden while the models fly";
    Frames(90);
    EXPECT_TRUE(pvp->m_switchVehicleButton->activeSelf());
    EXPECT_EQ(place(pvp->m_3DPlayerVehicle_1), at2);
    EXPECT_EQ(place(pvp->m_3DPlayerVehicle_2), at1);
    EXPECT_EQ(classIcon(), high ? "low_altitude" : "high_altitude");
    EXPECT_NE(pvp->m_playerEquipedVehicleName->text(), name);
}

// The campaign's tier list shows the picture of the selected tier, the next mini-boss once its linked mission
// is won, and the boss once every mini-boss of the tier is beaten (at once in a tier without one).
TEST_F(ShippedScreenWiringTest, TheTierListShowsThePicturesOfTheTierAndItsBossTargets) {
    OpenMenu();
    auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    Under(canvas, "UGUIHomeScreenPanel/Map")->GetComponent<engine::Button>()->Press();
    Frames(30);
    auto* tiers = engine::FindObjectOfType<PvpDisabledScreen>();
    ASSERT_TRUE(tiers && tiers->isActiveAndEnabled() && tiers->m_priorityMissionImage &&
                tiers->m_nextBossMissionTargetImage && tiers->m_mainBossMissionTargetImage);
    for (int tier : {1, 2, 3}) {
        gm->m_currentSeledtedTier = tier;
        tiers->SetAllUIInfo();
        EXPECT_EQ(tiers->m_priorityMissionImage->sprite.get(),
                  Picture("TierInfoRelatedImages/Tier" + std::to_string(tier) + "_Icon"));
    }
    gm->m_currentSeledtedTier = 2;  // no mini-boss stands before this tier's boss
    tiers->SetAllUIInfo();
    EXPECT_EQ(tiers->m_mainBossMissionTargetImage->sprite.get(), Picture("UIIcons/MissionsIcon/boss_t2"));

    gm->m_currentSeledtedTier = 1;
    tiers->m_mainBossMissionTargetImage->sprite = nullptr;
    auto progress = std::make_shared<MissionProgressData>();
    progress->SetTierIndex(1);
    profile->MissionProgressList().push_back(progress);
    const auto sprite = [](const engine::Ref<engine::Image>& image) { return image->sprite.get(); };
    tiers->SetAllUIInfo();
    EXPECT_EQ(sprite(tiers->m_nextBossMissionTargetImage), nullptr) << "its linked mission is not won yet";
    progress->CompletedMissions().push_back("T1_C2_P1_LA_Defend");
    tiers->SetAllUIInfo();
    EXPECT_EQ(sprite(tiers->m_nextBossMissionTargetImage), Picture("UIIcons/MissionsIcon/mini_boss_t1"));
    EXPECT_EQ(sprite(tiers->m_mainBossMissionTargetImage), nullptr) << "a mini-boss stands";
    progress->CompletedMissions().push_back("T1_C2_MB_HA");
    tiers->SetAllUIInfo();
    EXPECT_EQ(sprite(tiers->m_mainBossMissionTargetImage), Picture("UIIcons/MissionsIcon/boss_t1"));
}

// also strikes the old price through in that currency's colour.
TEST_F(ShippedScreenWiringTest, EachPriceButtonShowsTheIconOfItsCurrency) {
    OpenMenu();
    auto* canvas = engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    const auto& palette = ColorManager::Palette();
    for (const char* path : {"UGUIConsumables/RowTemplate/Buy", "UIGUIPVPConusmable/RowTemplate/Buy",
                             "UGUIMapScreen/MiniLoadOut/Status/Buy/Discount/Button"}) {
        SCOPED_TRACE(path);
        auto* object = Under(canvas, path);
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<ButtonController>();
        ASSERT_TRUE(button && button->m_currencyIcon);
        const bool discounted = std::string(path).find("Discount") != std::string::npos;
        EXPECT_EQ(button->m_cancelImage.get() != nullptr, discounted);
        for (const auto& [type, icon, colour] :
             {std::tuple{eCurrencyType::GRIND, "UIIcons/CurrencyIcon/grind", palette.Grey_Color},
              std::tuple{eCurrencyType::PREMIUM, "UIIcons/CurrencyIcon/premium", palette.Yellow_Color},
              std::tuple{eCurrencyType::INTEL, "UIIcons/CurrencyIcon/intel", palette.TextBlue_Color}}) {
            button->SetButton(CurrencyItem(type, 100), 20.0f);
            EXPECT_EQ(button->m_currencyIcon->sprite.get(), Picture(icon));
            if (discounted) {
                EXPECT_EQ(button->m_cancelImage->color, colour);
            }
        }
    }
}

// The popups that look the menu services up by their object's name find them: the energy popup counts the
// refill down while energy is missing.
TEST_F(ShippedScreenWiringTest, TheEnergyPopupFindsTheMenuServicesAndCountsTheRefillDown) {
    gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
    OpenMenu();
    ASSERT_NE(engine::GameObject::Find("UIManager"), nullptr);
    auto* energy = gm->EnergySystem();
    energy->SetPlayerEnergy(energy->M_MaxPlayerEnergy());
    energy->ConsumePlayerEnergy(1);
    ASSERT_GT(energy->GetRemainingTimeInSeconds(), 0.0f) << "a refill runs";
    auto* popup = RefillEnergyPopup::Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_uiManagerRef.get(), engine::FindObjectOfType<UIManager>());
    Frames(2);
    ASSERT_NE(popup->energyRefilltimertxt.get(), nullptr);
    EXPECT_EQ(popup->energyRefilltimertxt->text(),
              GeneralUtils::StringOperations::ConvertToTimeString(energy->GetRemainingTimeInSeconds(), 0));
    EXPECT_FALSE(popup->energyRefilltimertxt->text().empty());
}

// The take-off switches the menu canvas's camera off, so that only the clip shows: early in the tutorial the
// briefing takes off itself, later the consumable loadout does (each finds the camera its own way).
TEST_F(ShippedScreenWiringTest, TheTakeOffSwitchesTheMenuCanvasCameraOffFromTheBriefingAndTheLoadout) {
    const auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey("T1_C1_P1_HA_Annihilate");
    ASSERT_NE(mission, nullptr);
    gm->AddVehicleToInventory("veh_high1");  // an aircraft with a take-off clip of its own
    gm->SetEquippedHAORLAVehicle("veh_high1", eVehicleType::HIGHALTITUDE);
    for (const bool fromBriefing : {true, false}) {
        SCOPED_TRACE(fromBriefing ? "the briefing takes off" : "the loadout takes off");
        engine::GameObject* tutorial = nullptr;
        if (fromBriefing) {
            tutorial = engine::GameObject::Create("tutorial");
            engine::Object::DontDestroyOnLoad(tutorial);
            tutorial->AddComponent<TutorialManager>()->m_currentState =
                static_cast<TutorialManager::TutorialState>(409);
        }
        auto* root = OpenBriefing(mission);
        ASSERT_NE(root, nullptr);
        auto* canvas = engine::GameObject::Find("/Canvas")->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        auto* camera = dynamic_cast<engine::Camera*>(canvas->worldCamera.get());
        ASSERT_NE(camera, nullptr) << "the menu canvas draws through a camera of its own";
        EXPECT_EQ(canvas->GetComponentInChildren<engine::Camera>(true), camera);
        EXPECT_TRUE(camera->enabled());
        root->GetComponent<CampaignDetailsScreen>()->EnterGamePlay();
        Frames(2);
        auto* loadout = engine::FindObjectOfType<ConsumableEquipScreen>();
        EXPECT_EQ(loadout != nullptr, !fromBriefing);
        if (loadout) {
            EXPECT_TRUE(camera->enabled()) << "the loadout shows over the menu";
            loadout->OnAttack();
        }
        Frames(3);
        auto* cinematic = engine::FindObjectOfType<CinematicController>(true);
        ASSERT_NE(cinematic, nullptr);
        EXPECT_EQ(cinematic->m_LastPlayedClip, CinematicController::ClipID::TAKEOFF);
        EXPECT_FALSE(camera->enabled());
        if (tutorial) engine::Object::DestroyImmediate(tutorial);
    }
}

}  // namespace
