/*
 * Makes a filter's private copy of its mesh on the first mesh() call and points m_sharedMesh at
 * it, so both accessors then give the same object.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/Engine.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), m_sharedMesh(other.m_sharedMesh) {
    if (other.m_own) {
        m_own = std::make_unique<Mesh>(*other.m_own);
        // Otherwise the copied filter would refer to a mesh that the other filter owns.
        if (other.m_sharedMesh.get() == other.m_own.get()) m_sharedMesh = m_own.get();
    }
}

Mesh* MeshFilter::mesh() {
    Mesh* current = m_sharedMesh.get();
    if (m_own && current == m_own.get()) return current;
    if (current) {
        m_own = std::make_unique<Mesh>(*current);
        m_own->SetName(current->name() + " Instance");
    } else {
        m_own = std::make_unique<Mesh>();
    }
    m_sharedMesh = m_own.get();
    return m_own.get();
}

ENGINE_COMPONENT(MeshFilter) {
    type.Base<Component>().Field("sharedMesh", &MeshFilter::m_sharedMesh);
}

}  // namespace engine
