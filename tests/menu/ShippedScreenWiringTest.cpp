#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "audio/AudioController.h"
#include "campaign/CampaignDetailsScreen.h"
#include "campaign/MapScreen.h"
#include "campaign/MissionDetailsDescription.h"
#include "campaign/TierLockedPopUp.h"
#include "campaign/TierUnlockedPopUp.h"
#include "core/persistence/PlayerData.h"
#include "core/state/RawDataHandler.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/home/HomeScreenUIController.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/HelpPopUp.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/PipController.h"
#include "menu/widgets/StarRating.h"
#include "menu/widgets/StarRatingData.h"
#include "pvp_screens/PvPGameStateFixture.h"

namespace {

/// The shipped menu scene over the shipped catalogue, opened on the home screen, with an audio service that
/// has a voice source, so that what the menu says can be heard.
class ShippedScreenWiringTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        MakeGameState(holder);
        gm->RefreshOnlineLocalizationData();
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        engine::Object::DontDestroyOnLoad(raw->gameObject());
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
    const std::string brief = "/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif";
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
        OpenMenu();
        gm->m_currentSeledtedTier = 1;
        gm->m_CurrentSelectedMission = wh.m_missionDataManager.GetMissionForKey(c.mission);
        engine::FindObjectOfType<Mainscript>()->SwitchState(MenuScreenNames::MAPSCREEN, true, false, false);
        Frames(3);
        engine::FindObjectOfType<MapScreen>()->GoTo(MenuScreenNames::CampaignDetailsScreen);
        Frames(2);
        auto* root = engine::GameObject::Find(brief);
        ASSERT_NE(root, nullptr);
        auto at = [&](const std::string& path) {
            auto* t = root->transform()->Find(path);
            EXPECT_NE(t, nullptr) << path;
            return t ? t->gameObject() : nullptr;
        };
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

// A finished trial's briefing sells what it lent: its price widget shows the catalogue's price in that
// currency, a wallet one short is refused (the insufficient-currency popup, the wallet and the inventory
// unchanged), and a wallet that can pay is charged exactly the price, gets the item and may launch.
TEST_F(ShippedScreenWiringTest, AFinishedTrialsBriefingSellsTheLentItemForItsPriceOrRefusesAShortWallet) {
    const std::string brief = "/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif";
    struct Case {
        const char* mission;
        const char* weapon;  // the lent weapon; empty for the consumable trial
        const char* panel;
        eCurrencyType currency;
        const char* currencyName;
        int price;  // the catalogue's: mg_2_normal 300 grind, the pack HA_1_CONSUMABLE 50 premium
    };
    for (const Case& c :
         {Case{"T1_C2_TBB_W_LA", "mg_2_normal", "Trial/Weapon/", eCurrencyType::GRIND, "Grind", 300},
          Case{"T1_C1_TBB_C_HA", "", "Trial/Consumable/", eCurrencyType::PREMIUM, "Premium", 50}}) {
        SCOPED_TRACE(c.mission);
        auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(c.mission);
        ASSERT_NE(mission, nullptr);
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
            auto airstrike =
                gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey("HA_AIRSTRIKE_4");
            return airstrike && profile->GetConsumableCount(airstrike->m_myType) == 1;
        };
        pay(c.price - 1);
        OpenMenu();
        gm->m_currentSeledtedTier = 1;
        gm->m_CurrentSelectedMission = mission;
        engine::FindObjectOfType<Mainscript>()->SwitchState(MenuScreenNames::MAPSCREEN, true, false, false);
        Frames(3);
        engine::FindObjectOfType<MapScreen>()->GoTo(MenuScreenNames::CampaignDetailsScreen);
        Frames(2);
        auto* root = engine::GameObject::Find(brief);
        ASSERT_NE(root, nullptr);
        auto at = [&](const std::string& path) {
            auto* t = root->transform()->Find(path);
            EXPECT_NE(t, nullptr) << path;
            return t ? t->gameObject() : nullptr;
        };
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

}  // namespace
