#pragma once
#include <vector>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyHolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/rewards/IReward.h"
#include "store/rewards/Rewarder.h"

class CurrencyContainer;
class UIManager;
class VavaverOrizurUdaravOvuvuri;

/// The energy popup: the three energy slots, the refill countdown and the stock, and four actions: one
/// energy from stock, buying 1 or 3 stocked energy, and stocked energy for a rewarded video.
class RefillEnergyPopup : public PopUp {
public:
    static constexpr const char* kTemplate = "ReFillEnergyPopup";

    engine::Ref<engine::Sprite> unFilledtexture;
    engine::Ref<engine::Sprite> filledTexture;
    engine::Ref<engine::Transform> m_buy_1_Energy_CurrencyContainer;
    engine::Ref<engine::Transform> m_buy_3_Energy_CurrencyContainer;
    std::vector<engine::Ref<engine::GameObject>> energyFillObj;
    engine::Ref<engine::Text> energyRefilltimertxt;
    engine::Ref<engine::Text> playerEnergystoredcounttxt;
    engine::Ref<engine::Button> btnWatchAd;
    engine::Ref<engine::Button> btnBuy_1_Enegry;
    engine::Ref<engine::Button> btnBuy_3_Energy;
    engine::Ref<engine::Button> btnRefill;
    engine::Ref<engine::GameObject> objWatchAd;
    engine::Ref<engine::GameObject> objBuy_1_Enegry;
    engine::Ref<engine::GameObject> objBuy_3_Energy;
    engine::Ref<engine::GameObject> objRefill;
    float fadeoutdelay = 2.0f;
    engine::Ref<UIManager> m_uiManagerRef;
    engine::Ref<CurrencyContainer> buy_1_Energy_CurrContainer;
    engine::Ref<CurrencyContainer> buy_3_Energy_CurrContainer;
    IReward::List energyRewards;

    /// Opens the popup and prepares it.
    static RefillEnergyPopup* Open();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetInfo();
    void ShowBuy_1_Energy_Currencies();
    void ShowBuy_3_Energy_Currencies();
    void SetBuy_1_Energy_Currencies(const CurrencyHolder& cost);
    void SetBuy_3_Energy_Currencies(const CurrencyHolder& cost);
    void UpdateInfo();
    void ButtonClickReFill();
    void ButtonClickBUY_1_Energy();
    void ButtonClickBUY_3_Energy();
    /// Stock without a video: a developer shortcut, in debug builds only.
    void ButtonClickWatchAD();
    /// The popup's rewarder hands out its deliverable energy rules, kept live.
    void OnEnergyReward(RewardFilter rules);
    /// Asks for a video for the rules deliverable now; none left (the limit reached) asks for nothing.
    void OnVideoClick();
    void OnFreeEnergy(float amount);
    void ButtonClickDone();
    void DeactivePopUp();
    void FilledEnergy(int energy);
    void SetEnergyIconAnimation(engine::GameObject* slot);
    void InteractingButtonState(engine::GameObject* container, bool usable);
    void FadeinAnimation4AllChild(engine::Transform* parent, bool usable);
    /// Fades every picture and text below `parent` to transparent over `fadeoutdelay` seconds.
    void FadeAnimation4AllChild(engine::Transform* parent);

private:
    static VavaverOrizurUdaravOvuvuri* Energy();
    /// Whether `count` more stocked energy fits under the maximum.
    static bool Fits(int count);
    void Buy(int count);
    void SetPrice(CurrencyContainer* widget, engine::Button* button, const CurrencyHolder& cost);
    void WriteStockText();
    void OnRefillSuccess();
    void OnRefillFailed();
    void OnStockBought();
    static void SendKVA(int count, const CurrencyItem& price);

    int m_boughtCount = 0;
    RewardFilter m_energyFilter;
    bool m_listening = false;
};
