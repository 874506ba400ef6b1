/*
 * Builds a small menu scene from JSON written at run time and offers helpers to drive it. SetUp
 * resets the state that outlives a scene and registers popup templates; LoadMenu then turns those
 * templates into the popup service's list and loads the scene. Templates must therefore be
 * registered before LoadMenu, and the helpers that reach the service or the viewport are of use
 * only after it.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "plugins/PluginsTest.h"
#include "services/AndroidDevice.h"

namespace menutest {

/// A small menu scene: the root on the canvas with two screens and a header, the popup service with
/// popup templates, and UIManager.
class MenuTest : public pluginstest::PluginsTest {
protected:
    // The Mainscript flags and screen name are static and would carry over from one test to the
    // next, as would saved preferences, so they are put back here. The base SetUp comes first
    // because writing content relies on the test environment.
    void SetUp() override {
        PluginsTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        Mainscript::HandleBackKey = true;
        Mainscript::OverrideBackKey = false;
        Mainscript::ActiveScreen = "MenuScreenNames.HOMESCREEN";
        for (const char* name :
             {"A", "B", "GlobalNavigationPopup", "LevelUpPopUp", "GrindAndTBBUnlockedPopup",
              "WeaponUpgradeCompletePopup", "TierUnlockedPopUp_2"})
            Popup(name, "PopUp", 2);
        Popup("Left", "PopUp", 1);
        Popup("N", "PopUp", 0);
        Popup("FTUETutorialPopUp", "PopUp", 2);
        Popup("SimpleYesNoPopup", "SimpleYesNoPopup", 2);
    }

    /// A popup template "Popups/<name>" of 400 by 300 carrying `type`, sliding from `side`.
    void Popup(const std::string& name, const std::string& type, int side) {
        // The name is used for both the file and the object, so an opened copy is called
        // "<name>(Clone)", which is what the tests look for.
        WriteContent(
            "Resources/Popups/" + name + ".json",
            R"({"object":{"name":")" + name +
                R"(","transform":{"type":"RectTransform","sizeDelta":[400,300]},"components":[{"type":")" +
                type + R"(","m_IntialSlideFrom":)" + std::to_string(side) + "}]}}");
        // LoadMenu reads this list when it writes the scene, so a template added after that call
        // is not in the scene's popup list.
        m_templates.push_back(name);
    }

    /// Loads the menu scene; `header` gives the root its header overlay.
    void LoadMenu(bool header = true, const std::string& extraObjects = "") {
        std::string popups;
        for (const auto& t : m_templates)
            popups += (popups.empty() ? "" : ",") + std::string(R"({"asset":"Popups/)") + t + "\"}";
        // The screens and the header start inactive, so one that shows after loading was opened by
        // the root. Without `header` the Header object still exists but the root has no reference
        // to it. `extraObjects` is pasted straight after the Canvas object, so text passed there
        // must begin with a comma.
        WriteContent("scenes/MainUI.json",
                     R"({"objects":[
          {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIHomeScreenPanel"},{"ref":"/Canvas/UGUIMapScreen"},
              {"ref":"/Canvas/UGUIResultScreenPanel"}])" +
                         std::string(header ? R"(,"UIconstantTemplate":{"ref":"/Canvas/Header"})" : "") +
                         R"(},
            {"type":"PopupController","m_Popups":[)" +
                         popups +
                         R"(]},
            {"type":"UIManager"}],
           "children":[
            {"name":"UGUIHomeScreenPanel","active":false,"transform":{"type":"RectTransform"}},
            {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"}},
            {"name":"UGUIResultScreenPanel","active":false,"transform":{"type":"RectTransform"}},
            {"name":"Header","active":false,"transform":{"type":"RectTransform"}},
            {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]})" +
                         extraObjects + "]}");
        engine::SceneManager::LoadScene("MainUI");
        Frames(2);
    }

    // Dereferences the instance directly, so the menu scene must be loaded first.
    PopupController& Service() { return *PopupController::Instance(); }
    engine::GameObject* Viewport() { return engine::GameObject::Find("/Canvas/Viewport"); }
    /// Copies of the popups under the viewport, by object name.
    std::vector<std::string> OpenCopies() {
        // A missing viewport gives an empty list instead of a crash. The order is child order, so
        // a popup opened later is listed after an earlier one.
        std::vector<std::string> out;
        auto* v = Viewport();
        for (int i = 0; v && i < v->transform()->childCount(); ++i)
            out.push_back(v->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    /// A back-key release is seen in the second frame after the tap.
    void BackKey() {
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(2);
    }
    // Counts the toasts so far, not those of one step, so tests take the value before and after an
    // action and compare the difference.
    int Toasts() const { return services::AndroidDevice::CountCalls("showToast"); }

    // Names in order of registration, which becomes the order of the service's popup list.
    std::vector<std::string> m_templates;
};

}  // namespace menutest
