/*
 * Spawns the template at the origin and gives the copy the template's own name, since that name is
 * what the next spawner's Find looks for.
 */
#include "arsenal/FactoryGameData.h"

ENGINE_COMPONENT(FactoryGameData) {
    type.Field("m_objectToSpawn", &FactoryGameData::m_objectToSpawn);
}

void FactoryGameData::Awake() {
    if (auto* original = m_objectToSpawn.get(); original && !engine::GameObject::Find(original->name())) {
        auto* copy = engine::Instantiate(original, engine::Vector3(0, 0, 0), engine::Quaternion::identity());
        copy->SetName(original->name());
    }
    engine::Object::Destroy(gameObject());
}
