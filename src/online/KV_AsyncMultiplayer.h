#pragma once
#include <string>

/// The online layer's multiplayer front (least form: the match enumerations, the player's user name and the
/// display-name rule).
class KV_AsyncMultiplayer {
public:
    enum class KV_Result_Type : int { None = 0, Win = 1, Loss = 2, Tie = 3, Max = 4 };
    enum class KV_Session_State : int {
        None = 0,
        CanTakeRevenge = 1,
        CannotTakeRevenge = 2,
        RevengeTaken = 3,
        RevengeTakenAgainst = 4,
        Max = 5
    };

    /// The logged-in player's user name; empty while logged out.
    static inline std::string userName;

    /// Which text names a user: 1 the first name, 2 first and last name, 3 the e-mail, else the user name.
    static inline int displayName = 1;

    /// The display name by `displayName`; the user name when the chosen text is at most 2 characters long.
    static std::string GetName(const std::string& userName, const std::string& firstName,
                               const std::string& lastName, const std::string& email);
};
