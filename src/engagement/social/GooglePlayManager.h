#pragma once
#include "engine/core/Behaviour.h"

/// A scene component without state or behaviour.
class GooglePlayManager : public engine::Behaviour {};
