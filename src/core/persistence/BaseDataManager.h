#pragma once
#include <memory>

/// Common base of the catalogue managers held by the data warehouse asset.
class BaseDataManager {
public:
    virtual ~BaseDataManager() = default;

    /// Gives nothing for any list.
    template <class T, class List>
    static std::shared_ptr<T> Typecast(const List&) {
        return nullptr;
    }
};
