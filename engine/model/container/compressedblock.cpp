/*
 * Packs data into a bare zlib stream and unpacks such a stream against a size known beforehand.
 * Packing drops the length that qCompress puts in front, so the caller has to keep the size
 * elsewhere and pass it back when inflating. Unpacking feeds zlib in pieces, grows the output step
 * by step and accepts only a stream that ends exactly at the expected size.
 */
#include "engine/model/container/compressedblock.h"

#include <QByteArray>

#include <algorithm>
#include <zlib.h>

namespace KX {

std::string compressBlockData(const void* data, size_t size, int level)
{
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(data), static_cast<int>(size), level);
    // With 4 bytes or fewer there is no stream behind the length, and the caller gets an empty
    // string.
    if (packed.size() <= 4)
        return std::string();
    return std::string(packed.constData() + 4, static_cast<size_t>(packed.size() - 4));
}

bool inflateExactly(const void* data, size_t size, uint64_t expected, std::vector<uint8_t>& out)
{
    out.clear();
    if (expected == 0 || size == 0)
        return false;
    // zlib cannot expand by more than about 1032:1; a larger claim is not worth trying.
    if (expected / 1032u > static_cast<uint64_t>(size) + 1u)
        return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(data));
    // avail_in is narrower than size_t on 64-bit systems, so input goes in pieces of at most 1
    // GiB.
    const size_t chunkIn = std::min<size_t>(size, 1u << 30);
    zs.avail_in = static_cast<uInt>(chunkIn);
    size_t inLeft = size - chunkIn;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (out.size() >= expected) {
            // Full: the stream must end now, without a byte more.
            uint8_t probe;
            zs.next_out = &probe;
            zs.avail_out = 1;
            rc = inflate(&zs, Z_NO_FLUSH);
            // A byte landing in the probe proves that the output is longer than expected.
            if (zs.avail_out == 0)
                rc = Z_DATA_ERROR;
            break;
        }
        const size_t have = out.size();
        // Each step at most doubles the output, with 64 KiB as the smallest step unless less is
        // missing: for 200000 bytes the steps are 65536, 65536 and 68928.
        const size_t grow = static_cast<size_t>(std::min<uint64_t>(expected - have, std::max<size_t>(have, 65536)));
        out.resize(have + grow);
        zs.next_out = out.data() + have;
        zs.avail_out = static_cast<uInt>(grow);
        rc = inflate(&zs, Z_NO_FLUSH);
        // Cuts the buffer back to what zlib really wrote, so out.size() is the true progress.
        out.resize(have + grow - zs.avail_out);
        // No input left and no progress possible: the stream is truncated, and the check after the
        // loop refuses it.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inLeft == 0)
            break;
        if (zs.avail_in == 0 && inLeft > 0) {
            const size_t next = std::min<size_t>(inLeft, 1u << 30);
            zs.avail_in = static_cast<uInt>(next);
            inLeft -= next;
        }
        // Otherwise the error only means that this call could not advance, and the next round
        // brings fresh output space.
        if (rc == Z_BUF_ERROR)
            rc = Z_OK;
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || out.size() != expected) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace KX
