/*
 * Gives the version text that the build defines as ALIENBALL_VERSION.
 */
#include "CommandLine.h"

char const* program_version()
{
    return ALIENBALL_VERSION;
}
