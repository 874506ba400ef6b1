/*
 * Moves values in and out of bindable members, converting between types where needed. SetValue
 * first offers the value as it is and calls Convert only when the member refuses it. Convert
 * passes numbers through Number, which brings truth values, integers, floats and numeric texts to
 * one double, and returns an empty value when nothing fits. Setting the text "2.5" on an integer
 * member fails at first, converts to 2 and is then written.
 */
#include "core/foundations/binding/MemberInfoExtension.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/foundations/TextHelpers.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/stringExtension.h"

namespace {

std::optional<double> Number(const BindingValue& v) {
    if (auto* b = v.get<bool>()) return *b ? 1.0 : 0.0;
    if (auto* i = v.get<int>()) return *i;
    if (auto* f = v.get<float>()) return *f;
    if (auto* s = v.get<std::string>()) {
        double d = 0;
        auto [p, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
        // The whole text must be a number: "12" parses, while "12px" or " 12" gives nothing.
        // from_chars ignores the locale, so the decimal sign is always a point.
        if (ec == std::errc() && p == s->data() + s->size() && !s->empty()) return d;
    }
    return std::nullopt;
}

}  // namespace

BindingValue MemberInfoExtension::GetValue(const MemberInfo& member, const BindingValue& target) {
    if (!target.present() || !member.get) return {};
    return member.get(target);
}

bool MemberInfoExtension::SetValue(const MemberInfo& member, const BindingValue& target,
                                   const BindingValue& value) {
    // A read-only property has an empty set function, and calling that would throw.
    if (!value.present() || !target.present() || !member.set || !member.type) return false;
    if (member.set(target, value)) return true;
    const BindingValue converted = Convert(value, *member.type);
    return converted.present() && member.set(target, converted);
}

BindingValue MemberInfoExtension::Convert(const BindingValue& value, const BindableType& type) {
    const bool same = (&type == &BindableType::Bool() && value.get<bool>()) ||
                      (&type == &BindableType::Int() && value.get<int>()) ||
                      (&type == &BindableType::Float() && value.get<float>()) ||
                      (&type == &BindableType::Vector3() && value.get<engine::Vector3>()) ||
                      (&type == &BindableType::Color() && value.get<engine::Color>());
    if (same) return value;
    // Text is the one target type that takes any value, so it comes before the numeric cases.
    if (&type == &BindableType::String()) return value.ToText();
    if (&type == &BindableType::Bool()) {
        if (auto* s = value.get<std::string>()) {
            // A false from ToBool is not final, as the text may still be a number. After that only
            // the word "false", in any letter case, converts to false; other text gives an empty
            // value, which differs from a present false.
            if (stringExtension::ToBool(*s)) return true;
            if (auto n = Number(value)) return *n != 0.0;
            return TextHelpers::ToLower(*s) == "false" ? BindingValue(false) : BindingValue();
        }
        if (auto n = Number(value)) return *n != 0.0;
        return {};
    }
    // A number from outside that the type cannot hold (or not a number at all) converts to nothing: the
    // cast would be undefined.
    if (&type == &BindableType::Int()) {
        if (auto n = Number(value)) {
            // Rounds to the nearest integer, with halves going to the even one in the default
            // rounding mode: 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding, so
            // 2147483647.4 still fits.
            const double r = std::nearbyint(*n);
            if (std::isfinite(r) && r >= static_cast<double>(std::numeric_limits<int>::min()) &&
                r <= static_cast<double>(std::numeric_limits<int>::max()))
                return static_cast<int>(r);
        }
        return {};
    }
    if (&type == &BindableType::Float()) {
        if (auto n = Number(value)) {
            // NaN is let through because a float can hold it; infinity and values such as 1e39
            // exceed the limit and convert to nothing.
            if (std::isnan(*n) || std::fabs(*n) <= static_cast<double>(std::numeric_limits<float>::max()))
                return static_cast<float>(*n);
        }
        return {};
    }
    // Vectors and colours are parsed from text only. For class types not handled above the result
    // is empty, so SetValue can write those only through its first, direct attempt.
    if (auto* s = value.get<std::string>()) {
        if (&type == &BindableType::Vector3()) return stringExtension::ToVector(*s);
        if (&type == &BindableType::Color()) return stringExtension::ToColor(*s);
    }
    return {};
}
