#pragma once
#include <memory>

#include "engagement/deleteaccount/DataToSend.h"

namespace KV::DeleteAccount {

/// The delete-account entry: whether the game variable allows it, and opening the maker's
/// account-deactivation page with the enciphered request in its address.
class AccountInfo {
public:
    static constexpr const char* ENABLE_VARIABLE = "ENABLE_DELETE_ACCOUNT";

    /// "true" in any case or exactly "1"; false while the plug-ins are not initialised.
    static bool IsEnabled();
    /// Opens the page and clears the caller's request; a missing or invalid request opens nothing.
    static void SendData(std::shared_ptr<DataToSend>& request);
    /// The page's address with the request: "{page}?data={escaped cipher text}".
    static std::string AddressFor(const DataToSend& request);
};

}  // namespace KV::DeleteAccount
