/*
 * Fills members of components on its own scene object from a store, and writes them back later.
 * Each record names one game loop event: `Construct` loads the records of that event, and
 * `WriteBack` saves them at the matching end, disable for enable and destruction for creation and
 * first frame. Both resolve the member anew through `BindingTarget::On` on every pass, and both
 * can work directly or through a coroutine.
 */
#include "core/foundations/binding/ComponentConstructor.h"

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/BindingTarget.h"
#include "core/foundations/binding/GroupConstructor.h"
#include "core/foundations/binding/TypeExtension.h"
#include "core/foundations/objectExtension.h"
#include "plugins/foundation/Debug.h"

namespace {

/// The elements of `value` as a list of `listType`: each element must be of its element type or implement
/// it (a list of rewards takes every kind of reward rule).
BindingValue AsList(const BindingValue& value, const BindableType* listType) {
    const auto* list = value.list();
    if (!list || !listType || !listType->elementType) return {};
    BindingValue::List made;
    for (const auto& e : *list) {
        const auto* r = e.record();
        // One unsuitable element, a null record included, rejects the whole list rather than being
        // dropped. For element types of other kinds nothing is checked.
        if (listType->elementType->kind == BindableType::Kind::Record &&
            (!r || !r->type || !r->type->IsA(listType->elementType)))
            return {};
        made.push_back(e);
    }
    // An empty source list gives an empty but present list, so it is still written, unlike the
    // empty value returned on rejection.
    return made;
}

}  // namespace

void ComponentConstructor::Awake() {
    genericItem = GroupConstructor::CurrentItem();
    Construct(GameLoopEvent::Creation);
}

void ComponentConstructor::OnEnable() {
    genericItem = GroupConstructor::CurrentItem();
    Construct(GameLoopEvent::Enable);
}

void ComponentConstructor::Start() {
    // The item taken in `OnEnable` is still used here.
    Construct(GameLoopEvent::FirstFrame);
}

void ComponentConstructor::OnDisable() {
    WriteBack(GameLoopEvent::Enable);
}

void ComponentConstructor::OnDestroy() {
    // These two events happen once in the component's life, so their records are saved at its end
    // and not at each disable.
    WriteBack(GameLoopEvent::Creation);
    WriteBack(GameLoopEvent::FirstFrame);
}

void ComponentConstructor::Construct(GameLoopEvent event) {
    for (auto& record : constructRecords) {
        if (record.occuringEvent != event || !record.isValid()) continue;
        const BindingTarget target = BindingTarget::On(gameObject(), record.attributePath);
        std::string path = record.dataPath;
        // Without a fixed path, the path is read from the group item: an int 7 found at
        // `genericAttributePath` gives the path "7". With no item the record is skipped.
        if (path.empty()) {
            if (!genericItem.present()) continue;
            path = objectExtension::GetValue(genericItem, record.genericAttributePath, BindingValue(""))
                       .ToText();
        }
        if (!target) continue;
        ISynchronizeProtocol* store = record.protocol.instance();
        if (record.asyncOperation) {
            // The target is captured by value because the callback may run after this loop step
            // has ended. An empty result leaves the member unchanged.
            ISynchronizeProtocol::CallBack write = [target](const BindingValue& result) {
                if (result.present()) target.Set(result);
            };
            StartCoroutine(store->GetObjectAsync(path, target.member->type, write));
            continue;
        }
        // An explicit type decides what the store is asked for, while the member's own list type
        // decides which elements are accepted below.
        const BindableType* type = record.explictType.empty()
                                       ? target.member->type
                                       : TypeExtension::GetGenericType(record.explictType);
        BindingValue result = store->GetObject(path, type);
        if (!record.explictType.empty()) result = AsList(result, target.member->type);
        // A loaded false or 0 is present and is written; only an absent result keeps the member's
        // old value and logs.
        if (result.present())
            target.Set(result);
        else
            KVUtils::Diagnostics::Debug::Log(
                "ComponentConstructor: nothing for " +
                (target.member->type ? target.member->type->name : std::string("?")) + " at " + path);
    }
}

void ComponentConstructor::WriteBack(GameLoopEvent event) {
    for (auto& record : constructRecords) {
        if (record.occuringEvent != event || record.readOnly || !record.isValid()) continue;
        const BindingTarget target = BindingTarget::On(gameObject(), record.attributePath);
        if (!target) continue;
        BindingValue value = target.Get();
        // Nothing is stored for an absent value, such as a null list or a destroyed object.
        if (!value.present()) continue;
        ISynchronizeProtocol* store = record.protocol.instance();
        if (record.asyncOperation) {
            ISynchronizeProtocol::CallBack ignore = [](const BindingValue&) {};
            StartCoroutine(store->SetObjectAsync(record.dataPath, value, target.member->type, ignore));
            continue;
        }
        const BindableType* type = target.member->type;
        if (!record.explictType.empty()) {
            type = TypeExtension::GetGenericType(record.explictType);
            // Here the elements are checked against the explicit type, the one handed to the
            // store, and a list that does not fit is not saved.
            value = AsList(value, type);
            if (!value.present()) continue;
        }
        store->SetObject(value, record.dataPath, type);
    }
}

ENGINE_COMPONENT(ComponentConstructor) {
    type.Field("constructRecords", &ComponentConstructor::constructRecords);
}
