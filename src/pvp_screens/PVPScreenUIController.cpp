/*
 * Runs the PvP menu: it shows the chosen vehicle with its weapons and two 3D models, the energy
 * and the price of a search, and leads on to the other screens. The chosen vehicle is the shared
 * state; the labels, the weapon slots, the mini loadout and the altitude toggle all work from it.
 * Enabling applies the tutorial and battle log rules and loads the models, and disabling destroys
 * them again. Starting a search charges intel before the map changes screen, or opens a popup when
 * the wallet is short. Profile, services and most scene references are tested before use, so a
 * missing one skips its own step.
 */
#include "pvp_screens/PVPScreenUIController.h"

#include "arsenal/MiniLoadOutScreen.h"
#include "audio/AudioController.h"
#include "campaign/MapScreenUIController.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/DataPaths.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/tween/TweenShortcuts.h"
#include "menu/animation/AltitudeIndicators.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "menu/widgets/StarRating.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_Sessions.h"
#include "pvp_screens/FindMatchScreen.h"
#include "pvp_screens/PvPMenuAccess.h"
#include "store/RefillEnergyPopup.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

ENGINE_COMPONENT(PVPScreenUIController) {
    using P = PVPScreenUIController;
    type.Base<BaseUIController>()
        .Field("m_3DPlayerVehicleRef_1", &P::m_3DPlayerVehicleRef_1)
        .Field("m_3DPlayerVehicleRef_2", &P::m_3DPlayerVehicleRef_2)
        .Field("m_circularMotion1", &P::m_circularMotion1)
        .Field("m_circularMotion2", &P::m_circularMotion2)
        .Field("m_speedOfVehicleSwitching", &P::m_speedOfVehicleSwitching)
        .Field("m_switchVehicleButton", &P::m_switchVehicleButton)
        .Field("m_loadingForVehicles", &P::m_loadingForVehicles)
        .Field("m_pvpArrows", &P::m_pvpArrows)
        .Field("m_txtFindMatchValue", &P::m_txtFindMatchValue)
        .Field("m_txtCombinedTRValue", &P::m_txtCombinedTRValue)
        .Field("m_playerEquipedVehicleName", &P::m_playerEquipedVehicleName)
        .Field("m_playerEquipedVehicleTR", &P::m_playerEquipedVehicleTR)
        .Field("m_vehicleClassIcon", &P::m_vehicleClassIcon)
        .Field("m_altitudeIndicatorPvp", &P::m_altitudeIndicatorPvp)
        .Field("m_WeaponSlotsUIOfVehicle", &P::m_WeaponSlotsUIOfVehicle)
        .Field("m_premiumWeaponImageBtn", &P::m_premiumWeaponImageBtn)
        .Field("m_normalWeaponImageBtn", &P::m_normalWeaponImageBtn)
        .Field("m_showcaseUnpurchasedWeaponIndex", &P::m_showcaseUnpurchasedWeaponIndex)
        .Field("m_energyTimer", &P::m_energyTimer)
        .Field("energyRefilltimertxt", &P::energyRefilltimertxt)
        .Field("energyFill", &P::energyFill)
        .Field("filledTexture", &P::filledTexture)
        .Field("unfilledTexture", &P::unfilledTexture)
        .Field("battleLogButton", &P::battleLogButton)
        .Field("m_btnSinglePlayer", &P::m_btnSinglePlayer)
        .Field("m_pvpFTUEInfoContainer", &P::m_pvpFTUEInfoContainer)
        .Field("m_DisablePanel", &P::m_DisablePanel)
        .Field("m_multiplayerPanel", &P::m_multiplayerPanel)
        .Field("m_baseUpgradePanel", &P::m_baseUpgradePanel)
        .Field("m_leagueEventPanel", &P::m_leagueEventPanel)
        .Field("exitOnLeageOut", &P::exitOnLeageOut);
    type.Method("FindAMatch", &P::FindAMatch)
        .Method("GotoBattleLog", &P::GotoBattleLog)
        .Method("GoToBase", &P::GoToBase)
        .Method("GotoMiniLoadOut", &P::GotoMiniLoadOut)
        .Method("TogglePlayerHALAVehicle", &P::TogglePlayerHALAVehicle)
        .Method("EnergyPopup", &P::EnergyPopup)
        .Method("GoToSPSelect", &P::GoToSPSelect)
        .Method("GoToMPSelect", &P::GoToMPSelect)
        .Method("CheckForTutorialStates", &P::CheckForTutorialStates)
        .Method("KVAForLeaderBoard", &P::KVAForLeaderBoard)
        .Method("KVAForBattleLog", &P::KVAForBattleLog)
        .Method("OnSlideIn", &P::OnSlideIn)
        .Method("OnBattleUpgradeSlideOut", &P::OnBattleUpgradeSlideOut)
        .Method("OnLeagePanelSideOut", &P::OnLeagePanelSideOut)
        .Method("EnableLeaguePanel", &P::EnableLeaguePanel)
        .Method("UpdateInfo", &P::UpdateInfo);
}

namespace {

using TS = TutorialManager::TutorialState;
using Group = TypeInfoScript::WeaponGroup;

// The opponent name that BattleLogEvents leaves out of its count.
constexpr const char* kBotName = "dummy_bot";

using controls::Show;

using controls::Write;

using pvpmenu::Energy;
using pvpmenu::UI;

std::string ScreenShort(double n) {
    return Extensions::ToUnit(n, 2);
}

}  // namespace

// Goes from the altitude type to the profile's last-used record, then by that record's key to the
// vehicle in the warehouse. The result is null for a type other than the two altitudes, or when
// the profile, the warehouse or the record is missing, so callers must test it.
std::shared_ptr<VehicleData> PVPScreenUIController::LastUsedVehicle(eVehicleType type) {
    auto* gm = GlobalManager::Get();
    auto profile = pvpmenu::Profile();
    if (!gm || !profile || !gm->m_dataWarehouse) return nullptr;
    if (type != eVehicleType::HIGHALTITUDE && type != eVehicleType::LOWALITITUDE) return nullptr;
    auto record = profile->GetlastUsedVehicle(type);
    return record ? gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(record->VehicleKey) : nullptr;
}

// NONE and other types give NONE, which LastUsedVehicle then turns into null, so the two can be
// chained without a check between them.
eVehicleType PVPScreenUIController::OtherAltitude(eVehicleType type) {
    if (type == eVehicleType::LOWALITITUDE) return eVehicleType::HIGHALTITUDE;
    if (type == eVehicleType::HIGHALTITUDE) return eVehicleType::LOWALITITUDE;
    return eVehicleType::NONE;
}

void PVPScreenUIController::Awake() {
    BaseUIController::Awake();
    auto profile = pvpmenu::Profile();
    // Set here and not in OnEnable, so the altitude picked with the toggle is not reset by
    // OnEnable when the screen is shown again.
    m_currentlySwitchedVehicleData = profile ? LastUsedVehicle(profile->LastUsedVehicleType()) : nullptr;
}

void PVPScreenUIController::OnEnable() {
    // This button and the blocking panel below are put back to their open state before
    // ApplyTutorialState runs, since that call may lock them again. Run the other way round, the
    // reset would undo the tutorial's lock.
    if (m_btnSinglePlayer)
        if (auto* b = m_btnSinglePlayer->GetComponent<engine::Button>()) b->SetInteractable(true);
    // RunSwapAnimation hides this button until its delay ends; showing it here means a screen
    // closed in mid-swap does not open without it.
    Show(m_switchVehicleButton, true);
    if (auto* gm = GlobalManager::Get()) gm->EntryScreenforIapKVA = "PVP_Miniloadout";
    if (m_DisablePanel && m_DisablePanel->activeSelf()) m_DisablePanel->SetActive(false);
    ApplyTutorialState();
    // The price is held in a member because the label, the refund amount and the purchase must all
    // use the same figure. Without the UI manager it keeps its earlier value.
    if (auto* ui = UI()) m_amountToFindMatch = ui->GetFindMatchPayableIntelAmount();
    ApplyBattleLogRule();
    UpdateInfo();
    // Paired with the Unsubscribe in OnDisable; an extra subscription left behind would outlive
    // the time the screen is shown.
    if (auto* energy = Energy())
        energy->OnPlayerEnergyAdded.Subscribe(this, &PVPScreenUIController::UpdateInfo);
    const std::string first =
        m_currentlySwitchedVehicleData ? m_currentlySwitchedVehicleData->ModelName() : "";
    // The second model is the last-used vehicle of the opposite altitude. With no vehicle chosen,
    // or none recorded for that altitude, an empty name is passed and LoadModel creates nothing.
    auto other = m_currentlySwitchedVehicleData
                     ? LastUsedVehicle(OtherAltitude(m_currentlySwitchedVehicleData->MyType()))
                     : nullptr;
    StartCoroutine(LoadModel(first, m_3DPlayerVehicleRef_1.get(), true));
    StartCoroutine(LoadModel(other ? other->ModelName() : "", m_3DPlayerVehicleRef_2.get(), false));
    // The models are created afresh at their own placements on each enabling, so the swap state
    // must start again from the first position, whatever it was when the screen closed.
    m_isVehicle1AtPoint1 = true;
    BaseUIController::OnEnable();
    engine::Debug::Log("pvp menu: search price " + std::to_string(m_amountToFindMatch) + " intel");
}

// Chooses between the single player button and the first-visit information, which are shown as
// opposites. Without a tutorial manager the player is treated as past the tutorial.
void PVPScreenUIController::ApplyTutorialState() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) {
        Show(m_btnSinglePlayer, true);
        Show(m_pvpFTUEInfoContainer, false);
        return;
    }
    auto profile = pvpmenu::Profile();
    auto data = profile ? profile->PlayerData() : nullptr;
    // A missing profile or player data reads as not visited, so the information container is
    // shown.
    const bool visited = data && data->m_isPvpFtueVisited;
    Show(m_btnSinglePlayer, visited);
    Show(m_pvpFTUEInfoContainer, !visited);
    // After this reward step the player is led to the base: the tutorial advances, the single
    // player button is locked and the blocking panel comes up. GoToBase sets the flag tested here,
    // so a player who has already gone there is not held again.
    if (tutorial->CurrentState() == TS::S6_REWARD_6 && !(data && data->m_isBaseButtonClicked)) {
        tutorial->GoToState(TS::S6_TAP_ON_BASE, true);
        if (m_btnSinglePlayer)
            if (auto* b = m_btnSinglePlayer->GetComponent<engine::Button>()) b->SetInteractable(false);
        Show(m_DisablePanel, true);
    }
}

// Counts the sessions that belong in the battle log: those started by someone else against a real
// opponent name. With three sessions, one naming the bot, one created by this player and one
// created by another player, the result is 1. A missing session list counts as 0, and null entries
// are skipped.
int PVPScreenUIController::BattleLogEvents(const KV_Async::KV_Player& player) {
    if (!player.sessions || !player.sessions->sessionList) return 0;
    int count = 0;
    for (const auto& s : *player.sessions->sessionList)
        if (s && s->OppnDisplayName() != kBotName && s->creator != player.userName) ++count;
    return count;
}

void PVPScreenUIController::ApplyBattleLogRule() {
    // Without the online layer the button keeps what the scene gave it.
    auto* layer = KV_AsyncMultiplayer::Instance();
    if (!layer || !battleLogButton) return;
    const auto& player = layer->CurrentPlayer();
    // A null player is tested first, because BattleLogEvents takes a reference.
    bool on = player && BattleLogEvents(*player) > 0;
    auto* tutorial = TutorialManager::Get();
    auto profile = pvpmenu::Profile();
    auto data = profile ? profile->PlayerData() : nullptr;
    // Until the first PvP visit is recorded, these two tutorial states keep the button off even
    // when there are sessions to show. The rule can only turn the button off, so an empty log
    // stays locked in other states too.
    if (tutorial && !(data && data->m_isPvpFtueVisited)) {
        const TS s = tutorial->CurrentState();
        on = on && s != TS::PVE_ENDS && s != TS::S6_LOADOUT_MSG;
    }
    battleLogButton->SetInteractable(on);
}

// Redraws the energy cells; called on enabling and again each time the energy service reports
// added energy. Without that service the energy counts as 0 and every cell is drawn unfilled.
void PVPScreenUIController::UpdateInfo() {
    auto* energy = Energy();
    const int current = energy ? energy->PlayerEnergy() : 0;
    // Cell i stands for energy point i + 1. With 3 energy, cells 0 to 2 give 1, 2 and 3 and are
    // filled, while cell 3 gives 4 and is not. Energy beyond the number of cells simply fills them
    // all.
    for (std::size_t i = 0; i < energyFill.size(); ++i)
        if (auto* image = energyFill[i].get())
            image->sprite = static_cast<int>(i) + 1 <= current ? filledTexture : unfilledTexture;
}

// Loads a vehicle model over as many frames as it takes and puts it where the placement object
// stands. An empty name makes no request but still runs to the end, so the second call clears the
// loading sign even when there is no second vehicle.
engine::Routine PVPScreenUIController::LoadModel(std::string modelName, engine::GameObject* placement,
                                                 bool first) {
    if (first) Show(m_loadingForVehicles, true);
    // Held as a Ref because the wait below can last many frames; the placement is tested again
    // after it instead of being used through the raw pointer.
    engine::Ref<engine::GameObject> place(placement);
    auto request = modelName.empty()
                       ? nullptr
                       : GeneralUtils::UtilityClass::LoadAsync(DataPaths::Model3DVehiclesPath + modelName,
                                                               engine::Resources::Kind::Template);
    while (request && !request->isDone()) co_await engine::NextFrame{};
    auto* original = request ? dynamic_cast<engine::GameObject*>(request->asset) : nullptr;
    // A reference to the member, not a copy: the new model must land in the slot that OnDisable
    // destroys and RunSwapAnimation moves.
    auto& held = first ? m_3DPlayerVehicle_1 : m_3DPlayerVehicle_2;
    if (original && place) {
        auto* t = place->transform();
        // The model gets the placement's own parent, which is what makes the copied local
        // position, angles and scale put it in the same spot.
        UIManager::Instantiate3DSceneObject(held, original, t->parent() ? t->parent()->gameObject() : nullptr,
                                            t->localPosition(), t->localEulerAngles(), t->localScale());
        if (held) held->SendMessage("HideShadow", true);
    }
    // The loading sign and the arrows are shared by both models: the first call shows the sign,
    // and the end of the second call hides it and brings up the arrows.
    if (!first) {
        Show(m_loadingForVehicles, false);
        Show(m_pvpArrows, true);
    }
}

void PVPScreenUIController::OnDisable() {
    BaseUIController::OnDisable();
    Show(m_pvpArrows, false);
    // Each slot is reset as well as destroyed, so nothing holds a dead model when the screen is
    // enabled again and loads new ones.
    for (auto* model : {&m_3DPlayerVehicle_1, &m_3DPlayerVehicle_2})
        if (*model) {
            engine::Object::Destroy(model->get());
            model->reset();
        }
    if (auto* energy = Energy())
        energy->OnPlayerEnergyAdded.Unsubscribe(this, &PVPScreenUIController::UpdateInfo);
}

// Refreshes the refill countdown each frame. When no time is left, or there is no energy service,
// the label is emptied instead of showing a zero time.
void PVPScreenUIController::Update() {
    BaseUIController::Update();
    if (!UI() || !energyRefilltimertxt) return;
    auto* energy = Energy();
    const float left = energy ? energy->GetRemainingTimeInSeconds() : 0.0f;
    energyRefilltimertxt->SetText(left > 0.0f ? GeneralUtils::StringOperations::ConvertToTimeString(left, 0)
                                              : "");
}

// Rewrites the labels from the chosen vehicle and the stored price, so it must run after either
// has changed; TogglePlayerHALAVehicle calls it for that reason.
void PVPScreenUIController::SetAllUIInfo() {
    BaseUIController::SetAllUIInfo();
    auto* energy = Energy();
    Write(m_energyTimer, UIManager::GetFormatedTime(energy ? energy->GetRemainingTimeInSeconds() : 0.0f));
    Write(m_txtFindMatchValue, ScreenShort(m_amountToFindMatch));
    auto vehicle = m_currentlySwitchedVehicleData;
    // With no vehicle the type is NONE, and it is still passed on to the altitude indicator and
    // the class icon lookup.
    const eVehicleType type = vehicle ? vehicle->MyType() : eVehicleType::NONE;
    if (m_altitudeIndicatorPvp) m_altitudeIndicatorPvp->Show(type);
    if (auto* ui = UI(); ui && m_vehicleClassIcon)
        if (auto* icon = ui->GetVehicleClassIcon(type)) m_vehicleClassIcon->sprite = icon->sprite;
    Write(m_txtCombinedTRValue, ScreenShort(FindMatchScreen::CombinedAttackRating()));
    // The name and power labels keep their earlier text when there is no vehicle.
    if (vehicle) {
        Write(m_playerEquipedVehicleName, LocalizationManager::GetTranslation(vehicle->Name()));
        Write(m_playerEquipedVehicleTR,
              ColorManager::SetColor(ColorManager::OrangeColor(),
                                     LocalizationManager::GetTranslation("key_power")) +
                  "  " + ScreenShort(vehicle->ThreatRating()));
    }
    SetVehicleWeaponForMission();
}

// Fills each weapon slot in one of two looks: an equipped weapon gets its icon, power and the
// normal button, an empty slot gets the gold button with an offer to equip. The same widgets are
// reused when the altitude is switched, so each branch must also undo what the other one set.
void PVPScreenUIController::SetVehicleWeaponForMission() {
    auto* gm = GlobalManager::Get();
    auto profile = pvpmenu::Profile();
    auto vehicle = m_currentlySwitchedVehicleData;
    if (!gm || !profile || !vehicle || !gm->m_dataWarehouse) return;
    auto* ui = UI();
    const auto& slots = vehicle->WeaponsSlots();
    auto& weapons = gm->m_dataWarehouse->m_weaponDataManager;
    // Widgets and vehicle slots are paired by index up to the shorter list. With 4 widgets and 3
    // weapon slots, three are written and the fourth is left as it was.
    for (std::size_t i = 0; i < m_WeaponSlotsUIOfVehicle.size() && i < slots.size(); ++i) {
        auto& w = m_WeaponSlotsUIOfVehicle[i];
        const Group group = slots[i].MyWeaponType();
        const std::string className = UIManager::GetWeaponClassNameByWeaponGroup(group).value_or("");
        auto equipped = profile->GetEquippedWeaponOfType(group);
        if (w.m_WeaponSlot1eName) {
            w.m_WeaponSlot1eName->gameObject()->SetActive(true);
            w.m_WeaponSlot1eName->SetText(className);
        }
        // The stars are looked up from the rating label, so a slot without that label has none to
        // update.
        auto* star = w.m_WeaponSlot1ThreatRating
                         ? w.m_WeaponSlot1ThreatRating->GetComponentInChildren<StarRating>()
                         : nullptr;
        if (equipped) {
            auto data = weapons.GetWeaponWithUpgrade(equipped->WeaponKey, equipped->WeaponUpgrades.get());
            if (w.m_buttonImage) {
                w.m_buttonImage->color = engine::Color::white();
                w.m_buttonImage->sprite = m_normalWeaponImageBtn;
            }
            Write(w.m_lblBuyForWeaponPremium, LocalizationManager::GetTranslation("key_upgrade"));
            if (w.m_buttonCTA) StartCoroutine(SetCallToAction(w.m_buttonCTA, false));
            if (data && w.m_VehicleWeaponSlot1Image)
                w.m_VehicleWeaponSlot1Image->sprite = GeneralUtils::UtilityClass::Load<engine::Sprite>(
                    "UIIcons/WeaponsIcon/" + data->IconName());
            // A weapon whose data is not found shows a power of 0 and keeps the icon it had.
            const int power = data ? data->GetTotalThreatRatingForWeapon() : 0;
            if (w.m_WeaponSlot1ThreatRating) {
                w.m_WeaponSlot1ThreatRating->SetText(LocalizationManager::GetTranslation("key_power") + " " +
                                                     ScreenShort(power));
                // Needed because the branch for an empty slot hides this label, and the slot may
                // have been empty for the vehicle shown before.
                w.m_WeaponSlot1ThreatRating->gameObject()->SetActive(true);
            }
            if (star) star->SetRating(power);
            // Leaves the loop here so that the empty-slot look below does not overwrite this one.
            continue;
        }
        // For these two groups an empty slot shows a real weapon, the first one whose tier equals
        // the selected tier, with its stars. Other groups show the general icon of their class.
        // When nothing matches, the previous icon stays.
        if (group == Group::Bomb || group == Group::AMR) {
            for (const auto& c : weapons.GetWeaponsOfType(group))
                if (c && c->TierIndex() == gm->m_currentSeledtedTier) {
                    if (w.m_VehicleWeaponSlot1Image)
                        w.m_VehicleWeaponSlot1Image->sprite =
                            GeneralUtils::UtilityClass::Load<engine::Sprite>("UIIcons/WeaponsIcon/" +
                                                                             c->IconName());
                    if (star) star->SetRating(c->ThreatRating());
                    break;
                }
        } else if (ui && w.m_VehicleWeaponSlot1Image) {
            if (auto* icon = ui->GetWeaponClassIcon(group))
                w.m_VehicleWeaponSlot1Image->sprite = icon->sprite;
        }
        if (w.m_buttonImage) {
            w.m_buttonImage->sprite = m_premiumWeaponImageBtn;
            w.m_buttonImage->color = ColorManager::Palette().Gold_Color;
        }
        if (w.m_buttonCTA) StartCoroutine(SetCallToAction(w.m_buttonCTA, true));
        if (w.m_lblBuyForWeaponPremium) {
            // The label is activated before its text is set, as it may have been hidden in the
            // scene.
            w.m_lblBuyForWeaponPremium->gameObject()->SetActive(true);
            w.m_lblBuyForWeaponPremium->SetText(LocalizationManager::GetTranslation("key_Equip") + " " +
                                                className);
        }
        if (w.m_WeaponSlot1ThreatRating) w.m_WeaponSlot1ThreatRating->gameObject()->SetActive(false);
    }
}

// Starts or stops the pulse on a slot's button one frame later. It runs as a coroutine so that the
// slot loop does not have to wait.
engine::Routine PVPScreenUIController::SetCallToAction(engine::Ref<engine::TweenAnimation> cta, bool play) {
    // A slot shown with the screen makes its tween only when it wakes, after the screen's enabling.
    co_await engine::NextFrame{};
    // Tested after the wait and not before, as the tween may go away during that frame.
    if (!cta) co_return;
    if (play) {
        cta->Play();
        co_return;
    }
    // Rewinding returns the button to its starting look, and the pause holds it there; pausing
    // alone would freeze it part of the way through a pulse.
    cta->Rewind();
    cta->Pause();
}

// Pays for a search and opens the find match screen. The same price is recorded for a refund,
// checked against the wallet and charged, so a change of price must go through
// m_amountToFindMatch.
void PVPScreenUIController::FindAMatch() {
    auto* ui = UI();
    if (ui) ui->m_pvpRefundAmt = m_amountToFindMatch;
    AudioController::PlayInterfaceSound("button_click");
    SendKVA("Find_A_Match");
    const CurrencyItem price(eCurrencyType::INTEL, m_amountToFindMatch);
    auto profile = pvpmenu::Profile();
    auto wallet = profile ? profile->Wallet() : nullptr;
    // The tutorial step moves on when the button is pressed, before the wallet is checked, so it
    // advances even if the player turns out to be short of intel.
    if (auto* tutorial = TutorialManager::Get(); tutorial && tutorial->CurrentState() == TS::S6_LOADOUT_MSG) {
        TutorialManager::SendKVA("FTUE_PVP", "Find_Match", "Sink", "2", std::to_string(m_amountToFindMatch),
                                 std::to_string(wallet ? wallet->m_intelCurrency : 0));
        tutorial->GoToState(TS::S6_FIND_MATCH, true);
    }
    if (profile && profile->CanBuy(price)) {
        AsyncController::Instance().UpdatePlayerProfileScores(0, 0, AsyncController::Result::Win);
        auto* gm = GlobalManager::Get();
        if (auto high = gm ? gm->GetPlayerEquippedVehicleByType(eVehicleType::HIGHALTITUDE) : nullptr)
            gm->SetEquippedHAORLAVehicle(high->m_key, eVehicleType::HIGHALTITUDE);
        // The charge comes only after CanBuy has succeeded, and the attempt count rises only for a
        // paid search.
        profile->OnSuccessfulPurchase(price);
        if (ui) ui->SetPlayersNoOfAttemptValue(ui->GetPlayersNoOfAttemptValue() + 1);
        engine::Debug::Log("pvp menu: search paid, " + std::to_string(m_amountToFindMatch) +
                           " intel; wallet " + std::to_string(profile->Wallet()->m_intelCurrency) + " intel");
        // The parent is used when it is the map screen; otherwise the scene is searched for one.
        // If neither gives a map, the payment stands but no screen is opened.
        if (auto* map = dynamic_cast<MapScreen*>(ParentManager.get()))
            map->GoTo("UGUIFindMatchScreen(New)");
        else if (auto* found = engine::FindObjectOfType<MapScreen>(true))
            found->GoTo("UGUIFindMatchScreen(New)");
        return;
    }
    if (auto* popups = PopupController::Instance()) {
        // The popup can call back after this screen has gone, so the callback holds a Ref and
        // tests it. It runs FindAMatch from the start, which checks the wallet again before
        // charging.
        engine::Ref<PVPScreenUIController> self(this);
        popups->ActivateInsufficientCurrencyPopup(
            price,
            [self] {
                if (self) self->FindAMatch();
            },
            false);
    }
}

// Switches the chosen vehicle to the last-used one of the other altitude. When there is none, the
// current vehicle stays chosen, so the choice is never replaced with null.
void PVPScreenUIController::TogglePlayerHALAVehicle() {
    AudioController::PlayInterfaceSound("button_click");
    if (m_currentlySwitchedVehicleData) {
        const eVehicleType other = OtherAltitude(m_currentlySwitchedVehicleData->MyType());
        if (other != eVehicleType::NONE)
            if (auto v = LastUsedVehicle(other)) m_currentlySwitchedVehicleData = v;
    }
    SetAllUIInfo();
    RunSwapAnimation();
    SendKVA("Switch_Altitude");
}

// Sends the two models along opposite paths so that they trade places. On the first press vehicle
// 1 takes path 1 and vehicle 2 takes path 2; the flag then flips, and the next press gives each
// the other path, back to where it began.
void PVPScreenUIController::RunSwapAnimation() {
    auto positions = [](const std::vector<engine::Ref<engine::GameObject>>& points) {
        std::vector<engine::Vector3> out;
        // Unset points are skipped, so a path may be shorter than its list; an empty path leaves
        // that model where it is.
        for (const auto& p : points)
            if (p) out.push_back(p->transform()->position());
        return out;
    };
    const auto path1 = positions(m_circularMotion1), path2 = positions(m_circularMotion2);
    // Hidden for the length of the move, as a press in mid-swap would start new paths from the
    // wrong positions.
    Show(m_switchVehicleButton, false);
    auto move = [this](engine::Ref<engine::GameObject>& model, const std::vector<engine::Vector3>& path) {
        if (model && !path.empty()) engine::TweenPath(model->transform(), path, m_speedOfVehicleSwitching);
    };
    move(m_3DPlayerVehicle_1, m_isVehicle1AtPoint1 ? path1 : path2);
    move(m_3DPlayerVehicle_2, m_isVehicle1AtPoint1 ? path2 : path1);
    m_isVehicle1AtPoint1 = !m_isVehicle1AtPoint1;
    // Despite its name, m_speedOfVehicleSwitching is used here as a time in seconds, the same
    // value given to the path tweens, so a larger value makes the swap slower.
    StartCoroutine(ShowSwitchButtonAfter(m_speedOfVehicleSwitching));
}

engine::Routine PVPScreenUIController::ShowSwitchButtonAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Show(m_switchVehicleButton, true);
}

// Opens the mini loadout for one weapon slot, handing over the weapon group, weapon key and
// vehicle through the UI manager. These are written before the state is switched, so that they are
// in place when the next screen opens.
void PVPScreenUIController::GotoMiniLoadOut(int index) {
    AudioController::PlayInterfaceSound("button_click");
    auto* ui = UI();
    auto vehicle = m_currentlySwitchedVehicleData;
    auto profile = pvpmenu::Profile();
    auto* gm = GlobalManager::Get();
    // The index comes from the caller and must name a slot of the chosen vehicle; anything else is
    // ignored after the click sound.
    if (!ui || !vehicle || index < 0 || index >= static_cast<int>(vehicle->WeaponsSlots().size())) return;
    const Group group = vehicle->WeaponsSlots()[static_cast<std::size_t>(index)].MyWeaponType();
    ui->m_WeaponGrpSelected = group;
    auto equipped = profile ? profile->GetEquippedWeaponOfType(group) : nullptr;
    if (equipped) {
        ui->m_selectedKey = equipped->WeaponKey;
    } else if (gm && gm->m_dataWarehouse) {
        auto list = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponsOfType(group);
        // The cast also deals with a negative index: -1 becomes the largest size_t, fails the size
        // test and leaves the selected key unchanged.
        const auto i = static_cast<std::size_t>(m_showcaseUnpurchasedWeaponIndex);
        if (i < list.size() && list[i]) ui->m_selectedKey = list[i]->m_key;
    }
    ui->m_selectedVehicle = vehicle->m_key;
    if (ui->m_miniLoadOutScreenRef) ui->m_miniLoadOutScreenRef->m_miniLoadOutOpenedVia = kScreenName;
    if (auto* parent = ParentManager.get()) {
        parent->EmptyTemplateStack();
        parent->SwitchState("MiniLoadOut", false, false, false);
    }
}

void PVPScreenUIController::GotoBattleLog() {
    EmptyTemplateStack();
    if (auto* parent = ParentManager.get()) parent->SwitchState("UGUIBattleLogScreen", true, false, false);
}

void PVPScreenUIController::GoToBase() {
    auto profile = pvpmenu::Profile();
    // The flag is saved before leaving, and only the first time. ApplyTutorialState reads it to
    // decide whether to lead the player to the base.
    if (auto data = profile ? profile->PlayerData() : nullptr; data && !data->m_isBaseButtonClicked) {
        data->m_isBaseButtonClicked = true;
        profile->SavePlayerFTUEState();
    }
    auto* parent = ParentManager.get();
    // The base is a state of the parent's parent, so the switch is made two levels up; if either
    // level is missing the flag is still saved but the screen stays.
    if (auto* grand = parent ? parent->ParentManager.get() : nullptr)
        grand->SwitchState("UGUIPlayerBase(New)", true, false, false);
}

void PVPScreenUIController::EnergyPopup() {
    SendKVA("Energy");
    AudioController::PlayInterfaceSound("button_click");
    RefillEnergyPopup::Open();
}

void PVPScreenUIController::GoToSPSelect() {
    if (auto* map = engine::FindObjectOfType<MapScreenUIController>(true)) map->SinglePlayerClickFromPvp();
}

void PVPScreenUIController::CheckForTutorialStates() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    const auto s = tutorial->CurrentState();
    // The range test relies on the order of the TutorialState values: a state declared between
    // these two is also sent to PVE_ENDS, and reordering them changes which states are caught.
    if (s >= TS::S6_LOADOUT_MSG && s <= TS::S6_GO_TO_MISSION) tutorial->GoToState(TS::PVE_ENDS, true, false);
}

void PVPScreenUIController::SendKVA(const std::string& action) {
    KVAEvent e;
    e.EventName = "PVP_Menu";
    e.Param_0 = action;
    // The last-played details are added only when there is a profile; the event is sent either
    // way.
    if (auto profile = pvpmenu::Profile()) {
        e.FillLastPlayed(*profile);
    }
    e.SendEvent();
}

bool PVPScreenUIController::CanSeeLeague() {
    return AsyncController::Instance().IsPlayerCanSeeLeague();
}

// League data may be absent even for a player allowed to see leagues, so this is asked separately
// from CanSeeLeague.
bool PVPScreenUIController::LeagueAvailable() {
    return AsyncController::Instance().Currentleaguedata() != nullptr;
}

void PVPScreenUIController::OnSlideIn() {
    if (!CanSeeLeague()) return;
    // Slides in the league panel when there is a league and the base upgrade panel otherwise. The
    // reference avoids copying the panel's Ref.
    auto& panel = LeagueAvailable() ? m_leagueEventPanel : m_baseUpgradePanel;
    if (!panel) return;
    // Activated before the restart, so that the tween plays on a panel that is already visible.
    panel->gameObject()->SetActive(true);
    panel->RestartById("In");
}

void PVPScreenUIController::OnBattleUpgradeSlideOut() {
    if (!CanSeeLeague()) return;
    // The way out differs from OnSlideIn: without a league it is the multiplayer panel that slides
    // out, not the base upgrade panel.
    auto& panel = LeagueAvailable() ? m_leagueEventPanel : m_multiplayerPanel;
    if (panel) panel->RestartById("Out");
}

void PVPScreenUIController::OnLeagePanelSideOut() {
    // Depends only on the scene's exitOnLeageOut setting; the league checks made by the other
    // slide handlers do not apply.
    if (exitOnLeageOut && m_multiplayerPanel) m_multiplayerPanel->RestartById("Out");
}

// Unlike OnSlideIn, this has no fallback panel: with no league to show it does nothing.
void PVPScreenUIController::EnableLeaguePanel() {
    if (!CanSeeLeague() || !LeagueAvailable() || !m_leagueEventPanel) return;
    m_leagueEventPanel->gameObject()->SetActive(true);
    m_leagueEventPanel->RestartById("In");
}
