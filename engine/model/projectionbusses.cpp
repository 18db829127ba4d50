/*
 * Builds bus folders, either with one starting bus or with the fixed list of standard names. Both
 * rely on appendChild to keep a name unique among the children already present.
 */
#include "engine/model/projectionbusses.h"

#include "engine/model/projectionbus.h"
#include "engine/model/typeids.h"

namespace KX {

namespace {

ProjectionBus* namedBus(const char* name)
{
    auto* bus = new ProjectionBus;
    bus->setName(name);
    return bus;
}

}  // namespace

ProjectionBusses::ProjectionBusses() : FolderItem(TypeId::ProjectionBusses, TypeId::ProjectionBus, true)
{
    appendChild(namedBus("Main"));
}

ProjectionBusses* ProjectionBusses::makeStandardBusses()
{
    // The two screens are listed twice; appending counts their numbers on to 3 and 4.
    static const char* const names[] = {
        "Main",      "Sat. 1L+R", "Sat. 1L", "Sat. 1R", "Sat. 2L+R",     "Sat. 2L",       "Sat. 2R",       "Sat. 3L+R",
        "Sat. 3L",   "Sat. 3R",   "Sat. 4L+R", "Sat. 4L", "Sat. 4R",     "All Sats",      "All",           "Array 1",
        "Array 2",   "Array 3",   "Array 4", "Gfx. Screen 1", "Gfx. Screen 2", "Gfx. Screen 1", "Gfx. Screen 2"};
    auto* folder = new ProjectionBusses;
    // The constructor has already added "Main"; if it stayed, the list's own "Main" would be
    // counted up to "Main #1".
    folder->clearChildren();
    for (const char* name : names)
        folder->appendChild(namedBus(name));
    return folder;
}

}  // namespace KX
