#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/binding/BindingTarget.h"
#include "core/foundations/binding/ReferenceProperty.h"
#include "engine/Engine.h"

/// Copies values from references (or from members of the group element) into members of the components of
/// its scene object: when enabled, once more after a delay on the first frame, and after every frame for
/// continuous links, writing only when the source changed.
class ComponentCoupler : public engine::Behaviour {
public:
    struct LinkRecord {
        RuntarEngine::ControlSystem::ReferenceProperty property;
        std::string attributePath;
        std::string genericAttributePath;
        bool continous = true;
        bool skipInitial = false;
        bool OnStart = false;

        BindingValue element;
        std::optional<BindingValue> lastElementValue;
        engine::Ref<engine::GameObject> sceneObject;
        BindingTarget target;

        /// Remembers the scene object and the group element (a table's row number goes into `property`).
        void Init(engine::GameObject* object, const BindingValue& groupElement);
        void Link();

        static auto ContentFields() {
            using R = LinkRecord;
            return std::make_tuple(
                std::pair{"property", &R::property}, std::pair{"attributePath", &R::attributePath},
                std::pair{"genericAttributePath", &R::genericAttributePath},
                std::pair{"continous", &R::continous}, std::pair{"skipInitial", &R::skipInitial},
                std::pair{"OnStart", &R::OnStart});
        }
    };

    std::vector<LinkRecord> linkRecords;
    std::vector<LinkRecord*> continousRecords;
    float delaySec = 0.0f;
    BindingValue genericItem;
    engine::Ref<engine::GameObject> thisSceneObject;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine LinkOnStart();
};
