#pragma once
#include <string>

/// The framework's label: a displayed text that can be read and written.
class F_Label {
public:
    virtual ~F_Label() = default;
    virtual std::string text() const = 0;
    virtual void SetText(const std::string& value) = 0;
};
