// Every encoding on generated systems whose outputs have about a million rules, and the
// plain text form of such an output for comparison.
#include <benchmark/benchmark.h>

#include <string>

#include "zarvo/encoder.h"
#include "zarvo/encodings/rotate.h"
#include "zarvo/encodings/shift.h"
#include "zarvo/encodings/split.h"
#include "zarvo/encodings/srs2cyc.h"
#include "zarvo/types.h"

namespace {

using zarvo::types::RuleList;
using zarvo::types::StringRewriteSystem;

// `rules` rules over the letters s0 ... s(symbols-1), each occurring, left sides of `width`.
StringRewriteSystem generated(int rules, int symbols, int width) {
    RuleList srs;
    srs.reserve(static_cast<std::size_t>(rules));
    auto sym = [&](long i) { return "s" + std::to_string(i % symbols); };
    for (int i = 0; i < rules; ++i) {
        zarvo::types::Rule r;
        for (int j = 0; j < width; ++j) r.lhs.push_back(sym(static_cast<long>(i) * width + j));
        r.rhs = {sym(i), sym(i + 7)};
        srs.push_back(std::move(r));
    }
    return StringRewriteSystem::fromRules(srs);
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
    BENCHMARK_TEMPLATE(BM_Encode, zarvo::encoding::fn, input)->Name(#fn "/" #input)->Unit(benchmark::kMillisecond)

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
    const StringRewriteSystem out = zarvo::encoding::shift3(alphabet1000());
    for (auto _ : state) {
        StringRewriteSystem copy = out;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyOfShift3Output)->Unit(benchmark::kMillisecond);

void BM_ShowSRSOfShift3Output(benchmark::State& state) {
    const StringRewriteSystem out = zarvo::encoding::shift3(alphabet1000());
    for (auto _ : state) benchmark::DoNotOptimize(zarvo::encoder::formatSRS(zarvo::encoder::Format::SRS, out));
}
BENCHMARK(BM_ShowSRSOfShift3Output)->Unit(benchmark::kMillisecond);

}  // namespace
