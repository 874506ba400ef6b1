#pragma once

/// The selection state of an upgrade button in the loadout's upgrade panel.
enum class UpgradeBtnState : int { Selected = 1, Deselected = 2, NotAvailable = 3 };
