// The tier rewards list as the content server sends it: the bound-object XML form, then each item's texts.
#include "FuzzSupport.h"
#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/XmlObjectSerializer.h"
#include "missions/TierRewardManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    using Bind = binding::Bind<TierRewardManager::RewardList>;
    const BindingValue read = XmlObjectSerializer::Read(fuzzsupport::Text(data, size), *Bind::Type());
    TierRewardManager::RewardList items;
    if (!read.present() || !Bind::FromValue(read, items)) return 0;
    for (auto& item : items)
        if (item && item->InitData()) (void)item->TierIndex();
    return 0;
}
