#pragma once
#include "combat/weapons/PoolManagerScript.h"
#include "engine/Engine.h"

namespace combattest {

/// The level's object pool, on a fresh object tagged "ObjectPool" where shots and spawners look for it.
inline PoolManagerScript* CreateObjectPool() {
    auto* holder = engine::GameObject::Create("Pool");
    holder->SetTag("ObjectPool");
    return holder->AddComponent<PoolManagerScript>();
}

}  // namespace combattest
