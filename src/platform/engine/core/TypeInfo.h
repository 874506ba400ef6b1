#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/LibraryLocal.h"
#include "engine/core/MessageArg.h"
#include "engine/core/ObjectNames.h"

namespace engine {

class Object;
class Component;
class Behaviour;
class Routine;
class LoadContext;

/// Engine callbacks a type overrides; only those are called.
enum Hook : std::uint32_t {
    HookFixedUpdate = 1u << 0,
    HookUpdate = 1u << 1,
    HookLateUpdate = 1u << 2,
    HookOnGUI = 1u << 3,
    HookRenderImage = 1u << 4,
    HookPreRender = 1u << 5,
    HookTriggerStay = 1u << 6,
    HookCollisionStay = 1u << 7,
};

/// old object -> its copy, for re-pointing references inside an instantiated hierarchy.
using RemapTable = std::unordered_map<const Object*, Object*>;

struct MethodEntry {
    std::function<void(Object&, const MessageArg&)> call;
    /// Set for methods that return a routine (StartCoroutine by name).
    std::function<Routine(Object&, const MessageArg&)> routine;
    int arity = 0;
    /// The parameter's type for one-argument methods (callers that pick the argument by it, such as
    /// animation events); nullptr otherwise.
    const std::type_info* argType = nullptr;
};

struct FieldEntry {
    std::string name;
    std::function<void(Object&, const nlohmann::json&, LoadContext&)> read;
    /// Re-points references held in the field (empty for plain values).
    std::function<void(Object&, const RemapTable&)> remap;
    /// Copies the field's value from a second object of the same type (empty when not assignable).
    std::function<void(Object& to, const Object& from)> copy;
    /// The field points at other things (an object, a component, a template, a list or record of them, a
    /// bound call): content is expected to set it.
    bool reference = false;
};

/// What the engine knows of a component or asset type: its content name, base, hooks, by-name methods
/// and content fields.
class TypeInfo {
public:
    std::string name;
    std::type_index type;
    const TypeInfo* base = nullptr;
    std::uint32_t hooks = 0;
    int executionOrder = 0;
    bool isTransform = false;
    std::function<std::unique_ptr<Object>()> create;
    std::function<std::unique_ptr<Object>(const Object&)> clone;
    // Looked up by view at every by-name call: no string is made for it.
    std::unordered_map<std::string, MethodEntry, detail::StringKeyHash, std::equal_to<>> methods;
    std::vector<FieldEntry> fields;

    /// Dense number of the record, for per-type tables.
    const std::uint32_t id;

    explicit TypeInfo(std::type_index t) : type(t), id(NextId()) {}

    /// The method of that name on this type or a base type, or nullptr.
    const MethodEntry* FindMethod(std::string_view method) const;
    /// This type is `other` or derives from it (by the registered base chain).
    bool IsA(const TypeInfo& other) const;
    /// Whether objects of this type convert to `other` (a base by any path, interfaces included). `probe`
    /// decides it once on a sample object; the answer is kept, so a lookup costs an index, not a cast.
    /// Component lookups run on the engine's thread, which owns the table.
    bool IsKindOf(const TypeInfo& other, bool (*probe)(const Object&), const Object& sample) const {
        if (this == &other) return true;
        if (other.id < m_kinds.size() && m_kinds[other.id] != 0) return m_kinds[other.id] == 2;
        return LearnKind(other, probe, sample);
    }
    bool Has(Hook h) const { return (hooks & h) != 0; }

    /// Where an interface sits in an object of this type, from the Component part: learnt from a first
    /// cross cast together with the exact type it was made on, which a later object must share for it to
    /// hold (a cross cast walks the class tree each time otherwise).
    struct CrossOffset {
        const std::type_info* exact = nullptr;
        std::ptrdiff_t offset = 0;
    };
    const CrossOffset* KnownCross(std::uint32_t targetId, const std::type_info& exact) const {
        if (targetId >= m_crosses.size() || m_crosses[targetId].exact != &exact) return nullptr;
        return &m_crosses[targetId];
    }
    void KeepCross(std::uint32_t targetId, const std::type_info& exact, std::ptrdiff_t offset) const {
        if (targetId >= m_crosses.size()) m_crosses.resize(targetId + 1);
        m_crosses[targetId] = {&exact, offset};
    }

    template <class T>
    static TypeInfo& Of();

private:
    static std::uint32_t NextId();
    bool LearnKind(const TypeInfo& other, bool (*probe)(const Object&), const Object& sample) const;
    /// By the other type's id: 0 not known yet, 1 no, 2 yes.
    mutable std::vector<std::uint8_t> m_kinds;
    /// By the interface type's id.
    mutable std::vector<CrossOffset> m_crosses;
};

/// Types by content name ("HealthScript"); filled by ENGINE_COMPONENT registrations.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static void Add(const std::string& name, TypeInfo* info);
    /// Adds a namespaced type's short name unless a type already holds it; a type of the global namespace
    /// takes the name over, so that it keeps its name whatever the order of registration.
    static void AddShortName(const std::string& name, TypeInfo* info);
    static std::vector<std::string> Names();
};

template <class T>
std::uint32_t DetectHooks();  // defined in Behaviour.h for behaviours

namespace detail {

/// How a registered type's objects are made and copied.
template <class T>
ENGINE_LIBRARY_LOCAL void SetMakers(TypeInfo& ti) {
    ti.create = [] { return std::unique_ptr<Object>(new T()); };
    if constexpr (std::is_copy_constructible_v<T>) {
        ti.clone = [](const Object& o) { return std::unique_ptr<Object>(new T(static_cast<const T&>(o))); };
    } else {
        ti.clone = [](const Object&) { return std::unique_ptr<Object>(new T()); };
    }
}

}  // namespace detail

std::string DemangledName(const std::type_info& t);

template <class T>
TypeInfo& TypeInfo::Of() {
    static TypeInfo* info = [] {
        auto* ti = new TypeInfo(std::type_index(typeid(T)));
        std::string full = DemangledName(typeid(T));
        auto pos = full.rfind("::");
        ti->name = pos == std::string::npos ? full : full.substr(pos + 2);
        if constexpr (std::is_base_of_v<Behaviour, T>) ti->hooks = DetectHooks<T>();
        // An interface a component may carry (a type test's target) has a record but no way to be made.
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>)
            detail::SetMakers<T>(*ti);
        return ti;
    }();
    return *info;
}

namespace detail {

template <class C, class R, class... A>
constexpr int Arity(R (C::*)(A...)) {
    return sizeof...(A);
}

bool ConvertArg(const MessageArg& in, float& out);
bool ConvertArg(const MessageArg& in, int& out);
bool ConvertArg(const MessageArg& in, bool& out);
bool ConvertArg(const MessageArg& in, double& out);
bool ConvertArg(const MessageArg& in, std::string& out);
bool ConvertArg(const MessageArg& in, Vector3& out);
bool ConvertArg(const MessageArg& in, GameObject*& out);
bool ConvertArg(const MessageArg& in, Object*& out);
void ReportBadArg(const Object& target, std::string_view method);
/// Starts a by-name routine on its host (a Behaviour).
void StartNamedRoutine(Object& host, const std::function<Routine(Object&, const MessageArg&)>& make,
                       const MessageArg& arg);

template <class P>
using Plain = std::remove_cv_t<std::remove_reference_t<P>>;

template <class... A>
struct FirstArg {
    using type = void;
};
template <class A>
struct FirstArg<A> {
    using type = Plain<A>;
};

/// Wraps a member function of zero or one argument as a by-name call.
template <class T, class R, class C, class... A>
ENGINE_LIBRARY_LOCAL std::function<R(Object&, const MessageArg&)> Wrap(std::string method, R (C::*fn)(A...)) {
    static_assert(sizeof...(A) <= 1, "by-name methods take at most one argument");
    return [fn, method](Object& o, const MessageArg& arg) -> R {
        T& self = static_cast<T&>(o);
        if constexpr (sizeof...(A) == 0) {
            return (self.*fn)();
        } else {
            using P = typename FirstArg<A...>::type;
            P value{};
            if (!ConvertArg(arg, value)) {
                ReportBadArg(o, method);
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            return (self.*fn)(value);
        }
    };
}

}  // namespace detail

/// Fluent registration of a type's content name, base, by-name methods and fields.
template <class T>
class ENGINE_LIBRARY_LOCAL TypeBuilder {
public:
    explicit TypeBuilder(const std::string& name) : m_info(TypeInfo::Of<T>()) {
        m_info.name = name;
        auto pos = name.rfind("::");
        TypeRegistry::Add(name, &m_info);
        if (pos != std::string::npos) {
            m_info.name = name.substr(pos + 2);
            TypeRegistry::AddShortName(m_info.name, &m_info);
        }
    }

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_info.base = &TypeInfo::Of<B>();
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        m_info.executionOrder = order;
        return *this;
    }

    /// A method reachable by SendMessage / Invoke / event entries.
    template <class R, class C, class... A>
    TypeBuilder& Method(const std::string& name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        MethodEntry e;
        e.arity = sizeof...(A);
        if constexpr (sizeof...(A) == 1) e.argType = &typeid(typename detail::FirstArg<A...>::type);
        if constexpr (std::is_same_v<R, Routine>) {
            e.routine = detail::Wrap<T>(name, fn);
            e.call = [r = e.routine](Object& o, const MessageArg& a) { StartByName(o, r, a); };
        } else {
            auto w = detail::Wrap<T>(name, fn);
            e.call = [w](Object& o, const MessageArg& a) { (void)w(o, a); };
        }
        m_info.methods[name] = std::move(e);
        return *this;
    }

    /// A field set from content documents.
    template <class M, class C>
    TypeBuilder& Field(const std::string& name, M C::*member);

    TypeInfo& info() { return m_info; }

private:
    static void StartByName(Object& o, const std::function<Routine(Object&, const MessageArg&)>& r,
                            const MessageArg& a) {
        detail::StartNamedRoutine(o, r, a);
    }
    TypeInfo& m_info;
};

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)

/// Registers a type with the engine, from a .cpp file:
///   ENGINE_COMPONENT(HealthScript) { type.Field("m_health", &HealthScript::m_health); }
/// Numbered by the translation unit's counter, not the line: files compiled in one batch may register on one
/// line.
#define ENGINE_COMPONENT(T) ENGINE_COMPONENT_NUMBERED(T, __COUNTER__)
#define ENGINE_COMPONENT_NUMBERED(T, n)                                              \
    static void ENGINE_CONCAT(engine_register_, n)(::engine::TypeBuilder<T> & type); \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engine_registered_, n) = [] {   \
        ::engine::TypeBuilder<T> builder(#T);                                        \
        ENGINE_CONCAT(engine_register_, n)(builder);                                 \
        return true;                                                                 \
    }();                                                                             \
    static void ENGINE_CONCAT(engine_register_, n)([[maybe_unused]] ::engine::TypeBuilder<T> & type)
