#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

class MissionIconsController;

/// A chosen mission icon: its object, its controller and where it stood. Kept for scene data; the map
/// itself neither fills nor reads it.
struct MissionSelectionData {
    engine::Ref<engine::GameObject> mission;
    engine::Ref<MissionIconsController> controller;
    engine::Vector2 position;
};
