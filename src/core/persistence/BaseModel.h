#pragma once
#include <string>

#include "engine/core/Event.h"

/// A view model that announces property changes.
class BaseModel {
public:
    virtual ~BaseModel() = default;

    /// Handlers get the model and the changed property's name.
    engine::Event<BaseModel*, std::string> PropertyChanged;

    void OnPropertyChanged(const std::string& propertyName) {
        if (!PropertyChanged.empty()) PropertyChanged.Raise(this, propertyName);
    }
};
