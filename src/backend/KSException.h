#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace Kestrune {

/// The backend client's error record. Never thrown: it travels as the first argument of failure events.
class KSException : public std::exception {
public:
    KSException() = default;
    KSException(std::int32_t code, std::string codeStr, std::string msg);

    std::int32_t err_code = 0;
    std::string err_str;  ///< the code string, such as "E_PROFILE_LOCKED"
    std::string err_msg;

    /// "KSException(code: C, err_str: S, err_msg: M)"; also the text form.
    const std::string& Message() const { return m_text; }
    const std::string& ToString() const { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

    static constexpr std::int32_t E_NO_NETWORK_CODE = -10;
    static constexpr std::int32_t E_SERVER_ERROR_CODE = -20;
    static KSException NoNetwork();
    static KSException ServerError(const std::string& msg);

private:
    std::string m_text;
};

}  // namespace Kestrune
