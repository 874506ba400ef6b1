/*
 * Reads the secret from the environment afresh on each call.
 */
#include "core/state/GameIdentifiers.h"

#include <cstdlib>

std::string GameIdentifiers::KS_GameSecretKey() {
    const char* value = std::getenv(kSecretKeySetting);
    return value ? std::string(value) : std::string();
}
