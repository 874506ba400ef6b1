// The connectivity configuration a server hands out.
#include "FuzzSupport.h"
#include "plugins/internet/KVInternetConfigData.h"

using KVPlugins::Internet::KVInternetConfigData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    if (auto config = KVInternetConfigData::FromJson(fuzzsupport::Text(data, size))) {
        (void)config->GetFirstServer();
        config->NextIndex();
    }
    return 0;
}
