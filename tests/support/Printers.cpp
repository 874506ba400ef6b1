/*
 * Turns values into readable text for test failure messages. Enum member names are cut out of a
 * compiler's spelling of a template argument list, and the engine's math types are written as a
 * type name with their parts in brackets. GoogleTest finds the PrintTo overloads by
 * argument-dependent lookup, so they have to stand in the namespace of the types they print.
 */
#include "support/Printers.h"

#include <ostream>
#include <string_view>
#include <vector>

#include "engine/core/TextHelpers.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace testsupport {

void WriteText(const std::string& text, std::ostream* os) {
    *os << text;
}

namespace enumnames {

namespace {

/// One value's spelling to its member's name: the last part of a qualified name, empty for a cast.
std::string_view MemberName(std::string_view text) {
    // A value without a member is spelled as a cast, such as (ns::E)7: only digits or a minus
    // follow the last bracket, so the name is empty. In (anonymous namespace)::E::Red letters
    // follow it, and the result is Red.
    const auto cast = text.rfind(')');
    if (cast != std::string_view::npos &&
        text.find_first_not_of("-0123456789", cast + 1) == std::string_view::npos)
        return {};
    const auto colon = text.rfind(':');
    return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

}  // namespace

// The values stand after the last "V = ", between <> (clang) or {} (GCC), each after ", ". A comma inside
// brackets belongs to a type's template arguments or an anonymous scope's name.
std::vector<std::string_view> MemberNames(std::string_view spellings) {
    // For "V = <ns::E::A, (ns::E)5>" the result is "A" and an empty name, so positions still match
    // the values. The names are views into the given text, which must outlive them.
    std::vector<std::string_view> names;
    const auto lead = spellings.rfind("V = ");
    if (lead == std::string_view::npos) return names;
    // Four characters of "V = " and the opening bracket are skipped, so depth 0 means directly
    // inside the list.
    std::size_t from = lead + 5;
    int depth = 0;
    for (std::size_t i = from; i < spellings.size(); ++i) {
        const char c = spellings[i];
        if (c == '(' || c == '<' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '>' || c == '}' || c == ']') {
            // A closing bracket at depth 0 ends the list itself and with it the last value; any
            // other just closes a nested level.
            if (depth-- == 0) {
                names.push_back(MemberName(spellings.substr(from, i - from)));
                break;
            }
        } else if (c == ',' && depth == 0) {
            names.push_back(MemberName(spellings.substr(from, i - from)));
            // Steps over the comma and the blank after it.
            from = i + 2;
        }
    }
    return names;
}

}  // namespace enumnames

namespace {

/// "Name(a, b, ...)" with each float in its shortest exact text.
template <class... T>
void Write(std::ostream* os, const char* name, T... parts) {
    *os << name << '(';
    // Empty before the first part and ", " from then on; the comma fold runs left to right, which
    // keeps the parts in order.
    const char* separator = "";
    ((*os << separator << engine::TextHelpers::ShortestText(parts), separator = ", "), ...);
    *os << ')';
}

// The cast matters for byte-sized parts, such as those of a colour, which a stream would otherwise
// write as characters. A Vector2Int of 3 and -4 gives Vector2Int(3, -4).
template <class... T>
void WriteInts(std::ostream* os, const char* name, T... parts) {
    *os << name << '(';
    const char* separator = "";
    ((*os << separator << static_cast<int>(parts), separator = ", "), ...);
    *os << ')';
}

}  // namespace

}  // namespace testsupport

namespace engine {

using testsupport::Write;
using testsupport::WriteInts;

void PrintTo(const Vector2& v, std::ostream* os) {
    Write(os, "Vector2", v.x, v.y);
}
void PrintTo(const Vector3& v, std::ostream* os) {
    Write(os, "Vector3", v.x, v.y, v.z);
}
void PrintTo(const Vector4& v, std::ostream* os) {
    Write(os, "Vector4", v.x, v.y, v.z, v.w);
}
void PrintTo(const Quaternion& v, std::ostream* os) {
    Write(os, "Quaternion", v.x, v.y, v.z, v.w);
}
void PrintTo(const Color& v, std::ostream* os) {
    Write(os, "RGBA", v.r, v.g, v.b, v.a);
}
void PrintTo(const Color32& v, std::ostream* os) {
    WriteInts(os, "RGBA32", v.r, v.g, v.b, v.a);
}
void PrintTo(const Rect& v, std::ostream* os) {
    Write(os, "Rect", v.x, v.y, v.width, v.height);
}
void PrintTo(const Vector2Int& v, std::ostream* os) {
    WriteInts(os, "Vector2Int", v.x, v.y);
}
void PrintTo(const Vector3Int& v, std::ostream* os) {
    WriteInts(os, "Vector3Int", v.x, v.y, v.z);
}
void PrintTo(const RectInt& v, std::ostream* os) {
    WriteInts(os, "RectInt", v.x, v.y, v.width, v.height);
}
void PrintTo(const Bounds& v, std::ostream* os) {
    *os << "Bounds(center ";
    // Nested vectors go through their own overload, so they read the same here as when printed
    // alone.
    PrintTo(v.center, os);
    *os << ", extents ";
    PrintTo(v.extents, os);
    *os << ')';
}
void PrintTo(const Plane& v, std::ostream* os) {
    *os << "Plane(normal ";
    PrintTo(v.normal, os);
    *os << ", distance " << TextHelpers::ShortestText(v.distance) << ')';
}
void PrintTo(const Ray& v, std::ostream* os) {
    *os << "Ray(origin ";
    PrintTo(v.origin, os);
    *os << ", direction ";
    PrintTo(v.direction, os);
    *os << ')';
}

}  // namespace engine
