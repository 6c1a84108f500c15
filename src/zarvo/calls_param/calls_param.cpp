// Configuration check, call scripts, parameter file and their writers.
#include "zarvo/calls_param/calls_param.h"

#include <iostream>

#include "zarvo/calls_param/names.h"
#include "zarvo/fatal.h"
#include "zarvo/sys/files.h"

namespace zarvo::calls_param {

std::string confPath(const std::string& directory) { return directory + "/" + kConfScript; }

std::string checkConf() {
    std::string path = confPath(sys::currentDirectory());
    // A directory of that name or an unreadable status count as missing.
    if (sys::isFile(path)) return path;
    if (sys::isDanglingLink(path))
        throw Fatal("configuration file " + path + " is a symbolic link that points nowhere");
    confnotfound(path);
    throw Fatal("STOPPED!");
}

const std::string_view confinput =
    "#!/bin/bash\n"
    "# CONFIGURATION\n"
    "# -------------\n"
    "#\n"
    "# The whole configuration is controlled by this file. \n"
    "#\n"
    "# DO NOT MODIFY OTHER FILES.\n"
    "#\n"
    "# Set the following paths/values to your local installation\n"
    "#\n"
    "#\n"
    "# PATHS\n"
    "# -----\n"
    "#\n"
    "# path to the binaries of your Java installation (JDK is required, JRE is not sufficient)\n"
    "\n"
    "export JAVAPATH=/usr/bin\n"
    "\n"
    "# path to the folder that contains the minisat binary (the binary must be named minisat)\n"
    "\n"
    "export MINISATPATH=$PATH\n"
    "\n"
    "# path to the folder that contains the yices binary (the binary must be named yices)\n"
    "\n"
    "export YICESPATH=$PATH\n"
    "\n"
    "# path to the folder that contains the yices binary (the binary must be named yices-smt)\n"
    "\n"
    "export YICES2PATH=$PATH\n"
    "\n"
    "# path to the directory that contains the z3 binary (the binary must be named z3)\n"
    "\n"
    "export Z3PATH=$PATH\n"
    "\n"
    "# path to the directory that contains aprove.jar\n"
    "\n"
    "export APROVEJARPATH=/local/aprove/\n"
    "\n"
    "# path to the directory that contains brisel (the binary must be named brisel)\n"
    "\n"
    "export BRISELPATH=$PATH\n"
    "\n"
    "# path to the directory that contains ttt2 (the binary must be named ttt2)\n"
    "\n"
    "export TTT2PATH=$PATH\n"
    "\n"
    "#\n"
    "# VALUES\n"
    "# ------ \n"
    "\n"
    "# maximal memory use\n"
    "\n"
    "export MEMLIMIT=6000000\n"
    "\n"
    "# maximal virtual memory\n"
    "\n"
    "export VMEMLIMIT=15000000\n"
    "\n"
    "# maximal memory for java option Xmx\n"
    "\n"
    "export JAVAMEM=6000m\n"
    "\n";

void createConf() { sys::writeNewFile(kConfScript, std::string(confinput)); }

void confnotfound(const std::string& path) {
    std::cout << "expected file " << path << " not found!\n"
              << "creating default " << path << '\n';
    createConf();
    std::cout << "MANUALLY ADJUST the pathes in " << path << '\n';
}

namespace {

// Where a script sets the search path: AProVE scripts after the two limits, the others
// before them.
enum class PathLine { AfterLimits, BeforeLimits };

struct ScriptKind {
    PathLine pathAt;
    std::string_view pathLine;  // the "export PATH=" line, without its line feed
    std::string_view command;  // the prover command
    unsigned long share;  // 1: the whole limit t; 2 or 4: t div share
    bool limitSuffix;  // AProVE repeats its limit after the command
};

constexpr std::string_view kAprovePath = "export PATH=$JAVAPATH:$YICES2PATH:$MINISATPATH:$YICESPATH:$Z3PATH:$PATH";
constexpr std::string_view kBriselPath = "export PATH=$YICES2PATH:$PATH";
constexpr std::string_view kTtt2Path = "export PATH=$YICESPATH:$MINISATPATH:$YICES2PATH:$PATH";
constexpr std::string_view kAprove = "$JAVAPATH/java -Xmx$JAVAMEM -jar $APROVEJARPATH/aprove.jar -p plain -m wst $1";
constexpr std::string_view kBrisel = "$BRISELPATH/brisel $1";
constexpr std::string_view kBrisel2 = "$BRISELPATH/brisel2 $1";
// TTT2 reads the strategy file its writer puts beside the script.
const std::string kTtt2 = "$TTT2PATH/ttt2 -c " + kCompConf + "  -s COMP $1";
const std::string kTtt2A = "$TTT2PATH/ttt2 -c " + kComp1Conf + "  -s COMP $1";

// One shell word for any path: single quotes, and each quote inside written as '\''.
std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (char c : text) {
        if (c == '\'')
            word += "'\\''";
        else
            word += c;
    }
    return word + "'";
}

std::string proverLine(const ScriptKind& kind, const Timeout& t) {
    std::string line(kind.command);
    if (!t) return line;
    // A prover alone gets the whole limit and 15 seconds of grace; a stage of a
    // combination gets its share and 10 seconds.
    const mpz_class limit = shareOf(readSeconds(*t), kind.share);
    const mpz_class kill = killDelay(limit, kind.share);
    line = "timeout --kill-after=" + kill.get_str() + " " + limit.get_str() + " " + line;
    if (kind.limitSuffix) line += " " + limit.get_str();
    return line;
}

std::string buildScript(const ScriptKind& kind, const Timeout& t, const std::string& confPath) {
    const std::string prover = proverLine(kind, t);
    std::string text = "#!/bin/bash\nsource " + shellWord(confPath) + "\n";
    const std::string pathLine = std::string(kind.pathLine) + "\n";
    if (kind.pathAt == PathLine::BeforeLimits) text += pathLine;
    text += "ulimit -m $MEMLIMIT\nulimit -v $VMEMLIMIT\n";
    if (kind.pathAt == PathLine::AfterLimits) text += pathLine;
    return text + prover + "\n";
}

// Without a limit the strategy files are written for 300 seconds, whatever the share; with
// one, T is the U of the script that reads the file.
mpz_class strategyBudget(const Timeout& t, unsigned long share) {
    return t ? shareOf(readSeconds(*t), share) : mpz_class(300);
}

// The text is complete before the file is created, so a bad limit leaves no empty file;
// it replaces whatever stood under the name ("comp1.conf" is never cleaned up, so a link
// may stand there) without writing through it.
void writeStrategy(const std::string& name, const Timeout& t, unsigned long share) {
    sys::replaceFile(name, compconf(strategyBudget(t, share)));
}

void writeParam() {
    sys::removeEntry(kParamFile);
    sys::writeNewFile(kParamFile, std::string(param2));
}

}  // namespace

std::string callAproveScript(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::AfterLimits, kAprovePath, kAprove, 1, true}, t, p);
}
std::string callAproveScriptComb(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::AfterLimits, kAprovePath, kAprove, 2, true}, t, p);
}
std::string callAproveScriptComb3A(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::AfterLimits, kAprovePath, kAprove, 4, true}, t, p);
}
std::string callBriselScript(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kBriselPath, kBrisel, 1, false}, t, p);
}
std::string callBriselScriptComb(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kBriselPath, kBrisel, 2, false}, t, p);
}
std::string callBriselScriptComb3(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kBriselPath, kBrisel2, 4, false}, t, p);
}
std::string callttt2(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kTtt2Path, kTtt2, 1, false}, t, p);
}
std::string callttt2Comb(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kTtt2Path, kTtt2, 2, false}, t, p);
}
std::string callttt2Comb3A(const Timeout& t, const std::string& p) {
    return buildScript({PathLine::BeforeLimits, kTtt2Path, kTtt2A, 4, false}, t, p);
}

const std::string_view param2 =
    "yices-smt\n"
    "0 : 1 = verbose, 0 = not\n"
    "3 : max type graph weight (0 = no bound)\n"
    "3 : max tropical dimension\n"
    "3 : max arctic dimension\n"
    "1 : 1 = matchb, 0 = not\n"
    "3 : max mulplus dimension\n";

void mkCallScript(const std::string& name, Builder builder, const Timeout& t) {
    const std::string path = checkConf();
    const std::string text = builder(t, path);
    sys::removeEntry(name);
    sys::writeNewFile(name, text, true);
}

void mkCallAprove(const Timeout& t) { mkCallScript(kCallAprove, callAproveScript, t); }

void mkCallTTT2(const Timeout& t) {
    mkCallScript(kCallTtt2, callttt2, t);
    writeStrategy(kCompConf, t, 1);
}

void mkCallBrisel(const Timeout& t) {
    mkCallScript(kCallBrisel, callBriselScript, t);
    writeParam();
}

void mkCallCombined(const Timeout& t) {
    mkCallScript(kCallBrisel, callBriselScriptComb, t);
    mkCallScript(kCallAprove, callAproveScriptComb, t);
    writeParam();
}

void mkCallCombined3(const Timeout& t) {
    mkCallScript(kCallBrisel, callBriselScriptComb3, t);
    mkCallScript(kCallAproveA, callAproveScriptComb3A, t);
    mkCallScript(kCallAprove, callAproveScriptComb, t);
    writeParam();
}

void mkCallCombinedt(const Timeout& t) {
    // The strategy file comes first, before any configuration check.
    writeStrategy(kCompConf, t, 2);
    mkCallScript(kCallBrisel, callBriselScriptComb, t);
    mkCallScript(kCallTtt2, callttt2Comb, t);
    writeParam();
}

void mkCallCombined3t(const Timeout& t) {
    writeStrategy(kComp1Conf, t, 4);
    writeStrategy(kCompConf, t, 2);
    mkCallScript(kCallBrisel, callBriselScriptComb3, t);
    mkCallScript(kCallTtt2A, callttt2Comb3A, t);
    mkCallScript(kCallTtt2, callttt2Comb, t);
    writeParam();
}

}  // namespace zarvo::calls_param
