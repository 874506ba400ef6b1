/*
 * Answers questions about the one alternative a value holds: whether it is present, what it points
 * to, its text and its equality with another value. The pointer accessors return null for a value
 * of another kind, so callers test the result instead of checking the kind first.
 */
#include "core/foundations/binding/BindingValue.h"

#include "core/foundations/TextHelpers.h"
#include "core/foundations/binding/BindableType.h"
#include "engine/math/ColorUtility.h"

// Presence is not truthiness: false, 0, an empty string and a list with no elements all count as
// present.
bool BindingValue::present() const {
    if (std::holds_alternative<std::monostate>(m_storage)) return false;
    if (auto* r = get<engine::Ref<engine::Object>>()) return static_cast<bool>(*r);
    if (auto* r = get<BindingRecord>()) return r->ptr != nullptr;
    if (auto* l = get<std::shared_ptr<List>>()) return *l != nullptr;
    return true;
}

engine::Object* BindingValue::object() const {
    auto* r = get<engine::Ref<engine::Object>>();
    return r ? r->get() : nullptr;
}

// A record with a null object gives null here too, so a non-null result has an object, though its
// `type` may still be null.
const BindingRecord* BindingValue::record() const {
    auto* r = get<BindingRecord>();
    return r && r->ptr ? r : nullptr;
}

const BindingValue::List* BindingValue::list() const {
    auto* l = get<std::shared_ptr<List>>();
    return l ? l->get() : nullptr;
}

std::string BindingValue::ToText() const {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return TextHelpers::ShortestText(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const engine::Vector3& v) const {
            return TextHelpers::ShortestText(v.x) + " " + TextHelpers::ShortestText(v.y) + " " +
                   TextHelpers::ShortestText(v.z);
        }
        std::string operator()(const engine::Color& c) const {
            return "#" + engine::ColorUtility::ToHtmlStringRGBA(c);
        }
        std::string operator()(const engine::Ref<engine::Object>& o) const {
            return o ? o->name() : std::string();
        }
        std::string operator()(const BindingRecord& r) const {
            return r.ptr && r.type ? r.type->name : std::string();
        }
        std::string operator()(const std::shared_ptr<List>& l) const {
            // Only the length is given, so two different lists of three elements both read "List
            // of 3".
            return l ? "List of " + std::to_string(l->size()) : std::string();
        }
    };
    return std::visit(Visitor{}, m_storage);
}

bool operator==(const BindingValue& a, const BindingValue& b) {
    // Kinds are never converted: int 1 and float 1 differ.
    if (a.m_storage.index() != b.m_storage.index()) return false;
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            // The indexes match and each type occurs once in the variant, so this pointer cannot
            // be null.
            const T& y = *std::get_if<T>(&b.m_storage);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<BindingValue::List>>) {
                // Two null lists are equal and a null list differs from an empty one; otherwise
                // the elements are compared through this same operator, nested lists included.
                return x && y ? *x == *y : x == y;
            } else if constexpr (std::is_same_v<T, BindingRecord>) {
                return x.ptr == y.ptr;
            } else if constexpr (std::is_same_v<T, engine::Ref<engine::Object>>) {
                return x.get() == y.get();
            } else {
                return x == y;
            }
        },
        a.m_storage);
}
