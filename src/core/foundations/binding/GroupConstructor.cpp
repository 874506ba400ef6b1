/*
 * Builds child objects from the collection, in one of two modes. A list or table gets a cell per
 * element, made anew at each change; a single value selects one panel record by tag. When the
 * collection has no value, each record instead follows its own control property. OnEnable builds
 * first, LateUpdate repeats the work on changes, and OnDisable removes the panels. While a cell is
 * made, its element lies on the static parameters stack, where components in the cell fetch it
 * through CurrentItem.
 */
#include "core/foundations/binding/GroupConstructor.h"

#include <cctype>

#include "core/foundations/binding/BindingTarget.h"
#include "core/foundations/binding/Container.h"
#include "core/foundations/binding/SceneObjectExtension.h"

void GroupConstructor::Record::InstantiateTo(engine::GameObject* parent) {
    // Set even if no template turns out valid, so that an empty record still counts as shown.
    inHierachy = true;
    for (auto& panel : panels) {
        auto* templ = dynamic_cast<engine::GameObject*>(panel.RuntarObject());
        if (!templ) continue;
        if (auto* copy = RuntarEngine::Extension::SceneObjectExtension::InstantiateChild(parent, templ))
            panelObjects.emplace_back(copy);
    }
}

// Copies that receive a message stay in the scene until they act on it, for instance to play an
// exit, but this record no longer tracks them.
void GroupConstructor::Record::Clear(const std::string& message, const std::string& parameter) {
    inHierachy = false;
    for (auto& copy : panelObjects) {
        if (!copy) continue;
        if (message.empty())
            engine::Object::Destroy(copy.get());
        else
            SendBindingMessage(copy.get(), message, parameter);
    }
    panelObjects.clear();
}

void GroupConstructor::OnEnable() {
    thisSceneObject = gameObject();
    if (collection.Value().present())
        BuildGroup();
    else
        UpdateControlGroup();
}

void GroupConstructor::LateUpdate() {
    if (collection.hasUpdated())
        BuildGroup();
    else if (!collection.Value().present())
        UpdateControlGroup();
}

void GroupConstructor::OnDisable() {
    // Empty texts are passed on purpose: the copies are destroyed at once, without the configured
    // message. Resetting currentPanel lets BuildTemplateGroup show the same panel again at the
    // next enabling.
    m_commonPanel.Clear("", "");
    for (auto& record : m_panels) record.Clear("", "");
    currentPanel = -1;
}

void GroupConstructor::BuildGroup() {
    if (collection.Value().list() || collection.container())
        BuildCollectionGroup();
    else
        BuildTemplateGroup();
}

void GroupConstructor::BuildCollectionGroup() {
    for (auto& made : collectionSeperators)
        if (made) DestroyImmediate(made.get());
    for (auto& made : collectionItems)
        if (made) DestroyImmediate(made.get());
    collectionSeperators.clear();
    collectionItems.clear();
    const int n = collection.Count();
    // Must be set before the cells are made, because ComponentCoupler reads it while a cell is
    // enabled to tell a row number from a plain element.
    isContainerIndex = collection.container() != nullptr;
    int index = 0;
    collection.ForEachItem([&](const BindingValue& element) {
        // The push must come before the cell is made and be matched by the pop below. As a stack
        // it also serves nested groups: an inner group built during this call puts its elements on
        // top and takes them off again.
        parameters.push_back(element);
        if (auto* cell = RuntarEngine::Extension::SceneObjectExtension::InstantiateChild(gameObject(),
                                                                                         TemplateCell.get()))
            collectionItems.emplace_back(cell);
        // Separators go between cells, not after the last: with n = 3 they follow indexes 0 and 1.
        // The element is still on the stack here, so a separator sees that of the cell before it.
        if (TemplateSeperator && n > 1 && index < n - 1)
            if (auto* sep = RuntarEngine::Extension::SceneObjectExtension::InstantiateChild(
                    gameObject(), TemplateSeperator.get()))
                collectionSeperators.emplace_back(sep);
        parameters.pop_back();
        ++index;
    });
}

void GroupConstructor::BuildTemplateGroup() {
    const std::string value = collection.Value().ToText();
    int found = -1;
    for (std::size_t i = 0; i < m_panels.size() && found < 0; ++i)
        if (BindingTextsMatch(m_panels[i].tag, value)) found = static_cast<int>(i);
    // A value that matches no tag leaves the present panel in place, and a repeated value does not
    // rebuild it.
    if (found < 0 || found == currentPanel) return;
    if (currentPanel >= 0) m_panels[static_cast<std::size_t>(currentPanel)].Clear(message, parameter);
    currentPanel = found;
    Record& record = m_panels[static_cast<std::size_t>(found)];
    // The common panel survives a switch between two records that both need it; it is made or
    // cleared only when the need changes.
    if (record.requiresCommon && !m_commonPanel.inHierachy)
        m_commonPanel.InstantiateTo(gameObject());
    else if (!record.requiresCommon && m_commonPanel.inHierachy)
        m_commonPanel.Clear(message, parameter);
    record.InstantiateTo(gameObject());
}

void GroupConstructor::UpdateControlGroup() {
    bool commonRequired = false;
    for (auto& record : m_panels) {
        // Records whose control did not change keep their state, shown or hidden.
        if (!record.control.hasUpdated()) continue;
        const bool matches = BindingTextsMatch(record.control.Value().ToText(), record.tag);
        if (matches && !record.inHierachy) {
            m_commonPanel.Clear(message, parameter);
            if (record.requiresCommon) m_commonPanel.InstantiateTo(gameObject());
            commonRequired = record.requiresCommon;
            record.InstantiateTo(gameObject());
        } else if (!matches && record.inHierachy) {
            record.Clear(message, parameter);
            // commonRequired remembers that a record shown earlier in this pass needs the common
            // panel. If record 0 appears with it and record 1 then goes, the panel just made
            // stays.
            if (!commonRequired && m_commonPanel.inHierachy) m_commonPanel.Clear(message, parameter);
        }
    }
}

ENGINE_COMPONENT(GroupConstructor) {
    type.Field("collection", &GroupConstructor::collection)
        .Field("message", &GroupConstructor::message)
        .Field("parameter", &GroupConstructor::parameter)
        .Field("m_commonPanel", &GroupConstructor::m_commonPanel)
        .Field("m_panels", &GroupConstructor::m_panels)
        .Field("TemplateCell", &GroupConstructor::TemplateCell)
        .Field("TemplateSeperator", &GroupConstructor::TemplateSeperator)
        .Method("BuildGroup", &GroupConstructor::BuildGroup);
}
