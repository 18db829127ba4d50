#pragma once

namespace KX {

// Keeps the memory a render pass frees for the next pass instead of handing it back to the
// system: each pass frees and reallocates megabytes of output objects, and returning them made
// every following pass fault the same pages back in. Call once at start, before any thread.
void keepRenderHeap();

} // namespace KX
