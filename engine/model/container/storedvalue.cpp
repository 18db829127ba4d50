/*
 * Reads numbers from a block file and brings them into a permitted range. Each read function takes
 * one value and hands it to the double or integer checkedStored, which counts at most one
 * correction per value on the file.
 */
#include "engine/model/container/storedvalue.h"

#include "engine/base/storedrange.h"
#include "engine/model/container/blockfile.h"

namespace KX {

double checkedStored(BlockFile& file, double value, double lowest, double highest, double fallback,
                     const char* field)
{
    bool corrected = false;
    const double checked = storedInRange(value, lowest, highest, fallback, corrected);
    if (corrected)
        file.countCorrectedValue(field);
    return checked;
}

int64_t checkedStored(BlockFile& file, int64_t value, int64_t lowest, int64_t highest, const char* field)
{
    bool corrected = false;
    const int64_t checked = storedInRange(value, lowest, highest, corrected);
    if (corrected)
        file.countCorrectedValue(field);
    return checked;
}

double readDoubleInRange(BlockFile& file, double lowest, double highest, double fallback, const char* field)
{
    return checkedStored(file, file.readDouble(), lowest, highest, fallback, field);
}

float readFloatInRange(BlockFile& file, float lowest, float highest, float fallback, const char* field)
{
    // Widening a float to double is exact, so the check compares the very number that was stored.
    return float(checkedStored(file, double(file.readFloat()), lowest, highest, fallback, field));
}

int32_t readInt32InRange(BlockFile& file, int32_t lowest, int32_t highest, const char* field)
{
    return int32_t(checkedStored(file, int64_t(file.readInt32()), lowest, highest, field));
}

uint32_t readUInt32InRange(BlockFile& file, uint32_t lowest, uint32_t highest, const char* field)
{
    // int64_t holds the whole uint32_t range, so a stored 4294967295 against a highest of 100 is
    // compared as a large positive number, not as -1.
    return uint32_t(checkedStored(file, int64_t(file.readUInt32()), lowest, highest, field));
}

} // namespace KX
