/*
 * Converts JSON into typed C++ fields, choosing a codec at compile time from the member's type.
 * Each codec has a `Read`, a `Remap` that exchanges object pointers through a table, and an
 * `isRef` flag saying whether `Remap` matters. Record, vector and map codecs recurse into the
 * codecs of their elements, so a nested reference ends up in the `Ref` codec, which defers its
 * lookup to the context's fixups. `TypeBuilder::Field` at the end wraps the chosen codec in
 * type-erased functions stored with the type's fields. Storage handed to `Read` must stay at its
 * address until the fixups have run.
 */
#pragma once
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/JsonMath.h"
#include "engine/content/LoadContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/LibraryLocal.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// Reads one field from content. Plain values go through the JSON library (enums as numbers); references
/// resolve once the document is built.
template <class M, class = void>
struct FieldCodec {
    static void Read(const nlohmann::json& j, M& out, LoadContext& ctx) {
        if constexpr (std::is_enum_v<M>) {
            // A fraction or a name is refused here, and `out` keeps its earlier value.
            if (!j.is_number_integer()) return ctx.Error("expected an integer (enum value)");
            out = static_cast<M>(j.get<std::underlying_type_t<M>>());
        } else {
            if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
                // A fraction converts by truncation; one outside the type's range would not convert at all.
                if (j.is_number_float()) {
                    const double d = j.get<double>();
                    // A power of two is exact in a double, while the maximum of a 64-bit type is
                    // not. For a 32-bit int, `digits` is 31 and `top` is 2147483648: 2147483647.9
                    // passes and truncates to 2147483647, while 2147483648.0 is refused.
                    const double top = std::ldexp(1.0, std::numeric_limits<M>::digits);
                    const double bottom = std::is_signed_v<M> ? -top : -1.0;
                    if (!(d > bottom - 1.0 && d < top)) return ctx.Error("number out of range");
                }
            }
            try {
                // Converted into a local first, so a conversion that throws leaves the field at
                // its default. The exceptions thrown by the `from_json` functions for vectors and
                // colours end here too, as a logged error.
                M value = j.get<M>();
                out = std::move(value);
            } catch (const std::exception& e) {
                ctx.Error(std::string("wrong kind of value: ") + e.what());
            }
        }
    }
    static void Remap(M&, const RemapTable&) {}
    static constexpr bool isRef = false;
};

// Reads a reference in two steps, since the object it names may not have been built yet. Until the
// fixup runs, the field holds its earlier value; an explicit null is stored immediately.
template <class T>
struct FieldCodec<Ref<T>> {
    ENGINE_LIBRARY_LOCAL static void Read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_object() || (!j.contains("ref") && !j.contains("asset")))
            return ctx.Error("expected a reference {\"ref\": path} or {\"asset\": path}");
        // Slices the context down to its site, giving the fixup its own file, object and field
        // names for lookups and error lines.
        LoadSite where = ctx;
        Ref<T>* slot = &out;
        // The node itself, not a copy: its document outlives the load's fixups.
        const nlohmann::json* spec = &j;
        ctx.Defer([slot, spec, where] {
            Object* o = where.ResolveAny(*spec, TypeInfo::Of<T>().name);
            if constexpr (std::is_same_v<T, GameObject>) {
                *slot = dynamic_cast<GameObject*>(o);
            } else {
                T* t = dynamic_cast<T*>(o);
                if (!t) {
                    // A reference may name an object rather than a component; the first cast then
                    // fails and the component is looked up on that object.
                    if (auto* go = dynamic_cast<GameObject*>(o)) t = go->GetComponent<T>();
                }
                // Logged only when something was found but does not fit `T`. The slot is set to
                // null in either case.
                if (o && !t) where.Error("the referenced object has no " + TypeInfo::Of<T>().name);
                *slot = t;
            }
        });
    }
    static void Remap(Ref<T>& r, const RemapTable& table) {
        auto it = table.find(r.raw());
        // A replacement of another type makes the reference null; one absent from the table leaves
        // it unchanged.
        if (it != table.end()) r = dynamic_cast<T*>(it->second);
    }
    static constexpr bool isRef = true;
};

/// A plain record read member by member: the type lists its members with
/// `static auto ContentFields() { return std::make_tuple(std::pair{"m_A", &R::m_A}, ...); }`.
/// Members missing from the content keep their defaults; references inside resolve like any other.
template <class M, class = void>
struct HasContentFields : std::false_type {};
// Chosen when `M::ContentFields()` is a valid expression; otherwise substitution fails quietly and
// the false case above applies.
template <class M>
struct HasContentFields<M, std::void_t<decltype(M::ContentFields())>> : std::true_type {};

template <class M>
struct FieldCodec<M, std::enable_if_t<HasContentFields<M>::value>> {
    static void Read(const nlohmann::json& j, M& out, LoadContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected a record");
        // Expands to one `ReadMember` call per listed pair, in tuple order, whatever the order in
        // the document. Keys that no pair names are ignored.
        std::apply([&](const auto&... f) { (ReadMember(j, out, ctx, f.first, f.second), ...); },
                   M::ContentFields());
    }
    static void Remap(M& r, const RemapTable& table) {
        std::apply(
            [&](const auto&... f) {
                (FieldCodec<MemberOf<decltype(f.second)>>::Remap(r.*(f.second), table), ...);
            },
            M::ContentFields());
    }
    // A record may hold references, so it always takes part in remapping.
    static constexpr bool isRef = true;

private:
    template <class P>
    struct MemberType;
    // Takes the member's type out of a pointer to member, so `float R::*` gives `float` and
    // selects that type's codec.
    template <class V, class C>
    struct MemberType<V C::*> {
        using type = V;
    };
    template <class P>
    using MemberOf = typename MemberType<std::remove_cv_t<P>>::type;

    template <class P>
    static void ReadMember(const nlohmann::json& j, M& out, LoadContext& ctx, const char* name, P member) {
        auto it = j.find(name);
        // A key that is present but null still goes to the member's codec, which decides what null
        // means; only an absent key is skipped.
        if (it != j.end()) FieldCodec<MemberOf<P>>::Read(*it, out.*member, ctx);
    }
};

// Covers vectors whose elements need their own codec: references, records, nested containers of
// these, and enums. Other vectors, such as those of numbers or strings, take the general codec and
// are converted whole by the JSON library.
template <class E>
struct FieldCodec<std::vector<E>, std::enable_if_t<FieldCodec<E>::isRef || std::is_enum_v<E>>> {
    static void Read(const nlohmann::json& j, std::vector<E>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list");
        // The full size is set before any element is read, because each reference element hands
        // its address to a fixup and growth would move it.
        out.assign(j.size(), E{});
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<E>::Read(j[i], out[i], ctx);
    }
    static void Remap(std::vector<E>& v, const RemapTable& t) {
        for (auto& e : v) FieldCodec<E>::Remap(e, t);
    }
    static constexpr bool isRef = FieldCodec<E>::isRef;
};

/// A table of references by name ({"_MainTex": {"asset": "..."}}); entries keep their places once resolved.
template <class E>
struct FieldCodec<std::map<std::string, E>, std::enable_if_t<FieldCodec<E>::isRef>> {
    static void Read(const nlohmann::json& j, std::map<std::string, E>& out, LoadContext& ctx) {
        if (!j.is_object()) return ctx.Error("expected a table of names");
        out.clear();
        // `out[it.key()]` creates the entry first; map nodes do not move as others are added, so
        // slots taken by earlier entries stay valid.
        for (auto it = j.begin(); it != j.end(); ++it) FieldCodec<E>::Read(it.value(), out[it.key()], ctx);
    }
    static void Remap(std::map<std::string, E>& m, const RemapTable& t) {
        for (auto& [name, e] : m) FieldCodec<E>::Remap(e, t);
    }
    static constexpr bool isRef = true;
};

/// Whether a field's value points at other things. Unlike `isRef`, a record only does when one of its
/// members does.
template <class M, class = void>
struct HoldsReference : std::bool_constant<FieldCodec<M>::isRef> {};

template <class P>
struct MemberPointee;
template <class V, class C>
struct MemberPointee<V C::*> {
    using type = V;
};

template <class Fields>
struct AnyMemberHoldsReference;
// True when at least one listed member holds a reference; an empty member list gives false. A
// record of two floats is therefore false here although its codec's `isRef` is true.
template <class... P>
struct AnyMemberHoldsReference<std::tuple<P...>>
    : std::bool_constant<(HoldsReference<typename MemberPointee<typename P::second_type>::type>::value ||
                          ...)> {};

template <class M>
struct HoldsReference<M, std::enable_if_t<HasContentFields<M>::value>>
    : AnyMemberHoldsReference<decltype(M::ContentFields())> {};
template <class E>
struct HoldsReference<std::vector<E>> : HoldsReference<E> {};
template <class E>
struct HoldsReference<std::map<std::string, E>> : HoldsReference<E> {};
template <class E>
struct HoldsReference<std::optional<E>> : HoldsReference<E> {};

// Registers one member of `T` under its content name. The member pointer is captured in each
// function, and the casts are unchecked, so these functions must be called only with objects that
// really are `T`.
template <class T>
template <class M, class C>
TypeBuilder<T>& TypeBuilder<T>::Field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldEntry f;
    f.name = name;
    f.read = [member](Object& o, const nlohmann::json& j, LoadContext& ctx) {
        FieldCodec<M>::Read(j, static_cast<T&>(o).*member, ctx);
    };
    f.reference = HoldsReference<M>::value;
    // `remap` stays unset for types without references, and `copy` for types that cannot be
    // assigned.
    if constexpr (FieldCodec<M>::isRef) {
        f.remap = [member](Object& o, const RemapTable& t) {
            FieldCodec<M>::Remap(static_cast<T&>(o).*member, t);
        };
    }
    if constexpr (std::is_copy_assignable_v<M>) {
        f.copy = [member](Object& to, const Object& from) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
    }
    m_info.fields.push_back(std::move(f));
    return *this;
}

}  // namespace engine
