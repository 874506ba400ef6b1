#pragma once
#include <any>
#include <memory>
#include <vector>

/// The game module's bus of numbered events with free-form arguments.
class F_Event {
public:
    /// What the bus calls (the game module's own listener interface, apart from the framework's class).
    class F_EventListener {
    public:
        F_EventListener() = default;
        /// A copy is a listener of its own.
        F_EventListener(const F_EventListener&) {}
        F_EventListener& operator=(const F_EventListener&) { return *this; }
        virtual ~F_EventListener();
        virtual std::any OnEvent(int id, const std::vector<std::any>& arguments) = 0;
        const std::shared_ptr<bool>& alive() const { return m_alive; }

    private:
        std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    };

    static inline std::vector<F_EventListener*> listeners;

    static void Add(F_EventListener* listener);
    /// Removes the first occurrence.
    static void Remove(F_EventListener* listener);
    /// Calls the listeners registered when the call began; one destroyed meanwhile is skipped.
    static void Log(int id, const std::vector<std::any>& arguments);
};
