// OSC throughput: datagrams parsed per second (a single message, a bundle of 32, a hostile bundle
// nested 1000 deep) and address patterns matched per second (a remote's pattern, and patterns
// built to make a backtracking matcher take exponential time). The matcher's figure is also shown
// as a ratio to the same pattern translated into a QRegularExpression, the usual way of matching
// OSC patterns.
#include "engine/io/osc/codec/oscaddresspattern.h"
#include "engine/io/osc/codec/oscpacketparser.h"
#include "engine/io/osc/codec/oscpacketwriter.h"

#include <benchmark/benchmark.h>

#include <QRegularExpression>
#include <QString>

#include <chrono>
#include <vector>

using KX::OSC::OscAddressPattern;
using KX::OSC::OscPacketParser;
using KX::OSC::OscPacketWriter;

namespace {

// One message with a float, an integer and a string argument; all the parse benchmarks build their
// datagrams from it.
QByteArray seekMessage()
{
    return OscPacketWriter::message("/vantorel/timeline/seek",
                                    {{'f', 0.5f}, {'i', 3}, {'s', QByteArray("cue")}});
}

// The caller builds the datagram beforehand, so the loop times parsing alone. Messages are counted
// from what the parser returns: a bundle can add many per datagram, and a datagram that yields
// none raises only the datagram rate.
void parse(benchmark::State& state, const QByteArray& datagram)
{
    size_t messages = 0;
    for (auto _ : state) {
        const auto parsed = OscPacketParser::parseDatagram(datagram);
        messages += parsed.size();
        benchmark::DoNotOptimize(parsed.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * datagram.size());
    state.counters["datagrams_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["messages_per_s"] =
        benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
}

void BM_ParseMessage(benchmark::State& state)
{
    parse(state, seekMessage());
}
BENCHMARK(BM_ParseMessage);

void BM_ParseBundleOf32(benchmark::State& state)
{
    std::vector<QByteArray> elements(32, seekMessage());
    parse(state, OscPacketWriter::bundle(OscPacketWriter::Immediately, elements));
}
BENCHMARK(BM_ParseBundleOf32);

void BM_ParseBundleNested1000Deep(benchmark::State& state)
{
    // Every pass wraps the previous datagram as the sole element of a new bundle, so the message
    // ends up innermost. A layer adds 20 bytes (8 for the bundle tag, 8 for the time tag, 4 for
    // the element size), about 20,000 in all.
    QByteArray datagram = seekMessage();
    for (int i = 0; i < 1000; ++i)
        datagram = OscPacketWriter::bundle(OscPacketWriter::Immediately, {datagram});
    parse(state, datagram);
}
BENCHMARK(BM_ParseBundleNested1000Deep);

// The pattern rewritten into a regular expression, as a matcher that compiles received text would.
QRegularExpression asRegularExpression(QString pattern)
{
    // An OSC class such as [!a] becomes [^a], and {start,stop,pause} becomes (start|stop|pause).
    pattern.replace('!', '^').replace('{', '(').replace('}', ')').replace(',', '|');
    pattern.replace(QStringLiteral("*"), QStringLiteral(".*")).replace('?', '.');
    // Anchoring makes the expression cover the whole address; without it a match on part of the
    // address would count.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QString remotePattern = QStringLiteral("/vantorel/timeline/{start,stop,pause}");
const QString remoteAddress = QStringLiteral("/vantorel/timeline/stop");

// Written by the regular expression benchmark and read by BM_MatchRemotePattern. It stays 0 if the
// former is filtered out, and the ratio is then left off. The former must stay registered first,
// so that its figure is ready in a run in the default order.
double g_regexNsPerMatch = 0.0;

void BM_MatchRemotePatternAsRegularExpression(benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Compiled per message, since the pattern is what arrives.
        const QRegularExpression expression = asRegularExpression(remotePattern);
        benchmark::DoNotOptimize(expression.match(remoteAddress).hasMatch());
    }
    // The library may call this function several times while it settles on an iteration count.
    // Each call overwrites the figure, so the last one stands.
    g_regexNsPerMatch =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["ns_per_match"] = g_regexNsPerMatch;
}
BENCHMARK(BM_MatchRemotePatternAsRegularExpression);

void BM_MatchRemotePattern(benchmark::State& state)
{
    const auto start = std::chrono::steady_clock::now();
    // The pattern object is built inside the loop to match the regular expression benchmark, which
    // also compiles for every message.
    for (auto _ : state)
        benchmark::DoNotOptimize(OscAddressPattern(remotePattern).matches(remoteAddress));
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());
    state.counters["ns_per_match"] = ns;
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Above 1 means faster than the regular expression: 2000 ns against 500 ns gives 4.
    if (g_regexNsPerMatch > 0.0)
        state.counters["speed_vs_regex"] = g_regexNsPerMatch / ns;
}
BENCHMARK(BM_MatchRemotePattern);

void BM_MatchCompiledAgainstTwentyVariables(benchmark::State& state)
{
    std::vector<QString> addresses;
    for (int i = 0; i < 20; ++i)
        addresses.push_back(QStringLiteral("/vantorel/timeline/variables/variable%1").arg(i));
    for (auto _ : state) {
        // Compiled once per iteration and then tried on all 20 addresses, as for one message
        // checked against many variables. The question mark needs exactly one character, so
        // variable10 to variable19 match and variable1 does not: n should be 10.
        const OscAddressPattern pattern(QStringLiteral("/vantorel/timeline/variables/variable1?"));
        int n = 0;
        for (const QString& address : addresses)
            n += pattern.matches(address);
        benchmark::DoNotOptimize(n);
    }
    // Each iteration tries 20 addresses, hence the factor.
    state.counters["addresses_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 20.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchCompiledAgainstTwentyVariables);

// "*a" 400 times then "b", against 2000 a's: exponential for a backtracking matcher.
void BM_MatchBacktrackingBait(benchmark::State& state)
{
    QString pattern;
    for (int i = 0; i < 400; ++i)
        pattern += QStringLiteral("*a");
    // The address holds no b, so the match must fail, and a backtracking matcher would try every
    // way of sharing out the a's before giving up.
    pattern += QLatin1Char('b');
    const QString address(2000, QLatin1Char('a'));
    // Compiled outside the loop, so only matching is timed.
    const OscAddressPattern compiled(pattern);
    for (auto _ : state)
        benchmark::DoNotOptimize(compiled.matches(address));
    // The rate counts the full address length for each match, which makes it comparable between
    // addresses of different lengths.
    state.counters["address_chars_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * address.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchBacktrackingBait)->Unit(benchmark::kMicrosecond);

// The longest pattern of "*?" pairs against a 256-character address: the most states at once.
void BM_MatchWidestPattern(benchmark::State& state)
{
    QString pattern;
    // Each pair takes two characters, so half of MaxLength pairs fills the allowed length without
    // exceeding it.
    for (int i = 0; i < OscAddressPattern::MaxLength / 2; ++i)
        pattern += QStringLiteral("*?");
    const QString address(256, QLatin1Char('a'));
    const OscAddressPattern compiled(pattern);
    for (auto _ : state)
        benchmark::DoNotOptimize(compiled.matches(address));
    state.counters["address_chars_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * address.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchWidestPattern)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
