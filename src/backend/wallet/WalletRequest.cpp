/*
 * Builds the three wallet requests and handles their replies in one shared way. The subclasses
 * differ in verb, path, fields and the two event names they hand to WalletRequest; WalletResponse
 * later reads those names back from the request, updates the wallet and announces the result.
 */
#include "backend/wallet/WalletRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/wallet/WalletEvents.h"
#include "core/foundations/TextHelpers.h"

namespace Kestrune::Internal::Modules::Wallet {

using Events::Args;
using Raise = Events::Wallet;

// The wallet must not be null. Its owner is read for the base class first, and only then is the
// pointer moved into the member; bases are initialised before members, so the read still sees a
// valid pointer.
WalletRequest::WalletRequest(REQ_TYPE type, std::string path, std::shared_ptr<KSWallet> w, std::string tag,
                             const char* onSuccess, const char* onFailure)
    : KSUserRequest(type, std::move(path), w->owner(), std::move(tag)),
      wallet(std::move(w)),
      success(onSuccess),
      failure(onFailure) {}

std::string WalletRequest::AmountText(float amount) {
    return TextHelpers::ShortestText(amount);
}

bool WalletRequest::ProcessResponse(const std::string& text) {
    return Respond<WalletResponse, WalletRequest>(text);
}

ListWalletRequest::ListWalletRequest(std::shared_ptr<KSWallet> w, std::string tag)
    : WalletRequest(REQ_TYPE::HTTP_GET, "wallet/{0}/{1}", std::move(w), std::move(tag), "OnWalletUpdated",
                    "OnWalletUpdateFailed") {}

DebitWalletRequest::DebitWalletRequest(std::shared_ptr<KSWallet> w,
                                       const OrderedMap<std::string, float>& amounts, std::string tag)
    : WalletRequest(REQ_TYPE::HTTP_POST, "wallet/{0}/{1}/debit", std::move(w), std::move(tag),
                    "OnWalletDebitSuccess", "OnWalletDebitFailed") {
    // An empty map adds no fields, and the request can still be sent.
    for (const auto& [currency, amount] : amounts) AddField(currency, AmountText(amount));
}

CreditWalletRequest::CreditWalletRequest(std::shared_ptr<KSWallet> w,
                                         const OrderedMap<std::string, float>& amounts, std::string tag)
    : WalletRequest(REQ_TYPE::HTTP_POST, "wallet/{0}/{1}/credit", std::move(w), std::move(tag),
                    "OnWalletCreditSuccess", "OnWalletCreditFailed") {
    for (const auto& [currency, amount] : amounts) AddField(currency, AmountText(amount));
}

WalletResponse::WalletResponse(std::shared_ptr<WalletRequest> request)
    : BaseResponse(request), m_request(request) {}

void WalletResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, m_request->failure, [&] {
        // The reply's wallet sits under one of two keys; "wallet" wins when both are present.
        const char* key = raw_data.contains("wallet") ? "wallet" : "updated_wallet";
        // Updating comes before raising, so listeners see the new balances, and an update that
        // throws raises no success event.
        m_request->wallet->update(ReplyMembers::Object(raw_data, key));
        Raise::RaiseEvent(m_request->success, Args(m_request->wallet, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::Wallet
