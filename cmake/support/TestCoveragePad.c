// Linked into each instrumented module after its own objects: a page of its own at the end of the compiler's
// section of function flags. The section's alignment then starts it on a page, and its last flags share no
// page with the data after it, so TestCoverage.c can map every page of flags onto a file without sharing any
// other variable with a forked child.
__attribute__((section("__sancov_bools"), aligned(4096), used)) static char hovrenCoveragePad[4096];
