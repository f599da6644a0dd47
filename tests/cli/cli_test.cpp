// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_driver.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panels/registry.h"

namespace zentory::cli {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// The default format reads "." as the decimal and "," as the group separator.
Result run_cli(std::vector<std::string> args, const eval::NumberFormat& fmt = {".", ","}) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = run(args, fmt, out, err);
    return {code, out.str(), err.str()};
}

// Entering 100 in the Celsius field fills the other temperatures, and all the panel's fields are
// printed in Tab order, empty ones included.
TEST(Cli, SetsEntersAndPrintsTheNamedPanelInTabOrder) {
    const Result r = run_cli({"con5C=100", "--enter", "con5C"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out, "con5C=100\ncon5F=212\ncon5Ke=373\ncon6s=\ncon6m=\ncon6h=\ncon6d=\ncon6y=\n");
    EXPECT_EQ(r.err, "");
}

// The output is the fields, a blank line, then one block per Enter that begins "Enter in" and its
// field; 1 ÷ 3 shows as 0.3333333.
TEST(Cli, WorkingFollowsTheFieldsOneBlockPerEnterInOrder) {
    // --working may stand anywhere: it asks for the working of every Enter.
    const Result r =
        run_cli({"q1w=1", "q1t=3", "--enter", "q1w", "--working", "q1m=2", "--enter", "q1m"});
    ASSERT_EQ(r.code, kOk);
    // q1k is the panel's last field, so the working begins after its line and the blank line that
    // follows it.
    const std::string fields_end = "q1k=\n\n";
    const auto blank = r.out.find(fields_end);
    ASSERT_NE(blank, std::string::npos) << r.out;
    const std::string working = r.out.substr(blank + fields_end.size());
    EXPECT_TRUE(
        working.starts_with("Enter in q1w\nPower = Work done ÷ Time\n    = 1 ÷ 3\n"
                            "    = 0.3333333\nWork done = Power × Time\n"))
        << working;
    const auto second = working.find("\nEnter in q1m\n");
    ASSERT_NE(second, std::string::npos) << working;
    // The second block must start at the line right after the newline found, and no third block
    // may follow.
    EXPECT_EQ(working.find("Enter in", second + 1), second + 1);
    EXPECT_EQ(working.find("Enter in", second + 2), std::string::npos);
    // Without the flag there is no working.
    EXPECT_EQ(run_cli({"q1w=1", "--enter", "q1w"}).out.find("Enter in"), std::string::npos);
}

TEST(Cli, PrintsPanelsInTheOrderFirstNamed) {
    // The ap1 panel is named first, so it prints first and its last field comes just before the
    // con panel; 60 entered in con6s gives 1 in con6m.
    const Result r = run_cli({"ap1a=1", "con6s=60", "--enter", "con6s", "ap1b=-3"});
    ASSERT_EQ(r.code, kOk);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "ap1a=1");
    EXPECT_NE(r.out.find("ap1x2=\ncon5C="), std::string::npos);
    EXPECT_NE(r.out.find("con6m=1\n"), std::string::npos);
}

TEST(Cli, KeepsTextsVerbatimIncludingBlanksAndEmpty) {
    // Leading and trailing blanks, an empty text and an '=' inside the text are all kept, since
    // only the first '=' separates name from text.
    const Result r = run_cli({"ap3a=  3 ", "ap3b=", "ap3c=a=b"});
    ASSERT_EQ(r.code, kOk);
    EXPECT_NE(r.out.find("ap3a=  3 \nap3b=\nap3c=a=b\n"), std::string::npos);
}

TEST(Cli, FollowsTheRegionalNumberFormat) {
    // With "," as decimal and "." as group, 0,5 °C gives 32,9 °F and 273,5 K.
    const Result r = run_cli({"con5C=0,5", "--enter", "con5C"}, {",", "."});
    ASSERT_EQ(r.code, kOk);
    EXPECT_NE(r.out.find("con5F=32,9\ncon5Ke=273,5\n"), std::string::npos);
}

TEST(Cli, LinkFollowsTheFieldsOfEachPanelInTheLinksOwnForm) {
    const Result r =
        run_cli({"--link", "con5C=1.000,5", "--enter", "con5C", "con6m=x", "ap3a=3", "--working"},
                {",", "."});
    ASSERT_EQ(r.code, kOk);
    EXPECT_NE(r.out.find("con6y=\nap3a=3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ap3ar=\n#Picture5&con5C=1000.5&con5F=1832.9&con5Ke=1273.5\n"
                         "#Picture9&ap3a=3\n\nEnter in con5C\n"),
              std::string::npos)
        << r.out;
    // --link with no field set prints nothing.
    EXPECT_EQ(run_cli({"--link"}).out, "");
}

TEST(Cli, ResetEmptiesEveryField) {
    // After --reset every field line ends in '=', and --all prints as many lines as there are
    // calculator fields.
    const Result r = run_cli({"con5C=100", "--enter", "con5C", "Con1M=1", "--reset", "--all"});
    ASSERT_EQ(r.code, kOk);
    std::istringstream lines(r.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) EXPECT_EQ(line.back(), '=') << line;
    EXPECT_EQ(count, panels::calculator_field_count());
}

TEST(Cli, ListsPanelsWithFieldsAndCaptions) {
    const Result r = run_cli({"--list"});
    ASSERT_EQ(r.code, kOk);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Length Conversions (Picture2)");
    EXPECT_NE(r.out.find("  con5C \"Celsius\"\n"), std::string::npos);
    EXPECT_NE(r.out.find("Einstein's Relativity (Picture17)"), std::string::npos);
}

TEST(Cli, HelpPrintsUsage) {
    const Result r = run_cli({"--help"});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.out.rfind("Usage: zentory-cli", 0), 0u);
}

TEST(Cli, RejectsBadArgumentsWithOneLineAndNoOutput) {
    // Each case must give a usage error with one line on standard error and no output at all, even
    // where valid arguments came first; CON5C shows names are case-sensitive.
    const std::vector<std::vector<std::string>> cases = {
        {"nosuch=1"},   {"--enter", "nosuch"},
        {"--enter"},    {"con5C"},
        {"=5"},         {"--bogus"},
        {"con5C=1\n2"}, {"con5C=1\r"},
        {"CON5C=1"},    {"con5C=1", "--enter", "con5C", "x=1"},
        {"--svg"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const Result r = run_cli(args);
        EXPECT_EQ(r.code, kUsageError);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    }
}

// A fresh folder for the files a test writes.
std::filesystem::path scratch(const std::string& name) {
    // The process id in the folder name keeps concurrent test runs apart, and removing it first
    // clears files left by an earlier run.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zentory-cli-test-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Cli, SvgWritesTheDiagramOfTheLastEnter) {
    const auto dir = scratch("svg");
    const std::string file = (dir / "last.svg").string();
    // The quadratic with a = 1, b = -3, c = 2 has roots 2 and 1; the 9 typed into ap1c after that
    // Enter does not reach the picture.
    const Result r = run_cli({"ap3a=3", "ap3b=4", "ap3c=5", "--enter", "ap3a", "ap1a=1", "ap1b=-3",
                              "ap1c=2", "--enter", "ap1a", "ap1c=9", "--svg", file});
    EXPECT_EQ(r.code, kOk);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("ap1x1=2\n"), std::string::npos);
    const std::string svg = contents(file);
    EXPECT_TRUE(svg.starts_with("<svg ")) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // The quadratic's, as its Enter left it: c = 2, not the 9 typed after.
    EXPECT_NE(svg.find("id=\"parabola\""), std::string::npos);
    EXPECT_NE(svg.find("x1 = 2 and x2 = 1"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Cli, SvgWithNothingToDrawWritesNoFileAndSaysWhyInOneLine) {
    const auto dir = scratch("none");
    const auto file = dir / "kept.svg";
    // The file is written beforehand, so still reading "earlier" proves no case overwrote it.
    std::ofstream(file) << "earlier";
    const std::vector<std::vector<std::string>> cases = {
        {"ap3a=1", "ap3b=2", "ap3c=3", "--enter", "ap3a"},  // no triangle
        {"con5C=100", "--enter", "con5C"},                  // no diagram at all
        {"ap3a=3", "ap3b=4", "ap3c=5"},                     // no Enter
        {"ap3a=3", "ap3b=4", "ap3c=5", "--enter", "ap3a", "--reset"},
    };
    for (auto args : cases) {
        SCOPED_TRACE(args.front());
        args.insert(args.end(), {"--svg", file.string()});
        const Result r = run_cli(args);
        EXPECT_EQ(r.code, kOk);
        EXPECT_TRUE(r.err.starts_with("zentory-cli: no diagram: ")) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
        EXPECT_EQ(contents(file), "earlier");
    }
    std::filesystem::remove_all(dir);
}

TEST(Cli, SvgThatCannotBeWrittenIsAnOutputError) {
    const auto dir = scratch("unwritable");
    // Both a path under a missing folder and the folder itself as the file must fail with an
    // output error.
    for (const auto& path : {dir / "missing" / "x.svg", dir}) {
        const Result r = run_cli({"ap4r=1", "--enter", "ap4r", "--svg", path.string()});
        EXPECT_EQ(r.code, kOutputError);
        EXPECT_TRUE(r.err.starts_with("zentory-cli: cannot write ")) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zentory::cli
