#pragma once

/// Plain reference tests: a destroyed engine object still referenced counts as not null.
class objectExtension {
public:
    template <class T>
    static bool isNull(const T* obj) {
        return obj == nullptr;
    }
    template <class T>
    static bool isNotNull(const T* obj) {
        return obj != nullptr;
    }
};
