/*
 * Runtime side of the type records: walks base chains for methods and kinds, keeps the name
 * registry, and converts loosely typed message arguments for by-name calls. Registrations fill the
 * registry through TypeRegistry. The ConvertArg overloads serve the wrappers made by the header's
 * Wrap, which calls the method only when conversion succeeds and reports a bad argument otherwise.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

const MethodEntry* TypeInfo::FindMethod(std::string_view method) const {
    // Goes from the most derived type up, so a derived method hides a base one of the same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t->methods.empty()) continue;  // most levels have no by-name methods: no hashing for them
        auto it = t->methods.find(method);
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::uint32_t TypeInfo::NextId() {
    // Ids are drawn while other files' static registrations run; this counter is
    // constant-initialized and thus ready before them.
    static std::atomic<std::uint32_t> next{0};
    return next++;
}

bool TypeInfo::LearnKind(const TypeInfo& other, bool (*probe)(const Object&), const Object& sample) const {
    // The registered chain answers yes without a cast; interfaces and unregistered bases need the probe.
    const bool yes = IsA(other) || probe(sample);
    // Grows only as far as the id asked for: id 5 on an empty table makes six entries, and the
    // other five stay 0, not known yet.
    if (other.id >= m_kinds.size()) m_kinds.resize(other.id + 1, 0);
    m_kinds[other.id] = yes ? 2 : 1;
    return yes;
}

namespace {
// Hashed: every component a load builds is looked up by name among the thousand registered types.
std::unordered_map<std::string, TypeInfo*, detail::StringKeyHash, std::equal_to<>>& Registry() {
    // Built at first use, since ENGINE_COMPONENT registers during static initialization, where the
    // order between files is not fixed.
    static std::unordered_map<std::string, TypeInfo*, detail::StringKeyHash, std::equal_to<>> r;
    return r;
}
}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

void TypeRegistry::Add(const std::string& name, TypeInfo* info) {
    // Overwrites: the last registration of a full name wins, whereas AddShortName leaves an
    // existing entry alone.
    Registry()[name] = info;
}

void TypeRegistry::AddShortName(const std::string& name, TypeInfo* info) {
    Registry().try_emplace(name, info);
}

std::vector<std::string> TypeRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    // The map's order is arbitrary; sorting makes the list stable.
    std::sort(out.begin(), out.end());
    return out;
}

std::string DemangledName(const std::type_info& t) {
    int status = 0;
    char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && s) ? s : t.name();
    // __cxa_demangle returns a malloc'ed buffer that the caller owns; freeing null after a failure
    // is harmless.
    std::free(s);
    return out;
}

namespace detail {

namespace {
/// A content event entry's text argument read as a number: the whole text, or nothing.
template <class T>
bool ParseText(const MessageArg& in, T& out) {
    const auto* s = std::get_if<std::string>(&in);
    if (!s || s->empty()) return false;
    T value{};
    // from_chars takes no leading space or plus sign, and the end check refuses leftovers: as an
    // int "12" passes, while "12px" and "1.5" fail. `out` is written only on success.
    const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), value);
    if (ec != std::errc() || end != s->data() + s->size()) return false;
    out = value;
    return true;
}
}  // namespace

bool ConvertArg(const MessageArg& in, float& out) {
    if (auto* f = std::get_if<float>(&in))
        out = *f;
    else if (auto* i = std::get_if<int>(&in))
        out = static_cast<float>(*i);
    else if (auto* d = std::get_if<double>(&in))
        out = static_cast<float>(*d);
    else
        return ParseText(in, out);
    return true;
}
// Float and double are refused rather than cut to an integer; a bool counts as 1 or 0.
bool ConvertArg(const MessageArg& in, int& out) {
    if (auto* i = std::get_if<int>(&in))
        out = *i;
    else if (auto* b = std::get_if<bool>(&in))
        out = *b ? 1 : 0;
    else
        return ParseText(in, out);
    return true;
}
bool ConvertArg(const MessageArg& in, bool& out) {
    if (auto* b = std::get_if<bool>(&in)) {
        out = *b;
        return true;
    }
    const auto* s = std::get_if<std::string>(&in);
    // Only these two exact spellings pass; "True", "1" and numeric arguments are refused.
    if (!s || (*s != "true" && *s != "false")) return false;
    out = *s == "true";
    return true;
}
bool ConvertArg(const MessageArg& in, double& out) {
    if (auto* d = std::get_if<double>(&in))
        out = *d;
    else if (auto* f = std::get_if<float>(&in))
        out = *f;
    else if (auto* i = std::get_if<int>(&in))
        out = *i;
    else
        return ParseText(in, out);
    return true;
}
bool ConvertArg(const MessageArg& in, std::string& out) {
    if (auto* s = std::get_if<std::string>(&in))
        out = *s;
    else
        return false;
    return true;
}
bool ConvertArg(const MessageArg& in, Vector3& out) {
    if (auto* v = std::get_if<Vector3>(&in))
        out = *v;
    else
        return false;
    return true;
}
// `out` is written in every case. No argument gives null and succeeds, as does an Object that is
// not a GameObject; a number or text gives null and fails.
bool ConvertArg(const MessageArg& in, GameObject*& out) {
    if (auto* g = std::get_if<GameObject*>(&in))
        out = *g;
    else if (auto* o = std::get_if<Object*>(&in))
        out = dynamic_cast<GameObject*>(*o);
    else
        out = nullptr;
    return std::holds_alternative<GameObject*>(in) || std::holds_alternative<Object*>(in) ||
           std::holds_alternative<std::monostate>(in);
}
bool ConvertArg(const MessageArg& in, Object*& out) {
    if (auto* g = std::get_if<GameObject*>(&in))
        out = *g;
    else if (auto* o = std::get_if<Object*>(&in))
        out = *o;
    else
        out = nullptr;
    return std::holds_alternative<GameObject*>(in) || std::holds_alternative<Object*>(in) ||
           std::holds_alternative<std::monostate>(in);
}

// The cast is unchecked: `target` must be a Component, since the class name is read from its type
// record.
void ReportBadArg(const Object& target, std::string_view method) {
    Debug::LogError("Failed to call function " + std::string(method) + " of class " +
                    static_cast<const Component&>(target).typeInfo().name + ": wrong argument type");
}

}  // namespace detail

}  // namespace engine
