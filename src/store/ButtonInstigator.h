#pragma once
#include <string>
#include <vector>

#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

class ButtonController;

/// Spawns a store screen's one action button from its templates, fills it and reports its press.
class ButtonInstigator : public engine::Behaviour {
public:
    static constexpr const char* BUYBUTTON = "Buybtn";
    static constexpr const char* DISCOUNTBUTTON = "Discntbtn";
    static constexpr const char* GOTOBUTTON = "TextBtn";
    static constexpr const char* UNLOCKBUTTON = "";

    std::vector<engine::Ref<engine::GameObject>> m_buttons;
    engine::InstanceEvent<> ButtonPressEvent;
    engine::Ref<engine::GameObject> m_spawnedBtnGO;
    engine::Ref<engine::Button> m_spawnedButton;
    engine::Ref<ButtonController> m_spawnedBtnController;

    /// Copies the template of that name under this object; nothing when there is none.
    void SpawnButton(const std::string& templateName);
    void SetButtonProps(const CurrencyItem& currency);
    void SetButtonProps(const CurrencyItem& currency, float discount);
    void SetButtonProps(const std::string& price, float discount);
    void SetButtonProps(const CurrencyItem& currency, const std::string& text);
    /// A store product's price text, or a plain label.
    void SetButtonProps(const std::string& text, bool isStoreProduct);
    void SetPreText(const std::string& text);
    /// Rewinds and stops the call-to-action tweens on the button and everything below it.
    void DisableCtaOnBtn();
    /// Forgets and destroys the spawned button and drops every press subscriber.
    void Clear();
    void OnButtonClick();
};
