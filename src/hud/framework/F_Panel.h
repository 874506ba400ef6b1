#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "hud/framework/PanelFunctions.h"

class F_Animator;
class F_Carousel;

/// The base of every in-level panel: turns on and off with its animators and runs the panel functions its
/// buttons call, by the function's member name.
class F_Panel : public engine::Behaviour {
public:
    using Parameters = std::vector<std::string>;
    /// A panel member reachable from buttons; it may wait and resume.
    using Member = std::function<engine::Routine(F_Panel&, const Parameters&)>;
    /// A panel class's members by `PanelFunctions` member name.
    using FunctionTable = std::unordered_map<std::string, Member>;

    engine::Ref<F_Carousel> carouselOnScreen;
    std::vector<engine::Ref<F_Animator>> panelAnimators;
    /// How long the panel stays active once told to turn off; raised to its longest turn-off animation.
    float animationOutTime = 0.0f;
    engine::Ref<engine::GameObject> panelObject;

    /// Whether the panel's object is active in the hierarchy.
    bool IsActive() const;

    /// The creation hook; a derived panel that overrides it calls this first.
    void Awake() override;
    virtual void TurnOnPanel();
    virtual void TurnOffPanel();
    virtual void ExitPanel(const Parameters&) {}
    virtual void UpgradePopUps(const std::string&) {}
    virtual void SelectTab(const Parameters&) {}
    void BackATab(const Parameters&) {}
    /// Starts the member named after `function` (from 100 up, while input is active) on this panel.
    void CallFunction(PanelFunctions function, const Parameters& parameters);
    void DelayedTurnOffPanel();

    /// Wraps a member without a wait as a panel member.
    template <class P>
    static Member Plain(void (P::*fn)()) {
        return
            [fn](F_Panel& p, const Parameters&) { return RunNow([&p, fn] { (static_cast<P&>(p).*fn)(); }); };
    }
    template <class P>
    static Member Plain(void (P::*fn)(const Parameters&)) {
        return [fn](F_Panel& p, const Parameters& a) {
            return RunNow([&p, fn, a] { (static_cast<P&>(p).*fn)(a); });
        };
    }
    template <class P>
    static Member Waits(engine::Routine (P::*fn)(Parameters)) {
        return [fn](F_Panel& p, const Parameters& a) { return (static_cast<P&>(p).*fn)(a); };
    }
    template <class P>
    static Member Waits(engine::Routine (P::*fn)()) {
        return [fn](F_Panel& p, const Parameters&) { return (static_cast<P&>(p).*fn)(); };
    }

protected:
    /// The members this panel class offers its buttons; the base panel offers none.
    virtual const FunctionTable& PanelMembers() const;

private:
    static engine::Routine RunNow(std::function<void()> fn);
};
