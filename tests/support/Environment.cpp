/*
 * Reads a number from an environment variable, with a fallback when it is unset or not a number.
 */
#include "support/Environment.h"

#include "Platform/Text.h"

#include <cstdlib>

int FromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? ParseInt(text).value_or(otherwise) : otherwise;
}
