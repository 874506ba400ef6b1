#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"

/// The level's registry of per-owner material copies: owners with the same object name share one copy of
/// each material. Found by the tag "SharedMaterialManager".
class SharedMaterialManagerScript : public engine::Behaviour {
public:
    /// The copy of `material` made for owners named like `owner`, made on first request; none when the
    /// scene has no registry, or when the owner or material is none.
    static engine::Material* GetSharedMaterial(const engine::GameObject* owner, engine::Material* material);

    /// Copies held, for tests and diagnostics.
    std::size_t CopyCount() const { return m_Copies.size(); }

private:
    engine::Material* CopyFor(const std::string& ownerName, engine::Material* material);
    std::map<std::pair<std::string, const engine::Material*>, std::shared_ptr<engine::Material>> m_Copies;
};
