#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"

/// A panel whose controls screens address by object name (index -1) or by their place in `graphics`.
class InformationPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> graphics;

    bool visibity() const { return gameObject()->activeSelf(); }
    void Setvisibity(bool value) { gameObject()->SetActive(value); }

    /// The control's component of kind T, or nullptr when there is no such control.
    template <class T>
    T* GetControl(const std::string& name, int index = -1) const {
        auto* control = FindControl(name, index);
        return control ? control->GetComponent<T>() : nullptr;
    }
    void SetVisibility(const std::string& name, bool state);
    /// Shows the text control and sets its text.
    void SetText(const std::string& name, const std::string& value, int index = -1);
    void SetImage(const std::string& name, engine::Sprite* picture, int index = -1);

private:
    engine::GameObject* FindControl(const std::string& name, int index) const;
};
