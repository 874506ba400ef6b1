/*
 * Passes each play request on to every listed animator, skipping empty entries. The coroutines
 * started by index are not returned, so callers cannot wait on them here.
 */
#include "hud/framework/F_AnimatorHub.h"

#include "hud/framework/F_Animator.h"

void F_AnimatorHub::Play(bool force) {
    for (auto& a : delegatedAnimators)
        if (a) a->Play(force);
}

void F_AnimatorHub::Play(const std::string& name, bool force) {
    for (auto& a : delegatedAnimators)
        if (a) a->Play(name, force);
}

void F_AnimatorHub::Play(int index, bool force) {
    for (auto& a : delegatedAnimators)
        if (a) a->Play(index, force);
}

ENGINE_COMPONENT(F_AnimatorHub) {
    type.Field("delegatedAnimators", &F_AnimatorHub::delegatedAnimators);
}
