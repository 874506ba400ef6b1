#pragma once
#include <optional>
#include <string>

#include "core/foundations/binding/BindingValue.h"

class BindableType;

/// The XML form of bindable objects used by the content stores: an element named after the class (or
/// "List" for a list, with one "Item" per element) holding one element per field and writable property,
/// in registration order, so equal objects give equal text. Reading also takes the standard serialiser's
/// layout: a list root "ArrayOf" + the item's class, items named after their class, simple members as
/// attributes. Documents with a DTD are refused and no entity beyond the five predefined ones is read.
class XmlObjectSerializer {
public:
    /// Absent for an empty value or one that does not fit `type`.
    static std::optional<std::string> Write(const BindingValue& value, const BindableType& type);
    /// The object read from `text`; empty with `error` set when the text is not such an object.
    static BindingValue Read(const std::string& text, const BindableType& type, std::string* error = nullptr);
};
