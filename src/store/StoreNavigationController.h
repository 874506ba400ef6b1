#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class NotificationManager;
class PipController;

/// The store's five tabs (vehicles, weapons, consumables, packs, mystery crates) as pages of a strip: the
/// bottom bar holds the current tab's tiles, and a tile opens its detail screen in the store.
class StoreNavigationController : public StoreUIController {
public:
    int m_index = 2;
    engine::Ref<engine::Scrollbar> m_scrollbar;
    engine::Ref<PipController> m_pipController;
    engine::Ref<engine::GameObject> nxtBtn;
    engine::Ref<engine::GameObject> preBtn;
    bool m_isCorrected = false;
    engine::Ref<engine::RectTransform> m_CampaignBtn;
    engine::Ref<engine::Text> m_CampignText;
    engine::Ref<engine::Text> m_Header;

    void OnEnable() override;
    void OnDisable() override;
    /// Takes the place of the base's step: this screen never becomes current and leaves the back key
    /// to the store.
    void Start() override;
    void Update() override;
    void SetAllUIInfo() override { StoreUIController::SetAllUIInfo(); }
    /// The tabs fill the bar themselves.
    void PopulateBottomBar() override {}

    void GoToScreen(const std::string& tileName);
    void SetSelectedScreen();
    void SwitchToNext();
    void SwitchToPrevious();
    void GotoCampaign();
    void OnVehicles();
    void OnWeapons();
    void OnConsumables();
    void OnPacks();
    void OnGatcha();
    void SendKVA(const std::string& eventName, const std::string& key, bool locked,
                 const std::optional<std::string>& extra);
    static bool ISActiveConusmableType(TypeInfoScript::ConsumableType type);

    /// The weapon groups of the weapons tab, in tile order, with their names.
    static const std::pair<TypeInfoScript::WeaponGroup, const char*> kWeaponTabs[6];
    /// The consumable kinds of the consumables tab, in tile order.
    static const TypeInfoScript::ConsumableType kConsumableTabs[6];

private:
    /// A tab of catalogue records (packs, mystery crates): where their icons lie, the notifications' list
    /// of those on offer and its badge, and whether its tiles are told to leave their pictures loaded when
    /// they go.
    struct RecordTab {
        std::string iconFolder;
        std::vector<std::string> NotificationManager::*onOffer;
        const char* badge;
        bool keepsPictures;
    };
    static const RecordTab kPacksTab;
    static const RecordTab kCratesTab;

    /// A tile per record, at least four: past the records (or for a missing one) a tile is coming soon.
    template <class List>
    void ShowRecordTiles(const List& records, const RecordTab& tab);
    void UpdateArrows();
    void PlacePlayButton(bool shown);
    bool m_subscribed = false;
};
