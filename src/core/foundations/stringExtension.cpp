/*
 * Converts text to and from simple values: flags, numbers, vectors, colours, times and path parts.
 * The functions keep no state, and most answer bad input with a neutral result such as 0 or an
 * empty string instead of throwing. ToVector builds on ToFloat, so both follow the same number
 * rules.
 */
#include "core/foundations/stringExtension.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "core/foundations/TextHelpers.h"
#include "core/persistence/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/math/ColorUtility.h"
#include "plugins/foundation/Debug.h"

bool stringExtension::ToBool(const std::string& text) {
    return TextHelpers::ToLower(TextHelpers::Trim(text)) == "true";
}

float stringExtension::ToFloat(const std::string& text) {
    std::string t = TextHelpers::Trim(text);
    // std::from_chars does not accept a leading plus sign.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    float v = 0.0f;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole trimmed text must be used up, so "1.5x" gives 0 and not 1.5.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return 0.0f;
    return v;
}

engine::Vector3 stringExtension::ToVector(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string p; in >> p;) parts.push_back(p);
    // Missing parts become 0 and parts after the third are ignored: "1 2" gives (1, 2, 0).
    auto part = [&](std::size_t i) { return i < parts.size() ? ToFloat(parts[i]) : 0.0f; };
    return engine::Vector3(part(0), part(1), part(2));
}

engine::Color stringExtension::ToColor(const std::string& text) {
    engine::Color c;
    engine::ColorUtility::TryParseHtmlString(text, c);
    return c;
}

double stringExtension::ToSeconds(const std::string& text, const std::string& format) {
    int h = 0, m = 0, s = 0;
    std::size_t ti = 0, fi = 0;
    // Reads up to maxDigits digits at the text position, moves past them, and succeeds if there
    // were at least minDigits.
    auto number = [&](int maxDigits, int minDigits, int& out) {
        int n = 0, v = 0;
        while (n < maxDigits && ti < text.size() && std::isdigit(static_cast<unsigned char>(text[ti]))) {
            v = v * 10 + (text[ti++] - '0');
            ++n;
        }
        out = v;
        return n >= minDigits;
    };
    bool ok = true;
    while (ok && fi < format.size()) {
        const char f = format[fi];
        std::size_t run = 1;
        while (fi + run < format.size() && format[fi + run] == f) ++run;
        // Day, month and year digits must match the format but add nothing to the result, so they
        // land here.
        int ignored = 0;
        if (f == 'H' || f == 'm' || f == 's' || f == 'd' || f == 'M' || f == 'y') {
            int& target = f == 'H' ? h : f == 'm' ? m : f == 's' ? s : ignored;
            const int digits = static_cast<int>(run);
            // A year needs exactly as many digits as its run of letters. For the others a single
            // letter takes one or two digits and a longer run needs two: "H" accepts "7", "HH"
            // needs "07".
            ok = (f == 'y') ? number(digits, digits, target) : number(2, digits >= 2 ? 2 : 1, target);
            fi += run;
        } else {
            ok = ti < text.size() && text[ti] == f;
            ++ti;
            ++fi;
        }
    }
    // Text left over after the format ends is a mismatch as well.
    if (!ok || ti != text.size() || h > 23 || m > 59 || s > 59) {
        KVUtils::Diagnostics::Debug::Log("stringExtension::ToSeconds: \"" + text + "\" does not match \"" +
                                         format + "\"");
        return 0.0;
    }
    return h * 3600.0 + m * 60.0 + s;
}

std::string stringExtension::ToTime(double seconds) {
    const long long total = static_cast<long long>(seconds);
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds, giving "01:02:03:04".
    const long long days = total / 86400, h = (total / 3600) % 24, m = (total / 60) % 60, s = total % 60;
    char buf[48];
    if (days >= 1)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld:%02lld", days, h, m, s);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", h, m, s);
    return buf;
}

std::string stringExtension::ToFormat(int value, const std::string& format) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format.compare(i, 2, "{0") != 0) {
            out += format[i];
            continue;
        }
        const auto close = format.find('}', i);
        if (close == std::string::npos) {
            // An opening "{0" without a closing brace is copied as it stands, with the rest of the
            // format.
            out += format.substr(i);
            break;
        }
        const std::string spec = format.substr(i + 2, close - i - 2);
        int width = 0;
        // Only a D width is read; with other specs the width stays 0 and the plain digits are
        // written.
        if (spec.size() > 2 && spec[0] == ':' && (spec[1] == 'D' || spec[1] == 'd'))
            width = std::atoi(spec.c_str() + 2);
        // Widened before negating, because the lowest int has no positive counterpart in int.
        std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
        if (value < 0) out += '-';
        // The width counts digits without the sign: -7 with "{0:D3}" gives "-007".
        if (width > static_cast<int>(digits.size()))
            out.append(static_cast<std::size_t>(width) - digits.size(), '0');
        out += digits;
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

long long stringExtension::SecondsPased(const std::string& text) {
    auto then = DateTimeText::Parse(text);
    if (!then) return 0;
    // The cast cuts fractions toward zero, and a time still ahead gives a negative count.
    return std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now() - *then).count();
}

std::string stringExtension::GetComponent(const std::string& text, int index) {
    if (text.empty() || index < 0) return {};
    std::size_t start = 0;
    for (int i = 0;; ++i) {
        const auto at = text.find('/', start);
        // For "a/b/c" and index 1, the first pass moves start to 2 and the second returns "b".
        // Empty parts count, so index 1 of "a//b" is empty.
        if (i == index) return text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (at == std::string::npos) return {};
        start = at + 1;
    }
}
