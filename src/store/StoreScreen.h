#pragma once
#include "menu/navigation/BaseUIController.h"

/// The store ("UIGUIStoreScreen"): a plain screen of the menu tree whose children are the store's screens;
/// it resets the shared store selection whenever it is shown or hidden.
class StoreScreen : public BaseUIController {
public:
    /// Shipped as a template under the menu root: the tree's parent is the object's parent.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};
