/*
 * Converts the two sale texts separately, so one good text still sets its own time.
 */
#include "core/persistence/DateTimeJson.h"

#include "core/persistence/DateTimeText.h"

bool DateTimeJson::ParseDateTime() {
    auto start = DateTimeText::Parse(start_sale);
    auto end = DateTimeText::Parse(end_sale);
    if (start) m_startTime = *start;
    if (end) m_endTime = *end;
    return start && end;
}
