#pragma once
#include <string>

#include "engine/Engine.h"

/// The entry of the whole game, on the first scene's object "KVPermissionPlugin": permissions, the plug-in
/// host, exchange rates, game variables and required content files, the legal popup, consent, then
/// "bootstrap".
class KVPermissionPlugin : public engine::Behaviour {
public:
    static constexpr const char* NEXT_SCENE = "bootstrap";
    static constexpr const char* LEGAL_POPUP_TEMPLATE = "Prefabs/Menu/LegalInfoPopUp";
    static constexpr int DEFAULT_CONSENT_AGE = 16;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    /// The permission step's answer; starts the start-up routine once, whatever the answer.
    void StartGame(bool granted);
    engine::Routine Init();
    void LoadLegalInfoScreen();
    void TriggerLegalPopUp();
    /// The consent step; the legal popup's accept button calls it.
    void StartToLoadScene();
    void CheckGoogleCMP();

    /// The consent age from "Legal_Consent_Age": 16 when missing or empty, 0 when not a whole number.
    static int ConsentAge();
    /// The engine's name of the system language ("English", "French", ...).
    static std::string SystemLanguageName();
    static void onRegistration(const std::string& id);

    bool started() const { return m_started; }

private:
    void RunPermissionStep();
    static void LogStep(int n);

    bool m_started = false;  // the start-up runs once, however many resumes answer
    bool m_consentAsked = false;
    bool m_variablesReady = false;
};
