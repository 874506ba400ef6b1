/*
 * Awake caches the F_Sort on the same object; the template image is a registered field.
 */
#include "hud/weapons/HUD_EnhancementList.h"

#include "engine/ui/Image.h"
#include "hud/controls/F_Sort.h"

void HUD_EnhancementList::Awake() {
    sorter = GetComponent<F_Sort>();
}

ENGINE_COMPONENT(HUD_EnhancementList) {
    type.Field("enhancementTemplate", &HUD_EnhancementList::enhancementTemplate);
}
