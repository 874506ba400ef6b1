#pragma once
#include "engine/Engine.h"

class KVPermissionPlugin;

/// The legal-information popup: its accept button records the acceptance and resumes the start-up.
class LegalInfoPopUp : public engine::Behaviour {
public:
    static constexpr const char* ACCEPTED_KEY = "LegalInfoPopUpAccepted";

    void Start() override;
    /// The accept button.
    void OnAccept();

private:
    KVPermissionPlugin* m_permissionPlugin = nullptr;
};
