#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

/// A reference to a class by its full name, set in the editor, with an instance made on first use.
/// Classes that may be named register with `Register<U>(name)`; each must be a T.
template <class T>
class ReferenceType {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    std::string typeName;
    std::shared_ptr<T> m_instance;

    ReferenceType() = default;
    explicit ReferenceType(std::string name) : typeName(std::move(name)) {}

    template <class U>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<T, U> && std::is_default_constructible_v<U>);
        Types()[name] = [] { return std::make_shared<U>(); };
    }

    /// The class named by `typeName`; empty when none is registered under it.
    const Factory* type() const {
        auto it = Types().find(typeName);
        return it == Types().end() ? nullptr : &it->second;
    }
    /// The instance, made with the parameterless constructor of `type` when there is none yet.
    T* instance() {
        if (!m_instance)
            if (const Factory* make = type()) m_instance = (*make)();
        return m_instance.get();
    }
    bool isValid() { return !typeName.empty() && instance() != nullptr; }
    void Reset() { m_instance.reset(); }

    static auto ContentFields() { return std::make_tuple(std::pair{"typeName", &ReferenceType::typeName}); }

private:
    static std::map<std::string, Factory>& Types() {
        static std::map<std::string, Factory> types;
        return types;
    }
};
