#pragma once
#include <string>

/// What the executable does in place of the menu shell's home screen for adverts: the home screen asks
/// for an interstitial at "main_menu" each time it is shown. The desktop also stands in for the country
/// service, which a run does not reach: the given country is stored when none is known, so that ad
/// mediation can decide for the player from the next start on.
namespace HomeAdvert {

/// "Name,CODE"; stored in the plug-ins' store when it holds no country.
void StageCountry(const std::string& nameAndCode);
/// Asks the advert facade for the home screen's interstitial and prints how it ends.
void ShowHomeInterstitial();

}  // namespace HomeAdvert
