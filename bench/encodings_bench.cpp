// Every encoding on generated systems whose outputs have about a million rules, and the
// plain text form of such an output for comparison; the same output streamed, as the last
// encoding of a chain writes it, into the text (a drain that keeps nothing) and into the
// statistic counter.
#include <benchmark/benchmark.h>

#include <string>

#include "zarvo/encoder.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"
#include "zarvo/encodings/uncalled.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace {

using zarvo::text_model::RuleList;
using zarvo::types::StringRewriteSystem;

// `rules` rules over the letters s0 ... s(symbols-1), each occurring, left sides of `width`.
StringRewriteSystem generated(int rules, int symbols, int width) {
    RuleList srs;
    srs.reserve(static_cast<std::size_t>(rules));
    auto sym = [&](long i) { return "s" + std::to_string(i % symbols); };
    for (int i = 0; i < rules; ++i) {
        zarvo::text_model::Rule r;
        for (int j = 0; j < width; ++j) r.lhs.push_back(sym(static_cast<long>(i) * width + j));
        r.rhs = {sym(i), sym(i + 7)};
        srs.push_back(std::move(r));
    }
    return zarvo::text_model::fromRules(srs);
}

const StringRewriteSystem& alphabet1000() {
    static const StringRewriteSystem srs = generated(500, 1000, 2);  // k = 1000
    return srs;
}
const StringRewriteSystem& splits20000() {
    static const StringRewriteSystem srs = generated(10000, 50, 3);  // m = 20,000, |V| = 50
    return srs;
}
const StringRewriteSystem& rules1000000() {
    static const StringRewriteSystem srs = generated(1000000, 1000, 2);
    return srs;
}

// Every run interns its fresh names into the input's table, which a first run has already
// filled: the names then keep their ids, as in a chain that meets names left by an earlier step.
template <StringRewriteSystem (*Encode)(const StringRewriteSystem&), const StringRewriteSystem& (*Input)()>
void BM_Encode(benchmark::State& state) {
    const StringRewriteSystem& in = Input();
    std::size_t rules = 0;
    for (auto _ : state) {
        StringRewriteSystem out = Encode(in);
        rules = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["rules"] = static_cast<double>(rules);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * rules));
}

#define ENCODING_BENCHMARK(fn, input) \
    BENCHMARK_TEMPLATE(BM_Encode, zarvo::encodings::fn, input)->Name(#fn "/" #input)->Unit(benchmark::kMillisecond)

ENCODING_BENCHMARK(rotate2, alphabet1000);
ENCODING_BENCHMARK(rotate, alphabet1000);
ENCODING_BENCHMARK(shift3, alphabet1000);
ENCODING_BENCHMARK(shift, alphabet1000);
ENCODING_BENCHMARK(shift2, alphabet1000);
ENCODING_BENCHMARK(split, splits20000);
ENCODING_BENCHMARK(split2, splits20000);
ENCODING_BENCHMARK(splitL, splits20000);
ENCODING_BENCHMARK(srs2cyc, rules1000000);

// To set the times above in proportion: a plain copy of an encoder's output (the cost of
// the model alone, with no name chosen) and the text writer on it.
void BM_CopyOfShift3Output(benchmark::State& state) {
    const StringRewriteSystem out = zarvo::encodings::shift3(alphabet1000());
    for (auto _ : state) {
        StringRewriteSystem copy = out;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyOfShift3Output)->Unit(benchmark::kMillisecond);

void BM_ShowSRSOfShift3Output(benchmark::State& state) {
    const StringRewriteSystem out = zarvo::encodings::shift3(alphabet1000());
    for (auto _ : state) benchmark::DoNotOptimize(zarvo::encoder::formatSRS(zarvo::encoder::Format::SRS, out));
}
BENCHMARK(BM_ShowSRSOfShift3Output)->Unit(benchmark::kMillisecond);

void BM_Shift3StreamedAsSRS(benchmark::State& state) {
    const StringRewriteSystem& in = alphabet1000();
    std::size_t bytes = 0;
    for (auto _ : state) {
        zarvo::types::TextOut out([&](std::string_view text) { bytes += text.size(); });
        zarvo::types::SrsTextSink sink(out, in.table());
        zarvo::encodings::shift3Into(in, sink);
        sink.finish();
        out.flush();
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_Shift3StreamedAsSRS)->Unit(benchmark::kMillisecond);

void BM_Shift3Counted(benchmark::State& state) {
    const StringRewriteSystem& in = alphabet1000();
    for (auto _ : state) {
        zarvo::types::FigureCounter counter;
        zarvo::encodings::shift3Into(in, counter);
        benchmark::DoNotOptimize(counter.figures());
    }
}
BENCHMARK(BM_Shift3Counted)->Unit(benchmark::kMillisecond);

}  // namespace
