#pragma once

/// Slot kinds of the premium shop: paid slots by position, then the free ones.
enum class IAPDataType {
    TYPE_1 = 0,
    TYPE_2 = 1,
    TYPE_3 = 2,
    TYPE_4 = 3,
    TYPE_5 = 4,
    TYPE_6 = 5,
    VIDEO = 50,
    OFFERWALL = 51,
    FACEBOOK = 52,
    TWITTER = 53,
    YOUTUBE = 54,
    RATEUS = 55
};
