/*
 * Drives the launch from the first permission request to the loading of the next scene. Start and
 * each later resume run the permission step, whose callback enters StartGame; m_started lets only
 * the first answer start the Init coroutine. Init brings up the plug-ins, waits for variables and
 * files, then hands over to the legal screen decision. That either shows the popup or goes
 * straight to StartToLoadScene, and the consent callback finally loads the scene. Since much of
 * this runs in callbacks, a branch that neither shows the popup nor calls StartToLoadScene would
 * leave the player on the first screen.
 */
#include "core/state/KVPermissionPlugin.h"

#include <algorithm>
#include <clocale>
#include <locale>

#include "core/foundations/TextHelpers.h"
#include "engagement/GoogleConsentParams.h"
#include "engagement/KVAdMediationManager.h"
#include "engagement/KVGoogleMobileAds.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/LegalInfoPopUp.h"
#include "menu/popups/PopupController.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/AndroidPermissionUtil.h"
#include "services/AdNetwork.h"
#include "store/currency/KVCurrencyUtil.h"

using KVPlugins::GameBalancing::GameBalancingPlugin;
using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVPermissionPlugin) {
    type.Method("StartToLoadScene", &KVPermissionPlugin::StartToLoadScene)
        .Method("Init", &KVPermissionPlugin::Init);
}

namespace {

// An absent variable is false, and so is text other than "true" in some mix of cases, for example
// "1" or "yes".
bool IsTrue(const std::optional<std::string>& v) {
    return v && TextHelpers::ToLower(*v) == "true";
}

bool PresentNonEmpty(const std::optional<std::string>& v) {
    return v && !v->empty();
}

}  // namespace

void KVPermissionPlugin::Awake() {
    // From here on every number and date is written and read the same way whatever the device's language.
    std::locale::global(std::locale::classic());
    // Covers C functions such as strtod and printf. Under a locale with a decimal comma, strtod
    // would read "1.5" as 1.
    std::setlocale(LC_ALL, "C");
}

void KVPermissionPlugin::Start() {
    // The launch's own resume: start-up begins here.
    RunPermissionStep();
}

void KVPermissionPlugin::OnApplicationPause(bool paused) {
    if (!paused) RunPermissionStep();
}

void KVPermissionPlugin::RunPermissionStep() {
    Debug::Log("KVPermissionPlugin. Before calling permission");
    engine::Ref<KVPermissionPlugin> self(this);
    // Set before the request goes out, so that an answer arriving during the call already finds
    // it. Each run replaces the callback of the run before.
    KVPlugins::AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback = [self](bool granted) {
        // The Ref is tested because the answer may come after the component is gone.
        if (self) self->StartGame(granted);
    };
    KVPluginsManager::InitializeUtilClasses();
    KVPlugins::AndroidPermissionUtil::AskAndroidPermissionsOnStart();
    Debug::Log("KVPermissionPlugin.After calling permission");
}

void KVPermissionPlugin::StartGame(bool) {
    // Start and several resumes can each bring an answer. m_started is never cleared, so later
    // ones end here instead of running Init a second time beside the first.
    if (m_started) {
        Debug::Log("KVPermissionPlugin->>StartGame->>Start-up already running");
        return;
    }
    m_started = true;
    StartCoroutine(Init());
}

engine::Routine KVPermissionPlugin::Init() {
#ifndef NDEBUG
    engine::Debug::Log("##KVStuckIssue Initialize Before");
#endif
    KVPluginsManager::Initialize();
    (void)KVPlugins::DeviceInfoManager::GetAdvertiserId();
    KVPluginsManager::InitializeKVAnalytics();
    KVPlugins::KVCurrencyUtil::Initialize();
    // Cleared before Initialize, because the callback below sets it and may do so before
    // Initialize returns.
    m_variablesReady = false;
    engine::Ref<KVPermissionPlugin> self(this);
    GameBalancingPlugin::Initialize(
        SystemLanguageName(), false,
        [self] {
            if (self) self->m_variablesReady = true;
        },
        false);
    float waited = 0.0f;
    // Polls every 0.1 seconds. The wait for the variables has no limit; once they are ready, the
    // required files get about 5 more seconds. If the variables arrive after 3 seconds and the
    // files never complete, the launch goes on after about 8.
    while (true) {
        if (m_variablesReady && GameBalancingPlugin::IsAllRequiredFilesDownloadComplete()) break;
        if (m_variablesReady) {
            // Counts only the time spent on files after the variables arrived, which is also the
            // figure logged below. If both are ready at the first check, it stays 0.
            waited += 0.1f;
            if (waited >= 5.0f) break;
        }
        co_await engine::WaitForSecondsRealtime(0.1f);
    }
    Debug::Log("Game Balancing Initialized, wait for required files in Sec: " +
               KVUtils::Diagnostics::FormatArg(waited).text().value_or(""));
#ifndef NDEBUG
    engine::Debug::Log("##KVStuckIssue Initialize After");
#endif
    co_await engine::WaitForEndOfFrame{};
    LoadLegalInfoScreen();
}

// Decides between the popup and the consent step. Both variables must be present and non-empty,
// otherwise the popup is skipped. With the popup enabled and "ShowLegalPopUpInAllLanguages" set to
// "false", an English device sees it and a French one goes straight on.
void KVPermissionPlugin::LoadLegalInfoScreen() {
    LogStep(1);
    const auto enable = PluginsManager::GetVariableValue("EnableLegalInfoPopUp");
    const auto allLanguages = PluginsManager::GetVariableValue("ShowLegalPopUpInAllLanguages");
    if (!PresentNonEmpty(enable) || !PresentNonEmpty(allLanguages)) {
        StartToLoadScene();
        return;
    }
    LogStep(1);
    if (!IsTrue(enable)) {
        LogStep(6);
        StartToLoadScene();
        return;
    }
    LogStep(2);
    if (IsTrue(allLanguages)) {
        LogStep(3);
        TriggerLegalPopUp();
    } else if (engine::Application::systemLanguage() == engine::SystemLanguage::English) {
        LogStep(4);
        TriggerLegalPopUp();
    } else {
        LogStep(5);
        StartToLoadScene();
    }
}

// Shows the popup unless it was accepted on an earlier launch. Once it is on screen, this method
// returns without continuing the launch; the popup's accept button does that through
// StartToLoadScene. The paths that find no popup to show call StartToLoadScene themselves.
void KVPermissionPlugin::TriggerLegalPopUp() {
    if (!engine::PlayerPrefs::HasKey(LegalInfoPopUp::ACCEPTED_KEY)) {
        // The first launch stores 0, meaning not yet accepted. Any other value skips the popup.
        engine::PlayerPrefs::SetInt(LegalInfoPopUp::ACCEPTED_KEY, 0);
        LogStep(7);
    }
    if (engine::PlayerPrefs::GetInt(LegalInfoPopUp::ACCEPTED_KEY, 0) != 0) {
        LogStep(9);
        StartToLoadScene();
        return;
    }
    LogStep(8);
    if (auto* popups = PopupController::Instance()) {
        // True means the popup has taken over, so the launch must not be continued here.
        if (popups->ActivatePopup(PopupNames::LEGAL_INFO_POPUP, nullptr, SlideFrom::RIGHTSIDE)) return;
        engine::Debug::LogError("KVPermissionPlugin->>TriggerLegalPopUp->>Template missing: LegalInfoPopUp");
        StartToLoadScene();
        return;
    }
    // Reached when there is no PopupController; the popup is then created directly from its
    // template.
    auto* popupTemplate = engine::Resources::Load<engine::GameObject>(LEGAL_POPUP_TEMPLATE);
    if (!popupTemplate) {
        // Without the popup the player could never accept: go on rather than rest for ever.
        engine::Debug::LogError("KVPermissionPlugin->>TriggerLegalPopUp->>Template missing: LegalInfoPopUp");
        StartToLoadScene();
        return;
    }
    auto* popup = engine::Instantiate(popupTemplate);
    // The component is added only if the template lacks it, so the popup never carries two.
    if (popup && !popup->GetComponent<LegalInfoPopUp>()) popup->AddComponent<LegalInfoPopUp>();
}

// Doesn't load the scene itself: consent is asked first, and the scene is loaded in its callback.
void KVPermissionPlugin::StartToLoadScene() {
    CheckGoogleCMP();
}

int KVPermissionPlugin::ConsentAge() {
    const auto text = PluginsManager::GetVariableValue("Legal_Consent_Age");
    if (!text || text->empty()) return DEFAULT_CONSENT_AGE;
    return KVPlugins::Utilities::Util::ConvertStringToInt(text, 0);
}

void KVPermissionPlugin::CheckGoogleCMP() {
    // StartToLoadScene can be called from several branches and from a button that may be pressed
    // twice. The flag keeps it to one consent request, and so to one scene load per answer.
    if (m_consentAsked) return;
    m_consentAsked = true;
    const int age = ConsentAge();
    GoogleConsentParams params;
    params.PlayerAge = age;
    params.MinimumAgeForConsent = 16;
    params.IsConsentRequiredForNonGDPRCountries = false;
    params.debugGeography = GoogleConsentParams::DebugGeography::EEA;
    // The callback captures only the age, by value, and uses static members, so it doesn't depend
    // on this component still existing.
    KVGoogleMobileAds::Instance().AskConsentForIronsource(params, [age](bool isAccepted) {
        Debug::Log(std::string("CheckGoogleCMP >> isAccepted =") + (isAccepted ? "True" : "False"));
        // A refusal makes no SetConsent call, but ads are still initialised and the scene still
        // loads.
        if (isAccepted) services::AdNetwork::SetConsent(true);
        KVAdMediationManager::Initialize(static_cast<float>(age));
        LogStep(10);
        engine::SceneManager::LoadScene(NEXT_SCENE);
        LogStep(11);
    });
}

std::string KVPermissionPlugin::SystemLanguageName() {
    // Indexed by the numeric value of the engine's language enum, so the order must follow that
    // enum: value 10 gives "English". Inserting a name in the middle would shift every later
    // language.
    static const char* names[] = {"Afrikaans",
                                  "Arabic",
                                  "Basque",
                                  "Belarusian",
                                  "Bulgarian",
                                  "Catalan",
                                  "Chinese",
                                  "Czech",
                                  "Danish",
                                  "Dutch",
                                  "English",
                                  "Estonian",
                                  "Faroese",
                                  "Finnish",
                                  "French",
                                  "German",
                                  "Greek",
                                  "Hebrew",
                                  "Hungarian",
                                  "Icelandic",
                                  "Indonesian",
                                  "Italian",
                                  "Japanese",
                                  "Korean",
                                  "Latvian",
                                  "Lithuanian",
                                  "Norwegian",
                                  "Polish",
                                  "Portuguese",
                                  "Romanian",
                                  "Russian",
                                  "SerboCroatian",
                                  "Slovak",
                                  "Slovenian",
                                  "Spanish",
                                  "Swedish",
                                  "Thai",
                                  "Turkish",
                                  "Ukrainian",
                                  "Vietnamese",
                                  "ChineseSimplified",
                                  "ChineseTraditional",
                                  "Unknown"};
    const int i = static_cast<int>(engine::Application::systemLanguage());
    // Values outside the table, such as a language added to the enum later, become "Unknown"
    // rather than reading past the array.
    return i >= 0 && i < static_cast<int>(std::size(names)) ? names[i] : "Unknown";
}

// The numbers mark the branch taken. With the popup enabled for all languages and already
// accepted, the log reads 1, 1, 2, 3, 9, 10, 11.
void KVPermissionPlugin::LogStep(int n) {
    Debug::Log("KVPLUGIN : LoadLegalInfoScreen _ " + std::to_string(n));
}

void KVPermissionPlugin::onRegistration(const std::string& id) {
    engine::Debug::Log(id);
}
