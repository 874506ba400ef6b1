#pragma once

/// State of one upgrade level in the loadout's purchase panel.
enum class UpgradeState : int {
    Available = 1,
    NotAvailable = 2,
    Pending = 3,
    Completed = 4,
    Maxed = 5,
    None = 6,
};
