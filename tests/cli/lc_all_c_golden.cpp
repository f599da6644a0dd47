// SPDX-License-Identifier: GPL-3.0-or-later
// zentory-cli under LC_ALL=C, as scripts run it, against a golden copy: seeded
// random sessions (field texts, Enter, Reset, --working, --list, --all,
// --help, malformed arguments), each run by the real program with LC_ALL=C
// and, in some, LANGUAGE and LANG naming other languages, which LC_ALL=C
// overrides. The texts are ordinary ones: a text holding bidi controls or
// right-to-left letters is set apart in the working by isolate marks, a
// deliberate change tested on its own. The golden file holds a hash of the
// exit status, standard output and standard error of each block of ten
// sessions, and the first sessions in full.
//
//   lc_all_c_golden check ZENTORY_CLI GOLDEN_FILE
//   lc_all_c_golden write ZENTORY_CLI GOLDEN_FILE   (writes a new golden copy)
//
// Writing runs every session through the program. Checking runs them in this
// process, through the same start as the program's (the language from the
// environment, then the driver), and every 25th through the program as well,
// which must print the same.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_driver.h"
#include "i18n/startup.h"
#include "panels/registry.h"
#include "regional/regional.h"

extern char** environ;

namespace {

constexpr int kSessions = 3000;
constexpr int kBlock = 10;
constexpr int kShownInFull = 12;
constexpr std::uint32_t kSeed = 20261213;
constexpr int kThroughTheProgram = 25;

struct Session {
    std::vector<std::string> args;
    std::vector<std::string> env;  // besides LC_ALL=C
};

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Draws from a std::mt19937, whose sequence the standard fixes; the
// distributions of <random> are left to each library, so they are not used.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_engine(seed) {}
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(m_engine() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }

private:
    std::mt19937 m_engine;
};

const std::vector<std::string> kTexts = {"0",
                                         "1",
                                         "2",
                                         "3",
                                         "5",
                                         "10",
                                         "100",
                                         "-1",
                                         "-2.5",
                                         "0.5",
                                         ".5",
                                         "-.5",
                                         "+2",
                                         "1e3",
                                         "1E+3",
                                         "1,5",
                                         "1,234.5",
                                         " 12 ",
                                         "   ",
                                         "",
                                         "abc",
                                         "5x",
                                         "1.2.3",
                                         "-",
                                         "1E400",
                                         "1e-300",
                                         "3.4E+38",
                                         "3.5E+38",
                                         "1E+39",
                                         "45",
                                         "90",
                                         "180",
                                         "30",
                                         "60",
                                         "0.0001",
                                         "1E-05",
                                         "12345678",
                                         "299792458",
                                         "3E+08",
                                         "1.5E+08",
                                         "\u0663",
                                         "\u2212"
                                         "4",
                                         "\xEF\xBC\x97",
                                         "7 m",
                                         "x y",
                                         "\"q\"",
                                         "9.99",
                                         "-0",
                                         "2.7182818",
                                         "1234567",
                                         "0,5",
                                         "1 000",
                                         "360",
                                         "0.3333333",
                                         "6",
                                         "7"};

std::string random_text(Draw& d) {
    if (d.chance(70)) return d.pick(kTexts);
    // A number of random digits with a random decimal point and sign.
    std::string s;
    if (d.chance(20)) s += '-';
    const std::size_t digits = 1 + d.below(9);
    for (std::size_t i = 0; i < digits; ++i) {
        s += static_cast<char>('0' + d.below(10));
        if (i + 1 < digits && d.chance(8)) s += '.';
    }
    if (d.chance(10)) {
        s += 'E';
        s += std::to_string(static_cast<int>(d.below(80)) - 40);
    }
    return s;
}

Session make_session(Draw& d) {
    using zentory::panels::Panel;
    const auto panels = zentory::panels::calculator_panels();
    Session s;
    std::vector<const Panel*> used{panels[d.below(panels.size())]};
    if (d.chance(15)) used.push_back(panels[d.below(panels.size())]);
    const auto field = [&](const Panel* p) {
        return std::string(p->fields[d.below(p->fields.size())].name);
    };
    const std::size_t actions = 1 + d.below(8);
    for (std::size_t i = 0; i < actions; ++i) {
        const Panel* p = used[d.below(used.size())];
        const std::size_t kind = d.below(100);
        if (kind < 55) {
            s.args.push_back(field(p) + "=" + random_text(d));
        } else if (kind < 93) {
            s.args.push_back("--enter");
            s.args.push_back(field(p));
        } else if (kind < 96) {
            s.args.push_back("--reset");
        } else {
            // Errors: an unknown field, a malformed argument, a line break.
            static const std::vector<std::string> bad = {"nosuch=1", "--bogus", "con5C",
                                                         "=3",       "--enter", "ap3a=1\n2"};
            s.args.push_back(d.pick(bad));
        }
    }
    if (d.chance(50)) s.args.push_back("--working");
    if (d.chance(4)) s.args.push_back("--all");
    if (d.chance(2)) s.args.push_back("--list");
    if (d.chance(1)) s.args.push_back("--help");
    // Settings that LC_ALL=C overrides.
    static const std::vector<std::vector<std::string>> envs = {
        {},
        {"LANGUAGE=de:fr"},
        {"LANGUAGE=en_XA", "LANG=ar_EG.UTF-8"},
        {"LC_MESSAGES=ru_RU.UTF-8", "LANG=fa_IR.UTF-8"},
    };
    s.env = d.pick(envs);
    return s;
}

bool language_variable(std::string_view v) {
    return v.starts_with("LC_") || v.starts_with("LANG=") || v.starts_with("LANGUAGE=");
}

std::string read_all(int fd) {
    std::string out;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    return out;
}

Outcome run(const std::string& program, const Session& s) {
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v = *e;
        // The language settings are the session's own.
        if (language_variable(v)) continue;
        env.emplace_back(v);
    }
    env.emplace_back("LC_ALL=C");
    env.insert(env.end(), s.env.begin(), s.env.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), s.args.begin(), s.args.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out_pipe[1]);
    close(err_pipe[1]);
    Outcome o;
    if (spawned != 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        return o;
    }
    // The error output is one line at most, so reading standard output to its
    // end first cannot block the program.
    o.out = read_all(out_pipe[0]);
    o.err = read_all(err_pipe[0]);
    close(out_pipe[0]);
    close(err_pipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

// The session in this process, started as zentory-cli's main() starts.
Outcome run_here(const std::string& program, const Session& s) {
    std::vector<std::string> names;
    for (char** e = environ; *e != nullptr; ++e)
        if (language_variable(*e))
            names.emplace_back(std::string_view(*e).substr(0, std::string_view(*e).find('=')));
    for (const std::string& name : names) unsetenv(name.c_str());
    setenv("LC_ALL", "C", 1);
    for (const std::string& e : s.env) {
        const auto eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    zentory::i18n::use_environment_language(program.c_str());
    std::ostringstream out;
    std::ostringstream err;
    Outcome o;
    o.status = zentory::cli::run(s.args, zentory::number_format(), out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

// FNV-1a, 64 bits, over the status and both outputs of the sessions mixed in.
class Digest {
public:
    void mix(const Outcome& o) {
        part(std::to_string(o.status));
        part(o.out);
        part(o.err);
    }
    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(m_h));
        return text;
    }

private:
    void part(std::string_view bytes) {
        for (const char c : bytes) {
            m_h ^= static_cast<unsigned char>(c);
            m_h *= 1099511628211ull;
        }
        // Ends each part, so that bytes cannot move from one part to the next.
        m_h ^= 0x100;
        m_h *= 1099511628211ull;
    }
    std::uint64_t m_h = 14695981039346656037ull;
};

std::string describe(const Session& s) {
    std::string line;
    for (const std::string& e : s.env) line += e + " ";
    line += "zentory-cli";
    for (const std::string& a : s.args) {
        line += " '";
        for (const char c : a) {
            if (c == '\n')
                line += "\\n";
            else
                line += c;
        }
        line += "'";
    }
    return line;
}

// "> " before every line of a text, so that the sample reads unambiguously.
std::string quoted_block(const std::string& text) {
    std::string out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) out += "> " + line + "\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 ||
        (std::string_view(argv[1]) != "check" && std::string_view(argv[1]) != "write")) {
        std::cerr << "usage: lc_all_c_golden check|write ZENTORY_CLI GOLDEN_FILE\n";
        return 2;
    }
    const bool write = std::string_view(argv[1]) == "write";
    const std::string program = argv[2];
    const std::string golden_path = argv[3];

    Draw draw(kSeed);
    std::vector<Session> sessions;
    for (int i = 0; i < kSessions; ++i) sessions.push_back(make_session(draw));

    std::ostringstream produced;
    produced << "# zentory-cli under LC_ALL=C: " << kSessions << " seeded sessions in blocks of "
             << kBlock << ", one digest of their exit\n"
             << "# status, output and error output per block; written by\n"
             << "# tests/cli/lc_all_c_golden.cpp (write mode). The first " << kShownInFull
             << " sessions in full at the end.\n";
    std::ostringstream sample;
    for (int block = 0; block * kBlock < kSessions; ++block) {
        Digest digest;
        for (int i = block * kBlock; i < (block + 1) * kBlock && i < kSessions; ++i) {
            const Session& s = sessions[static_cast<std::size_t>(i)];
            const Outcome o = write ? run(program, s) : run_here(program, s);
            if (o.status < 0) {
                std::cerr << "cannot run " << program << "\n";
                return 1;
            }
            if (!write && i % kThroughTheProgram == 0) {
                const Outcome p = run(program, s);
                if (p.status != o.status || p.out != o.out || p.err != o.err) {
                    std::cout << "FAIL: the program prints what the driver does not, session " << i
                              << ": " << describe(s) << "\n"
                              << quoted_block(p.out) << "stderr:\n"
                              << quoted_block(p.err);
                    return 1;
                }
            }
            digest.mix(o);
            if (i < kShownInFull)
                sample << "## session " << i << ": " << describe(s) << "\n"
                       << "status " << o.status << "\n"
                       << quoted_block(o.out) << "stderr:\n"
                       << quoted_block(o.err);
        }
        produced << "block " << block << ' ' << digest.hex() << '\n';
    }
    produced << sample.str();

    if (write) {
        std::ofstream(golden_path, std::ios::binary) << produced.str();
        std::cout << "wrote " << golden_path << "\n";
        return 0;
    }
    std::ifstream in(golden_path, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == produced.str()) {
        std::cout << "PASS: " << kSessions << " sessions as in the golden copy\n";
        return 0;
    }
    // Show the sessions of the first blocks that differ, with what they print now.
    std::istringstream want(expected.str());
    std::istringstream got(produced.str());
    std::string a;
    std::string b;
    int shown = 0;
    while (std::getline(want, a) && std::getline(got, b) && shown < 2) {
        if (a == b) continue;
        ++shown;
        std::cout << "differs: " << b << "\n";
        int block = -1;
        if (std::sscanf(b.c_str(), "block %d", &block) != 1) continue;
        for (int i = block * kBlock; i < (block + 1) * kBlock && i < kSessions; ++i) {
            const Session& s = sessions[static_cast<std::size_t>(i)];
            const Outcome o = run_here(program, s);
            std::cout << "## session " << i << ": " << describe(s) << "\nstatus " << o.status
                      << "\n"
                      << quoted_block(o.out) << "stderr:\n"
                      << quoted_block(o.err);
        }
    }
    std::cout << "FAIL: zentory-cli's output under LC_ALL=C differs from " << golden_path
              << " (the sessions above are of the blocks that differ)\n";
    return 1;
}
