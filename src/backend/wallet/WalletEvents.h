/*
 * Declares the wallet module's result events: successes carry the wallet and the request's tag,
 * and RaiseEvent lets callers pick an event by name.
 */
#pragma once
#include <memory>
#include <string>

#include "backend/EventRaiser.h"

namespace Kestrune {
// A forward declaration is enough, since the events pass the wallet by shared pointer.
class KSWallet;
}

namespace Kestrune::Events {

/// Results of the wallet module.
class Wallet {
public:
    using WalletEvent = engine::Event<const std::shared_ptr<KSWallet>&, const std::string&>;

    static WalletEvent OnWalletUpdated;
    static FailureEvent OnWalletUpdateFailed;
    static WalletEvent OnWalletDebitSuccess;
    static FailureEvent OnWalletDebitFailed;
    static WalletEvent OnWalletCreditSuccess;
    static FailureEvent OnWalletCreditFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
