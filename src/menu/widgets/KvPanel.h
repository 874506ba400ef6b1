#pragma once
#include "engine/Engine.h"

class BaseUIController;

/// Marks a panel with the screen that owns it; no behaviour of its own.
class KvPanel : public engine::Behaviour {
public:
    engine::Ref<BaseUIController> ParentManager;
};
