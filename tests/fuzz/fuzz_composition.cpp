// Reads composition files from hostile bytes: the input is the block payload of a ".kxc"
// container. A show that reads is linked, cloned and written back.
#include "engine/model/composition/compositionfile.h"
#include "engine/model/show.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's diagnostics about damaged data go to standard output.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    KXTimelineTest::registerAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string image = KXTest::writeContainer([&](KX::BlockFile& f) { f.writeBytes(data, size); },
                                                     KX::CompositionFile::Magic);
    std::string error;
    std::unique_ptr<KX::Show> show = KX::CompositionFile::readBytes(image, &KXTest::testKeys(), error);
    if (!show) {
        if (error.empty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    show->resolveLinks();
    std::unique_ptr<KX::ShowFileItem> copy(show->clone());
    show->unresolveLinks();
    const std::string written = KX::CompositionFile::writeBytes(*show, &KXTest::testKeys());
    std::unique_ptr<KX::Show> again = KX::CompositionFile::readBytes(written, &KXTest::testKeys(), error);
    if (!again)
        __builtin_trap(); // what was written must read back
    return 0;
}
