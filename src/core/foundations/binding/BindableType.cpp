/*
 * Describes bindable types at run time and finds their members by name. Descriptors are compared
 * by address, so each primitive and each list type is created once and then shared. RememberClass
 * fills a table from C++ classes to descriptors, and AsItsOwnClass uses it to turn a record held
 * as a base type into one of its actual class. The Bind functions at the end copy a value out only
 * when the stored type matches.
 */
#include "core/foundations/binding/BindableType.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/foundations/binding/TypeExtension.h"

namespace {

BindableType& Primitive(const char* name) {
    // Deliberately never deleted, so the address stays valid until the program ends, even for code
    // that runs during static destruction.
    auto* t = new BindableType();
    t->kind = BindableType::Kind::Primitive;
    t->name = name;
    return *t;
}

}  // namespace

const BindableType& BindableType::Bool() {
    static BindableType& t = Primitive("bool");
    return t;
}
const BindableType& BindableType::Int() {
    static BindableType& t = Primitive("int");
    return t;
}
const BindableType& BindableType::Float() {
    static BindableType& t = Primitive("float");
    return t;
}
const BindableType& BindableType::String() {
    static BindableType& t = Primitive("string");
    return t;
}
const BindableType& BindableType::Vector3() {
    static BindableType& t = Primitive("Vector3");
    return t;
}
const BindableType& BindableType::Color() {
    static BindableType& t = Primitive("Color");
    return t;
}

namespace {
std::mutex& ClassLock() {
    static std::mutex lock;
    return lock;
}
std::map<std::type_index, const BindableType*>& Classes() {
    static std::map<std::type_index, const BindableType*> classes;
    return classes;
}
}  // namespace

void BindableType::RememberClass(std::type_index cls, const BindableType* type) {
    std::lock_guard guard(ClassLock());
    // emplace keeps an existing entry, so the first descriptor remembered for a class stays in
    // force.
    Classes().emplace(cls, type);
}

BindingRecord BindableType::AsItsOwnClass(const BindingRecord& record) {
    // Without an object or a way to ask for its actual class, the record goes back unchanged.
    if (!record.ptr || !record.type || !record.type->dynamicType) return record;
    const std::type_index own = record.type->dynamicType(record.ptr.get());
    const BindableType* ownType = nullptr;
    {
        // The lock covers just the lookup and is released before the descriptor is used.
        std::lock_guard guard(ClassLock());
        auto it = Classes().find(own);
        if (it != Classes().end()) ownType = it->second;
    }
    // Also returns the record unchanged when the class was not remembered, is already the one
    // held, or does not list the held type among its interfaces.
    if (!ownType || ownType == record.type || !ownType->IsA(record.type)) return record;
    // The new pointer shares ownership with record.ptr but points to the whole object, whose
    // address can differ from that of its base part.
    return {std::shared_ptr<void>(record.ptr, record.type->wholeObject(record.ptr.get())), ownType};
}

const BindableType* BindableType::ListOf(const BindableType* element) {
    if (!element) return nullptr;
    static std::mutex lock;
    static std::map<const BindableType*, std::unique_ptr<BindableType>> lists;
    std::lock_guard guard(lock);
    // Makes an empty slot on first use; later calls for the same element return the same
    // descriptor.
    auto& slot = lists[element];
    if (!slot) {
        slot = std::make_unique<BindableType>();
        slot->kind = Kind::List;
        // The name is copied once, so an element must be registered under its final name before
        // its list type is first requested.
        slot->name = "List<" + element->name + ">";
        slot->elementType = element;
        slot->create = [] { return BindingValue(BindingValue::List{}); };
    }
    return slot.get();
}

const MemberInfo* BindableType::Find(const std::string& member, MemberInfo::Kind kind) const {
    // Goes from the type itself up through its bases, so a member of a derived type hides one of
    // the same name and kind in a base.
    for (const BindableType* t = this; t; t = t->base)
        for (const auto& m : t->members)
            if (m.kind == kind && m.name == member) return &m;
    return nullptr;
}

bool BindableType::IsA(const BindableType* other) const {
    // Looks only in this type's own interface list and does not follow `base`; a base counts only
    // if it is listed there.
    return other == this || FindInterface(other);
}

const BindableType::Interface* BindableType::FindInterface(const BindableType* other) const {
    for (const auto& i : interfaces)
        if (i.type == other) return &i;
    return nullptr;
}

const MemberInfo* BindableType::FindField(const std::string& member) const {
    return Find(member, MemberInfo::Kind::Field);
}

const MemberInfo* BindableType::FindProperty(const std::string& member) const {
    return Find(member, MemberInfo::Kind::Property);
}

namespace binding {

void Register(const std::string& fullName, BindableType* type) {
    type->name = fullName;
    TypeExtension::Register(fullName, type);
}

template <class T>
static bool Exact(const BindingValue& v, T& out) {
    // No conversion is tried: an int value does not fill a float. On failure `out` keeps its old
    // content.
    if (const T* p = v.get<T>()) {
        out = *p;
        return true;
    }
    return false;
}

bool Bind<bool>::FromValue(const BindingValue& v, bool& out) {
    return Exact(v, out);
}
bool Bind<int>::FromValue(const BindingValue& v, int& out) {
    return Exact(v, out);
}
bool Bind<float>::FromValue(const BindingValue& v, float& out) {
    return Exact(v, out);
}
bool Bind<std::string>::FromValue(const BindingValue& v, std::string& out) {
    return Exact(v, out);
}
bool Bind<engine::Vector3>::FromValue(const BindingValue& v, engine::Vector3& out) {
    return Exact(v, out);
}
bool Bind<engine::Color>::FromValue(const BindingValue& v, engine::Color& out) {
    return Exact(v, out);
}

}  // namespace binding
