/*
 * Checks how OSC datagrams become messages with typed arguments, and what is left of one that is
 * cut short, malformed or nested too deeply. Inputs are raw bytes, built partly with the packet
 * writer and partly from hex, so that a case can hold wrong sizes and missing padding. The
 * describe overloads turn the parser's result into one line of text, working down from the message
 * list to the single argument, and the tests compare that line with the one in the case tables.
 * The last two tests go below the parser and check the bounds of OscBytes directly.
 */
#include "engine/io/osc/codec/oscbytes.h"
#include "engine/io/osc/codec/oscpacketparser.h"
#include "engine/io/osc/codec/oscpacketwriter.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using KX::OSC::OscArgument;
using KX::OSC::OscMessage;
using KX::OSC::OscPacketParser;
using KX::OSC::OscPacketWriter;

namespace {

QByteArray hex(const char* text)
{
    // The spaces let a case group its digits by four-byte field; they are taken out before
    // decoding.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// One argument as text, "tag:value" or "tag:-" for an empty value, so that a case states the
// whole result on one line.
std::string describe(const OscArgument& a)
{
    std::string out(1, a.type);
    out += ':';
    // An invalid QVariant shows as "-", which keeps a missing value apart from an empty string or
    // blob; that one shows as "bytes " with nothing after it.
    if (!a.value.isValid())
        return out + '-';
    // The stored type goes into the text as well as the number, so 65 held as int instead of uint
    // fails a case although the values are equal.
    switch (a.value.userType()) {
    case QMetaType::Int:
        return out + "int " + std::to_string(a.value.toInt());
    case QMetaType::UInt:
        return out + "uint " + std::to_string(a.value.toUInt());
    case QMetaType::LongLong:
        return out + "long " + std::to_string(a.value.toLongLong());
    case QMetaType::ULongLong:
        return out + "ulong " + std::to_string(a.value.toULongLong());
    case QMetaType::Float:
        // Nine significant digits tell any two floats apart, and 17 do the same for doubles, so
        // rounding in the text cannot hide a wrong bit.
        return out + "float " + QByteArray::number(a.value.toFloat(), 'g', 9).toStdString();
    case QMetaType::Double:
        return out + "double " + QByteArray::number(a.value.toDouble(), 'g', 17).toStdString();
    case QMetaType::QByteArray:
        return out + "bytes " + a.value.toByteArray().toHex().toStdString();
    default:
        return out + "?";
    }
}

std::string describe(const std::vector<OscArgument>& arguments)
{
    std::string out;
    for (const OscArgument& a : arguments)
        out += (out.empty() ? "" : ", ") + describe(a);
    return out;
}

// Messages are joined with " | " and their arguments with ", ", so "/a [] | /b []" means two
// messages without arguments, while an empty text means no message at all.
std::string describe(const std::vector<OscMessage>& messages)
{
    std::string out;
    for (const OscMessage& m : messages)
        out += (out.empty() ? "" : " | ") + m.address.toStdString() + " [" + describe(m.arguments) + "]";
    return out;
}

// Starts a message with its padded address and, if given, the type tag string exactly as passed.
// No comma is added, so a case can leave it out, and a null tags leaves out the whole tag string.
// The case appends the argument data itself.
QByteArray message(const char* address, const char* tags = nullptr)
{
    QByteArray out;
    OscPacketWriter::appendString(out, address);
    if (tags)
        OscPacketWriter::appendString(out, tags);
    return out;
}

struct MessageCase
{
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    QByteArray bytes;
    const char* address;
    // The expected arguments in the form that describe writes them; empty if the message has none.
    const char* arguments;
};

// GoogleTest finds this through the type's own namespace and prints the case name on a failure;
// without it the raw bytes of the struct would be dumped.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class MessageParsing : public testing::TestWithParam<MessageCase>
{
};

TEST_P(MessageParsing, YieldsTypedArguments)
{
    const MessageCase& c = GetParam();
    const std::vector<OscMessage> messages = OscPacketParser::parseDatagram(c.bytes);
    // Must be fatal, since the lines below index the first message.
    ASSERT_EQ(messages.size(), 1u);
    // toStdString gives UTF-8, so the single Latin-1 byte e9 of address_is_latin1 is expected as
    // the two bytes c3 a9.
    EXPECT_EQ(messages[0].address.toStdString(), c.address);
    EXPECT_EQ(describe(messages[0].arguments), c.arguments);
}

// A tag moves the read position by the bytes of its value: blob_then_int takes four bytes of size,
// three of data and one of padding, and so finds its 9 at data offset 8. After an unknown tag or
// missing bytes the later tags are still listed, but empty, because their position is not known. A
// blob size of 256 with two bytes left yields those two. A string that starts exactly at the end
// is valid and empty, while one that would start beyond the end is missing.
const MessageCase messageCases[] = {
    {"three_floats", hex("2f61 0000 2c66 6666 0000 0000 3f80 0000 4000 0000 c040 0000"), "/a",
     "f:float 1, f:float 2, f:float -3"},
    {"four_character_string_then_int", message("/s", ",si") + hex("6162 6364 0000 0000 0000 002a"), "/s",
     "s:bytes 61626364, i:int 42"},
    {"no_type_tag_string", message("/x"), "/x", ""},
    {"no_type_tag_string_but_data", message("/x") + hex("0000 0001"), "/x", ""},
    {"type_tags_without_comma", message("/x", "ii") + hex("0000 0001 0000 0002"), "/x", ""},
    {"unknown_tag_keeps_empty_value", message("/u", ",ix") + hex("ffff fffe"), "/u", "i:int -2, x:-"},
    {"unknown_tag_stops_the_walk", message("/u", ",xi") + hex("0000 0005"), "/u", "x:-, i:-"},
    {"float_missing_after_int", message("/m", ",if") + hex("0000 0007"), "/m", "i:int 7, f:-"},
    {"partial_int_is_missing", message("/m", ",i") + hex("0000 00"), "/m", "i:-"},
    {"sixty_four_bit_values",
     message("/w", ",htd") + hex("ffff ffff ffff fffe 8000 0000 0000 0001 4009 21fb 5444 2d18"), "/w",
     "h:long -2, t:ulong 9223372036854775809, d:double 3.1415926535897931"},
    {"char_midi_colour", message("/c", ",cmr") + hex("0000 0041 0190 3c7f ff00 80ff"), "/c",
     "c:uint 65, m:uint 26229887, r:uint 4278223103"},
    {"tags_without_data", message("/t", ",TFNI[]i") + hex("0000 0003"), "/t",
     "T:-, F:-, N:-, I:-, [:-, ]:-, i:int 3"},
    {"symbol", message("/y", ",S") + hex("6e61 6d65 0000 0000"), "/y", "S:bytes 6e616d65"},
    {"string_without_zero_ends_at_end", message("/s", ",si") + hex("6162 63"), "/s", "s:bytes 616263, i:-"},
    {"empty_string_at_end", message("/s", ",s"), "/s", "s:bytes "},
    {"blob_then_int", message("/b", ",bi") + hex("0000 0003 0102 0300 0000 0009"), "/b",
     "b:bytes 010203, i:int 9"},
    {"blob_cut_to_what_remains", message("/b", ",b") + hex("0000 0100 0102"), "/b", "b:bytes 0102"},
    {"negative_blob_size_reads_empty_blob", message("/b", ",bi") + hex("ffff ffff 0000 000b"), "/b",
     "b:bytes , i:int 11"},
    {"blob_size_field_past_end", message("/b", ",bi") + hex("0000"), "/b", "b:-, i:-"},
    // The cut blob's padding leads past the end, so the string would start beyond it.
    {"string_after_cut_blob_padding", message("/b", ",bs") + hex("0000 0010 0102 03"), "/b",
     "b:bytes 010203, s:-"},
    {"non_finite_values_are_empty",
     message("/n", ",ffdd") + hex("7fc0 0000 7f80 0000 7ff0 0000 0000 0000 fff8 0000 0000 0000"), "/n",
     "f:-, f:-, d:-, d:-"},
    {"type_tags_without_zero", message("/z") + QByteArray(",ii"), "/z", "i:-, i:-"},
    {"address_without_zero", QByteArray("/abc"), "/abc", ""},
    {"address_is_latin1", hex("2fe9 0000"), "/\xc3\xa9", ""},
    {"three_character_string_takes_four_bytes", message("/s", ",si") + hex("6162 6300 0000 0001"), "/s",
     "s:bytes 616263, i:int 1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MessageParsing, testing::ValuesIn(messageCases),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                             return std::string(info.param.name);
                         });

struct DatagramCase
{
    const char* name;
    QByteArray bytes;
    const char* messages;
};

void PrintTo(const DatagramCase& c, std::ostream* os)
{
    *os << c.name;
}

class DatagramParsing : public testing::TestWithParam<DatagramCase>
{
};

TEST_P(DatagramParsing, YieldsMessagesInOrder)
{
    EXPECT_EQ(describe(OscPacketParser::parseDatagram(GetParam().bytes)), GetParam().messages);
}

// Builds a well-formed bundle, with the writer setting the element sizes; cases that need a wrong
// size use sized instead.
QByteArray bundle(const std::vector<QByteArray>& elements)
{
    return OscPacketWriter::bundle(OscPacketWriter::Immediately, elements);
}

// Puts the given size before the element without comparing it with the real length, so a case can
// claim 1000 bytes or, with 0xffffffff, a negative count.
QByteArray sized(const QByteArray& element, uint32_t size)
{
    QByteArray out;
    OscPacketWriter::appendUInt32(out, size);
    return out + element;
}

// The 16 bytes before the first element: eight of tag and eight of time tag. It has to stay above
// datagramCases, as objects in one source file are initialised in the order of their definition.
const QByteArray bundleHead = QByteArray("#bundle", 8) + hex("0000 0000 0000 0001");

// A bad element costs as little as possible: one that is neither message nor bundle is skipped and
// its neighbours stay, a size beyond the end is cut to what remains, and a negative or incomplete
// size ends the bundle but keeps what was read before. In next_element_follows_unpadded_size the
// first element takes three bytes, and the next size field is read right behind them, not at the
// next multiple of four.
const DatagramCase datagramCases[] = {
    {"empty", QByteArray(), ""},
    {"neither_bundle_nor_message", QByteArray("xyz\0", 4), ""},
    {"message", message("/a", ",i") + hex("0000 0001"), "/a [i:int 1]"},
    {"bundle_of_two", bundle({message("/a"), message("/b")}), "/a [] | /b []"},
    {"nested_bundle_in_order",
     bundle({message("/1"), bundle({message("/2"), bundle({message("/3")}), message("/4")}), message("/5")}),
     "/1 [] | /2 [] | /3 [] | /4 [] | /5 []"},
    {"bundle_shorter_than_sixteen", QByteArray("#bundle\0\0\0\0\0\0\0\0", 15), ""},
    {"not_a_bundle_tag", QByteArray("#bundlX\0", 8) + hex("0000 0000 0000 0001") + sized(message("/a"), 4),
     ""},
    {"negative_size_ends_bundle", bundle({message("/a")}) + sized(message("/b"), 0xffffffffu), "/a []"},
    {"size_cut_to_what_remains", bundleHead + sized(message("/a", ",i") + hex("0000 0002"), 1000),
     "/a [i:int 2]"},
    {"element_cut_short_loses_argument", bundleHead + sized(message("/a", ",i") + hex("0000"), 1000),
     "/a [i:-]"},
    {"empty_element_skipped", bundleHead + sized(QByteArray(), 0) + sized(message("/a"), 4), "/a []"},
    {"other_element_skipped", bundle({QByteArray("abcd"), message("/a")}), "/a []"},
    {"nested_too_short_dropped", bundle({QByteArray("#bundle\0", 8), message("/a")}), "/a []"},
    {"size_field_cut_short", bundle({message("/a")}) + hex("0000 00"), "/a []"},
    {"head_only", bundleHead, ""},
    {"next_element_follows_unpadded_size",
     bundleHead + sized(QByteArray("/a\0", 3), 3) + sized(message("/b"), 4), "/a [] | /b []"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DatagramParsing, testing::ValuesIn(datagramCases),
                         [](const testing::TestParamInfo<DatagramCase>& info) {
                             return std::string(info.param.name);
                         });

// A bundle whose innermost element is a message, nested depth bundles deep.
QByteArray nested(int depth, const QByteArray& inner)
{
    QByteArray out = inner;
    // Each round makes the result so far the single element of a new bundle, so a depth of 0
    // returns inner unchanged.
    for (int i = 0; i < depth; ++i)
        out = bundle({out});
    return out;
}

// The cap counts bundles and not the message inside, so exactly MaxBundleDepth of them around one
// message still deliver it.
TEST(OscPacketParser, BundlesUpToTheDepthCapAreRead)
{
    const auto messages =
        OscPacketParser::parseDatagram(nested(OscPacketParser::MaxBundleDepth, message("/deep")));
    EXPECT_EQ(describe(messages), "/deep []");
}

TEST(OscPacketParser, BundlesBeyondTheDepthCapAreDropped)
{
    EXPECT_EQ(describe(OscPacketParser::parseDatagram(
                  nested(OscPacketParser::MaxBundleDepth + 1, message("/deep")))),
              "");
}

// Dropping the deep element must not disturb the bundle around it: the message behind it is still
// found.
TEST(OscPacketParser, BundleNestedAThousandDeepEndsAndKeepsItsNeighbours)
{
    const QByteArray deep = nested(1000, message("/deep"));
    const auto messages =
        OscPacketParser::parseDatagram(bundle({message("/before"), deep, message("/after")}));
    EXPECT_EQ(describe(messages), "/before [] | /after []");
}

TEST(OscPacketParser, ArgumentCountIsBoundedByTheBytes)
{
    // A type tag string of 60000 tags and no data: one empty argument per tag, nothing more.
    const QByteArray bytes = message("/many", (QByteArray(",") + QByteArray(60000, 'i')).constData());
    // The tag string may grow the result, but by no more than one argument per byte received; the
    // comma is not counted.
    const auto messages = OscPacketParser::parseDatagram(bytes);
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0].arguments.size(), 60000u);
    EXPECT_FALSE(messages[0].arguments.back().value.isValid());
}

TEST(OscPacketParser, EveryTruncationOfAValidBundleIsSafe)
{
    const QByteArray full =
        bundle({message("/a", ",ifsb") + hex("0000 0001 3f80 0000 6869 0000 0000 0002 0102 0000"),
                bundle({message("/b", ",d") + hex("3ff0 0000 0000 0000")})});
    // Reading the whole bundle first proves it valid, so the loop below cuts something that really
    // holds two messages and all the values.
    EXPECT_EQ(describe(OscPacketParser::parseDatagram(full)),
              "/a [i:int 1, f:float 1, s:bytes 6869, b:bytes 0102] | /b [d:double 1]");
    for (int n = 0; n < full.size(); ++n) {
        // Each prefix is read as far as it goes; an ASan build catches any read past its end.
        const QByteArray prefix(full.constData(), n);
        // The prefix is a copy with its own storage. A view into full would still have valid bytes
        // behind its end, and an overrun would go unnoticed.
        const auto messages = OscPacketParser::parseDatagram(prefix);
        EXPECT_LE(messages.size(), 2u) << n;
    }
}

// The result is where the next field starts, and it is held to the size of the data. From "ab" and
// one zero the step of four would lead to 4, but with three bytes in all the answer is 3; an
// offset of 9 in four bytes gives 4.
TEST(OscBytes, AfterStringFollowsFourByteSteps)
{
    const struct
    {
        QByteArray bytes;
        uint64_t offset;
        uint64_t expected;
    } cases[] = {
        {QByteArray("abc\0xxxx", 8), 0, 4}, {QByteArray("abcd\0\0\0\0x", 9), 0, 8},
        {QByteArray("\0xxx", 4), 0, 4},     {QByteArray("abc", 3), 0, 3},
        {QByteArray("ab\0", 3), 0, 3},      {QByteArray("xxxxab\0\0y", 9), 4, 8},
        {QByteArray("xxxx", 4), 9, 4},
    };
    for (const auto& c : cases) {
        const KX::OSC::OscBytes bytes(c.bytes.constData(), static_cast<size_t>(c.bytes.size()));
        EXPECT_EQ(bytes.afterString(c.offset), c.expected)
            << c.bytes.toHex().toStdString() << " @" << c.offset;
    }
}

TEST(OscBytes, ReadsFailPastTheEnd)
{
    const QByteArray data = hex("0102 0304 0506 0708");
    const KX::OSC::OscBytes bytes(data.constData(), 8);
    uint32_t u32 = 0;
    uint64_t u64 = 0;
    EXPECT_TRUE(bytes.readUInt32(4, u32));
    EXPECT_EQ(u32, 0x05060708u);
    EXPECT_FALSE(bytes.readUInt32(5, u32));
    // Adding the four bytes to this offset wraps round to 2, which would look like a position
    // inside the data, so the bounds check must not rely on that sum.
    EXPECT_FALSE(bytes.readUInt32(std::numeric_limits<uint64_t>::max() - 1, u32));
    EXPECT_TRUE(bytes.readUInt64(0, u64));
    EXPECT_EQ(u64, 0x0102030405060708u);
    EXPECT_FALSE(bytes.readUInt64(1, u64));
    // Unlike the integer reads, mid shortens its range instead of failing: two bytes are left from
    // offset 6, and none from 100.
    EXPECT_EQ(bytes.mid(6, 100).size(), 2u);
    EXPECT_EQ(bytes.mid(100, 4).size(), 0u);
}

} // namespace
