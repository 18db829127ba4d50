/*
 * Gives the program's version as text and as four numbers; the two are written separately and must
 * be changed together.
 */
#include "app/shell/applicationversion.h"

namespace {
const ApplicationVersionParts versionParts = {1, 8, 616, 18860};
}

const char* ApplicationVersion::applicationVersion()
{
    return "1.8.616.18860";
}

const char* ApplicationVersion::applicationBuildDate()
{
    return "23.03.2017";
}

const ApplicationVersionParts* ApplicationVersion::applicationVersionParts()
{
    return &versionParts;
}
