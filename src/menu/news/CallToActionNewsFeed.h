/*
 * Plain record behind a news card's button: JsonFields ties each JSON key to a member, and
 * DataSaveUtility fills the record from the entry's text.
 */
#pragma once
#include <string>
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// A news card's call to action, read from the entry's JSON text.
class CallToActionNewsFeed {
public:
    std::string m_callToActionText;
    std::string m_linkURL;
    // None has no case of its own in OnClickCallToActionBtn.
    TypeInfoScript::eCallType m_callType = TypeInfoScript::eCallType::None;

    static auto JsonFields() {
        using C = CallToActionNewsFeed;
        // The quoted keys must match the incoming JSON, whatever the members are called.
        return std::make_tuple(JsonField("m_callToActionText", &C::m_callToActionText),
                               JsonField("m_linkURL", &C::m_linkURL),
                               JsonField("m_callType", &C::m_callType));
    }
};
