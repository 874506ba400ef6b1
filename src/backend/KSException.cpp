#include "backend/KSException.h"

#include <utility>

namespace Kestrune {

KSException::KSException(std::int32_t code, std::string codeStr, std::string msg)
    : err_code(code), err_str(std::move(codeStr)), err_msg(std::move(msg)) {
    m_text = "KSException(code: " + std::to_string(err_code) + ", err_str: " + err_str +
             ", err_msg: " + err_msg + ")";
}

KSException KSException::NoNetwork() {
    return KSException(E_NO_NETWORK_CODE, "E_NO_NETWORK", "No network connection available.");
}

KSException KSException::ServerError(const std::string& msg) {
    return KSException(E_SERVER_ERROR_CODE, "E_SERVER_ERROR", msg);
}

}  // namespace Kestrune
