/*
 * Hands out inactive objects and creates more when a pool runs dry. A request looks in the level's
 * configured pools first, then in the dynamic ones, which are created on demand and grow. Taking
 * an object means activating it, and it becomes free again once something deactivates it. Requests
 * and prefills do nothing without a manager or a template.
 */
#include "combat/weapons/PoolManagerScript.h"

#include <functional>

using engine::GameObject;

// Templates with the same name share a pool. The template is read unchecked, so callers rule out
// null first.
int PoolManagerScript::KeyOf(const GameObject* poolTemplate) {
    return static_cast<int>(std::hash<std::string>{}(poolTemplate->name()));
}

void PoolManagerScript::Awake() {
    // Set before the pools are filled, since CreateObjectInPool gets the manager through
    // Instance(). The first manager to awake stays the shared one while it exists.
    if (!s_instance) s_instance = this;
    m_DynamicPoolInfoList.clear();
    for (auto& pool : m_PoolInfoList) {
        if (!pool.m_PoolTemplate) continue;
        pool.m_SpawnedRefList.clear();
        pool.m_HashCode = KeyOf(pool.m_PoolTemplate.get());
        for (int i = 0; i < pool.m_NumToPool; ++i) CreateObjectInPool(pool, pool.m_PoolTemplate.get(), true);
    }
}

PoolManagerScript* PoolManagerScript::Instance() {
    if (!s_instance) {
        if (auto* holder = GameObject::FindWithTag("ObjectPool"))
            s_instance = holder->GetComponent<PoolManagerScript>();
    }
    return s_instance.get();
}

// Fills dynamic pools only, even when a configured pool has the same key.
void PoolManagerScript::PrefillObjectsIntoPool(GameObject* poolTemplate, int numToSpawn, bool capSpawn) {
    auto* manager = Instance();
    if (!poolTemplate || !manager) return;
    const int key = KeyOf(poolTemplate);
    PoolInfo* pool = nullptr;
    for (auto& p : manager->m_DynamicPoolInfoList)
        if (p.m_HashCode == key) {
            pool = &p;
            break;
        }
    if (!pool) {
        manager->m_DynamicPoolInfoList.push_back(PoolInfo{});
        pool = &manager->m_DynamicPoolInfoList.back();
        pool->m_HashCode = key;
    }
    // A capped prefill of a pool that is too small adds the full count, not the difference.
    if (capSpawn && static_cast<int>(pool->m_SpawnedRefList.size()) >= numToSpawn) return;
    for (int i = 0; i < numToSpawn; ++i) CreateObjectInPool(*pool, poolTemplate, true);
}

GameObject* PoolManagerScript::FindPooledObject(GameObject* poolTemplate, const engine::Vector3& position,
                                                const engine::Quaternion& rotation, int poolLayer) {
    GameObject* object = FindPooledObjectFromTemplate(poolTemplate);
    if (object) ActivatePooledObject(object, position, rotation, poolLayer);
    return object;
}

GameObject* PoolManagerScript::FindAndParentPooledObject(engine::Transform* parent, GameObject* poolTemplate,
                                                         const engine::Vector3& position,
                                                         const engine::Quaternion& rotation, int poolLayer) {
    GameObject* object = FindPooledObjectFromTemplate(poolTemplate);
    if (!object) return nullptr;
    // Done before activation, so the object's enable steps already see the new parent.
    object->transform()->SetParent(parent, true);
    ActivatePooledObject(object, position, rotation, poolLayer);
    return object;
}

void PoolManagerScript::ReturnToPool(GameObject* object) {
    auto* manager = Instance();
    if (!engine::IsPresent(object)) return;
    if (manager) object->transform()->SetParent(manager->transform(), true);
    object->SendMessage("OnPoolReturn");
}

GameObject* PoolManagerScript::TryRetreiveObjectFromPool(const PoolInfo& pool, int) {
    // Entries whose object has been destroyed are passed over but stay in the list.
    for (const auto& ref : pool.m_SpawnedRefList)
        if (ref && !ref->activeSelf()) return ref.get();
    return nullptr;
}

// The returned object is inactive and not reserved: a second call before it is activated can
// return the same one. Callers should activate it straight away, as FindPooledObject does.
GameObject* PoolManagerScript::FindPooledObjectFromTemplate(GameObject* poolTemplate) {
    auto* manager = Instance();
    if (!poolTemplate || !manager) return nullptr;
    const int key = KeyOf(poolTemplate);
    GameObject* found = nullptr;
    bool staticOnly = false;
    for (const auto& pool : manager->m_PoolInfoList) {
        if (pool.m_HashCode != key || !pool.m_PoolTemplate) continue;
        found = TryRetreiveObjectFromPool(pool, key);
        // A configured pool does not grow. Once its objects are all in use, m_StaticOnly makes the
        // request return null; otherwise the dynamic pools supply the next one, so with 25 in use
        // the 26th comes from there.
        staticOnly = pool.m_StaticOnly;
        break;
    }
    if (!found && !staticOnly) {
        bool matched = false;
        for (auto& pool : manager->m_DynamicPoolInfoList) {
            if (pool.m_HashCode != key) continue;
            matched = true;
            found = TryRetreiveObjectFromPool(pool, key);
            if (!found) found = CreateObjectInPool(pool, poolTemplate, false);
            break;
        }
        if (!matched) {
            manager->m_DynamicPoolInfoList.push_back(PoolInfo{});
            auto& pool = manager->m_DynamicPoolInfoList.back();
            pool.m_HashCode = key;
            found = CreateObjectInPool(pool, poolTemplate, false);
        }
    }
    // Deactivated first so that activating it runs its enable steps afresh.
    if (found) found->SetActive(false);
    return found;
}

GameObject* PoolManagerScript::CreateObjectInPool(PoolInfo& pool, GameObject* poolTemplate, bool prefill) {
    auto* manager = Instance();
    if (!manager || !poolTemplate) return nullptr;
    // Created far from the origin, where it stays until ActivatePooledObject places it.
    GameObject* object =
        engine::Instantiate(poolTemplate, engine::Vector3(-999, -999, -999), engine::Quaternion::identity());
    if (!object) return nullptr;
    // Gives the copy the template's name, so that KeyOf on either leads to the same pool.
    object->SetName(poolTemplate->name());
    object->transform()->SetParent(manager->transform(), true);
    // An object made for an immediate request skips this; FindPooledObjectFromTemplate deactivates
    // it instead.
    if (prefill) object->SetActive(false);
    pool.m_SpawnedRefList.emplace_back(object);
    return object;
}

void PoolManagerScript::ActivatePooledObject(GameObject* object, const engine::Vector3& position,
                                             const engine::Quaternion& rotation, int poolLayer) {
    // Position and rotation come before activation so that enable steps run at the final place.
    // The object must not be null.
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    if (!object->activeSelf()) object->SetActive(true);
    // A negative layer means no change. Otherwise the layer is switched after the enable steps
    // have run, and the message carries the previous one.
    if (poolLayer >= 0) {
        const int previous = object->layer();
        object->SetLayer(poolLayer);
        object->SendMessage("OnChangedLayer", previous);
    }
    object->SendMessage("OnSetActive", true);
}

ENGINE_COMPONENT(PoolManagerScript) {
    // The negative order makes this component run ahead of those with the default order, so the
    // pools exist when others ask for objects.
    type.ExecutionOrder(-200).Field("m_PoolInfoList", &PoolManagerScript::m_PoolInfoList);
}
