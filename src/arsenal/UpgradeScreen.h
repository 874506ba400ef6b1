#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/WeaponData.h"
#include "core/shared/eUprgradableProps.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/StoreUIController.h"

class InformationPanel;
class StarRating;
class UpgradeStoreContainer;
class WeaponLoadout;

/// The store's upgrade screen: one owned weapon with its turning model and one row per upgradable
/// property. A press on a row opens the upgrade popup; an install plays a scanline over the model and,
/// when the gate level moves, re-reveals the rows one by one.
class UpgradeScreen : public StoreUIController {
public:
    engine::Ref<engine::GameObject> m_parentGrid;
    engine::Ref<engine::GameObject> m_upgradeContainer;
    engine::Ref<engine::Text> m_threatRating;
    std::vector<engine::Ref<engine::Image>> m_starSprites;
    engine::Ref<InformationPanel> iPanel;
    engine::Ref<StarRating> m_StarRating;
    std::shared_ptr<WeaponData> m_selectedWeapon;
    std::vector<engine::Ref<UpgradeStoreContainer>> m_upgradeContainers;
    eUprgradableProps m_selectedUpgrade = eUprgradableProps::None;
    engine::Ref<engine::GameObject> m_upgradeVFX;
    int m_WeaponLevelLockOnEnabling = -1;
    engine::Ref<engine::GameObject> ref3Dgo;
    engine::Vector3 ref3DgoIntialPos{288.0f, 177.0f, 84.0f};

    void OnEnable() override;
    void OnDisable() override;

    void SetupUpgrades();
    void RefreshUpgradeScreen();
    void SetUpgradeContainers(int index);
    void SetUpgradeToMax(UpgradeStoreContainer& row, int level);
    void HandlePendingUpgrade(UpgradeStoreContainer& row);
    void SetupWeaponStars();
    void ShowScanLineEffect();
    engine::Routine AnimateDisableImg();
    /// Rows 12.5 apart on screens narrower than 1.4 : 1, else 25.
    void ReaadjustGrid();
    void OnUpgradeSelected(eUprgradableProps prop);
    void OnUpgradeComplete(const std::vector<std::string>& keys);

    UIManager* UIRef() const { return UI(); }

private:
    std::shared_ptr<WeaponLoadout> OwnedRecord();
    std::shared_ptr<WeaponData> Catalogue() const;
    /// Re-reads the owned record and the weapon with its installed levels; the gate level now.
    int Reread();
    void SetInfoPanel(int power);
    void ResetRow(UpgradeStoreContainer& row);
    void FillRow(UpgradeStoreContainer& row, int gateLevel);
    void DrawLevelIndicators(UpgradeStoreContainer& row);
    void SpawnModel();
    std::shared_ptr<WeaponLoadout> m_owned;
    engine::Coroutine m_revealRoutine;
    bool m_subscribed = false;
};
