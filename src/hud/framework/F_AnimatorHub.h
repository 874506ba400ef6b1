#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

class F_Animator;

/// Forwards a play request to several animators, in list order.
class F_AnimatorHub : public engine::Behaviour {
public:
    std::vector<engine::Ref<F_Animator>> delegatedAnimators;

    void Play(bool force);
    void Play(const std::string& name, bool force);
    void Play(int index, bool force);
};
