#pragma once
#include <deque>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// The level's object pool on the object tagged "ObjectPool": per-template lists of objects, keyed by the
/// hash of the template's name. An object is free while it is inactive; the pool never destroys one.
class PoolManagerScript : public engine::Behaviour {
public:
    struct PoolInfo {
        engine::Ref<engine::GameObject> m_PoolTemplate;
        int m_NumToPool = 25;
        bool m_StaticOnly = false;
        std::vector<engine::Ref<engine::GameObject>> m_SpawnedRefList;
        int m_HashCode = 0;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_PoolTemplate", &PoolInfo::m_PoolTemplate},
                                   std::pair{"m_NumToPool", &PoolInfo::m_NumToPool},
                                   std::pair{"m_StaticOnly", &PoolInfo::m_StaticOnly});
        }
    };

    std::vector<PoolInfo> m_PoolInfoList;
    /// A deque: objects created into a pool may prefill further pools while the pool is being filled.
    std::deque<PoolInfo> m_DynamicPoolInfoList;

    void Awake() override;

    /// The level's pool manager: the remembered one while it exists, else the one on the "ObjectPool" object.
    static PoolManagerScript* Instance();
    static void PrefillObjectsIntoPool(engine::GameObject* poolTemplate, int numToSpawn, bool capSpawn);
    static engine::GameObject* FindPooledObject(engine::GameObject* poolTemplate,
                                                const engine::Vector3& position,
                                                const engine::Quaternion& rotation, int poolLayer);
    static engine::GameObject* FindAndParentPooledObject(engine::Transform* parent,
                                                         engine::GameObject* poolTemplate,
                                                         const engine::Vector3& position,
                                                         const engine::Quaternion& rotation, int poolLayer);
    /// Hands an object back: parented to the pool again and told "OnPoolReturn"; its pooled component or its
    /// user deactivates it.
    static void ReturnToPool(engine::GameObject* object);
    static engine::GameObject* FindPooledObjectFromTemplate(engine::GameObject* poolTemplate);
    static engine::GameObject* TryRetreiveObjectFromPool(const PoolInfo& pool, int key);
    static engine::GameObject* CreateObjectInPool(PoolInfo& pool, engine::GameObject* poolTemplate,
                                                  bool prefill);
    static void ActivatePooledObject(engine::GameObject* object, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, int poolLayer);
    /// The pool key of a template: the hash of its name.
    static int KeyOf(const engine::GameObject* poolTemplate);

private:
    static inline engine::Ref<PoolManagerScript> s_instance;
};
