/*
 * Creates the generator on the first call and returns that same one afterwards.
 */
#include "core/foundations/ListExtension.h"

engine::SystemRandom& ListExtension::Generator() {
    static engine::SystemRandom generator;
    return generator;
}
