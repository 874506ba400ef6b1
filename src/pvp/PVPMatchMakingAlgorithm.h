#pragma once

/// The PvP rules object: victory points and the number of candidate opponents, from game variables over
/// built-in defaults.
class PVPMatchMakingAlgorithm {
public:
    int winVPDebit = 4;
    int lostVPCredit = 2;
    int parm_I = 10;

    /// Reads "PVP_WIN_VP_DEBIT", "PVP_LOST_VP_CREDIT" and "PVP_PARM_I" when they hold whole numbers.
    PVPMatchMakingAlgorithm();
};
