#pragma once
#include <string>
#include <string_view>

/// A name-value pair read from a text "name=value".
class Meta {
public:
    std::string name;
    std::string value;

    Meta() = default;
    /// With exactly one "=", the trimmed parts; otherwise both stay empty.
    explicit Meta(std::string_view expression);
};
