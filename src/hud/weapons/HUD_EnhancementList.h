/*
 * Holds a template image, a list of images and the F_Sort that Awake finds on the same object.
 */
#pragma once
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Image;
}
class F_Sort;

/// Enhancement pictures for a sorted layout.
class HUD_EnhancementList : public engine::Behaviour {
public:
    engine::Ref<engine::Image> enhancementTemplate;
    std::vector<engine::Ref<engine::Image>> enhancementsToDisplay;
    engine::Ref<F_Sort> sorter;

    void Awake() override;
};
