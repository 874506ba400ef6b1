#pragma once
#include <optional>
#include <string>

#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

/// A place on the map with its postal description; its text form is its JSON.
struct KVLocation {
    double longitude = 0;
    double latitude = 0;
    std::string name;
    std::string countryCode;
    std::string country;
    std::string postalAddress;
    std::string postalCode;
    std::string administrativeArea;
    std::string subAdministrativeArea;
    std::string locality;
    std::string subLocality;
    std::string throughFare;
    std::string subThroughFare;

    std::string ToString() const;
    /// Nothing when the text is not a location object.
    static std::optional<KVLocation> FromJson(const std::string& text);
};

KV_JSON_RECORD(KVLocation, longitude, latitude, name, countryCode, country, postalAddress, postalCode,
               administrativeArea, subAdministrativeArea, locality, subLocality, throughFare, subThroughFare)

}  // namespace KVPlugins
