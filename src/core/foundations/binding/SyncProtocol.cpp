#include "core/foundations/binding/SyncProtocol.h"

#include "core/foundations/binding/iCDN.h"
#include "core/foundations/binding/iCache.h"
#include "core/foundations/binding/iDocument.h"
#include "core/foundations/binding/iResource.h"
#include "core/foundations/binding/iWeb.h"

void SyncProtocol::RegisterStores() {
    static const bool done = [] {
        Register<iCDN>("iCDN");
        Register<iWeb>("iWeb");
        Register<iCache>("iCache");
        Register<iDocument>("iDocument");
        Register<iResource>("iResource");
        return true;
    }();
    (void)done;
}

namespace {
[[maybe_unused]] const bool kStoresRegistered = [] {
    SyncProtocol::RegisterStores();
    return true;
}();
}  // namespace
