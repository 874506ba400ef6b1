#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"
#include "store/crates/GatchaModel.h"

class GatchaDataPack;
class GatchaItem;

class InformationPanel;
class PipController;
class RolloutGroup;

/// The store's mystery-crate screen "GatchaScreen": the crates the player has unlocked, a reel of the
/// selected crate's possible contents, one paid spin of it, Stop, and the claim of the item it rests on.
class GatchaScreenController : public StoreUIController {
public:
    using Entry = std::shared_ptr<GatchaItem>;

    std::shared_ptr<GatchaDataPack> m_selectedGatchaPack;
    /// One entry per tile, in tile order; copies of an item share its entry.
    std::vector<Entry> m_gatchaItems;
    Entry m_selectedItem;
    /// Set by Stop: the next tile in focus becomes the result.
    bool m_itemSelected = false;
    /// Made new on each crate selection, emptied when the screen hides; nothing fills it here.
    std::vector<std::shared_ptr<GatchaModel>> m_gatchaModelList;
    float m_showStopTimer = 2.0f;
    /// Editable colours the screen itself does not read.
    engine::Color ActiveConsumableColor = engine::Color::white();
    engine::Color PassiveConsumableColor = engine::Color::white();
    engine::Ref<RolloutGroup> m_infiniteRollGrp;
    engine::Ref<engine::GameObject> m_gatchaItem;
    engine::Ref<engine::GameObject> m_stopBtn, m_claimBtn, m_spinningIndicator;
    engine::Ref<engine::GameObject> m_claimGratification;
    engine::Ref<engine::Text> m_claimText, m_nameText, m_descText, m_countText;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<PipController> m_pipsController;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override {}
    void PopulateBottomBar() override;
    void OnDone() override;
    void OnBuy() override;

    void SetSelectedGatcha(const std::string& key);
    void SpinTheWheel();
    void ShowStop();
    void OnStop();
    void OnFocus(engine::GameObject* tile);
    void OutFocus(engine::GameObject* tile);
    void PickItemFromNewGatcha(const std::string& key);
    /// Draws a result by the odds from r in 1..100 (both included).
    void PickItem();
    void SetSelectedItem(const Entry& entry);
    /// Makes the entry the result.
    void GatchaAquired(const Entry& entry) { SetSelectedItem(entry); }
    void OnClaim();
    void ResetInfiniteGroupAlpha();
    void OnSliderChange(const engine::Vector2& position);
    static bool ISActiveConusmableType(TypeInfoScript::ConsumableType type);
    /// "Mystery_Crates": the crate, "Locked" or "Unlocked", and its first non-zero cost with that balance.
    void SendKVA(const GatchaDataPack& crate, bool locked);

    /// The reel of a crate: owned weapons and aircraft out with their odds spread over the rest, then
    /// floor(odds / lowest odds) copies of each (the lowest starting at 100), shuffled. Never changes the
    /// catalogue's odds.
    static std::vector<Entry> BuildReel(const GatchaDataPack& crate, const PlayerProfile& profile);
    /// The first entry whose odds hold r, summing in reel order; none past the end.
    static Entry EntryForDraw(const std::vector<Entry>& reel, float r);

private:
    void BuildTiles();
    void ClearTiles();
    void FillTile(engine::GameObject* tile, const GatchaItem& item) const;
    void SendEvent(const char* name, const std::string& p0, const std::string& p1, const std::string& p2,
                   const CurrencyItem* paid);
    static void Tween(engine::GameObject* go, const char* id, bool restart);
    bool m_subscribed = false;
};
