/*
 * Turns command-line words into TOOL and OUTPUTOPT values, and derives from a TOOL the prover time
 * it carries and its run-log banner. Both word lookups scan a constant table and leave an unknown
 * word to the caller as nullopt. The two derivations are std::visit case analyses: the time
 * accepts any alternative through one generic lambda, while the banner lists them by name, so a
 * new alternative does not compile until it has a text there.
 */
#include "zarvo/prove/tool.h"

#include "zarvo/fatal.h"

namespace zarvo::prove {

namespace {

// Pairs a word with a ready-made value, so several words can share one alternative: "comb3" and
// "combA2" both give COMB3.
struct ToolWord {
    const char* text;
    TOOL tool;
};

// Tried in this order, first match wins. There are no upper-case tool words.
const ToolWord kToolWords[] = {
    {"aprove", APROVE{}},       {"comb3", COMB3{}},       {"comb3t", COMB3T{}}, {"combA1", COMBINED{}},
    {"combA2", COMB3{}},        {"combT1", COMBINEDT{}},  {"combT2", COMB3T{}}, {"combined", COMBINED{}},
    {"combinedt", COMBINEDT{}}, {"identity", IDENTITY{}}, {"brisel", BRISEL{}}, {"ttt2", TTT2{}},
};

// Both spellings are listed because the comparison is exact; a mixed form such as "Long" matches
// neither.
constexpr std::pair<const char*, OUTPUTOPT> kOutputWords[] = {
    {"LONG", OUTPUTOPT::LONG}, {"SIMPLE", OUTPUTOPT::SIMPLE}, {"TABBED", OUTPUTOPT::TABBED},
    {"long", OUTPUTOPT::LONG}, {"simple", OUTPUTOPT::SIMPLE}, {"tabbed", OUTPUTOPT::TABBED},
};

}  // namespace

std::optional<TOOL> readTool(const std::string& word) {
    for (const ToolWord& w : kToolWords)
        if (word == w.text) return w.tool;
    return std::nullopt;
}

std::optional<OUTPUTOPT> getOutputOpt(const std::string& word) {
    for (const auto& [text, opt] : kOutputWords)
        if (word == text) return opt;
    return std::nullopt;
}

Duration carriedOf(const TOOL& tool) {
    return std::visit(
        [](const auto& alternative) -> Duration {
            // The compile-time test looks for a member called carried. A new stage struct must use
            // that very name, or its time counts as zero without any error.
            if constexpr (requires { alternative.carried; })
                return alternative.carried;
            else
                return Duration::zero();
        },
        tool);
}

std::string thetool(const TOOL& tool) {
    // The banner names the prover of the run, so a combination's first run names its first
    // stage's prover. "TTT2 starts " keeps its trailing blank and "TTT2 015 starts" its odd
    // wording: the run log is read by other programs.
    return std::visit(overloaded{
                          [](const APROVE&) -> std::string { return "AProVE starts"; },
                          [](const BRISEL&) -> std::string { return "brisel 2015 starts"; },
                          [](const COMBINED&) -> std::string { return "brisel 2015 starts"; },
                          [](const SND&) -> std::string { return "AProVE starts"; },
                          [](const SNDT&) -> std::string { return "TTT2 015 starts"; },
                          [](const THIRDT&) -> std::string { return "TTT2 starts"; },
                          [](const TSNDT&) -> std::string { return "brisel 2015 starts"; },
                          [](const THIRD&) -> std::string { return "AProVE starts"; },
                          [](const IDENTITY&) -> std::string {
                              // The visitor must cover IDENTITY to compile, but no row of stages
                              // runs it, so arriving here is a programming error.
                              throw Fatal("internal error: the tool identity has no run-log banner");
                          },
                          [](const COMB3&) -> std::string { return "AProVE starts"; },
                          [](const TSND&) -> std::string { return "brisel 2015 starts"; },
                          [](const TTT2&) -> std::string { return "TTT2 starts "; },
                          [](const COMBINEDT&) -> std::string { return "brisel 2015 starts"; },
                          [](const COMB3T&) -> std::string { return "TTT2 starts"; },
                      },
                      tool);
}

}  // namespace zarvo::prove
