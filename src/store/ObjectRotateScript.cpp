#include "store/ObjectRotateScript.h"

void ObjectRotateScript::FixedUpdate() {
    transform()->Rotate(engine::Vector3::up(), m_OrbitSpeed * m_RotateRate.y * engine::Time::deltaTime(),
                        engine::Space::Self);
}

ENGINE_COMPONENT(ObjectRotateScript) {
    type.Field("m_RotateRate", &ObjectRotateScript::m_RotateRate)
        .Field("m_OrbitSpeed", &ObjectRotateScript::m_OrbitSpeed)
        .Field("m_MaxOrbitSpeed", &ObjectRotateScript::m_MaxOrbitSpeed);
}
