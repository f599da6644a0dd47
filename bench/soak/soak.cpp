// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: presses Enter a million times in random fields of all calculator panels
// through the in-memory field store, after setting random texts (numbers of
// every size, junk, blanks, empty and long texts), and watches the memory.
//
//   zentory-soak [PRESSES [SEED]]      default 1000000 presses, seed 1
//
// Prints presses per second and VmHWM / VmRSS from /proc/self/status before
// the run, after the warm-up (the first tenth of the presses) and at each
// further tenth. Exits with 1 when the resident size grows after the warm-up by
// more than kMarginKiB. No verdict for runs under a million presses (the
// warm-up is too short), nor under AddressSanitizer, whose quarantine holds
// freed memory on purpose; there LeakSanitizer checks for leaks at exit.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "panels/workspace.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZENTORY_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENTORY_SOAK_ASAN 1
#endif
#endif

namespace {

using zentory::eval::NumberFormat;
using zentory::panels::Panel;

// Growth of the resident size after the warm-up that still counts as flat.
constexpr long kMarginKiB = 1024;
// The fewest warm-up presses after which every field has held the longest
// texts, so that the field texts have reached their size; shorter runs report
// the figures without a verdict.
constexpr long kMinWarmUp = 100'000;

struct Memory {
    long rss_kib = -1;
    long hwm_kib = -1;
};

Memory memory() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) m.rss_kib = std::atol(line.c_str() + 6);
        if (line.rfind("VmHWM:", 0) == 0) m.hwm_kib = std::atol(line.c_str() + 6);
    }
    return m;
}

std::string random_digits(std::mt19937_64& rng, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + rng() % 10);
    return s;
}

// The texts the presses draw from, by kind. Long texts come often enough that
// every field has held the longest of them by the end of the warm-up, so that
// the memory the field texts take has reached its size by then.
struct Pool {
    std::vector<std::string> numbers, junk, blanks, longs;

    const std::string& draw(std::mt19937_64& rng) const {
        // 2 % long texts, 8 % blanks and empty, 15 % junk, 75 % numbers.
        const std::uint64_t kind = rng() % 100;
        const std::vector<std::string>* from = &numbers;
        if (kind < 2)
            from = &longs;
        else if (kind < 10)
            from = &blanks;
        else if (kind < 25)
            from = &junk;
        return (*from)[rng() % from->size()];
    }
    std::size_t size() const { return numbers.size() + junk.size() + blanks.size() + longs.size(); }
};

Pool text_pool(std::mt19937_64& rng) {
    Pool pool;
    char buf[64];
    // Numbers of every size: random bit patterns, which mostly lie far beyond
    // or below any result a panel can write; everyday values; integers.
    for (int i = 0; i < 3000; ++i) {
        double v;
        const std::uint64_t bits = rng();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) v = 0;
        std::snprintf(buf, sizeof buf, i % 2 ? "%.17g" : "%.7G", v);
        pool.numbers.emplace_back(buf);
    }
    std::uniform_real_distribution<double> everyday(-1000, 1000);
    for (int i = 0; i < 3000; ++i) {
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 6), everyday(rng));
        pool.numbers.emplace_back(buf);
    }
    for (int i = 0; i < 1000; ++i) pool.numbers.push_back(std::to_string(rng() % 100000));
    for (const char* edge : {"0", "-0", "1E+308", "-1.7976931348623157E308", "1E-320", "3.4E+38",
                             "1E+39", "299792458", "90", "180", "1,000", " 12 ", "1e3"})
        pool.numbers.emplace_back(edge);
    // Junk: printable characters, then any bytes.
    for (int i = 0; i < 500; ++i) {
        std::string s(1 + rng() % 20, ' ');
        for (char& c : s) c = static_cast<char>(' ' + rng() % 95);
        pool.junk.push_back(s);
    }
    for (int i = 0; i < 200; ++i) {
        std::string s(1 + rng() % 20, ' ');
        for (char& c : s) c = static_cast<char>(rng() % 256);
        pool.junk.push_back(s);
    }
    for (const char* blank : {"", " ", "   ", "\t"}) pool.blanks.emplace_back(blank);
    // Long texts of three sizes: a long number, digits ending in junk, a number
    // among blanks.
    for (std::size_t size : {std::size_t{1} << 10, std::size_t{1} << 13, std::size_t{1} << 16}) {
        pool.longs.push_back("0." + random_digits(rng, size));
        pool.longs.push_back(random_digits(rng, size) + "x");
        pool.longs.push_back(std::string(size / 2, ' ') + "42" + std::string(size / 2, ' '));
    }
    return pool;
}

}  // namespace

int main(int argc, char** argv) {
    const long presses = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    const auto seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1ULL;
    if (presses < 10) {
        std::fprintf(stderr, "usage: %s [PRESSES (at least 10) [SEED]]\n", argv[0]);
        return 2;
    }

    std::mt19937_64 rng(seed);
    const Pool pool = text_pool(rng);
    const auto panels = zentory::panels::calculator_panels();
    const NumberFormat fmt{".", ","};
    zentory::panels::Workspace ws;

    const Memory start = memory();
    std::printf("soak: %ld Enter presses over %zu panels, %zu texts, seed %" PRIu64 "\n", presses,
                panels.size(), pool.size(), static_cast<std::uint64_t>(seed));
    std::printf("before:        VmRSS %7ld KiB  VmHWM %7ld KiB\n", start.rss_kib, start.hwm_kib);

    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    auto t_warm = t0;
    Memory warm;
    long worst_growth_kib = 0;
    const long tenth = presses / 10;
    for (long i = 1; i <= presses; ++i) {
        const Panel& panel = *panels[rng() % panels.size()];
        const std::size_t fields = panel.fields.size();
        // 0 to 3 texts set, then Enter.
        for (std::uint64_t n = rng() % 4; n > 0; --n)
            ws.set_text(panel.fields[rng() % fields].name, pool.draw(rng));
        ws.enter(panel.fields[rng() % fields].name, fmt);

        if (i % tenth != 0) continue;
        const Memory now = memory();
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (i == tenth) {
            warm = now;
            t_warm = Clock::now();
            std::printf("after warm-up: VmRSS %7ld KiB  VmHWM %7ld KiB  (%ld presses, %.0f/s)\n",
                        now.rss_kib, now.hwm_kib, i, static_cast<double>(i) / seconds);
        } else {
            const long growth = now.rss_kib - warm.rss_kib;
            if (growth > worst_growth_kib) worst_growth_kib = growth;
            std::printf("%3ld%%:          VmRSS %7ld KiB  (%+ld KiB since warm-up)\n",
                        i * 100 / presses, now.rss_kib, growth);
        }
        std::fflush(stdout);
    }
    const auto t1 = Clock::now();
    const Memory end = memory();
    worst_growth_kib = std::max(worst_growth_kib, end.rss_kib - warm.rss_kib);
    const double total_s = std::chrono::duration<double>(t1 - t0).count();
    const double after_s = std::chrono::duration<double>(t1 - t_warm).count();
    std::printf("after:         VmRSS %7ld KiB  VmHWM %7ld KiB\n", end.rss_kib, end.hwm_kib);
    std::printf("presses per second: %.0f overall, %.0f after warm-up (%.1f s)\n",
                static_cast<double>(presses) / total_s,
                static_cast<double>(presses - tenth) / after_s, total_s);
    const char* no_verdict = nullptr;
    if (tenth < kMinWarmUp) no_verdict = "the warm-up is under 100000 presses";
#ifdef ZENTORY_SOAK_ASAN
    no_verdict = "AddressSanitizer keeps freed memory in quarantine";
#endif
    if (no_verdict != nullptr) {
        std::printf("memory growth after warm-up: %+ld KiB (not judged: %s)\n", worst_growth_kib,
                    no_verdict);
        return 0;
    }
    const bool flat = worst_growth_kib <= kMarginKiB;
    std::printf("memory growth after warm-up: %+ld KiB, limit %ld KiB: %s\n", worst_growth_kib,
                kMarginKiB, flat ? "flat" : "GROWING");
    return flat ? 0 : 1;
}
