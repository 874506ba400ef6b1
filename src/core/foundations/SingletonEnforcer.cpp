/*
 * The first Awake registers its object in s_this and keeps it; while that lives, later ones
 * destroy theirs.
 */
#include "core/foundations/SingletonEnforcer.h"

void SingletonEnforcer::Awake() {
    if (s_this) {
        Destroy(gameObject());
        return;
    }
    s_this = this;
    DontDestroyOnLoad(gameObject());
}

engine::GameObject* SingletonEnforcer::getCurrent() {
    return s_this ? s_this->gameObject() : nullptr;
}

ENGINE_COMPONENT(SingletonEnforcer) {}
