#include "pvp/PVPMatchMakingAlgorithm.h"

#include <charconv>
#include <string>

#include "plugins/PluginsManager.h"

namespace {

void ReadVariable(const char* name, int& value) {
    auto text = PluginsManager::GetVariableValue(name);
    if (!text || text->empty()) return;
    int parsed = 0;
    auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    if (ec == std::errc() && p == text->data() + text->size()) value = parsed;
}

}  // namespace

PVPMatchMakingAlgorithm::PVPMatchMakingAlgorithm() {
    ReadVariable("PVP_WIN_VP_DEBIT", winVPDebit);
    ReadVariable("PVP_LOST_VP_CREDIT", lostVPCredit);
    ReadVariable("PVP_PARM_I", parm_I);
}
