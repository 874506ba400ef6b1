// The exclusive items list as the content server sends it.
#include "FuzzSupport.h"
#include "arsenal/ExclusiveItemDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    ExclusiveItemDataManager manager;
    manager.m_exclusiveItems = ExclusiveItemDataManager::Parse(fuzzsupport::Text(data, size));
    (void)manager.GetExclusiveItemData("bomb_1_normal", TypeInfoScript::eItemType::None);
    return 0;
}
