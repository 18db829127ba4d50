/*
 * Compares the Random and Noise shapes with values worked out from an AES-128 that runs in a
 * separate process. ReferenceCipher picks a working tool once, and reference() shares it between
 * the tests, which skip themselves if there is none. The last two tests need no tool: they check
 * that values repeat, depend on the key and have the expected spread.
 */
#include "engine/effects/waveform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// AES-128 of one block by a program outside the engine: the openssl command line, else python3's
// cryptography module. Answers false when neither is there.
class ReferenceCipher
{
public:
    // Accepts a tool only after it has reproduced the known block, so one that is installed but
    // answers wrongly is passed over. Without a temporary directory tool_ stays None and
    // available() is false.
    ReferenceCipher()
    {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/kx-aes-XXXXXX";
        if (mkdtemp(tmpl))
            dir_ = tmpl;
        if (dir_.empty())
            return;
        const uint8_t key[16] = {};
        const uint8_t block[16] = {};
        uint8_t out[16];
        // FIPS-197 known answer for the zero key and block: 66e94bd4ef8a2c3b884cfa59ca342b2e.
        const uint8_t known[16] = {0x66, 0xe9, 0x4b, 0xd4, 0xef, 0x8a, 0x2c, 0x3b,
                                   0x88, 0x4c, 0xfa, 0x59, 0xca, 0x34, 0x2b, 0x2e};
        for (Tool t : {Tool::OpenSsl, Tool::Python}) {
            // Set before the trial because encrypt chooses its command by tool_.
            tool_ = t;
            if (encrypt(key, block, out) && std::memcmp(out, known, 16) == 0)
                return;
        }
        tool_ = Tool::None;
    }
    ~ReferenceCipher()
    {
        if (!dir_.empty()) {
            std::error_code ec;
            // With ec a failed removal is reported there and not thrown out of the destructor.
            std::filesystem::remove_all(dir_, ec);
        }
    }

    bool available() const { return tool_ != Tool::None; }
    const char* toolName() const { return tool_ == Tool::OpenSsl ? "openssl" : "python3-cryptography"; }

    // Passes the block and the result through files in dir_, with the key as hex on the command
    // line. The contents of out count only when it returns true.
    bool encrypt(const uint8_t key[16], const uint8_t block[16], uint8_t out[16]) const
    {
        const std::string in = dir_ + "/in", res = dir_ + "/out";
        {
            // The enclosing braces close the stream, and so flush the block, before the tool opens
            // the file.
            std::ofstream f(in, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(block), 16);
            if (!f)
                return false;
        }
        // Without this, a tool that wrote nothing could leave the previous call's result to be
        // read as the new one.
        std::remove(res.c_str());
        std::string hex;
        char byte[3];
        for (int i = 0; i < 16; ++i) {
            std::snprintf(byte, sizeof byte, "%02x", key[i]);
            hex += byte;
        }
        std::string cmd;
        if (tool_ == Tool::OpenSsl) {
            // -nopad keeps the output at one block; by default openssl would add a whole block of
            // padding to 16 bytes of input.
            cmd = "openssl enc -aes-128-ecb -nopad -K " + hex + " -in '" + in + "' -out '" + res + "' 2>/dev/null";
        } else if (tool_ == Tool::Python) {
            cmd = "python3 -c \"import sys;from cryptography.hazmat.primitives.ciphers import Cipher,algorithms,modes;"
                  "e=Cipher(algorithms.AES(bytes.fromhex(sys.argv[1])),modes.ECB()).encryptor();"
                  "open(sys.argv[3],'wb').write(e.update(open(sys.argv[2],'rb').read())+e.finalize())\" " +
                  hex + " '" + in + "' '" + res + "' 2>/dev/null";
        } else {
            return false;
        }
        // Covers a missing program as well as a failed run, since the shell returns non-zero for
        // both.
        if (std::system(cmd.c_str()) != 0)
            return false;
        std::ifstream f(res, std::ios::binary);
        f.read(reinterpret_cast<char*>(out), 16);
        return f.gcount() == 16;
    }

    // R(x) from the reference: the double's bytes twice, first word of the cipher text.
    bool random(const uint8_t key[16], double x, double& value) const
    {
        uint8_t block[16], out[16];
        std::memcpy(block, &x, 8);
        std::memcpy(block + 8, &x, 8);
        if (!encrypt(key, block, out))
            return false;
        // Reads the word with its lowest byte first, whatever the machine's byte order. Dividing
        // by 2^32 - 1 makes both ends reachable: four 0xff bytes give exactly 1.
        const uint32_t u = uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24;
        value = u / 4294967295.0;
        return true;
    }

private:
    enum class Tool { None, OpenSsl, Python };
    Tool tool_ = Tool::None;
    std::string dir_;
};

// Built on the first call, so the search for a tool runs once per process and the directory goes
// at exit.
const ReferenceCipher& reference()
{
    static const ReferenceCipher cipher;
    return cipher;
}

struct Key
{
    uint8_t bytes[16];
};

// The tests pick entries by index, so new keys belong at the end; entry 0 is the one compared with
// a null key.
const Key keys[] = {
    {{0}},
    {{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f}},
    {{0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c}},
    {{0xff, 0xfe, 0x80, 0x7f, 0x01, 0x00, 0x55, 0xaa, 0x13, 0x37, 0xc0, 0xde, 0xba, 0xbe, 0xfa, 0xce}},
};

// Holds two neighbouring doubles at 0.25, and both zeros, which compare equal but differ in the
// sign bit and so form different blocks.
const double inputs[] = {0, 0.25, 0.25000000000000006, 0.5, 0.999999999, 1, -0.0, 1e-300, 12345.678};

TEST(WaveformCipherTest, RandomMatchesAnIndependentAes)
{
    if (!reference().available())
        GTEST_SKIP() << "neither the openssl command nor python3-cryptography is installed";
    for (const Key& k : keys) {
        for (double x : inputs) {
            double expected = -1;
            ASSERT_TRUE(reference().random(k.bytes, x, expected)) << reference().toolName();
            // Exact equality is fair because both sides divide the same 32-bit word by the same
            // constant.
            EXPECT_EQ(KX::Waveform::randomValue(k.bytes, x), expected) << "x = " << x << " key " << int(k.bytes[0]);
            EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::Random, k.bytes, x), expected);
        }
    }
}

// Repeats the polar Box-Muller method with draws from the reference. Try number a uses R(x + a)
// and R(1 + x + a), so for x = 0.3 the first try draws at 0.3 and 1.3, the second at 1.3 and 2.3.
TEST(WaveformCipherTest, NoiseMatchesBoxMullerOnTheReference)
{
    if (!reference().available())
        GTEST_SKIP() << "neither the openssl command nor python3-cryptography is installed";
    for (const Key& k : {keys[1], keys[3]}) {
        for (double x : {0.0, 0.3, 0.75, 1.0}) {
            double a = 0, expected = 0;
            for (int tries = 0; tries < 64; ++tries) {
                double r1, r2;
                ASSERT_TRUE(reference().random(k.bytes, x + a, r1));
                // The grouping matters: another order of additions may round differently, and one
                // changed bit gives an unrelated draw.
                ASSERT_TRUE(reference().random(k.bytes, (1 + x) + a, r2));
                const double u = 2 * r1 - 1, v = 2 * r2 - 1, s = u * u + v * v;
                // Must come before the continue, or a rejected pair would be drawn again on every
                // try.
                a = a + 1;
                // Keeps only points strictly inside the unit circle, without its centre: log(0) is
                // infinite, and s above 1 would put a negative number under the root.
                if (s == 0 || s >= 1)
                    continue;
                expected = 0.5 + 0.5 * v * std::sqrt(-2 * std::log(s) / s);
                break;
            }
            EXPECT_EQ(KX::Waveform::noiseValue(k.bytes, x), expected) << x;
            EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::Noise, k.bytes, x), expected) << x;
        }
    }
}

TEST(WaveformCipherTest, RandomIsRepeatableAndKeyed)
{
    const uint8_t* k1 = keys[1].bytes;
    const uint8_t* k2 = keys[2].bytes;
    EXPECT_EQ(KX::Waveform::randomValue(k1, 0.25), KX::Waveform::randomValue(k1, 0.25));
    // The inputs differ only in their last bit, which must be enough to change the value.
    EXPECT_NE(KX::Waveform::randomValue(k1, 0.25), KX::Waveform::randomValue(k1, 0.25000000000000006));
    EXPECT_NE(KX::Waveform::randomValue(k1, 0.25), KX::Waveform::randomValue(k2, 0.25));
    // Alternating keys on one thread must not reuse the other key's schedule.
    const double a = KX::Waveform::randomValue(k1, 0.5);
    const double b = KX::Waveform::randomValue(k2, 0.5);
    // The second pass over both keys must return the values of the first, even though the other
    // key was used in between.
    EXPECT_EQ(KX::Waveform::randomValue(k1, 0.5), a);
    EXPECT_EQ(KX::Waveform::randomValue(k2, 0.5), b);
    // A null key reads as the zero key.
    EXPECT_EQ(KX::Waveform::randomValue(nullptr, 0.5), KX::Waveform::randomValue(keys[0].bytes, 0.5));
}

TEST(WaveformCipherTest, RandomStaysInTheUnitRangeAndNoiseSpreads)
{
    const uint8_t* k = keys[3].bytes;
    double sum = 0, sumSq = 0;
    int outside = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        // Walks evenly from 0 to 0.99975, so the sample is the same on every run and the limits
        // below cannot fail by chance.
        const double x = i / double(n);
        const double r = KX::Waveform::randomValue(k, x);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 1);
        const double v = KX::Waveform::noiseValue(k, x);
        ASSERT_TRUE(std::isfinite(v));
        sum += v;
        sumSq += v * v;
        // With mean 0.5 and deviation 0.5, the limits 0 and 1 each lie one deviation from the
        // mean.
        if (v < 0 || v > 1)
            ++outside;
    }
    const double mean = sum / n;
    // The variance is the mean of the squares minus the square of the mean, so two running sums
    // are enough.
    const double sd = std::sqrt(sumSq / n - mean * mean);
    EXPECT_NEAR(mean, 0.5, 0.05);
    EXPECT_NEAR(sd, 0.5, 0.08);
    // Roughly a third beyond one deviation; a retry reuses the rejected pair's second draw, which
    // thins the tails a little.
    EXPECT_GT(outside / double(n), 0.2);
    EXPECT_LT(outside / double(n), 0.4);
    std::printf("noise: mean %.4f, deviation %.4f, outside 0..1 %.3f\n", mean, sd, outside / double(n));
}

}  // namespace
