#pragma once
#include "core/foundations/PopUp.h"

/// The wait popup "RevengeLoading", shown while a server answer is awaited and closed by whoever opened it.
class RevengeLoadingPopUp : public PopUp {};
