#pragma once

/// Marks a template whose instances (and the closures inside them) each library keeps to itself: the field
/// readers and makers a registration builds, a subscription's call. Exported, each closure's type record
/// was a symbol the loader looked up by its long name at every process start. Only for code that holds no
/// static state: a static of a library-local function would be one per library.
#define ENGINE_LIBRARY_LOCAL __attribute__((visibility("hidden")))
