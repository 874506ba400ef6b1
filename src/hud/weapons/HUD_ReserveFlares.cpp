/*
 * Counts down the reserve flares and writes the number left. Awake sets the count to 3 and
 * subscribes to the flare-used event, Start draws the first text, and each event takes one off and
 * redraws. The count is kept here and is not read back from the weapon.
 */
#include "hud/weapons/HUD_ReserveFlares.h"

#include <string>

#include "combat/hovren/PlayerReserveFlareScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void HUD_ReserveFlares::Awake() {
    reserveFlaresAmount = 3;
    PlayerReserveFlareScript::usedReserveFlare.Subscribe(this, &HUD_ReserveFlares::RemoveFlare);
    // A width of 200 shared by 3 flares gives about 66.7. The count must be set before this
    // division.
    flareSpriteScaling = flaresBoundsWidth / static_cast<float>(reserveFlaresAmount);
    if (reserveFlareTemplate)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(reserveFlareTemplate->transform()))
            defaultDimentions = rect->sizeDelta();
}

void HUD_ReserveFlares::Start() {
    UpdateAmmoutOfReserveFlares();
}

void HUD_ReserveFlares::OnDestroy() {
    PlayerReserveFlareScript::usedReserveFlare.Unsubscribe(this, &HUD_ReserveFlares::RemoveFlare);
}

void HUD_ReserveFlares::RemoveFlare() {
    --reserveFlaresAmount;
    UpdateAmmoutOfReserveFlares();
}

void HUD_ReserveFlares::UpdateAmmoutOfReserveFlares() {
    // At zero the label is emptied and the template picture's object is destroyed, so the display
    // does not come back.
    if (reserveFlaresAmount < 1) {
        if (flaresAmount) flaresAmount->SetText("");
        if (reserveFlareTemplate) Destroy(reserveFlareTemplate->gameObject());
        return;
    }
    // From 99 upwards the text stays "99x", which limits it to three characters.
    if (flaresAmount)
        flaresAmount->SetText(reserveFlaresAmount > 98 ? "99x" : std::to_string(reserveFlaresAmount) + "x");
}

ENGINE_COMPONENT(HUD_ReserveFlares) {
    type.Field("reserveFlareTemplate", &HUD_ReserveFlares::reserveFlareTemplate)
        .Field("flaresAmount", &HUD_ReserveFlares::flaresAmount)
        .Field("reserveFlaresSpacing", &HUD_ReserveFlares::reserveFlaresSpacing)
        .Field("flaresBoundsWidth", &HUD_ReserveFlares::flaresBoundsWidth);
}
