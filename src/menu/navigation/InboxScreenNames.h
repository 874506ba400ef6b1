#pragma once

/// Object names of the inbox screen's two states.
class InboxScreenNames {
public:
    static constexpr const char* INBOXCLOSEDSCREEN = "InboxClosedStateScreen";
    static constexpr const char* INBOXOPENSCREEN = "InboxOpenStateScreen";
};
