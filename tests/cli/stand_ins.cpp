#include "stand_ins.h"

#include <filesystem>
#include <sstream>

namespace zarvo::testing {

namespace fs = std::filesystem;

void installConf(const ScratchDir& dir) { dir.write("conf.sh", standInConf()); }

ProverBench::ProverBench() { installConf(dir_); }

RunResult ProverBench::run(const std::vector<std::string>& args, const Actions& actions) const {
    RunOptions options;
    options.env = {{"ZARVO_FAKE_RECORD", record_.path()},  {"ZARVO_FAKE_JAVA", actions.java},
                   {"ZARVO_FAKE_TTT2", actions.ttt2},       {"ZARVO_FAKE_BRISEL", actions.brisel},
                   {"ZARVO_FAKE_BRISEL2", actions.brisel2}, {"ZARVO_FAKE_REMAINING", actions.remaining}};
    return dir_.run(args, options);
}

std::vector<std::string> ProverBench::calls() const {
    std::vector<std::string> lines;
    if (!record_.has("calls")) return lines;
    std::istringstream in(record_.read("calls"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ProverBench::problem(int n) const { return record_.read(std::to_string(n) + ".problem"); }

bool isDurationText(const std::string& text) {
    if (text.size() < 2 || text.back() != 's') return false;
    const std::string number = text.substr(0, text.size() - 1);
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point == std::string::npos) return true;
    const std::string fraction = number.substr(point + 1);
    return digits(fraction) && fraction.size() <= 12 && fraction.back() != '0';
}

namespace {

template <class F>
std::string eachTime(const std::string& text, F&& f) {
    const std::string label = "TIME:\t";
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(label, from)) != std::string::npos;) {
        const std::size_t start = at + label.size();
        const std::size_t end = text.find_first_of("\t\n", start);
        const std::string field = text.substr(start, end - start);
        result += text.substr(from, start - from) + f(field);
        from = end == std::string::npos ? text.size() : end;
    }
    return result + text.substr(from);
}

}  // namespace

std::string withoutTimes(const std::string& text) {
    return eachTime(text, [](const std::string& field) { return isDurationText(field) ? "<t>" : field; });
}

std::vector<double> timesOf(const std::string& text) {
    std::vector<double> times;
    eachTime(text, [&](const std::string& field) {
        if (isDurationText(field)) times.push_back(std::stod(field.substr(0, field.size() - 1)));
        return field;
    });
    return times;
}

std::string tabbed(const std::string& command, const std::string& answer) {
    return "COMMAND: \t" + command + "\tANSWER:\t" + answer + "\tTIME:\t<t>\n";
}

std::string confNotices(const ScratchDir& dir) {
    const std::string conf = fs::canonical(dir.path()).string() + "/conf.sh";
    return "expected file " + conf + " not found!\ncreating default " + conf + "\nMANUALLY ADJUST the pathes in " +
           conf + "\n";
}

}  // namespace zarvo::testing
