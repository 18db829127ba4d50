/*
 * Checks the bytes that the packet writer produces against three references: literal hex, the
 * project's own parser reading them back, and the output of liblo's oscsend. The literal cases fix
 * the layout of addresses, tag strings, padding and bundle sizes, and the round trip shows that
 * values keep both their content and their type. The comparison with liblo guards against an error
 * that writer and parser share, and is skipped where oscsend is not installed.
 */
#include "engine/io/osc/codec/oscpacketparser.h"
#include "engine/io/osc/codec/oscpacketwriter.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <vector>

using KX::OSC::OscArgument;
using KX::OSC::OscPacketParser;
using KX::OSC::OscPacketWriter;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The two messages of the OSC 1.0 format's own description, byte for byte.
TEST(OscPacketWriter, WritesTheFormatsExampleMessages)
{
    // Both sides are compared as hex so that a failure prints readable digits. The address has 23
    // characters and needs one zero to fill 24 bytes.
    EXPECT_EQ(OscPacketWriter::message("/oscillator/4/frequency", {{'f', 440.0f}}).toHex(),
              hex("2f6f7363 696c6c61 746f722f 342f6672 65717565 6e637900 2c660000 43dc0000").toHex());
    // Here "/foo" already fills four bytes and still gets four zeros, because a string must end in
    // at least one.
    EXPECT_EQ(OscPacketWriter::message(
                  "/foo", {{'i', 1000}, {'i', -1}, {'s', QByteArray("hello")}, {'f', 1.234f}, {'f', 5.678f}})
                  .toHex(),
              hex("2f666f6f 00000000 2c696973 66660000 000003e8 ffffffff 68656c6c 6f000000 3f9df3b6 40b5b22d")
                  .toHex());
}

TEST(OscPacketWriter, BundleCarriesTimeTagAndSizedElements)
{
    // Even without arguments the message has a tag string of just the comma, so it takes four
    // bytes for "/a" and four for ",", the 8 in the size field below.
    const QByteArray inner = OscPacketWriter::message("/a", {});
    EXPECT_EQ(OscPacketWriter::bundle(0x0102030405060708u, {inner}).toHex(),
              (QByteArray("#bundle", 8) + hex("0102030405060708 00000008") + inner).toHex());
}

TEST(OscPacketWriter, EveryTagReadsBackAsWritten)
{
    const std::vector<OscArgument> arguments = {
        {'i', -123456},
        {'h', qlonglong(-1234567890123LL)},
        {'t', qulonglong(0xfedcba9876543210ULL)},
        {'f', 0.25f},
        {'d', -1.0e300},
        {'c', 65u},
        {'m', 0x00903c7fu},
        {'r', 0xff8000ffu},
        {'s', QByteArray("four")},
        {'S', QByteArray("sym")},
        {'b', QByteArray("\x01\x02\x03\x04\x05", 5)},
        {'T', QVariant()},
        {'F', QVariant()},
        {'N', QVariant()},
        {'I', QVariant()},
        {'i', 7},
    };
    const auto messages = OscPacketParser::parseDatagram(OscPacketWriter::message("/all/tags", arguments));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].address, QStringLiteral("/all/tags"));
    ASSERT_EQ(messages[0].arguments.size(), arguments.size());
    for (size_t i = 0; i < arguments.size(); ++i) {
        EXPECT_EQ(messages[0].arguments[i].type, arguments[i].type) << i;
        EXPECT_EQ(messages[0].arguments[i].value, arguments[i].value) << i << " " << arguments[i].type;
        // Comparing QVariants may convert between number types, so an int 65 could equal a uint
        // 65; the type is therefore checked on its own.
        EXPECT_EQ(messages[0].arguments[i].value.userType(), arguments[i].value.userType()) << i;
    }
}

TEST(OscPacketWriter, StringsStopAtTheirFirstZeroAndArePadded)
{
    QByteArray out;
    // The explicit length carries the inner zero and "cd" into the call; both are dropped, since a
    // reader would end the string there anyway.
    OscPacketWriter::appendString(out, QByteArray("ab\0cd", 5));
    EXPECT_EQ(out.toHex(), hex("61620000").toHex());
    // appendString adds to what is already there, so the buffer is emptied between the two checks.
    out.clear();
    OscPacketWriter::appendString(out, "abcd");
    EXPECT_EQ(out.toHex(), hex("61626364 00000000").toHex());
}

// liblo's oscsend writes the message it would send into a file: the same bytes as ours.
TEST(OscPacketWriter, MatchesLibloMessages)
{
    const QString oscsend = QStandardPaths::findExecutable(QStringLiteral("oscsend"));
    if (oscsend.isEmpty())
        GTEST_SKIP() << "oscsend (Debian package liblo-tools) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("message.osc"));
    QProcess process;
    // Nine tags go with seven values, because T and F take none from the command line.
    process.start(oscsend, {QStringLiteral("file://") + path, QStringLiteral("/vantorel/timeline/seek"),
                            QStringLiteral("ihfdsSTFc"), QStringLiteral("-5"), QStringLiteral("9000000000"),
                            QStringLiteral("0.5"), QStringLiteral("0.125"), QStringLiteral("text"),
                            QStringLiteral("sym"), QStringLiteral("x")});
    ASSERT_TRUE(process.waitForFinished(10000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // 0.5 and 0.125 are exact in binary, so the way oscsend parses its text cannot change a bit.
    // 9000000000 does not fit in 32 bits and needs the h tag.
    const QByteArray expected =
        OscPacketWriter::message("/vantorel/timeline/seek", {{'i', -5},
                                                             {'h', qlonglong(9000000000LL)},
                                                             {'f', 0.5f},
                                                             {'d', 0.125},
                                                             {'s', QByteArray("text")},
                                                             {'S', QByteArray("sym")},
                                                             {'T', QVariant()},
                                                             {'F', QVariant()},
                                                             {'c', unsigned('x')}});
    EXPECT_EQ(file.readAll().toHex(), expected.toHex());
}

} // namespace
