/*
 * Names the three currencies and fixes their integer values, 0 to 2.
 */
#pragma once

enum class eCurrencyType : int { PREMIUM = 0, INTEL = 1, GRIND = 2 };
