#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// Base of data assets: content documents {"type": T, fields...} loaded through Resources.
class DataAsset : public Object {
public:
    const TypeInfo* typeInfo() const { return m_type; }
    void SetTypeInfo(const TypeInfo* type) { m_type = type; }
    template <class T>
    static std::unique_ptr<T> CreateInstance() {
        auto p = std::make_unique<T>();
        p->m_type = &TypeInfo::Of<T>();
        return p;
    }

private:
    const TypeInfo* m_type = nullptr;
};

}  // namespace engine
