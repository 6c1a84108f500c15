#include "zarvo/prove/stages.h"

#include "zarvo/calls_param/calls_param.h"
#include "zarvo/fatal.h"
#include "zarvo/prove/answers.h"
#include "zarvo/prove/files.h"
#include "zarvo/prove/problem.h"
#include "zarvo/prove/run_steps.h"
#include "zarvo/prove/shell.h"

namespace zarvo::prove {

namespace {

using encoding::Encoding;
using shell::Feed;

template <class Alternative>
TOOL make(Duration carried) {
    if constexpr (requires { Alternative{carried}; })
        return Alternative{carried};
    else
        return Alternative{};
}

}  // namespace

const std::vector<Row>& rows() {
    using namespace calls_param;
    using enum Judge;
    using enum ProblemFile;
    static const std::vector<Row> table = {
        {{make<APROVE>, FirstLine, &aprove, mkCallAprove, Written, std::nullopt}},
        {{make<TTT2>, FirstLine, &ttt2, mkCallTTT2, Written, std::nullopt}},
        {{make<BRISEL>, ResultFile, &brisel, mkCallBrisel, Written, std::nullopt}},
        {
            {make<COMBINED>, CycleStage, &brisel, mkCallCombined, ReadBack, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<SND>, FirstLine, &aprove, nullptr, Written, std::nullopt},
        },
        {
            {make<COMBINEDT>, CycleStage, &brisel, mkCallCombinedt, ReadBack, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<SNDT>, FirstLine, &ttt2, nullptr, Written, std::nullopt},
        },
        {
            {make<COMB3>, Precheck, &aproveA, mkCallCombined3, Written, HandOver{getSRSFile1, Encoding::NONE}},
            {make<TSND>, CycleStage, &brisel, nullptr, Written, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<THIRD>, FirstLine, &aprove, nullptr, Written, std::nullopt},
        },
        {
            {make<COMB3T>, Precheck, &ttt2A, mkCallCombined3t, Written, HandOver{getSRSFile1, Encoding::NONE}},
            {make<TSNDT>, CycleStage, &brisel, nullptr, Written, HandOver{getSRSFile3, Encoding::SPLIT}},
            {make<THIRDT>, FirstLine, &ttt2, nullptr, Written, std::nullopt},
        },
    };
    return table;
}

std::pair<const Row*, std::size_t> stageOf(const TOOL& tool) {
    for (const Row& row : rows())
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i].tool(Duration::zero()).index() == tool.index()) return {&row, i};
    throw Fatal("internal error: the tool identity starts no prover run");
}

namespace {

// What a stage that hands on leaves for the next: the next stage's alternative, holding the
// prover time so far, the hand-over file and the one encoding it gets.
struct Next {
    TOOL tool;
    std::string file;
    Encoding encoding;
};

// The stage's problem files, then its banner in the run log; returns the file its prover
// receives.
std::string prepare(const TOOL& tool, Problem& problem) {
    const auto [row, index] = stageOf(tool);
    const std::string file = writeProblemFiles(problem, (*row)[index].receives);
    logRun(tool);
    return file;
}

// Copies the problem that goes on into the stage's hand-over file, for the next stage of
// the row, which carries the time so far.
Next handOn(const Row& row, std::size_t index, Duration time, const std::string& from) {
    const HandOver& handOver = *row[index].handOver;
    const std::string file = handOver.file();
    shell::copyFile(from, file);
    return Next{row[index + 1].tool(time), file, handOver.encoding};
}

// One stage on its problem file: the removals its kind needs, the writer, the timed run,
// the judgement. Ends the request with the report, or returns what the next stage gets.
std::optional<Next> runStage(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    const auto [row, index] = stageOf(tool);
    const Stage& stage = (*row)[index];
    const bool cycle = stage.judge == Judge::ResultFile || stage.judge == Judge::CycleStage;
    if (stage.judge != Judge::ResultFile) removeERRFile();
    if (stage.judge != Judge::FirstLine) removeSRSFile();
    if (stage.writer) stage.writer(timeout);
    const steps::WorkFiles files = steps::prepare();
    const shell::ProverRun run =
        shell::runProver(*stage.script, cycle ? Feed::StandardInput : Feed::Argument, file, files.temp);
    const Duration time = carriedOf(tool) + run.time;

    if (cycle) {
        // The cycle prover answers through "srs"; its standard output only reaches the log.
        const std::optional<bool> yes = steps::resultBeginsWithYES();
        if (stage.judge == Judge::ResultFile) {
            if (!yes)
                steps::reportThenRecord(opt, files, run.command, "CRASHED", time);
            else
                steps::recordThenReport(opt, files, run.command, *yes ? "YES" : checkExitcode(run.status), time);
            return std::nullopt;
        }
        if (yes && *yes) {
            steps::reportThenRecord(opt, files, run.command, "YES", time);
            return std::nullopt;
        }
        return handOn(*row, index, time, yes ? kResultFile : file);
    }

    const std::optional<std::string> answer = steps::outputAnswer(files.temp, run.status);
    if (!answer) {
        steps::reportThenRecord(opt, files, run.command, "CRASHED", time);
        return std::nullopt;
    }
    if (stage.judge == Judge::FirstLine || verdictOf(*answer) == Verdict::No) {
        steps::recordThenReport(opt, files, run.command, *answer, time);
        return std::nullopt;
    }
    // Every other answer of the nontermination check ("YES", "TIMEOUT", "MAYBE", "NOTE: ...")
    // goes on with the same problem.
    return handOn(*row, index, time, file);
}

// The later stages, as long as one hands on. The command line's encodings were applied
// before the first stage; a later stage gets the hand-over file with its row's one encoding.
void runLaterStages(OUTPUTOPT opt, std::optional<Next> next, const Timeout& timeout) {
    while (next) {
        Problem handedOver(next->file, {next->encoding}, false);
        next = runStage(opt, next->tool, prepare(next->tool, handedOver), timeout);
    }
}

}  // namespace

void runStages(OUTPUTOPT opt, const TOOL& tool, Problem& problem, const Timeout& timeout) {
    runLaterStages(opt, runStage(opt, tool, prepare(tool, problem), timeout), timeout);
}

void runStagesOn(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    runLaterStages(opt, runStage(opt, tool, file, timeout), timeout);
}

}  // namespace zarvo::prove
