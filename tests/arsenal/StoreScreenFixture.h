#pragma once
#include <string>

#include "UpgradeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/InformationPanel.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ItemContainer.h"

namespace arsenaltest {

/// The upgrade fixture's menu scene with a store built in code: the store screen with named child
/// screens, a bottom bar holding one tab template, and a button spawner with the three button templates.
class StoreScreenTest : public UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        LoadMenu();
        store = engine::GameObject::Create("UIGUIStoreScreen");
        store->AddComponent<engine::CanvasGroup>();
        storeScreen = store->AddComponent<BaseUIController>();
        storeScreen->m_uiManagerRef = &UI();
        templates = Child(store, "Templates");
        templates->SetActive(false);
        auto* barObject = Child(store, "Bar");
        bar = barObject->AddComponent<BottomBarController>();
        bar->m_layoutObject = Child(barObject, "Layout");
        instigator = Child(store, "Instigator")->AddComponent<ButtonInstigator>();
        for (const char* name :
             {ButtonInstigator::BUYBUTTON, ButtonInstigator::DISCOUNTBUTTON, ButtonInstigator::GOTOBUTTON}) {
            auto* button = Child(templates, name);
            button->AddComponent<engine::Button>();
            auto* controller = button->AddComponent<ButtonController>();
            controller->m_newPrice = Child(button, "New")->AddComponent<engine::Text>();
            controller->m_originalPrice = Child(button, "Original")->AddComponent<engine::Text>();
            controller->m_preFix = Child(button, "Prefix")->AddComponent<engine::Text>();
            controller->m_discountRate = Child(button, "Discount")->AddComponent<engine::Text>();
            instigator->m_buttons.emplace_back(button);
        }
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    /// A child screen of the store (inactive) whose component is `T`, wired to the store's widgets.
    template <class T>
    T* Screen(const std::string& name) {
        auto* go = Child(store, name);
        go->SetActive(false);
        auto* screen = go->AddComponent<T>();
        screen->ParentManager = storeScreen;
        screen->m_uiManagerRef = &UI();
        storeScreen->m_templates.emplace_back(go);
        return screen;
    }
    /// An information panel with text controls of those names.
    static InformationPanel* Panel(engine::GameObject* parent, std::initializer_list<const char*> names) {
        auto* info = Child(parent, "Info");
        for (const char* name : names) Child(info, name)->AddComponent<engine::Text>();
        auto* panel = info->AddComponent<InformationPanel>();
        for (int i = 0; i < info->transform()->childCount(); ++i)
            panel->graphics.emplace_back(info->transform()->GetChild(i)->gameObject());
        return panel;
    }
    /// Adds the base parts of a tab (button first, header, offer tag) to a template of `T`.
    template <class T>
    T* Tab(const std::string& name) {
        auto* go = Child(templates, name);
        Child(go, "Button")->AddComponent<engine::Button>();
        auto* tab = go->AddComponent<T>();
        tab->m_header = Child(go, "Header")->AddComponent<engine::Image>();
        bar->m_objectToSpawn.emplace_back(go);
        return tab;
    }
    /// Presses the bar's tab at that position.
    void Press(int i) {
        auto& tile = bar->SpawnedObjects().at(i);
        tile->transform()->GetChild(0)->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    }
    std::vector<std::string> TabNames() const {
        std::vector<std::string> out;
        for (const auto& tile : bar->SpawnedObjects()) out.push_back(tile ? tile->name() : "");
        return out;
    }
    /// The spawned button's template name, its pre-text and price ("" when none).
    std::string Button() const {
        auto* go = instigator->m_spawnedBtnGO.get();
        if (!go) return "";
        auto* c = go->GetComponent<ButtonController>();
        return go->name() + ":" + c->m_preFix->text() + c->m_newPrice->text();
    }
    void PressButton() { instigator->OnButtonClick(); }
    void SetPlayerLevel(int level) {
        if (!gm->m_playerProfile->PlayerData()) return;
        gm->m_playerProfile->PlayerData()->m_level = level;
    }

    engine::GameObject* store = nullptr;
    engine::GameObject* templates = nullptr;
    BaseUIController* storeScreen = nullptr;
    BottomBarController* bar = nullptr;
    ButtonInstigator* instigator = nullptr;
};

}  // namespace arsenaltest
