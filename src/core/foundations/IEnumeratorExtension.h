/*
 * Answers position questions about a vector and draws elements from it, all through static
 * templates. The two Random overloads differ only in how a weight is delivered; each wraps its
 * callback into one returning float and hands over to Pick, which does the drawing. An absent
 * callback is passed on as an empty function, and Pick takes that as the request for a uniform
 * draw.
 */
#pragma once
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Random.h"

/// Sequence helpers: first and last tests, uniform and weighted random picks.
class IEnumeratorExtension {
public:
    // Compares by value with ==, so an item equal to the front one counts as first wherever it
    // came from; an empty list gives false.
    template <class T>
    static bool IsFirst(const std::vector<T>& items, const T& item) {
        return !items.empty() && items.front() == item;
    }
    template <class T>
    static bool IsLast(const std::vector<T>& items, const T& item) {
        return !items.empty() && items.back() == item;
    }
    template <class T>
    static bool IsFirstOrLast(const std::vector<T>& items, const T& item) {
        return IsFirst(items, item) || IsLast(items, item);
    }

    /// Without weights: a uniform element. With integer weights: r uniform in [1, maxValue], the first
    /// element whose running weight total exceeds r, else the last (absent for an empty sequence).
    template <class T>
    static std::optional<T> Random(const std::vector<T>& source, const std::function<int(const T&)>& weight,
                                   float maxValue) {
        return Pick(source,
                    weight ? std::function<float(const T&)>([&](const T& e) { return float(weight(e)); })
                           : std::function<float(const T&)>(),
                    maxValue);
    }
    /// Weights as invariant-form texts.
    template <class T>
    static std::optional<T> Random(const std::vector<T>& source,
                                   const std::function<std::string(const T&)>& weight, float maxValue) {
        return Pick(source,
                    weight ? std::function<float(const T&)>([&](const T& e) {
                        const std::string w = weight(e);
                        float v = 0;
                        // The parse ignores the locale and leaves v at 0 when the text is no
                        // number or out of range, so such an element has no weight. Trailing text
                        // is ignored: "2.5x" counts as 2.5.
                        std::from_chars(w.data(), w.data() + w.size(), v);
                        return v;
                    })
                           : std::function<float(const T&)>(),
                    maxValue);
    }

private:
    template <class T>
    static std::optional<T> Pick(const std::vector<T>& source, const std::function<float(const T&)>& weight,
                                 float maxValue) {
        // An empty source skips this branch even without weights, as there is no index to draw,
        // and ends at the nullopt below.
        if (!weight && !source.empty())
            return source[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(source.size())))];
        const float r = engine::Random::Range(1.0f, maxValue);
        float total = 0;
        for (const auto& e : source) {
            total += weight ? weight(e) : 0.0f;
            // With weights 2, 3, 5 and maxValue 10, r = 4 passes the first element (total 2) and
            // returns the second (total 5). An element of weight 0 leaves the total unchanged, so
            // it can only be returned as the last-element fallback.
            if (r < total) return e;
        }
        if (source.empty()) return std::nullopt;
        // Reached when the weights add up to r or less, for example when maxValue is larger than
        // their sum.
        return source.back();
    }
};
