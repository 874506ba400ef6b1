#pragma once
#include "backend/BaseResponse.h"
#include "backend/users/KSUserRequest.h"
#include "backend/wallet/KSWallet.h"

namespace Kestrune::Internal::Modules::Wallet {

/// A request about one wallet, addressed by its owner; its reply carries "wallet" or "updated_wallet".
class WalletRequest : public KSUserRequest {
public:
    WalletRequest(REQ_TYPE type, std::string path, std::shared_ptr<KSWallet> wallet, std::string tag,
                  const char* success, const char* failure);
    std::shared_ptr<KSWallet> wallet;
    const char* success;
    const char* failure;
    bool ProcessResponse(const std::string& text) override;
    /// The amount's decimal text: a whole amount without a decimal point.
    static std::string AmountText(float amount);
};

/// GET "wallet/{0}/{1}".
class ListWalletRequest : public WalletRequest {
public:
    ListWalletRequest(std::shared_ptr<KSWallet> wallet, std::string tag);
};

/// POST "wallet/{0}/{1}/debit" with one field per currency (the amount), in the map's order.
class DebitWalletRequest : public WalletRequest {
public:
    DebitWalletRequest(std::shared_ptr<KSWallet> wallet, const OrderedMap<std::string, float>& amounts,
                       std::string tag);
};

/// POST "wallet/{0}/{1}/credit", fields as for the debit.
class CreditWalletRequest : public WalletRequest {
public:
    CreditWalletRequest(std::shared_ptr<KSWallet> wallet, const OrderedMap<std::string, float>& amounts,
                        std::string tag);
};

/// The reply of any wallet request (ListWalletResponse, DebitWalletResponse and CreditWalletResponse alike).
class WalletResponse : public BaseResponse {
public:
    explicit WalletResponse(std::shared_ptr<WalletRequest> request);
    void Parse(const std::string& text) override;

private:
    std::shared_ptr<WalletRequest> m_request;
};
using ListWalletResponse = WalletResponse;
using DebitWalletResponse = WalletResponse;
using CreditWalletResponse = WalletResponse;

}  // namespace Kestrune::Internal::Modules::Wallet
