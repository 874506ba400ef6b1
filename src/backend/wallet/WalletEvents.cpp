/*
 * Defines the wallet events and raises them by name. The wallet requests choose a success or
 * failure name when they are built, and RaiseEvent looks it up in its table.
 */
#include "backend/wallet/WalletEvents.h"

namespace Kestrune::Events {

Wallet::WalletEvent Wallet::OnWalletUpdated;
FailureEvent Wallet::OnWalletUpdateFailed;
Wallet::WalletEvent Wallet::OnWalletDebitSuccess;
FailureEvent Wallet::OnWalletDebitFailed;
Wallet::WalletEvent Wallet::OnWalletCreditSuccess;
FailureEvent Wallet::OnWalletCreditFailed;

void Wallet::RaiseEvent(const std::string& name, const EventArgs& args) {
    // Filled on the first call; a name that wallet requests use needs a row here.
    static const EventSlot table[] = {
        Slot("OnWalletUpdated", OnWalletUpdated),
        Slot("OnWalletUpdateFailed", OnWalletUpdateFailed),
        Slot("OnWalletDebitSuccess", OnWalletDebitSuccess),
        Slot("OnWalletDebitFailed", OnWalletDebitFailed),
        Slot("OnWalletCreditSuccess", OnWalletCreditSuccess),
        Slot("OnWalletCreditFailed", OnWalletCreditFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
