// How the tests print the engine's value types and the game's enumerations when a check fails: every test
// source gets this header first (through the tests' precompiled header, or as a forced include without
// one), so that no two of them print one type two ways. A guard, not "#pragma once": the compiler includes
// a pragma'd file again when its time or text differs from the precompiled header's copy.
#ifndef HOVREN_TESTS_SUPPORT_PRINTERS_H
#define HOVREN_TESTS_SUPPORT_PRINTERS_H
#include <cctype>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {
struct Bounds;
struct Color;
struct Color32;
struct Plane;
struct Quaternion;
struct Ray;
struct Rect;
struct RectInt;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector3Int;
struct Vector4;

// The components at full precision: two values that differ print differently.
void PrintTo(const Bounds& v, std::ostream* os);
void PrintTo(const Color& v, std::ostream* os);
void PrintTo(const Color32& v, std::ostream* os);
void PrintTo(const Plane& v, std::ostream* os);
void PrintTo(const Quaternion& v, std::ostream* os);
void PrintTo(const Ray& v, std::ostream* os);
void PrintTo(const Rect& v, std::ostream* os);
void PrintTo(const RectInt& v, std::ostream* os);
void PrintTo(const Vector2& v, std::ostream* os);
void PrintTo(const Vector2Int& v, std::ostream* os);
void PrintTo(const Vector3& v, std::ostream* os);
void PrintTo(const Vector3Int& v, std::ostream* os);
void PrintTo(const Vector4& v, std::ostream* os);
}  // namespace engine

namespace testsupport {

namespace enumnames {

/// The compiler's own spelling of each of `V...`, in one text: "eVehicleType::HIGHALTITUDE" for a member,
/// "(eVehicleType)7" for a value no member names. One instantiation spells every value looked up: one a
/// value made the names most of a test file's compile.
template <class E, E... V>
const char* Spellings() {
    return __PRETTY_FUNCTION__;
}

template <class E>
constexpr std::string_view TypeSpelling() {
    constexpr std::string_view whole = __PRETTY_FUNCTION__;
    constexpr std::string_view lead = "E = ";
    constexpr auto from = whole.find(lead) + lead.size();
    return whole.substr(from, whole.find_first_of(";]", from) - from);
}

// The values looked up by name: the small ones, and the single bits of flag sets.
constexpr int kLow = -2;
constexpr int kSmall = 130;
constexpr int kBits = 31;

/// The value looked up at `index`: kLow on for the small ones, then one bit each.
constexpr int LookedUp(std::size_t index) {
    return index < kSmall ? kLow + static_cast<int>(index) : 1 << (index - kSmall);
}

template <class E, std::size_t... I>
const char* SpellingsOf(std::index_sequence<I...>) {
    return Spellings<E, static_cast<E>(LookedUp(I))...>();
}

/// The member names in a `Spellings` text, in its order: empty for a value no member names.
std::vector<std::string_view> MemberNames(std::string_view spellings);

}  // namespace enumnames

/// "Type::MEMBER" for a named value, "Type(n)" otherwise; names are found for -2..127 and single bits.
template <class E>
std::string EnumText(E value) {
    static_assert(std::is_enum_v<E>);
    using enumnames::kLow;
    using enumnames::kSmall;
    static const std::vector<std::string_view> names = enumnames::MemberNames(
        enumnames::SpellingsOf<E>(std::make_index_sequence<kSmall + enumnames::kBits>()));
    const auto n = static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
    const auto nameAt = [&](long long index) {
        return index < static_cast<long long>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                            : std::string_view();
    };
    std::string_view name;
    if (n >= kLow && n < kLow + kSmall) name = nameAt(n - kLow);
    for (int bit = 0; name.empty() && bit < enumnames::kBits; ++bit)
        if (n == (1LL << bit)) name = nameAt(kSmall + bit);
    const std::string type(enumnames::TypeSpelling<E>());
    return name.empty() ? type + "(" + std::to_string(n) + ")" : type + "::" + std::string(name);
}

/// `EnumText` for a test's name: letters, digits and underscores only.
template <class E>
std::string EnumName(E value) {
    const std::string text = EnumText(value);
    std::string name;
    for (char c : text.substr(text.rfind(':') == std::string::npos ? 0 : text.rfind(':') + 1))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
    return name;
}

void WriteText(const std::string& text, std::ostream* os);

}  // namespace testsupport

/// Enumerations print by name. Declared in each namespace that holds the game's or the engine's
/// enumerations, where the test framework's lookup finds it.
#define HOVREN_TEST_ENUM_PRINTER                                      \
    template <class E>                                                \
    requires std::is_enum_v<E>                                        \
    void PrintTo(const E& value, std::ostream* os) {                  \
        ::testsupport::WriteText(::testsupport::EnumText(value), os); \
    }

HOVREN_TEST_ENUM_PRINTER
namespace engine {
HOVREN_TEST_ENUM_PRINTER
}
namespace KVPlugins {
HOVREN_TEST_ENUM_PRINTER
}
namespace KVPlugins::AdMediation {
HOVREN_TEST_ENUM_PRINTER
}
namespace KVPlugins::ReedemRewardAPI {
HOVREN_TEST_ENUM_PRINTER
}
namespace Kestrune {
HOVREN_TEST_ENUM_PRINTER
}
namespace Kestrune::Internal::Modules::Leaderboards {
HOVREN_TEST_ENUM_PRINTER
}
namespace KV_Async {
HOVREN_TEST_ENUM_PRINTER
}
namespace KV::DeleteAccount {
HOVREN_TEST_ENUM_PRINTER
}
namespace services {
HOVREN_TEST_ENUM_PRINTER
}
namespace services::standin {
HOVREN_TEST_ENUM_PRINTER
}
namespace tutorial {
HOVREN_TEST_ENUM_PRINTER
}
namespace cinematic {
HOVREN_TEST_ENUM_PRINTER
}
namespace RuntarEngine::ControlSystem {
HOVREN_TEST_ENUM_PRINTER
}

#endif  // HOVREN_TESTS_SUPPORT_PRINTERS_H
