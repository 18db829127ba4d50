// The packets the builders make, read back by tshark's Art-Net dissector from a capture file made
// here (Ethernet, IPv4 and UDP headers around each packet): every field must decode as we meant
// it, and nothing may be flagged malformed. Skips when tshark is not installed.
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/io/artnet/codec/artnetpollreplyfields.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using KX::ArtNet::ArtNetPacketBuilder;

namespace {

// Network byte order, for the Ethernet type and the IPv4 and UDP header fields.
void put16be(std::vector<uint8_t>& out, unsigned v)
{
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// Low byte first, for the pcap file and record headers; the magic number written the same way
// tells the reader this order.
void put32le(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// A classic pcap file with one broadcast UDP datagram from port 6454 to port 6454 per packet.
std::vector<uint8_t> capture(const std::vector<std::vector<uint8_t>>& packets)
{
    std::vector<uint8_t> file;
    put32le(file, 0xA1B2C3D4);
    // The header has two 16-bit fields here, major before minor. Written low byte first, this
    // value gives 02 00 04 00, which reads as 2 and then 4.
    put32le(file, 0x00040002); // version 2.4
    put32le(file, 0);
    put32le(file, 0);
    put32le(file, 65535);
    put32le(file, 1); // Ethernet
    for (const std::vector<uint8_t>& payload : packets) {
        std::vector<uint8_t> frame(6, 0xFF);
        for (uint8_t b : {0, 0, 0, 0, 0, 2})
            frame.push_back(b);
        put16be(frame, 0x0800);
        // Remembers where the IPv4 header starts, since its checksum is summed and patched in
        // relative to this offset.
        const size_t ip = frame.size();
        for (uint8_t b : {0x45, 0x00})
            frame.push_back(b);
        // The total length counts the 20-byte IPv4 header, the 8-byte UDP header and the payload,
        // but not the Ethernet header.
        put16be(frame, unsigned(20 + 8 + payload.size()));
        // In order: identification, the don't-fragment flag, a time to live of 64, protocol 17 for
        // UDP, two checksum bytes, source and destination. The checksum bytes must be zero while
        // the sum is taken.
        for (uint8_t b : {0, 0, 0x40, 0, 64, 17, 0, 0, 10, 0, 0, 2, 10, 255, 255, 255})
            frame.push_back(b);
        uint32_t sum = 0;
        for (size_t i = ip; i < ip + 20; i += 2)
            sum += uint32_t(frame[i] << 8 | frame[i + 1]);
        // Folds the carries back into 16 bits, as the one's complement sum requires. For a 19-byte
        // payload the sum 0x1DA40 becomes 0xDA41, and its complement 0x25BE is stored high byte
        // first.
        while (sum >> 16)
            sum = (sum & 0xFFFF) + (sum >> 16);
        frame[ip + 10] = uint8_t(~sum >> 8);
        frame[ip + 11] = uint8_t(~sum);
        put16be(frame, 6454);
        put16be(frame, 6454);
        put16be(frame, unsigned(8 + payload.size()));
        put16be(frame, 0); // no UDP checksum
        frame.insert(frame.end(), payload.begin(), payload.end());
        // Both timestamp words are zero, as no check looks at time. The captured and the original
        // length follow, equal because the frame is stored whole.
        put32le(file, 0);
        put32le(file, 0);
        put32le(file, uint32_t(frame.size()));
        put32le(file, uint32_t(frame.size()));
        file.insert(file.end(), frame.begin(), frame.end());
    }
    return file;
}

bool haveTshark()
{
    return std::system("tshark -v >/dev/null 2>&1") == 0;
}

// Returns what the command prints, or an empty string if the pipe can't be opened. The exit status
// is not passed on, so callers have to judge by the output.
std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// One expected column of the tshark output. A null text selects the numeric comparison with value;
// otherwise value is ignored, and an empty text expects an empty column.
struct Field
{
    std::string name;
    const char* text; // compared as text when set
    unsigned long value;
};

class ArtNetPacketBuilderTshark : public testing::Test
{
  protected:
    void SetUp() override
    {
        // A skip leaves path empty, which is how TearDown, run even then, knows there is no file
        // to remove.
        if (!haveTshark())
            GTEST_SKIP() << "tshark not installed: the dissector check is skipped";
        const char* tmp = std::getenv("TMPDIR");
        path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kx-artnet-XXXXXX";
        // Replaces the X characters in path itself and creates the file, so the name is unique to
        // this test. The descriptor is closed at once because write opens the file again by name.
        const int fd = mkstemp(&path[0]);
        ASSERT_GE(fd, 0);
        close(fd);
    }
    void TearDown() override
    {
        if (!path.empty())
            std::remove(path.c_str());
    }

    // Replaces the whole capture, so a test may call it once per case. A failed assertion here
    // ends only this helper, not the calling test.
    void write(const std::vector<std::vector<uint8_t>>& packets)
    {
        const std::vector<uint8_t> file = capture(packets);
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), f), file.size());
        std::fclose(f);
    }

    // The first frame's fields, decoded by tshark.
    void expectFields(const std::vector<Field>& fields)
    {
        // Asks for the first frame only and the first occurrence of each field. Columns come out
        // in the order of the -e options, which lets values be matched to fields by index.
        std::string command = "tshark -n -r " + path + " -c 1 -T fields -E separator=/t -E occurrence=f";
        for (const Field& f : fields)
            command += " -e " + f.name;
        std::string line = run(command + " 2>/dev/null");
        if (!line.empty() && line.back() == '\n')
            line.pop_back();
        std::vector<std::string> values;
        size_t start = 0;
        // Keeps empty columns, so the positions stay aligned: n tabs always give n + 1 values, the
        // last one taken after the loop.
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            values.push_back(line.substr(start, tab - start));
        values.push_back(line.substr(start));
        ASSERT_EQ(values.size(), fields.size()) << line;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].text) {
                EXPECT_EQ(values[i], fields[i].text) << fields[i].name;
            } else {
                // An empty column must fail here, since strtoul would turn it into 0 and match an
                // expected 0. Base 0 below accepts both decimal and 0x notation.
                ASSERT_FALSE(values[i].empty()) << fields[i].name;
                EXPECT_EQ(std::strtoul(values[i].c_str(), nullptr, 0), fields[i].value) << fields[i].name;
            }
        }
    }

    void expectCleanArtNet(size_t frames)
    {
        // Counts the frames that match a display filter, as tshark prints one line for each.
        const auto count = [&](const std::string& filter) {
            const std::string out = run("tshark -n -r " + path + " -Y '" + filter + "' 2>/dev/null");
            size_t lines = 0;
            for (char c : out)
                lines += c == '\n';
            return lines;
        };
        // This count also guards the next one: if tshark failed and printed nothing, the check for
        // zero flagged frames would pass by itself.
        EXPECT_EQ(count("artnet"), frames);
        EXPECT_EQ(count("_ws.malformed || _ws.expert.severity >= warning"), 0u);
    }

    std::string path;
};

} // namespace

TEST_F(ArtNetPacketBuilderTshark, PollReplyDecodesFieldByField)
{
    KX::ArtNet::ArtNetPollReplyFields f;
    f.oemCode = 0x00FF;
    f.estaManufacturer = 0x7FF0;
    f.net = 0x45;
    f.subNet = 0x0A;
    f.shortName = "A short name of 20!!";
    f.longName = "Vantorel Software";
    f.outputActive = {true, false, true, false};
    f.outputEnabled = {true, true, false, false};
    // The last universe has a bit too many: 0x1F keeps 0xF, and with sub-net 0x0A swin_4 must read
    // 0xAF.
    f.outputUniverses = {4, 5, 6, 0x1F};
    f.inputUniverses = {0, 1, 2, 3};
    std::vector<uint8_t> p;
    ArtNetPacketBuilder::pollReply(f, p);
    write({p});
    // Puts the common prefix before the field names. In the table below, swin_1_universe joins the
    // net with the switch byte: 0x45 and 0xA4 give 0x45A4.
    const auto n = [](const char* s) { return std::string("artnet.poll_reply.") + s; };
    expectFields({{"artnet.header.opcode", nullptr, 0x2100},
                  {n("ip_address"), "0.0.0.0", 0},
                  {n("port_nr"), nullptr, 6454},
                  {n("versinfo"), nullptr, 0x0100},
                  {n("netswitch"), nullptr, 0x45},
                  {n("subswitch"), nullptr, 0x0A},
                  {n("oem"), nullptr, 0x00FF},
                  {n("ubea_version"), nullptr, 0},
                  {n("status"), nullptr, 0x02},
                  {n("esta_man"), nullptr, 0x7FF0},
                  {n("short_name"), "A short name of 20", 0},
                  {n("long_name"), "Vantorel Software", 0},
                  {n("node_report"), "", 0},
                  {n("num_ports"), nullptr, 4},
                  {n("port_types_1"), nullptr, 0xC0},
                  {n("port_types_4"), nullptr, 0xC0},
                  {n("good_input_1"), nullptr, 0x80},
                  {n("good_input_2"), nullptr, 0x00},
                  {n("good_input_3"), nullptr, 0x88},
                  {n("good_input_4"), nullptr, 0x08},
                  {n("good_output_1"), nullptr, 0x00},
                  {n("good_output_4"), nullptr, 0x00},
                  {n("swin_1"), nullptr, 0xA4},
                  {n("swin_4"), nullptr, 0xAF},
                  {n("swout_1"), nullptr, 0xA0},
                  {n("swout_4"), nullptr, 0xA3},
                  {n("swin_1_universe"), nullptr, 0x45A4},
                  {n("swvideo"), nullptr, 0},
                  {n("swmacro"), nullptr, 0},
                  {n("swremote"), nullptr, 0},
                  {n("style"), nullptr, 0x01},
                  {n("mac"), "00:00:00:00:00:00", 0},
                  {n("bind_ip_address"), "0.0.0.0", 0},
                  {n("bind_index"), nullptr, 0},
                  {n("status2"), nullptr, 0x08}});
    expectCleanArtNet(1);
}

TEST_F(ArtNetPacketBuilderTshark, DmxDecodesFieldByField)
{
    struct Case
    {
        uint8_t sequence, physical, net, subNet, universe;
        size_t count;
        unsigned portAddress;
    };
    // The expected port address is net, sub-net and universe side by side: 0x45, 0xA and 0x7 give
    // 0x45A7. The second case sends 24 channels, so the length can't be a fixed 512.
    const Case cases[] = {{200, 3, 0x45, 0x0A, 0x07, 512, 0x45A7}, {1, 0, 0, 0, 4, 24, 4}};
    std::vector<uint8_t> channels(512);
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = uint8_t(i * 7);
    for (const Case& c : cases) {
        std::vector<uint8_t> p;
        ArtNetPacketBuilder::dmx(c.sequence, c.physical, c.net, c.subNet, c.universe, channels.data(),
                                 c.count, p);
        write({p});
        expectFields({{"artnet.header.opcode", nullptr, 0x5000},
                      {"artnet.header.protver", nullptr, 14},
                      {"artnet.output.sequence", nullptr, c.sequence},
                      {"artnet.output.physical", nullptr, c.physical},
                      {"artnet.output.universe", nullptr, c.portAddress},
                      {"artnet.output.length", nullptr, c.count}});
        expectCleanArtNet(1);
    }
}

TEST_F(ArtNetPacketBuilderTshark, TimeCodeIsArtNetThroughout)
{
    std::vector<uint8_t> p;
    ArtNetPacketBuilder::timeCode(23, 59, 58, 24, 1, p);
    write({p});
    // Only the header is compared by value here; the time itself is covered by the malformed and
    // warning check that follows.
    expectFields({{"artnet.header.opcode", nullptr, 0x9700}, {"artnet.header.protver", nullptr, 14}});
    expectCleanArtNet(1);
}
