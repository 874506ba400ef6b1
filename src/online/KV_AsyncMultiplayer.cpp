#include "online/KV_AsyncMultiplayer.h"

std::string KV_AsyncMultiplayer::GetName(const std::string& userName, const std::string& firstName,
                                         const std::string& lastName, const std::string& email) {
    std::string name;
    switch (displayName) {
        case 1:
            name = firstName;
            break;
        case 2:
            name = firstName + " " + lastName;
            break;
        case 3:
            name = email;
            break;
        default:
            name = userName;
            break;
    }
    return name.size() <= 2 ? userName : name;
}
