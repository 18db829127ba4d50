/*
 * Encrypts blocks with Rijndael for keys and blocks of 128, 192 or 256 bits, either with lookup
 * tables or with the AES instructions of x86 processors. The calls build on each other: setSizes()
 * fixes the round count, enableHardware() chooses the path, and setKey() then expands the key into
 * m_roundKeys for the encrypting calls. Both paths keep the round keys in the same byte order on
 * x86, because the table code uses little-endian column words. Besides single blocks there are
 * independent and chained runs, and a counter keystream that is XORed onto data.
 */
#include "engine/model/container/rijndael.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define KX_RIJNDAEL_X86 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace KX {

namespace {

// Lookup data computed once instead of being written out. A te entry combines the byte
// substitution with the column mixing, so a full round costs four lookups and four XORs per
// column.
struct Tables
{
    uint8_t sbox[256];
    uint8_t inverseSbox[256];
    // Indexed by i / nk in the key expansion, which starts at i = nk, so entry 0 is only a filler.
    // The highest index, for a 128-bit key with 256-bit blocks, is 119 / 4 = 29.
    uint8_t rcon[32];
    // Column contributions of one substituted byte in row 0..3, as little-endian column words.
    uint32_t te[4][256];

    Tables()
    {
        // GF(2^8) modulo 0x11B through powers of the generator 3.
        uint8_t exp[256];
        uint8_t log[256] = {};
        uint8_t x = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = x;
            log[x] = static_cast<uint8_t>(i);
            // x ^ xtime(x) is x times 3. The powers of 3 run through all 255 non-zero values, so
            // every log entry except log[0] gets set.
            x = static_cast<uint8_t>(x ^ xtime(x));
        }
        exp[255] = exp[0];
        for (int i = 0; i < 256; ++i) {
            // The inverse of 3^n is 3^(255 - n). The modulo covers i = 1, whose logarithm is 0,
            // and 0 has no inverse and stands for itself.
            uint8_t inv = i == 0 ? 0 : exp[(255 - log[i]) % 255];
            uint8_t s = inv;
            // XORs the inverse with its own rotations by 1 to 4 bits. For i = 1 the inverse is 1,
            // the rotations make it 0x1F, and the constant below turns that into 0x7C.
            for (int r = 1; r <= 4; ++r)
                s ^= static_cast<uint8_t>((inv << r) | (inv >> (8 - r)));
            s ^= 0x63;
            sbox[i] = s;
            inverseSbox[s] = static_cast<uint8_t>(i);
        }
        uint8_t rc = 1;
        rcon[0] = 0;
        for (int i = 1; i < 32; ++i) {
            // Each constant is the double of the one before: 1, 2, 4 up to 0x80, then 0x1B and
            // 0x36 after reduction.
            rcon[i] = rc;
            rc = xtime(rc);
        }
        for (int i = 0; i < 256; ++i) {
            uint32_t s = sbox[i];
            uint32_t s2 = xtime(static_cast<uint8_t>(s));
            uint32_t s3 = s2 ^ s;
            // Rows 0 to 3 receive the substituted byte times 2, 1, 1 and 3. For i = 0 the byte is
            // 0x63, its double 0xC6 and its triple 0xA5, so the word is 0xA56363C6. The other
            // three tables are this word rotated by one byte per row.
            uint32_t w = s2 | (s << 8) | (s << 16) | (s3 << 24);
            te[0][i] = w;
            te[1][i] = (w << 8) | (w >> 24);
            te[2][i] = (w << 16) | (w >> 16);
            te[3][i] = (w << 24) | (w >> 8);
        }
    }

    // Doubles a value in the field: a bit shifted out at the top is folded back by XOR with 0x1B,
    // so 0x80 becomes 0x1B.
    static uint8_t xtime(uint8_t v) { return static_cast<uint8_t>((v << 1) ^ ((v & 0x80) ? 0x1B : 0)); }
};

// Built on first use; a function-local static is initialised exactly once, thread-safely.
const Tables& tables()
{
    static const Tables t;
    return t;
}

// Assembled byte by byte, so row 0 is the low byte whatever the byte order of the machine.
inline uint32_t load32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void store32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline uint32_t subWord(const uint8_t* sbox, uint32_t w)
{
    return uint32_t(sbox[w & 0xFF]) | (uint32_t(sbox[(w >> 8) & 0xFF]) << 8) |
           (uint32_t(sbox[(w >> 16) & 0xFF]) << 16) | (uint32_t(sbox[w >> 24]) << 24);
}

// The rounds for one block size; NB is a constant so every column loop unrolls.
template <int NB>
void encryptTable(const Tables& t, const uint32_t* rk, int rounds, const uint8_t* in, uint8_t* out)
{
    constexpr int c1 = 1;
    // Rows 2 and 3 shift by 2 and 3 columns, but by 3 and 4 in blocks of eight columns.
    constexpr int c2 = NB == 8 ? 3 : 2;
    constexpr int c3 = NB == 8 ? 4 : 3;
    uint32_t s[NB];
    uint32_t n[NB];
    // The whole input is taken into s before anything is written, so in and out may be the same
    // buffer; the chained mode and the counter keystream rely on that.
    for (int j = 0; j < NB; ++j)
        s[j] = load32(in + 4 * j) ^ rk[j];
    rk += NB;
    for (int r = 1; r < rounds; ++r) {
        for (int j = 0; j < NB; ++j) {
            // Picking each row from a different column performs the row shift: with four columns,
            // new column 3 reads columns 3, 0, 1 and 2.
            n[j] = t.te[0][s[j] & 0xFF] ^ t.te[1][(s[(j + c1) % NB] >> 8) & 0xFF] ^
                   t.te[2][(s[(j + c2) % NB] >> 16) & 0xFF] ^ t.te[3][s[(j + c3) % NB] >> 24] ^ rk[j];
        }
        // Copied back only when all columns are done, since each new column needs four old ones.
        for (int j = 0; j < NB; ++j)
            s[j] = n[j];
        rk += NB;
    }
    // The last round has no column mixing, so it uses the plain S-box instead of the te tables.
    for (int j = 0; j < NB; ++j) {
        uint32_t w = uint32_t(t.sbox[s[j] & 0xFF]) | (uint32_t(t.sbox[(s[(j + c1) % NB] >> 8) & 0xFF]) << 8) |
                     (uint32_t(t.sbox[(s[(j + c2) % NB] >> 16) & 0xFF]) << 16) |
                     (uint32_t(t.sbox[s[(j + c3) % NB] >> 24]) << 24);
        store32(out + 4 * j, w ^ rk[j]);
    }
}

#ifdef KX_RIJNDAEL_X86

// SSE2 besides AES: every processor with the AES instructions has it.
#define KX_AES_TARGET __attribute__((target("aes,sse2")))

// The three shift-and-XOR steps turn the words a, b, c, d into a, a^b, a^b^c, a^b^c^d, which is
// the chained XOR of the key schedule. The top word of assist, already substituted, rotated and
// combined with the round constant, is then XORed into all four.
KX_AES_TARGET inline __m128i expandStep128(__m128i key, __m128i assist)
{
    assist = _mm_shuffle_epi32(assist, 0xFF);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

KX_AES_TARGET void expandKey128(const uint8_t* key, uint8_t* out)
{
    __m128i* rk = reinterpret_cast<__m128i*>(out);
    __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    _mm_storeu_si128(rk + 0, k);
// A macro rather than a loop, because the round constant of _mm_aeskeygenassist_si128 must be a
// compile-time immediate.
#define KX_STEP(i, rc)                                                   \
    k = expandStep128(k, _mm_aeskeygenassist_si128(k, rc));              \
    _mm_storeu_si128(rk + i, k);
    KX_STEP(1, 0x01) KX_STEP(2, 0x02) KX_STEP(3, 0x04) KX_STEP(4, 0x08) KX_STEP(5, 0x10)
    KX_STEP(6, 0x20) KX_STEP(7, 0x40) KX_STEP(8, 0x80) KX_STEP(9, 0x1B) KX_STEP(10, 0x36)
#undef KX_STEP
}

// Advances the schedule by six words: four in t1 and two in the low half of t3. The assist word
// comes from position 1, since the last key word is the second one of t3; the new last word of t1
// then carries on into t3.
KX_AES_TARGET inline void expandStep192(__m128i& t1, __m128i t2, __m128i& t3)
{
    t2 = _mm_shuffle_epi32(t2, 0x55);
    t1 = _mm_xor_si128(t1, _mm_slli_si128(t1, 4));
    t1 = _mm_xor_si128(t1, _mm_slli_si128(t1, 4));
    t1 = _mm_xor_si128(t1, _mm_slli_si128(t1, 4));
    t1 = _mm_xor_si128(t1, t2);
    t2 = _mm_shuffle_epi32(t1, 0xFF);
    t3 = _mm_xor_si128(t3, _mm_slli_si128(t3, 4));
    t3 = _mm_xor_si128(t3, t2);
}

KX_AES_TARGET inline __m128i lowHigh(__m128i a, __m128i b, int which)
{
    // which 0: low half of a, low half of b; 1: high half of a, low half of b.
    return which == 0 ? _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(a), _mm_castsi128_pd(b), 0))
                      : _mm_castpd_si128(_mm_shuffle_pd(_mm_castsi128_pd(a), _mm_castsi128_pd(b), 1));
}

// Each step yields six words but a round key takes four, so two steps fill three round keys and
// the halves are cut anew with lowHigh(). Twelve rounds need 13 round keys, 52 words in all.
KX_AES_TARGET void expandKey192(const uint8_t* key, uint8_t* out)
{
    __m128i ks[13];
    __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    __m128i t3 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(key + 16));
    ks[0] = t1;
    // Saves the two old words before the step overwrites t3; the low half of the new t1 completes
    // this round key afterwards.
    ks[1] = t3;
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x01), t3);
    ks[1] = lowHigh(ks[1], t1, 0);
    ks[2] = lowHigh(t1, t3, 1);
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x02), t3);
    ks[3] = t1;
    ks[4] = t3;
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x04), t3);
    ks[4] = lowHigh(ks[4], t1, 0);
    ks[5] = lowHigh(t1, t3, 1);
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x08), t3);
    ks[6] = t1;
    ks[7] = t3;
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x10), t3);
    ks[7] = lowHigh(ks[7], t1, 0);
    ks[8] = lowHigh(t1, t3, 1);
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x20), t3);
    ks[9] = t1;
    ks[10] = t3;
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x40), t3);
    ks[10] = lowHigh(ks[10], t1, 0);
    ks[11] = lowHigh(t1, t3, 1);
    expandStep192(t1, _mm_aeskeygenassist_si128(t3, 0x80), t3);
    // Of the last step only the four words in t1 are needed.
    ks[12] = t1;
    for (int i = 0; i < 13; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out) + i, ks[i]);
}

// The same chaining as expandStep128(), except that the assist word comes from the other half of
// the 256-bit key.
KX_AES_TARGET inline __m128i expandStep256a(__m128i k, __m128i assist)
{
    assist = _mm_shuffle_epi32(assist, 0xFF);
    k = _mm_xor_si128(k, _mm_slli_si128(k, 4));
    k = _mm_xor_si128(k, _mm_slli_si128(k, 4));
    k = _mm_xor_si128(k, _mm_slli_si128(k, 4));
    return _mm_xor_si128(k, assist);
}

// The middle step of a 256-bit schedule: the last word of t1 is substituted but neither rotated
// nor given a round constant, which is why the shuffle selects word 2 of the assist. It matches
// the i % nk == 4 case in setKey().
KX_AES_TARGET inline __m128i expandStep256b(__m128i t1, __m128i t3)
{
    __m128i t2 = _mm_shuffle_epi32(_mm_aeskeygenassist_si128(t1, 0x00), 0xAA);
    t3 = _mm_xor_si128(t3, _mm_slli_si128(t3, 4));
    t3 = _mm_xor_si128(t3, _mm_slli_si128(t3, 4));
    t3 = _mm_xor_si128(t3, _mm_slli_si128(t3, 4));
    return _mm_xor_si128(t3, t2);
}

KX_AES_TARGET void expandKey256(const uint8_t* key, uint8_t* out)
{
    __m128i* rk = reinterpret_cast<__m128i*>(out);
    __m128i t1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key));
    __m128i t3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key + 16));
    _mm_storeu_si128(rk + 0, t1);
    _mm_storeu_si128(rk + 1, t3);
#define KX_STEP(i, rc)                                                   \
    t1 = expandStep256a(t1, _mm_aeskeygenassist_si128(t3, rc));          \
    _mm_storeu_si128(rk + i, t1);                                        \
    t3 = expandStep256b(t1, t3);                                         \
    _mm_storeu_si128(rk + i + 1, t3);
    KX_STEP(2, 0x01) KX_STEP(4, 0x02) KX_STEP(6, 0x04) KX_STEP(8, 0x08) KX_STEP(10, 0x10)
    KX_STEP(12, 0x20)
#undef KX_STEP
    t1 = expandStep256a(t1, _mm_aeskeygenassist_si128(t3, 0x40));
    // Fourteen rounds need 15 round keys, so the last step stores only its first half.
    _mm_storeu_si128(rk + 14, t1);
}

// Uses rounds + 1 round keys: one XORed in before the first round and one per round. The block is
// loaded before the result is stored, so in and out may be the same.
KX_AES_TARGET void encryptHardware(const uint8_t* roundKeys, int rounds, const uint8_t* in, uint8_t* out)
{
    const __m128i* rk = reinterpret_cast<const __m128i*>(roundKeys);
    __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), _mm_loadu_si128(rk));
    for (int r = 1; r < rounds; ++r)
        b = _mm_aesenc_si128(b, _mm_loadu_si128(rk + r));
    b = _mm_aesenclast_si128(b, _mm_loadu_si128(rk + rounds));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), b);
}

// Eight independent blocks at a time keep the AES unit's pipeline full.
KX_AES_TARGET void encryptHardwareEcb(const uint8_t* roundKeys, int rounds, const uint8_t* in, uint8_t* out, int count)
{
    const __m128i* rk = reinterpret_cast<const __m128i*>(roundKeys);
    const __m128i* src = reinterpret_cast<const __m128i*>(in);
    __m128i* dst = reinterpret_cast<__m128i*>(out);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i k = _mm_loadu_si128(rk);
        __m128i b0 = _mm_xor_si128(_mm_loadu_si128(src + i + 0), k);
        __m128i b1 = _mm_xor_si128(_mm_loadu_si128(src + i + 1), k);
        __m128i b2 = _mm_xor_si128(_mm_loadu_si128(src + i + 2), k);
        __m128i b3 = _mm_xor_si128(_mm_loadu_si128(src + i + 3), k);
        __m128i b4 = _mm_xor_si128(_mm_loadu_si128(src + i + 4), k);
        __m128i b5 = _mm_xor_si128(_mm_loadu_si128(src + i + 5), k);
        __m128i b6 = _mm_xor_si128(_mm_loadu_si128(src + i + 6), k);
        __m128i b7 = _mm_xor_si128(_mm_loadu_si128(src + i + 7), k);
        for (int r = 1; r < rounds; ++r) {
            k = _mm_loadu_si128(rk + r);
            b0 = _mm_aesenc_si128(b0, k);
            b1 = _mm_aesenc_si128(b1, k);
            b2 = _mm_aesenc_si128(b2, k);
            b3 = _mm_aesenc_si128(b3, k);
            b4 = _mm_aesenc_si128(b4, k);
            b5 = _mm_aesenc_si128(b5, k);
            b6 = _mm_aesenc_si128(b6, k);
            b7 = _mm_aesenc_si128(b7, k);
        }
        k = _mm_loadu_si128(rk + rounds);
        _mm_storeu_si128(dst + i + 0, _mm_aesenclast_si128(b0, k));
        _mm_storeu_si128(dst + i + 1, _mm_aesenclast_si128(b1, k));
        _mm_storeu_si128(dst + i + 2, _mm_aesenclast_si128(b2, k));
        _mm_storeu_si128(dst + i + 3, _mm_aesenclast_si128(b3, k));
        _mm_storeu_si128(dst + i + 4, _mm_aesenclast_si128(b4, k));
        _mm_storeu_si128(dst + i + 5, _mm_aesenclast_si128(b5, k));
        _mm_storeu_si128(dst + i + 6, _mm_aesenclast_si128(b6, k));
        _mm_storeu_si128(dst + i + 7, _mm_aesenclast_si128(b7, k));
    }
    // The rest that fills no group of eight goes one by one: 19 blocks are two groups and three
    // single ones.
    for (; i < count; ++i)
        encryptHardware(roundKeys, rounds, in + 16 * i, out + 16 * i);
}

// Counters are built in registers and eight blocks run at a time; one pass over the data.
KX_AES_TARGET void xorCounterHardware(const uint8_t* roundKeys, int rounds, uint64_t index, const uint8_t* mask,
                                      const uint8_t* src, uint8_t* dst, size_t blocks)
{
    const __m128i* rk = reinterpret_cast<const __m128i*>(roundKeys);
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask));
    const __m128i* in = reinterpret_cast<const __m128i*>(src);
    __m128i* out = reinterpret_cast<__m128i*>(dst);
    // Both 64-bit halves hold the block index before the mask is XORed in, exactly as the table
    // path builds its counter block.
    auto counter = [&](uint64_t k) { return _mm_xor_si128(_mm_set1_epi64x(static_cast<long long>(k)), m); };
    size_t i = 0;
    for (; i + 8 <= blocks; i += 8) {
        // Reading streams the source from memory: ask for it 4 KiB ahead, so that the rounds
        // never wait for it. The address is formed as an integer: past the end of the source
        // it is only a hint, which never faults.
        const uintptr_t ahead = reinterpret_cast<uintptr_t>(in + i) + 4096;
        _mm_prefetch(reinterpret_cast<const char*>(ahead), _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(ahead + 64), _MM_HINT_T0);
        __m128i k = _mm_loadu_si128(rk);
        __m128i b[8];
        for (int j = 0; j < 8; ++j)
            b[j] = _mm_xor_si128(counter(index + i + j), k);
        for (int r = 1; r < rounds; ++r) {
            k = _mm_loadu_si128(rk + r);
            for (int j = 0; j < 8; ++j)
                b[j] = _mm_aesenc_si128(b[j], k);
        }
        // The last round ends with the round key's XOR: the source joins it there.
        k = _mm_loadu_si128(rk + rounds);
        for (int j = 0; j < 8; ++j)
            _mm_storeu_si128(out + i + j, _mm_aesenclast_si128(b[j], _mm_xor_si128(k, _mm_loadu_si128(in + i + j))));
    }
    // The remaining one to seven blocks, with the counter continuing from i.
    for (; i < blocks; ++i) {
        __m128i b = _mm_xor_si128(counter(index + i), _mm_loadu_si128(rk));
        for (int r = 1; r < rounds; ++r)
            b = _mm_aesenc_si128(b, _mm_loadu_si128(rk + r));
        b = _mm_aesenclast_si128(b, _mm_loadu_si128(rk + rounds));
        _mm_storeu_si128(out + i, _mm_xor_si128(b, _mm_loadu_si128(in + i)));
    }
}

bool probeHardware()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Zero means that the processor does not offer this CPUID leaf, and the table path is used.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return false;
    return Rijndael::aesReported(ecx);
}

#else

bool probeHardware() { return false; }

#endif

}  // namespace

Rijndael::Rijndael()
{
    // Builds the shared tables with the first object instead of in the middle of the first
    // encryption.
    tables();
    std::memset(m_roundKeys, 0, sizeof m_roundKeys);
}

Rijndael::~Rijndael()
{
    // Round keys are key material: do not leave them in freed memory.
    volatile uint32_t* p = m_roundKeys;
    // 120 words are the largest schedule: 8 words for each of 15 round keys. The volatile pointer
    // keeps these writes from being dropped as dead stores.
    for (int i = 0; i < 120; ++i)
        p[i] = 0;
}

bool Rijndael::aesReported(uint32_t leaf1Ecx)
{
    // Bit 25 of ECX in CPUID leaf 1 announces the AES instructions.
    return (leaf1Ecx & (1u << 25)) != 0;
}

bool Rijndael::hardwareAvailable()
{
    // The processor is asked once; later calls reuse the answer.
    static const bool available = probeHardware();
    return available;
}

void Rijndael::setSizes(int keyBits, int blockBits)
{
    // Cleared first, so an invalid size leaves all three at 0. setKey(), encryptBlocks() and
    // xorCounterKeystream() then return without doing anything.
    m_blockWords = m_keyWords = m_rounds = 0;
    auto valid = [](int bits) { return bits == 128 || bits == 192 || bits == 256; };
    if (!valid(keyBits) || !valid(blockBits))
        return;
    m_keyWords = keyBits / 32;
    m_blockWords = blockBits / 32;
    // The larger of the two sizes decides: a 256-bit key with 128-bit blocks gives 6 + 8 = 14
    // rounds, 128 with 128 gives 10.
    m_rounds = 6 + (m_keyWords > m_blockWords ? m_keyWords : m_blockWords);
}

void Rijndael::enableHardware(bool allow)
{
    // Permission alone is not enough; without processor support the flag stays false.
    m_useHardware = allow && hardwareAvailable();
}

// Reads as many bytes as setSizes() was told, 32 for a 256-bit key. After a change of sizes the
// key has to be set again, since the length of the schedule depends on them.
void Rijndael::setKey(const uint8_t* key)
{
    if (m_rounds == 0)
        return;
#ifdef KX_RIJNDAEL_X86
    if (hardwarePath()) {
        uint8_t* out = reinterpret_cast<uint8_t*>(m_roundKeys);
        switch (m_keyWords) {
        case 4: expandKey128(key, out); return;
        case 6: expandKey192(key, out); return;
        case 8: expandKey256(key, out); return;
        default: break;
        }
    }
#endif
    const Tables& t = tables();
    const int nk = m_keyWords;
    // One round key of block size per round plus the initial one: 4 * 15 = 60 words for a 256-bit
    // key and 128-bit blocks.
    const int total = m_blockWords * (m_rounds + 1);
    uint32_t* w = m_roundKeys;
    for (int i = 0; i < nk; ++i)
        w[i] = load32(key + 4 * i);
    for (int i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        // The first word of each key-length group is rotated by one byte, substituted and given a
        // round constant. Shifting right by 8 is that rotation because row 0 sits in the low byte.
        // Keys longer than 192 bits substitute once more in mid-group.
        if (i % nk == 0)
            temp = subWord(t.sbox, (temp >> 8) | (temp << 24)) ^ t.rcon[i / nk];
        else if (nk > 6 && i % nk == 4)
            temp = subWord(t.sbox, temp);
        w[i] = w[i - nk] ^ temp;
    }
}

void Rijndael::encryptBlock(const uint8_t* in, uint8_t* out) const
{
#ifdef KX_RIJNDAEL_X86
    if (hardwarePath()) {
        encryptHardware(reinterpret_cast<const uint8_t*>(m_roundKeys), m_rounds, in, out);
        return;
    }
#endif
    const Tables& t = tables();
    switch (m_blockWords) {
    case 4: encryptTable<4>(t, m_roundKeys, m_rounds, in, out); break;
    case 6: encryptTable<6>(t, m_roundKeys, m_rounds, in, out); break;
    case 8: encryptTable<8>(t, m_roundKeys, m_rounds, in, out); break;
    default: break;
    }
}

void Rijndael::encryptBlocks(const uint8_t* in, uint8_t* out, int count, int mode) const
{
    // With no blocks or no valid sizes the output stays untouched, as it does for a mode other
    // than 0 and 1.
    if (count <= 0 || m_blockWords == 0)
        return;
    const int size = m_blockWords * 4;
    if (mode == 0) {
#ifdef KX_RIJNDAEL_X86
        if (hardwarePath()) {
            encryptHardwareEcb(reinterpret_cast<const uint8_t*>(m_roundKeys), m_rounds, in, out, count);
            return;
        }
#endif
        for (int i = 0; i < count; ++i)
            encryptBlock(in + size * i, out + size * i);
    } else if (mode == 1) {
        // Mode 1 XORs each block with the previous ciphertext before encrypting it, starting from
        // zeros. The blocks depend on each other, so they cannot run eight at a time. 32 bytes
        // hold the largest block.
        uint8_t chain[32] = {};
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < size; ++j)
                chain[j] ^= in[size * i + j];
            encryptBlock(chain, chain);
            std::memcpy(out + size * i, chain, size);
        }
    }
}

void Rijndael::xorCounterKeystream(uint64_t firstIndex, const uint8_t mask[16], const uint8_t* src, uint8_t* dst,
                                   size_t blocks) const
{
    // The counter block is 16 bytes, so other block sizes are refused and dst is left as it was.
    if (m_blockWords != 4)
        return;
#ifdef KX_RIJNDAEL_X86
    if (hardwarePath()) {
        xorCounterHardware(reinterpret_cast<const uint8_t*>(m_roundKeys), m_rounds, firstIndex, mask, src, dst, blocks);
        return;
    }
#endif
    uint8_t block[16];
    for (size_t i = 0; i < blocks; ++i) {
        const uint64_t k = firstIndex + i;
        // Writes the index little-endian into both halves and masks it: index 0x0102 puts 0x02
        // into bytes 0 and 8 and 0x01 into bytes 1 and 9 before the XOR.
        for (int j = 0; j < 16; ++j)
            block[j] = static_cast<uint8_t>(k >> (8 * (j % 8))) ^ mask[j];
        encryptTable<4>(tables(), m_roundKeys, m_rounds, block, block);
        // Each source byte is read just before its place in dst is written, so src and dst may be
        // the same buffer.
        for (int j = 0; j < 16; ++j)
            dst[16 * i + j] = src[16 * i + j] ^ block[j];
    }
}

}  // namespace KX
