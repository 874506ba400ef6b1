#pragma once
#include <string>

/// The desktop stands in for the country service, which a run does not reach: the given country is stored
/// when none is known, so that ad mediation can decide for the player from the next start on.
namespace HomeAdvert {

/// "Name,CODE"; stored in the plug-ins' store when it holds no country.
void StageCountry(const std::string& nameAndCode);

}  // namespace HomeAdvert
