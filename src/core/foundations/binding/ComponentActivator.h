/*
 * Holds records that each tie a scene object to a pair of references, and evaluates them on
 * enabling and again in every late update.
 */
#pragma once
#include <vector>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/ReferenceObject.h"
#include "core/foundations/binding/ReferenceProperty.h"
#include "engine/Engine.h"

/// Switches scene objects on exactly when a value matches another (as texts, ignoring letter case).
class ComponentActivator : public engine::Behaviour {
public:
    struct Record {
        RuntarEngine::ControlSystem::ReferenceObject referenceObject;
        RuntarEngine::ControlSystem::ReferenceProperty property;
        RuntarEngine::ControlSystem::ReferenceProperty value;

        // Pairs each name with its member pointer; a field added to the record is absent from this
        // tuple until listed here.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"referenceObject", &Record::referenceObject},
                                   std::pair{"property", &Record::property},
                                   std::pair{"value", &Record::value});
        }
    };

    std::vector<Record> records;
    // Replaced on enabling only while group parameters exist; otherwise it keeps its earlier
    // value.
    BindingValue genericItem;

    void OnEnable() override;
    void LateUpdate() override { Refresh(); }
    void Refresh();
};
