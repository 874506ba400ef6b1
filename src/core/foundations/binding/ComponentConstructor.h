#pragma once
#include <string>
#include <vector>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/GameLoopEvent.h"
#include "core/foundations/binding/SyncProtocol.h"
#include "engine/Engine.h"

/// Fills members of the components of its scene object from content stores, and writes them back.
class ComponentConstructor : public engine::Behaviour {
public:
    struct ConstructRecord {
        GameLoopEvent occuringEvent = GameLoopEvent::Enable;
        /// Member path of the target member on the constructor's own scene object.
        std::string attributePath;
        std::string dataPath;
        /// Member of the group element whose text is the store path, when `dataPath` is empty.
        std::string genericAttributePath;
        /// Class name of list elements, when the member is a list read as a list of that class.
        std::string explictType;
        SyncProtocol protocol;
        bool asyncOperation = false;
        bool readOnly = true;

        bool isValid() { return !attributePath.empty() && protocol.isValid(); }

        static auto ContentFields() {
            using R = ConstructRecord;
            return std::make_tuple(
                std::pair{"occuringEvent", &R::occuringEvent}, std::pair{"attributePath", &R::attributePath},
                std::pair{"dataPath", &R::dataPath},
                std::pair{"genericAttributePath", &R::genericAttributePath},
                std::pair{"explictType", &R::explictType}, std::pair{"protocol", &R::protocol},
                std::pair{"asyncOperation", &R::asyncOperation}, std::pair{"readOnly", &R::readOnly});
        }
    };

    std::vector<ConstructRecord> constructRecords;
    BindingValue genericItem;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Construct(GameLoopEvent event);
    void WriteBack(GameLoopEvent event);
};
