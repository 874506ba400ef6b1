#pragma once
#include <chrono>
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// A sale period as read from JSON.
class DateTimeJson {
public:
    std::string start_sale;
    std::string end_sale;
    std::chrono::system_clock::time_point m_startTime{};
    std::chrono::system_clock::time_point m_endTime{};

    /// Parses both texts; false (times unchanged where they fail) when either is empty or malformed.
    bool ParseDateTime();

    static auto JsonFields() {
        return std::make_tuple(JsonField("start_sale", &DateTimeJson::start_sale),
                               JsonField("end_sale", &DateTimeJson::end_sale));
    }
};
