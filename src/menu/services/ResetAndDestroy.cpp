/*
 * Clears the stored preferences, puts back a handful of entries, drops the save data held in
 * memory and rebuilds the game from its first scene. Both public triggers run ClearDeviceData,
 * which ends in LoadAndDestroy. The order matters: values are read before the wipe, and memory is
 * reset before objects are torn down.
 */
#include "menu/services/ResetAndDestroy.h"

#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/Mainscript.h"

ENGINE_COMPONENT(ResetAndDestroy) {
    type.Method("ClearPersonalAndReset", &ResetAndDestroy::ClearPersonalAndReset);
}

using engine::PlayerPrefs;

void ResetAndDestroy::ClearPersonalAndReset() {
    ClearDeviceData();
}

void ResetAndDestroy::OnGameDeleted(const std::string&, const std::string&) {
    ClearDeviceData();
}

void ResetAndDestroy::ClearDeviceData() {
    // Whatever must survive is read now, because DeleteAll removes it. Two entries keep their
    // text; for the others only their existence is remembered.
    const bool googlePlay = PlayerPrefs::HasKey("FirstTimeGooglePlayPopUp");
    const bool gpsWarning = PlayerPrefs::HasKey("FirstTimeGPSWarning");
    const bool fbIntro = PlayerPrefs::HasKey("DontShowFBIntroAgain");
    const bool fbLogged = PlayerPrefs::HasKey("HasEverLoggedIntoFB");
    const std::string fbLoggedText = fbLogged ? PlayerPrefs::GetString("HasEverLoggedIntoFB") : "";
    const bool hash = PlayerPrefs::HasKey("GameStaticDataHash");
    const std::string hashText = hash ? PlayerPrefs::GetString("GameStaticDataHash") : "";
    if (PlayerPrefs::HasKey("SideLoadingVersion")) {
        const std::string side = PlayerPrefs::GetString("SideLoadingVersion");
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString("SideLoadingVersion", side);
        PlayerPrefs::Save();
    } else {
        PlayerPrefs::DeleteAll();
    }
    // Writes an entry back only if it existed before, so the wipe does not create flags that were
    // never set.
    auto keep = [](bool existed, auto write) {
        if (!existed) return;
        write();
        PlayerPrefs::Save();
    };
    keep(fbLogged, [&] { PlayerPrefs::SetString("HasEverLoggedIntoFB", fbLoggedText); });
    // The flag comes back as 1 whatever number it held before.
    keep(fbIntro, [] { PlayerPrefs::SetInt("DontShowFBIntroAgain", 1); });
    keep(hash, [&] { PlayerPrefs::SetString("GameStaticDataHash", hashText); });
    keep(googlePlay, [] { PlayerPrefs::SetString("FirstTimeGooglePlayPopUp", "Done"); });
    keep(gpsWarning, [] { PlayerPrefs::SetInt("FirstTimeGPSWarning", 1); });
    // What memory holds of the wiped store would otherwise be written back by the next save.
    DataSaveUtility::ResetInstance();
    // These are static and outlive the scene change, so they are reset by hand.
    Mainscript::HandleBackKey = true;
    Mainscript::OverrideBackKey = false;
    Mainscript::ActiveScreen = "MenuScreenNames.HOMESCREEN";
    LoadAndDestroy();
}

// Walks from the object up to its root and matches part of a name, so "F_Plugins(Clone)" counts as
// "F_Plugins". A null object gives false.
bool ResetAndDestroy::PartOfHierarchy(engine::GameObject* objectToCheck, const std::string& nameToCheck) {
    for (auto* t = objectToCheck ? objectToCheck->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->name().find(nameToCheck) != std::string::npos) return true;
    return false;
}

void ResetAndDestroy::LoadAndDestroy() {
    engine::SceneManager::LoadScene("Empty");
    auto all = engine::GameObject::AllInScenes(true);
    // The loop works on its own list of references and skips null ones, since destroying a parent
    // takes its children too.
    std::vector<engine::Ref<engine::GameObject>> refs(all.begin(), all.end());
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        auto* go = it->get();
        if (!go || go == gameObject()) continue;
        bool kept = false;
        for (const char* name : kKeptHierarchies) kept = kept || PartOfHierarchy(go, name);
        // A parent of this object holds the reset component: destroying it would take the component too.
        for (auto* t = transform()->parent(); t && !kept; t = t->parent()) kept = t->gameObject() == go;
        if (!kept) engine::Object::DestroyImmediate(go);
    }
    engine::SceneManager::LoadScene(0);
    // This object goes last, because the method is still running on it.
    engine::Object::Destroy(gameObject());
}
