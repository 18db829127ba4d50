#pragma once

#include <cstdint>

// The version of the program, fixed at build time; shown by the splash screen and the about
// dialog and compared by the update check.
struct ApplicationVersionParts
{
    uint32_t major;
    uint32_t minor;
    uint32_t build;
    uint32_t revision;
};

class ApplicationVersion
{
  public:
    // UTF-8 texts, valid for the life of the process.
    static const char* applicationVersion();
    static const char* applicationBuildDate();  // day.month.year
    static const ApplicationVersionParts* applicationVersionParts();
};
