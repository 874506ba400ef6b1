#pragma once
#include <string>

class BindableType;

/// The program's registry of bindable classes by full name.
class TypeExtension {
public:
    /// The class registered under `typeName` (also the primitive names "bool", "int", "float", "string",
    /// "Vector3", "Color"); empty when none is.
    static const BindableType* GetType(const std::string& typeName);
    /// The list type whose elements are of the class `GetType(typeName)` gives; empty when that is empty.
    static const BindableType* GetGenericType(const std::string& typeName);
    static void Register(const std::string& typeName, const BindableType* type);
};
