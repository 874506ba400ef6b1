#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/LibraryLocal.h"
#include "engine/core/TypeInfo.h"

/// What the bindings know of a class: its full name, its kind, its bindable fields and properties, and for
/// plain classes how to make an instance. Classes register under their full name (`BINDABLE_TYPE`); the
/// primitive, list and engine object types are known without registration.
class BindableType {
public:
    enum class Kind { Primitive, EngineObject, Record, List };

    std::string name;
    Kind kind = Kind::Record;
    /// The element type of a list type.
    const BindableType* elementType = nullptr;
    /// The registered base class of an engine object type, whose members it also has.
    const BindableType* base = nullptr;
    /// A new instance made with the parameterless constructor; empty when there is none.
    std::function<BindingValue()> create;
    std::vector<MemberInfo> members;
    /// Interfaces a plain class implements, each with the conversion of an instance to that interface.
    struct Interface {
        const BindableType* type = nullptr;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    };
    std::vector<Interface> interfaces;
    /// For a polymorphic class: the class of the instance at an address of this type, and the address of
    /// that whole instance, so that an element held through an interface reaches its own class's members.
    std::function<std::type_index(const void*)> dynamicType;
    std::function<void*(void*)> wholeObject;

    /// Whether instances of this class may stand where `other` is expected.
    bool IsA(const BindableType* other) const;
    const Interface* FindInterface(const BindableType* other) const;

    const MemberInfo* FindField(const std::string& member) const;
    const MemberInfo* FindProperty(const std::string& member) const;
    bool IsList() const { return kind == Kind::List; }

    static const BindableType& Bool();
    static const BindableType& Int();
    static const BindableType& Float();
    static const BindableType& String();
    static const BindableType& Vector3();
    static const BindableType& Color();
    /// The record as an instance of its own class when that class is bindable and more derived than the
    /// record's type; otherwise the record itself.
    static BindingRecord AsItsOwnClass(const BindingRecord& record);
    /// Records the descriptor made for a C++ class (done by `Of`).
    static void RememberClass(std::type_index cls, const BindableType* type);
    /// The list type of `element`, made once.
    static const BindableType* ListOf(const BindableType* element);
    /// The descriptor of a C++ class, made on first use (named after the class until it registers).
    template <class T>
    static BindableType& Of();

private:
    const MemberInfo* Find(const std::string& member, MemberInfo::Kind kind) const;
};

namespace binding {

/// Converts between members of type M and binding values.
template <class M, class = void>
struct Bind;

template <class M>
concept Bindable = requires {
    Bind<M>::Type();
};

template <>
struct Bind<bool> {
    static const BindableType* Type() { return &BindableType::Bool(); }
    static BindingValue ToValue(bool v) { return v; }
    static bool FromValue(const BindingValue& v, bool& out);
};
template <>
struct Bind<int> {
    static const BindableType* Type() { return &BindableType::Int(); }
    static BindingValue ToValue(int v) { return v; }
    static bool FromValue(const BindingValue& v, int& out);
};
template <>
struct Bind<float> {
    static const BindableType* Type() { return &BindableType::Float(); }
    static BindingValue ToValue(float v) { return v; }
    static bool FromValue(const BindingValue& v, float& out);
};
template <>
struct Bind<std::string> {
    static const BindableType* Type() { return &BindableType::String(); }
    static BindingValue ToValue(const std::string& v) { return v; }
    static bool FromValue(const BindingValue& v, std::string& out);
};
template <>
struct Bind<engine::Vector3> {
    static const BindableType* Type() { return &BindableType::Vector3(); }
    static BindingValue ToValue(const engine::Vector3& v) { return v; }
    static bool FromValue(const BindingValue& v, engine::Vector3& out);
};
template <>
struct Bind<engine::Color> {
    static const BindableType* Type() { return &BindableType::Color(); }
    static BindingValue ToValue(const engine::Color& v) { return v; }
    static bool FromValue(const BindingValue& v, engine::Color& out);
};
template <class E>
struct Bind<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const BindableType* Type() { return &BindableType::Int(); }
    static BindingValue ToValue(E v) { return static_cast<int>(v); }
    static bool FromValue(const BindingValue& v, E& out) {
        int i = 0;
        if (!Bind<int>::FromValue(v, i)) return false;
        out = static_cast<E>(i);
        return true;
    }
};
template <class T>
struct Bind<engine::Ref<T>> {
    static const BindableType* Type() { return &BindableType::Of<T>(); }
    static BindingValue ToValue(const engine::Ref<T>& v) {
        return BindingValue(static_cast<engine::Object*>(v.get()));
    }
    static bool FromValue(const BindingValue& v, engine::Ref<T>& out) {
        if (!v.get<engine::Ref<engine::Object>>()) return false;
        auto* o = v.object();
        T* t = dynamic_cast<T*>(o);
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (!t)
                if (auto* go = dynamic_cast<engine::GameObject*>(o)) t = go->GetComponent<T>();
        }
        if (o && !t) return false;
        out = t;
        return true;
    }
};
template <class R>
struct Bind<std::shared_ptr<R>, std::enable_if_t<!std::is_base_of_v<engine::Object, R>>> {
    static const BindableType* Type() { return &BindableType::Of<R>(); }
    static BindingValue ToValue(const std::shared_ptr<R>& v) {
        if (!v) return {};
        return BindingRecord{
            std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<R>>(v)),
            &BindableType::Of<R>()};
    }
    static bool FromValue(const BindingValue& v, std::shared_ptr<R>& out) {
        const auto* r = v.record();
        if (!r || !r->type) return false;
        if (r->type == &BindableType::Of<R>()) {
            out = std::static_pointer_cast<R>(r->ptr);
            return true;
        }
        const auto* as = r->type->FindInterface(&BindableType::Of<R>());
        if (!as) return false;
        out = std::static_pointer_cast<R>(as->cast(r->ptr));
        return true;
    }
};
template <class E>
struct Bind<std::vector<E>, std::enable_if_t<Bindable<E>>> {
    static const BindableType* Type() { return BindableType::ListOf(Bind<E>::Type()); }
    static BindingValue ToValue(const std::vector<E>& v) {
        BindingValue::List list;
        list.reserve(v.size());
        for (const auto& e : v) list.push_back(Bind<E>::ToValue(e));
        return list;
    }
    static bool FromValue(const BindingValue& v, std::vector<E>& out) {
        const auto* list = v.list();
        if (!list) return false;
        std::vector<E> made;
        made.reserve(list->size());
        for (const auto& e : *list) {
            E item{};
            if (!Bind<E>::FromValue(e, item)) return false;
            made.push_back(std::move(item));
        }
        out = std::move(made);
        return true;
    }
};

/// The object of class T that a binding target holds: an engine object of that class (or a scene
/// object's component of it), or a bindable object of exactly that class.
template <class T>
T* TargetAs(const BindingValue& target) {
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        return dynamic_cast<T*>(target.object());
    } else {
        const auto* r = target.record();
        return r && r->type == &BindableType::Of<T>() ? static_cast<T*>(r->ptr.get()) : nullptr;
    }
}

void Register(const std::string& fullName, BindableType* type);

}  // namespace binding

template <class T>
BindableType& BindableType::Of() {
    static BindableType* made = [] {
        auto* t = new BindableType();
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            t->kind = Kind::EngineObject;
            t->name = engine::TypeInfo::Of<T>().name;
        } else {
            t->kind = Kind::Record;
            t->name = engine::DemangledName(typeid(T));
            if constexpr (std::is_default_constructible_v<T>)
                t->create = [] {
                    return BindingValue(BindingRecord{std::make_shared<T>(), &BindableType::Of<T>()});
                };
            if constexpr (std::is_polymorphic_v<T>) {
                t->dynamicType = [](const void* p) {
                    return std::type_index(typeid(*static_cast<const T*>(p)));
                };
                t->wholeObject = [](void* p) { return dynamic_cast<void*>(static_cast<T*>(p)); };
            }
            RememberClass(typeid(T), t);
        }
        return t;
    }();
    return *made;
}

/// Registration of a class's bindable members:
///   BINDABLE_TYPE(RewardRecord) { type.Field("amount", &RewardRecord::amount); }
template <class T>
class ENGINE_LIBRARY_LOCAL BindableBuilder {
public:
    explicit BindableBuilder(const std::string& fullName) : m_type(BindableType::Of<T>()) {
        binding::Register(fullName, &m_type);
    }

    template <class B>
    BindableBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<engine::Object, B>);
        m_type.base = &BindableType::Of<B>();
        return *this;
    }

    /// T's instances also stand in members of the interface type I (a list of I takes them too).
    template <class I>
    BindableBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T> && !std::is_base_of_v<engine::Object, T>);
        m_type.interfaces.push_back({&BindableType::Of<I>(), [](const std::shared_ptr<void>& p) {
                                         return std::static_pointer_cast<void>(
                                             std::static_pointer_cast<I>(std::static_pointer_cast<T>(p)));
                                     }});
        return *this;
    }

    template <class M, class C>
    BindableBuilder& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        MemberInfo info{name, MemberInfo::Kind::Field, binding::Bind<M>::Type(), {}, {}};
        info.get = [member](const BindingValue& target) -> BindingValue {
            T* t = binding::TargetAs<T>(target);
            return t ? binding::Bind<M>::ToValue(t->*member) : BindingValue();
        };
        info.set = [member](const BindingValue& target, const BindingValue& value) {
            T* t = binding::TargetAs<T>(target);
            return t && binding::Bind<M>::FromValue(value, t->*member);
        };
        m_type.members.push_back(std::move(info));
        return *this;
    }

    /// A property read through `get(const T&)` and, when given, written through `set(T&, M)`.
    template <class M>
    BindableBuilder& Property(const std::string& name, std::function<M(const T&)> get,
                              std::function<void(T&, const M&)> set = {}) {
        MemberInfo info{name, MemberInfo::Kind::Property, binding::Bind<M>::Type(), {}, {}};
        info.get = [get](const BindingValue& target) -> BindingValue {
            T* t = binding::TargetAs<T>(target);
            return t ? binding::Bind<M>::ToValue(get(*t)) : BindingValue();
        };
        if (set)
            info.set = [set](const BindingValue& target, const BindingValue& value) {
                T* t = binding::TargetAs<T>(target);
                M v{};
                if (!t || !binding::Bind<M>::FromValue(value, v)) return false;
                set(*t, v);
                return true;
            };
        m_type.members.push_back(std::move(info));
        return *this;
    }

private:
    BindableType& m_type;
};

#define BINDABLE_CONCAT_INNER(a, b) a##b
#define BINDABLE_CONCAT(a, b) BINDABLE_CONCAT_INNER(a, b)
// Numbered by the translation unit's counter, not the line: files compiled in one batch may register on one
// line.
#define BINDABLE_TYPE(T) BINDABLE_TYPE_NUMBERED(T, __COUNTER__)
#define BINDABLE_TYPE_NUMBERED(T, n)                                                   \
    static void BINDABLE_CONCAT(bindable_register_, n)(::BindableBuilder<T> & type);   \
    [[maybe_unused]] static const bool BINDABLE_CONCAT(bindable_registered_, n) = [] { \
        ::BindableBuilder<T> builder(#T);                                              \
        BINDABLE_CONCAT(bindable_register_, n)(builder);                               \
        return true;                                                                   \
    }();                                                                               \
    static void BINDABLE_CONCAT(bindable_register_, n)([[maybe_unused]] ::BindableBuilder<T> & type)
