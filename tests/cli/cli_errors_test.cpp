// SPDX-License-Identifier: GPL-3.0-or-later
// zentory-cli's error lines: what it quotes is safe on a terminal, and output
// that cannot be written ends the program with one line and a failing status.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli_driver.h"

// Declared here so that posix_spawn can hand the child this process's environment.
extern char** environ;

namespace zentory::cli {
namespace {

// Runs the driver in process with "." as the decimal and "," as the group separator, expecting a
// usage error with nothing on standard output.
std::string error_line(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run(args, {".", ","}, out, err), kUsageError);
    EXPECT_EQ(out.str(), "");
    return err.str();
}

TEST(CliErrors, QuotedTextsHaveTheirControlCharactersEscaped) {
    struct Case {
        std::string arg;
        std::string line;
    };
    const Case cases[] = {
        {"con\x1B[31mX=1", "zentory-cli: unknown field: con\\x1B[31mX\n"},
        {"--bo\ngus", "zentory-cli: unknown option: --bo\\ngus\n"},
        {"con5C\t", "zentory-cli: expected FIELD=TEXT, got: con5C\\t\n"},
        {"con5C\r=1\n", "zentory-cli: unknown field: con5C\\r\n"},
        {"a\x7F\x01=1", "zentory-cli: unknown field: a\\x7F\\x01\n"},
        {"\xC2\x9B"
         "2J=1",
         "zentory-cli: unknown field: \\u009B2J\n"},  // C1 CSI
        {"\xFF\xC0\xAF=1", "zentory-cli: unknown field: \\xFF\\xC0\\xAF\n"},
        {"\xE0\x80\xB1=1", "zentory-cli: unknown field: \\xE0\\x80\\xB1\n"},  // overlong
        {"Gr\xC3\xB6\xC3\x9F"
         "e=1",
         "zentory-cli: unknown field: Gr\xC3\xB6\xC3\x9F"
         "e\n"},
        {"a\\x1B=1", "zentory-cli: unknown field: a\\\\x1B\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(error_line({c.arg}), c.line);
    }
    // A bare --enter argument is quoted as the field name, escaping both ESC and BEL.
    EXPECT_EQ(error_line({"--enter", "\x1B]0;title\x07"}),
              "zentory-cli: unknown field: \\x1B]0;title\\x07\n");
}

// A stream whose every write fails, as on a full disk.
class FullBuffer : public std::streambuf {
protected:
    // Returning eof from overflow and 0 from xsputn makes every put and write fail, which sets
    // badbit on the ostream.
    int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
    std::streamsize xsputn(const char* /*s*/, std::streamsize /*n*/) override { return 0; }
};

// rfind with position 0 tests for a prefix, and finding the first newline at the last index proves
// the error is exactly one line.
TEST(CliErrors, OutputThatCannotBeWrittenEndsWithOneLine) {
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(run(std::vector<std::string>{"--all"}, {".", ","}, out, err), kOutputError);
    EXPECT_EQ(err.str().rfind("zentory-cli: cannot write the output", 0), 0u) << err.str();
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

// status stays -1 when the program could not be started.
struct Ended {
    int status = -1;
    std::string err;
};

// Runs zentory-cli --all with its standard output on /dev/full or closed.
Ended run_program(bool closed) {
    // The child's standard error goes into this pipe, so the test can read the error line.
    std::array<int, 2> pipe_fds{};
    EXPECT_EQ(pipe(pipe_fds.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closed)
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    // The write end becomes the child's standard error, and the child's copy of the read end is
    // closed.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    std::string program = ZENTORY_CLI_PATH;
    std::string all = "--all";
    char* argv[] = {program.data(), all.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end too, or read would never see end of file after the child
    // exits.
    close(pipe_fds[1]);
    Ended ended;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        close(pipe_fds[0]);
        return ended;
    }
    char buf[512];
    for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;)
        ended.err.append(buf, static_cast<std::size_t>(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal is reported as 128 plus the signal number, so it can never equal
    // kOutputError by accident.
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return ended;
}

TEST(CliErrors, FullOrClosedStandardOutputFailsWithOneLine) {
    // Both an output that fails every write (/dev/full) and an output descriptor that is not open
    // must end the same way.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "closed" : "/dev/full");
        const Ended ended = run_program(closed);
        EXPECT_EQ(ended.status, kOutputError);
        EXPECT_EQ(ended.err.rfind("zentory-cli: cannot write the output: ", 0), 0u) << ended.err;
        EXPECT_EQ(ended.err.find('\n'), ended.err.size() - 1) << ended.err;
    }
}

}  // namespace
}  // namespace zentory::cli
