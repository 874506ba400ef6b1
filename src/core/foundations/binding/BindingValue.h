#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class BindableType;

/// A plain bindable object held by a binding: the object and its registered class.
struct BindingRecord {
    std::shared_ptr<void> ptr;
    const BindableType* type = nullptr;
};

/// A value that a binding reads from a member, a constant, a table cell or a content store: empty, a
/// primitive, an engine object, a bindable object or a list of values.
class BindingValue {
public:
    using List = std::vector<BindingValue>;
    using Storage =
        std::variant<std::monostate, bool, int, float, std::string, engine::Vector3, engine::Color,
                     engine::Ref<engine::Object>, BindingRecord, std::shared_ptr<List>>;

    BindingValue() = default;
    BindingValue(bool v) : m_storage(v) {}
    BindingValue(int v) : m_storage(v) {}
    BindingValue(float v) : m_storage(v) {}
    BindingValue(std::string v) : m_storage(std::move(v)) {}
    BindingValue(const char* v) : m_storage(std::string(v)) {}
    BindingValue(const engine::Vector3& v) : m_storage(v) {}
    BindingValue(const engine::Color& v) : m_storage(v) {}
    BindingValue(engine::Object* v) : m_storage(engine::Ref<engine::Object>(v)) {}
    BindingValue(BindingRecord v) : m_storage(std::move(v)) {}
    BindingValue(List v) : m_storage(std::make_shared<List>(std::move(v))) {}

    const Storage& storage() const { return m_storage; }
    template <class T>
    const T* get() const {
        return std::get_if<T>(&m_storage);
    }

    /// Holds something: not empty, not a destroyed engine object, not a null object or list.
    bool present() const;
    engine::Object* object() const;
    const BindingRecord* record() const;
    const List* list() const;
    /// The invariant text form: "True"/"False", whole and shortest float numbers, "x y z", "#RRGGBBAA",
    /// an engine object's name, a bindable object's class name; empty text for an empty value.
    std::string ToText() const;

    /// Same kind and equal; engine and bindable objects by identity, lists element by element.
    friend bool operator==(const BindingValue& a, const BindingValue& b);

private:
    Storage m_storage;
};
