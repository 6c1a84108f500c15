// Prove mode and its working directory: inputs that are working files, and directories
// the tool may not write.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "../common/scratch.h"

namespace {

using zarvo::testing::RunOptions;
using zarvo::testing::RunResult;
using zarvo::testing::ScratchDir;
namespace fs = std::filesystem;

// The same text serves as the input problem and as the content of planted working files, so a
// later read that returns kIn shows that the file was neither removed nor overwritten.
const std::string kIn = "a b -> b a\n";

// Builds the expected message in two forms. Without sameAs the input itself bears a working file's
// name; with it, the message reads "input file mine.srs is the same file as srs, one of ...", for
// an input that only leads to such a file.
std::string refusal(const std::string& input, const std::string& sameAs = "") {
    return "zarvo: input file " + input + " is " + (sameAs.empty() ? "" : "the same file as " + sameAs + ", ") +
           "one of prove mode's working files in the current directory; copy it under another name\n";
}

// Each row plants its files, runs the tool and expects status 1, no standard output and an
// unchanged directory. The identity row with the long report also shows that the refusal comes
// before the opening of that report is printed.
TEST(ProveWorkdir, AnInputThatIsAWorkingFileIsRefusedBeforeAnythingIsRemoved) {
    struct Row {
        const char* name;
        std::vector<std::string> args;  // after "prove"
        std::string err;
        // A plain function pointer is enough because none of the lambdas captures anything; a
        // set-up that needs a capture would not convert to this type.
        void (*setUp)(const ScratchDir&);
    };
    // Plants every working file that the name rows use as input, so one set-up serves them all and
    // each input really exists.
    auto plain = [](const ScratchDir& dir) {
        for (const char* name :
             {"tmp_srsfile.srs", "srs", "param", "comp1.conf", "conf.sh", "call_brisel.sh", "tmp_log"})
            dir.write(name, kIn);
    };
    const Row rows[] = {
        {"by name", {"aprove", "simple", "none", "tmp_srsfile.srs"}, refusal("tmp_srsfile.srs"), plain},
        {"by ./name", {"aprove", "simple", "none", "./tmp_srsfile.srs"}, refusal("./tmp_srsfile.srs"), plain},
        {"identity too", {"identity", "long", "none", "srs"}, refusal("srs"), plain},
        {"param", {"brisel", "tabbed", "param", "-t10"}, refusal("param"), plain},
        {"comp1.conf", {"ttt2", "simple", "none", "comp1.conf"}, refusal("comp1.conf"), plain},
        {"conf.sh", {"combA1", "simple", "none", "conf.sh"}, refusal("conf.sh"), plain},
        {"a call script", {"brisel", "simple", "none", "call_brisel.sh"}, refusal("call_brisel.sh"), plain},
        {"the run log", {"comb3", "simple", "none", "tmp_log"}, refusal("tmp_log"), plain},
        {"hard link",
         {"identity", "simple", "none", "mine.srs"},
         refusal("mine.srs", "srs"),
         [](const ScratchDir& dir) {
             // The name mine.srs matches no working file, so only comparing the files themselves
             // can reveal that both names lead to the same data.
             dir.write("srs", kIn);
             fs::create_hard_link(dir.file("srs"), dir.file("mine.srs"));
         }},
        {"symlink to a working file",
         {"aprove", "simple", "none", "link.srs"},
         refusal("link.srs", "tmp_log"),
         [](const ScratchDir& dir) {
             // The link target is relative and is resolved from the directory that holds the link,
             // so it names the tmp_log next to it.
             dir.write("tmp_log", kIn);
             fs::create_symlink("tmp_log", dir.file("link.srs"));
         }},
        {"a working file that links to the input",
         {"brisel", "simple", "none", "sub/real.srs"},
         refusal("sub/real.srs", "srs"),
         [](const ScratchDir& dir) {
             // Here the link runs the other way: the input is an ordinary file in a subdirectory,
             // and writing through the working name "srs" would land in it.
             fs::create_directory(dir.file("sub"));
             dir.write("sub/real.srs", kIn);
             fs::create_symlink("sub/real.srs", dir.file("srs"));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchDir dir;
        row.setUp(dir);
        dir.write("tmp_outfile", "left over");  // the clean-up would remove it
        // Taken after the left-over file is planted, so the later comparison notices a removed
        // file as well as a new one.
        const std::vector<std::string> before = dir.list();
        std::vector<std::string> args = {"prove"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        RunResult r = dir.run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
        EXPECT_EQ(dir.list(), before);
        EXPECT_EQ(dir.read("tmp_outfile"), "left over");
        // The input is the last argument, or the one before it when a time limit follows. For
        // {"brisel", "tabbed", "param", "-t10"} the index is 4 - 2 = 2, which gives "param";
        // without a limit, four arguments give index 3.
        std::string input = row.args[row.args.size() - (row.args.back().rfind("-t", 0) == 0 ? 2 : 1)];
        EXPECT_EQ(dir.read(input), kIn);
    }
}

// Here the input's own name is accepted as such, and it is the name derived for the output that
// leads to the refusal.
TEST(ProveWorkdir, IdentityRefusesAnOutputUnderAWorkingFileName) {
    // The closing clean-up would remove what "OK" announced.
    for (const char* input : {"tmp_srsfile1", "tmp_srsfile2.txt", "./tmp_srsfile3.x"}) {
        SCOPED_TRACE(input);
        ScratchDir dir;
        dir.write(input, kIn);
        RunResult r = dir.run({"prove", "identity", "simple", "none", input});
        // The extension is replaced, or added if there is none, and the directory part stays as
        // typed: "tmp_srsfile1" gives "tmp_srsfile1.srs" and "./tmp_srsfile3.x" gives
        // "./tmp_srsfile3.srs".
        std::string derived = fs::path(input).replace_extension(".srs").string();
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "zarvo: output file " + derived +
                             " would be one of prove mode's working files in the current directory and removed at "
                             "the end; copy the input under another name\n");
        // One entry means that the input is still there and that no output was written beside it.
        EXPECT_EQ(dir.list().size(), 1u);
    }
}

// Root passes every permission check, so as root the tool runs as "nobody" through setpriv
// (util-linux); as any other user it runs directly.
class Unprivileged {
public:
    // Leaves one of three states: both strings empty for an ordinary user, who runs the tool
    // directly; skip_ set when switching users is impossible; or zarvo_ set to the copy that run()
    // starts through setpriv.
    Unprivileged() {
        if (::geteuid() != 0) return;
        if (::access(kSetpriv, X_OK) != 0) {
            skip_ = "running as root and setpriv (util-linux) is not installed";
            return;
        }
        // A copy of the tool that the other user can surely reach.
        fs::permissions(bin_.path(), fs::perms(0755));
        zarvo_ = bin_.file("zarvo");
        fs::copy_file(ZARVO_BINARY, zarvo_);
        fs::permissions(zarvo_, fs::perms(0755));
        // Tries the switch once with a harmless command, since an installed setpriv may still be
        // denied the change of user, for example in a restricted container.
        RunResult probe = runAsNobody({"/bin/true"}, bin_.path());
        if (probe.status != 0) skip_ = "setpriv cannot change to an unprivileged user here: " + probe.err;
    }

    /// Empty when the tool can be run without privileges here.
    const std::string& skipReason() const { return skip_; }

    // An empty zarvo_ means that the process is not root, so the ordinary run already meets the
    // permission checks. Ask skipReason() first, because run() does not look at it.
    RunResult run(const ScratchDir& dir, const std::vector<std::string>& args) const {
        if (zarvo_.empty()) return dir.run(args);
        std::vector<std::string> all = {zarvo_};
        all.insert(all.end(), args.begin(), args.end());
        return runAsNobody(all, dir.path());
    }

private:
    static constexpr const char* kSetpriv = "/usr/bin/setpriv";

    // The options of setpriv must come before the command. Clearing the supplementary groups
    // matters as much as changing the ids, because a group kept from root could still grant access
    // to the directory.
    RunResult runAsNobody(const std::vector<std::string>& command, const std::string& cwd) const {
        std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups"};
        args.insert(args.end(), command.begin(), command.end());
        RunOptions options;
        options.program = kSetpriv;
        options.argv0 = "setpriv";
        options.cwd = cwd;
        return zarvo::testing::run(args, options);
    }

    // Holds the copied binary, so this object must outlive every run made through it.
    ScratchDir bin_;
    std::string zarvo_;
    std::string skip_;
};

// A directory the tool may read and enter but not write.
void makeReadOnly(const ScratchDir& dir) {
    // Creating and removing entries depends on the directory's mode, not on the files' modes; 0644
    // just keeps the files readable for the other user. Use this on directories of plain files
    // only, since a subdirectory would lose its search permission.
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::permissions(entry.path(), fs::perms(0644));
    fs::permissions(dir.path(), fs::perms(0555));
}

TEST(ProveWorkdir, AnUnwritableCurrentDirectoryStopsAtTheFirstGetter) {
    Unprivileged as;
    if (!as.skipReason().empty()) GTEST_SKIP() << as.skipReason();
    const std::string message =
        "zarvo: cannot create temporary files in the current directory, please check permissions\n";
    // The whole opening is spelled out because the long report must print exactly this much before
    // the failure.
    const std::string opening = "Input Problem\n=============\n" + kIn +
                                "\nTransformed Problem\n====================\n(RULES \na b -> b a,\n)\n";
    struct Row {
        std::vector<std::string> args;
        std::string out;
    };
    const Row rows[] = {
        {{"prove", "aprove", "simple", "none", "in.srs"}, ""},
        {{"prove", "combA1", "tabbed", "in.srs", "-t10"}, ""},
        // The long opening is printed before the first working file is needed.
        {{"prove", "ttt2", "long", "none", "in.srs"}, opening},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[1]);
        ScratchDir dir;
        dir.write("in.srs", kIn);
        makeReadOnly(dir);
        RunResult r = as.run(dir, row.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, message);
        // The input alone remains, so the failed start left no working file behind.
        EXPECT_EQ(dir.list(), std::vector<std::string>{"in.srs"});
    }
}

// The message names tmp_outfile although tmp_log is there too, so the test fixes which removal is
// tried first and that its failure ends the run. The final list also shows that no in.srs was
// derived from in.txt.
TEST(ProveWorkdir, AWorkingFileThatCannotBeRemovedIsFatal) {
    Unprivileged as;
    if (!as.skipReason().empty()) GTEST_SKIP() << as.skipReason();
    ScratchDir dir;
    dir.write("in.txt", kIn);
    dir.write("tmp_outfile", "old");
    dir.write("tmp_log", "old");
    makeReadOnly(dir);
    RunResult r = as.run(dir, {"prove", "identity", "simple", "none", "in.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zarvo: cannot remove tmp_outfile: Permission denied\n");
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"in.txt", "tmp_log", "tmp_outfile"}));
}

}  // namespace
