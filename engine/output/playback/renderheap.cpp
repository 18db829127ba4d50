#include "engine/output/playback/renderheap.h"

#include <malloc.h>

namespace KX {

namespace {
// Well above what a pass frees (a few MB for 8000 objects), far below what the program holds.
constexpr int kTrimThresholdBytes = 64 * 1024 * 1024;
} // namespace

void keepRenderHeap()
{
    mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes);
}

} // namespace KX
