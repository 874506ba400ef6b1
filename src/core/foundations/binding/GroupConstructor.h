#pragma once
#include <string>
#include <vector>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/ReferenceIterator.h"
#include "core/foundations/binding/ReferenceObject.h"
#include "core/foundations/binding/ReferenceProperty.h"
#include "engine/Engine.h"

/// Makes one child cell per element of a collection (with separators between them), or shows the panels
/// whose tag matches a value. Each cell learns its element from the class-wide stack while it is made.
class GroupConstructor : public engine::Behaviour {
public:
    /// A set of panel templates shown together under one tag.
    struct Record {
        bool requiresCommon = false;
        bool inHierachy = false;
        std::string tag;
        RuntarEngine::ControlSystem::ReferenceProperty control;
        std::vector<RuntarEngine::ControlSystem::ReferenceObject> panels;
        std::vector<engine::Ref<engine::GameObject>> panelObjects;

        /// Marks the record made and makes a child copy under `parent` of each valid panel template.
        void InstantiateTo(engine::GameObject* parent);
        /// Marks it not made; without a message each copy is destroyed, with one each copy gets the message
        /// (and decides itself). The copies are forgotten.
        void Clear(const std::string& message, const std::string& parameter);

        static auto ContentFields() {
            return std::make_tuple(std::pair{"requiresCommon", &Record::requiresCommon},
                                   std::pair{"tag", &Record::tag}, std::pair{"control", &Record::control},
                                   std::pair{"panels", &Record::panels});
        }
    };

    RuntarEngine::ControlSystem::ReferenceIterator collection;
    std::string message;
    std::string parameter;
    Record m_commonPanel;
    std::vector<Record> m_panels;
    /// Index into `m_panels` of the record shown by the template group; -1 for none.
    int currentPanel = -1;
    engine::Ref<engine::GameObject> thisSceneObject;
    engine::Ref<engine::GameObject> TemplateCell;
    engine::Ref<engine::GameObject> TemplateSeperator;
    std::vector<engine::Ref<engine::GameObject>> collectionItems;
    std::vector<engine::Ref<engine::GameObject>> collectionSeperators;

    /// The elements of the cells being made; empty between cell creations.
    static inline std::vector<BindingValue> parameters;
    /// True while the collection last built is a table asset, whose rows pass as row numbers.
    static inline bool isContainerIndex = false;

    /// The element of the cell being made, or empty.
    static BindingValue CurrentItem() { return parameters.empty() ? BindingValue() : parameters.back(); }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    void BuildGroup();
    void BuildCollectionGroup();
    void BuildTemplateGroup();
    void UpdateControlGroup();
};
