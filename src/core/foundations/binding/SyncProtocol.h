#pragma once
#include "core/foundations/binding/ISynchronizeProtocol.h"
#include "core/foundations/binding/ReferenceType.h"

/// The content store of a binding record, named by its class: "iCDN", "iWeb", "iCache", "iDocument" or
/// "iResource".
class SyncProtocol : public ReferenceType<ISynchronizeProtocol> {
public:
    using ReferenceType<ISynchronizeProtocol>::ReferenceType;
    /// Registers the five stores (done once, on first use of any binding record).
    static void RegisterStores();
    static auto ContentFields() { return std::make_tuple(std::pair{"typeName", &SyncProtocol::typeName}); }
};
