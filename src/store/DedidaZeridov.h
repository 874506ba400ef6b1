#pragma once
#include <string>

/// Analytics of the premium shop's entry points.
class DedidaZeridov {
public:
    /// "IAP_Store_Entry": an insufficient-currency popup or the shop button, by the entry name.
    static void UvovADARORUzoro(const std::string& entryName);
};
