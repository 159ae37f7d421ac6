#include "cli_runner.h"
#include "tests/model/new_trip_bytes.h"
#include "tests/support/special_files.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the command and fails the test if it took long: a FIFO or a device
// must be refused at once, not read or waited for.
CliRun RunPromptly(const CliSandbox& box, const std::vector<std::string>& args,
                   CliSandbox::Output output = CliSandbox::Output::File) {
    const auto start = std::chrono::steady_clock::now();
    CliRun run = box.Run(args, output);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << args[0];
    return run;
}

TEST(CliSpecialFiles, TripsAreReadOnlyFromRegularFiles) {
    CliSandbox box;
    ASSERT_TRUE(MakeFifo(box.Path("fifo.kvr")));
    ASSERT_TRUE(MakeSocket(box.Path("socket.kvr")));
    fs::create_directory(box.Path("folder.kvr"));
    for (const std::string input : {"fifo.kvr", "socket.kvr", "folder.kvr", "/dev/zero"}) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"check", input},
                                                     {"dump", input},
                                                     {"csv", input},
                                                     {"recalc", input, "out.kvr"},
                                                     {"report", input, "--pdf", "out.pdf"}}) {
            const CliRun run = RunPromptly(box, args);
            EXPECT_EQ(run.status, 2) << args[0] << " " << input;
            EXPECT_EQ(run.err, "kelvora-cli: " + input + ": not a regular file\n") << args[0];
        }
    }
    EXPECT_EQ(KindOf(box.Path("fifo.kvr")), unsigned{S_IFIFO});
    EXPECT_EQ(box.Files(), (std::vector<std::string>{"fifo.kvr", "folder.kvr", "socket.kvr"}));
}

TEST(CliSpecialFiles, AnOutputThatIsNotARegularFileIsLeftAsItIs) {
    CliSandbox box;
    box.Write("in.kvr", NewTripBytes());
    ASSERT_TRUE(MakeFifo(box.Path("fifo")));
    ASSERT_TRUE(MakeSocket(box.Path("socket")));
    fs::create_directory(box.Path("folder"));
    // As /dev/stdout does: a link to this process's standard output, which
    // the runner makes a pipe here.
    fs::create_symlink("/proc/self/fd/1", box.Path("stdout"));
    std::vector<std::string> outputs = {"fifo", "socket", "folder", "stdout"};
    if (MakeNullDevice(box.Path("null"))) {
        outputs.push_back("null");
    }
    const std::vector<std::string> before = box.Files();
    for (const std::string& output : outputs) {
        const unsigned kind = KindOf(box.Path(output));
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"recalc", "in.kvr", output},
              {"build", "in.json", output},
              {"report", "in.kvr", "--pdf", output}}) {
            if (args[0] == "build") {
                box.Write("in.json", std::string("{}"));
            }
            const CliRun run = RunPromptly(box, args,
                                           output == "stdout" ? CliSandbox::Output::Pipe
                                                              : CliSandbox::Output::File);
            EXPECT_EQ(run.status, 2) << args[0] << " " << output;
            EXPECT_EQ(run.err, "kelvora-cli: " + output + ": not a regular file\n") << args[0];
            EXPECT_EQ(KindOf(box.Path(output)), kind) << args[0] << " " << output;
            fs::remove(box.Path("in.json"));
        }
    }
    EXPECT_EQ(box.Files(), before);
}

TEST(CliSpecialFiles, ADanglingLinkAsOutputMakesTheFileItNames) {
    CliSandbox box;
    box.Write("in.kvr", NewTripBytes());
    fs::create_directory(box.Path("real"));
    fs::create_symlink("real/out.kvr", box.Path("out.kvr"));
    fs::create_symlink("real/out.pdf", box.Path("out.pdf"));
    ASSERT_EQ(box.Run({"sort", "in.kvr", "out.kvr"}).status, 0);
    ASSERT_EQ(box.Run({"report", "in.kvr", "--pdf", "out.pdf"}).status, 0);
    EXPECT_EQ(KindOf(box.Path("out.kvr")), unsigned{S_IFLNK});
    EXPECT_EQ(KindOf(box.Path("out.pdf")), unsigned{S_IFLNK});
    EXPECT_EQ(box.ReadBytes("real/out.kvr"), NewTripBytes());
    EXPECT_EQ(box.Read("real/out.pdf").rfind("%PDF-", 0), 0u);
}

} // namespace
