#pragma once
#include <typeindex>

/// Marks an enumeration field that the editor shows as a set of bits.
struct BitMaskAttribute {
    std::type_index propType;
};
