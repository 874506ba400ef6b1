/*
 * Decides whether account deletion is offered and opens the web page for it. SendData checks the
 * request, has AddressFor build the address and hands that to the platform to open.
 */
#include "engagement/deleteaccount/AccountInfo.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engine/platform/Application.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/ProjectManager.h"

namespace KV::DeleteAccount {

using KVUtils::Diagnostics::Debug;

bool AccountInfo::IsEnabled() {
    const std::string value = PluginsManager::GetVariableValue(ENABLE_VARIABLE).value_or("");
    Debug::Log("AccountInfo >> Delete account =" + value);
    if (!PluginsManager::hasInitilized || value.empty()) return false;
    // "TRUE" and "1" enable it, while "yes" or "2" do not.
    return TextHelpers::ToLower(value) == "true" || value == "1";
}

std::string AccountInfo::AddressFor(const DataToSend& request) {
    auto project = KVPlugins::ProjectManager::GetInstance();
    const std::string page = project ? project->deleteAccountUrl : std::string();
    // Base64 text may hold '+', '/' and '=', which have a meaning of their own in an address, so
    // it is escaped.
    return page + "?data=" + engine::Application::EscapeURL(request.ToJson());
}

void AccountInfo::SendData(std::shared_ptr<DataToSend>& request) {
    if (!request || !request->IsValid() || !PluginsManager::hasInitilized) return;
    const std::string address = AddressFor(*request);
    // An address that starts with the query has no page in front of it; returning here leaves the
    // caller's request intact.
    if (address.rfind("?data=", 0) == 0) {
        Debug::Log("AccountInfo >> No account-deactivation page configured");
        return;
    }
    // Cleared only now, as the address was built from it.
    request.reset();
    engine::Application::OpenURL(address);
}

}  // namespace KV::DeleteAccount
