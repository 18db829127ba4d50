#pragma once

#include <cstddef>
#include <cstdint>

namespace KX {

// The Rijndael block cipher, enciphering direction only: 128-, 192- or 256-bit keys and blocks;
// with 128-bit blocks it is AES. Runs on lookup tables, or on the processor's AES instructions
// for 128-bit blocks when the caller allows it and the processor has them; both give the same
// bytes. A context belongs to one user at a time. The shared tables are built once per process,
// thread-safely, and only read afterwards.
class Rijndael
{
public:
    Rijndael();
    ~Rijndael();

    // Both sizes in bits, each 128, 192 or 256; anything else leaves the context unsized (all 0).
    void setSizes(int keyBits, int blockBits);
    // Uses the AES instructions for 128-bit blocks only when `allow` and the processor has them.
    void enableHardware(bool allow);
    // Expands keyWords() * 4 bytes of key.
    void setKey(const uint8_t* key);

    // One block of blockWords() * 4 bytes; in and out may be the same. Allocates nothing.
    void encryptBlock(const uint8_t* in, uint8_t* out) const;
    // `count` consecutive blocks; mode 0 each on its own (ECB), mode 1 chained from a zero
    // vector (CBC); other modes and count <= 0 leave the output untouched.
    void encryptBlocks(const uint8_t* in, uint8_t* out, int count, int mode) const;

    // Counter-mode keystream over 128-bit blocks: dst = src XOR the encipherment of counter
    // block k for k = firstIndex, firstIndex + 1, ... (`blocks` of them), where counter block k
    // is k as a little-endian uint64 twice, XORed with `mask`. src and dst may be the same.
    // Does nothing unless the block size is 128. Allocates nothing.
    void xorCounterKeystream(uint64_t firstIndex, const uint8_t mask[16], const uint8_t* src, uint8_t* dst,
                             size_t blocks) const;

    int blockWords() const { return m_blockWords; }  // Nb, 0 when unsized
    int keyWords() const { return m_keyWords; }      // Nk, 0 when unsized
    int rounds() const { return m_rounds; }          // Nr, 0 when unsized
    bool usesHardware() const { return m_useHardware; }

    // CPUID leaf 1, ECX bit 25; asked once per process.
    static bool hardwareAvailable();
    // Whether leaf 1's ECX reports the AES instructions: bit 25 alone decides.
    static bool aesReported(uint32_t leaf1Ecx);

private:
    bool hardwarePath() const { return m_useHardware && m_blockWords == 4; }

    int m_blockWords = 0;
    int m_keyWords = 0;
    int m_rounds = 0;
    bool m_useHardware = false;
    // Nb * (Nr + 1) words, bytes of the schedule in order (first byte in the low bits); the
    // hardware path reads the same bytes as 16-byte round keys. 480 bytes is the largest case.
    alignas(16) uint32_t m_roundKeys[120];
};

}  // namespace KX
