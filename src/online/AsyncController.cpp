#include "online/AsyncController.h"

#include "engine/Engine.h"

AsyncController& AsyncController::Instance() {
    static std::unique_ptr<AsyncController> instance;
    static const int hook = engine::World::AddHook(engine::World::Phase::Reset, [] { instance.reset(); });
    (void)hook;
    if (!instance) instance.reset(new AsyncController());
    return *instance;
}
