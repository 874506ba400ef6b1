#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"

/// The level's registry of per-owner material copies: owners with the same object name share one copy of
/// each material. Found by the tag "SharedMaterialManager".
class SharedMaterialManagerScript : public engine::Behaviour {
public:
    struct SharedMatInfo {
        int m_OwnerHash = 0;
        engine::Ref<engine::Material> m_SharedMat;
        std::shared_ptr<engine::Material> m_NewSharedMat;
    };

    std::vector<SharedMatInfo> m_SharedMatList;
    static inline engine::Ref<SharedMaterialManagerScript> m_Manager;

    /// The registry on the object tagged "SharedMaterialManager", looked up while none is known.
    static SharedMaterialManagerScript* Instance();
    /// The copy of `material` made for owners named like `owner`, made on first request; none when the
    /// scene has no registry, or when the owner or material is none.
    static engine::Material* GetSharedMaterial(const engine::GameObject* owner, engine::Material* material);

    void OnDestroy() override;

    /// Copies held, for tests and diagnostics.
    std::size_t CopyCount() const { return m_SharedMatList.size(); }

    /// The key of an owner: the hash of its object name.
    static int OwnerHash(const engine::GameObject* owner);
};
