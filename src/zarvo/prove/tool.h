// The vocabulary of prove mode: the prover selection TOOL, the report format OUTPUTOPT,
// the words that select them, and the exact durations that the later stages carry.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace zarvo::prove {

/// Prover time in exact integer picoseconds; sums of stage times stay exact.
using Duration = std::chrono::duration<std::int64_t, std::pico>;

// The alternatives of TOOL. The six stage alternatives carry the prover time already spent
// by the earlier stages of their combination; no command-line word selects them.
struct APROVE {};
struct BRISEL {};
struct COMBINED {};
struct SND {
    Duration carried;
};  // COMBINED, stage 2 (AProVE); carries stage 1's time
struct SNDT {
    Duration carried;
};  // COMBINEDT, stage 2 (TTT2); carries stage 1's time
struct THIRDT {
    Duration carried;
};  // COMB3T, stage 3 (TTT2); carries stages 1 and 2's time
struct TSNDT {
    Duration carried;
};  // COMB3T, stage 2 (cycle prover); carries stage 1's time
struct THIRD {
    Duration carried;
};  // COMB3, stage 3 (AProVE); carries stages 1 and 2's time
struct IDENTITY {};
struct COMB3 {};
struct TSND {
    Duration carried;
};  // COMB3, stage 2 (cycle prover); carries stage 1's time
struct TTT2 {};
struct COMBINEDT {};
struct COMB3T {};

/// The prover or combination a prove request runs; every use is a case analysis
/// (std::visit or holds_alternative). Deliberately without equality or text form.
using TOOL = std::variant<APROVE, BRISEL, COMBINED, SND, SNDT, THIRDT, TSNDT, THIRD, IDENTITY, COMB3, TSND, TTT2,
                          COMBINEDT, COMB3T>;

/// Builds one visitor from several lambdas: std::visit(overloaded{[](const APROVE&) {...}, ...}, tool).
/// A missing alternative is a compile error, so every case analysis stays complete.
template <class... Fs>
struct overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang 14, used for fuzzing).
template <class... Fs>
overloaded(Fs...) -> overloaded<Fs...>;

/// The prover time an alternative carries: its carried time for a stage alternative, zero
/// for every other.
Duration carriedOf(const TOOL& tool);

/// The report format; compared by value.
enum class OUTPUTOPT { TABBED, SIMPLE, LONG };

/// The tool words, exact and case-sensitive ("aprove", "comb3", "combA1", ..., "ttt2");
/// nothing for any other word.
std::optional<TOOL> readTool(const std::string& word);

/// "LONG", "SIMPLE", "TABBED" and their lower-case forms; nothing for any other word.
std::optional<OUTPUTOPT> getOutputOpt(const std::string& word);

/// The run-log banner text of the tool; Fatal for IDENTITY, which never reaches the log.
std::string thetool(const TOOL& tool);

}  // namespace zarvo::prove
