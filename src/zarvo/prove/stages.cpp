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
    static const std::vector<Row> table = {
        {{make<APROVE>, Judge::FirstLine, &aprove, mkCallAprove, std::nullopt}},
        {{make<TTT2>, Judge::FirstLine, &ttt2, mkCallTTT2, std::nullopt}},
        {{make<BRISEL>, Judge::ResultFile, &brisel, mkCallBrisel, std::nullopt}},
        {
            {make<COMBINED>, Judge::CycleStage, &brisel, mkCallCombined, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<SND>, Judge::FirstLine, &aprove, nullptr, std::nullopt},
        },
        {
            {make<COMBINEDT>, Judge::CycleStage, &brisel, mkCallCombinedt, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<SNDT>, Judge::FirstLine, &ttt2, nullptr, std::nullopt},
        },
        {
            {make<COMB3>, Judge::Precheck, &aproveA, mkCallCombined3, HandOver{getSRSFile1, Encoding::NONE}},
            {make<TSND>, Judge::CycleStage, &brisel, nullptr, HandOver{getSRSFile2, Encoding::SPLIT}},
            {make<THIRD>, Judge::FirstLine, &aprove, nullptr, std::nullopt},
        },
        {
            {make<COMB3T>, Judge::Precheck, &ttt2A, mkCallCombined3t, HandOver{getSRSFile1, Encoding::NONE}},
            {make<TSNDT>, Judge::CycleStage, &brisel, nullptr, HandOver{getSRSFile3, Encoding::SPLIT}},
            {make<THIRDT>, Judge::FirstLine, &ttt2, nullptr, std::nullopt},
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

// What a stage leaves for the next: the prover time so far and the hand-over file.
struct Next {
    Duration time;
    std::string file;
};

// One stage: the removals its kind needs, the writer, the timed run, the judgement. Ends
// the request with the report, or returns what the next stage gets.
std::optional<Next> runStage(OUTPUTOPT opt, const Stage& stage, Duration carried, const std::string& file,
                             const Timeout& timeout) {
    const bool cycle = stage.judge == Judge::ResultFile || stage.judge == Judge::CycleStage;
    if (stage.judge != Judge::ResultFile) removeERRFile();
    if (stage.judge != Judge::FirstLine) removeSRSFile();
    if (stage.writer) stage.writer(timeout);
    const steps::WorkFiles files = steps::prepare();
    const shell::ProverRun run =
        shell::runProver(*stage.script, cycle ? Feed::StandardInput : Feed::Argument, file, files.temp);
    const Duration time = carried + run.time;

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
        const std::string handOver = stage.handOver->file();
        shell::copyFile(yes ? kResultFile : file, handOver);
        return Next{time, handOver};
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
    const std::string handOver = stage.handOver->file();
    shell::copyFile(file, handOver);
    return Next{time, handOver};
}

}  // namespace

void runStages(OUTPUTOPT opt, const TOOL& tool, const std::string& file, const Timeout& timeout) {
    auto [row, index] = stageOf(tool);
    Duration carried = carriedOf(tool);
    std::string problem = file;
    for (;;) {
        const Stage& stage = (*row)[index];
        std::optional<Next> next = runStage(opt, stage, carried, problem, timeout);
        if (!next) return;
        // The command line's encodings were applied before the first stage; a later stage
        // gets the hand-over file with its row's one encoding.
        const TOOL nextTool = (*row)[++index].tool(next->time);
        Problem handedOver(next->file, {stage.handOver->encoding}, false);
        problem = writeProblemFiles(nextTool, handedOver);
        logRun(nextTool);
        carried = next->time;
    }
}

}  // namespace zarvo::prove
