// Reading and printing a generated system of 100,000 rules, in the compact model.
#include <benchmark/benchmark.h>

#include "zarvo/parser.h"
#include "zarvo/text_model.h"
#include "zarvo/types.h"

namespace {

// Rule i reads a(i mod 100) b c(i mod 37) -> c b a d(i), so i = 137 gives "a37 b c26 -> c b a
// d137". The d name is new in each rule, so the alphabet grows with the rule count: 100,000 rules
// use 100,140 distinct symbols.
std::string generatedText(int rules) {
    std::string text;
    for (int i = 0; i < rules; ++i) {
        text +=
            "a" + std::to_string(i % 100) + " b c" + std::to_string(i % 37) + " -> c b a d" + std::to_string(i) + "\n";
    }
    return text;
}

void BM_ParseSRS(benchmark::State& state) {
    std::string text = generatedText(static_cast<int>(state.range(0)));
    // The text is built before the loop, so the time covers parsing and the release of each parsed
    // system.
    for (auto _ : state) benchmark::DoNotOptimize(zarvo::parser::parseSRS(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// The argument reaches the body as state.range(0), the number of rules.
BENCHMARK(BM_ParseSRS)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ShowSRS(benchmark::State& state) {
    // Parsed once, outside the timed loop, which then measures the writer alone.
    auto srs = zarvo::parser::parseSRS(generatedText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(zarvo::types::showSRS(srs));
}
BENCHMARK(BM_ShowSRS)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ShowSRSAsTRS(benchmark::State& state) {
    auto srs = zarvo::parser::parseSRS(generatedText(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(zarvo::types::showSRSAsTRS(srs, "X"));
}
BENCHMARK(BM_ShowSRSAsTRS)->Arg(100000)->Unit(benchmark::kMillisecond);

// The term writer over built terms, which encode mode does not use.
void BM_ShowTRS(benchmark::State& state) {
    auto rules = zarvo::text_model::toRules(zarvo::parser::parseSRS(generatedText(static_cast<int>(state.range(0)))));
    // srsToTRS runs inside the loop, so building the terms is timed together with writing them;
    // only the conversion to rules is left out.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            zarvo::text_model::showTRS(zarvo::text_model::srsToTRS(rules, zarvo::text_model::Term::var("X")), "X"));
}
BENCHMARK(BM_ShowTRS)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
