// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the three fuzz targets into
// <folder>/fuzz_parse, <folder>/fuzz_forms and <folder>/fuzz_panels:
//   fuzz_make_seeds fuzz/corpus
// Panel sessions name their fields, so the seeds follow the panels' field
// names.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "panels/registry.h"

namespace {

namespace fs = std::filesystem;

// Writes the bytes exactly as given, replacing any file of that name; a failed open leaves the
// stream failed so the write does nothing, and the single check afterwards catches both that and a
// failed write, ending the run through main's catch.
void write(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Texts worth starting from: numbers in every written shape, the separators of
// the formats, texts that must fail, and the range limits.
const char* const kTexts[] = {
    " 12 ",
    "-.5",
    "+2",
    "1e3",
    "1E+3",
    "1,5",
    "1,234.5",
    "",
    "   ",
    "abc",
    "5x",
    "1.2.3",
    "-",
    "1E400",
    "-1e309",
    "1E-400",
    "0,5",
    "1.500",
    "1\u202F234,5",
    "0.3333333",
    "1.234568E+07",
    "1E-05",
    "0.0001234568",
    "2.33333333333333E-05",
    "1.7976931348623157E308",
    "1.79769313486232E+308",
    "4.9406564584124654E-324",
    "3.4028235E+38",
    "3.4028236E+38",
    "1E+39",
    "0.000000000000000000001e21",
    "\t7\t",
    "1,,2",
    "-0",
    "00012",
    "5.",
    "1e",
    "&H10",
    "\xC2\xA0\x31",
    // What keyboards of other regions type.
    "\u0662\u066B\u0665",
    "\u06F1\u066C\u06F2\u06F3\u06F4.\u06F5",
    "\u22122.5e\u22121",
    "1\u00A0234,5",
    "1 234.5",
    "1'234.5",
    "1\u2019234.5",
    "\uFF11\uFF12",
};

// Each value becomes a fuzz_forms seed of its 8 raw bytes; the list covers values near the
// single-precision limit, the double limits, signed zero, infinity and NaN.
const double kDoubles[] = {
    1.0 / 3,
    2.0 / 3,
    12345678,
    1234567,
    0.0001,
    0.00001,
    100,
    0.1,
    -2.5,
    212.0000001,
    1e-46,
    -0.0,
    3.4e38,
    3.4028235e38,
    1e39,
    1e10,
    1e15,
    1000000000000005,
    12345675,
    9999999.6,
    1.6155e-15,
    6.19e14,
    DBL_MAX,
    -DBL_MAX,
    DBL_MIN,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

// Each value becomes a fuzz_forms seed of its 4 raw bytes, named float-NN beside the double-NN
// seeds.
const float kFloats[] = {
    1.0f / 3, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(), 16777217.0f, -0.5f,
};

// A panel session in the layout fuzz_panels reads.
class Session {
public:
    // A session's first byte is the format number; every later byte belongs to a sequence of
    // operations appended by set, enter and key in call order.
    explicit Session(int format) { bytes_.push_back(static_cast<char>(format)); }

    // Operation 0 followed by a length and the text's bytes; a length below 255 takes one byte, a
    // longer one the marker 255 and then two bytes, high first, so the 1002-byte text of
    // long-digits is written as 255, 0x03, 0xEA.
    Session& set(std::string_view field, std::string_view text) {
        op(0, field);
        if (text.size() < 255) {
            bytes_.push_back(static_cast<char>(text.size()));
        } else {
            bytes_.push_back(static_cast<char>(255));
            bytes_.push_back(static_cast<char>(text.size() >> 8));
            bytes_.push_back(static_cast<char>(text.size() & 0xFF));
        }
        bytes_ += text;
        return *this;
    }
    // Operation 2 carries no payload beyond the field's panel and index.
    Session& enter(std::string_view field) {
        op(2, field);
        return *this;
    }
    // Operation 3 adds one byte, the key code, after the field.
    Session& key(std::string_view field, int code) {
        op(3, field);
        bytes_.push_back(static_cast<char>(code));
        return *this;
    }
    const std::string& bytes() const { return bytes_; }

private:
    // Resolves the name through the panel registry, so a seed can never point at a field that does
    // not exist: an unknown name throws instead of writing bytes.
    void op(int code, std::string_view field) {
        const auto ref = zentory::panels::find_field(field);
        if (!ref) throw std::runtime_error("no field " + std::string(field));
        const auto panels = zentory::panels::calculator_panels();
        std::size_t p = 0;
        while (panels[p] != ref->panel) ++p;
        bytes_.push_back(static_cast<char>(code));
        bytes_.push_back(static_cast<char>(p));
        // Panel position and field index each take one byte, so both must stay below 256.
        bytes_.push_back(static_cast<char>(ref->index));
    }
    std::string bytes_;
};

// Each pair is a file name in fuzz_panels and its session; every field name is checked while the
// list is built, so an unknown name throws before any panel seed is written.
std::vector<std::pair<std::string, Session>> sessions() {
    std::vector<std::pair<std::string, Session>> s;
    const auto add = [&s](std::string name, Session session) {
        s.emplace_back(std::move(name), std::move(session));
    };
    add("length-inch", Session(0).set("Con1I", "1").enter("Con1I"));
    add("length-beyond-single", Session(0).set("con1Ce", "1E+39").enter("con1Ce"));
    add("weight-long-ton", Session(0).set("con2t", "1E+30").enter("con2t"));
    add("area-acre", Session(0).set("con3Ac", "1").enter("con3Ac"));
    add("volume-litre", Session(0).set("con4Li", "4.5461").enter("con4Li"));
    add("temperature-comma", Session(1).set("con5C", "0,5").enter("con5C"));
    // The text is changed twice and a key is pressed after Enter, so one seed covers edits on both
    // sides of an Enter.
    add("temperature-junk",
        Session(0).set("con5C", "10").set("con5F", "abc").enter("con5F").key("con5C", 'a'));
    add("time-year", Session(2).set("con6y", "1").enter("con6y"));
    add("temperature-arabic", Session(5).set("con5C", "\u0661\u066B\u0665").enter("con5C"));
    add("circle-persian", Session(6).set("ap4r", "\u06F2.\u06F5").enter("ap4r").enter("ap4d"));
    // Entering the same field twice makes the second Enter run on the texts the first one left.
    add("triangle-ambiguous", Session(0)
                                  .set("ap3a", "1")
                                  .set("ap3b", "1.5")
                                  .set("ap3x", "30")
                                  .enter("ap3a")
                                  .enter("ap3a"));
    add("triangle-no-solution",
        Session(0).set("ap3a", "1").set("ap3b", "5").set("ap3x", "60").enter("ap3b"));
    add("line-vertical", Session(0)
                             .set("ap10x1", "1")
                             .set("ap10y1", "2")
                             .set("ap10x2", "1")
                             .set("ap10y2", "5")
                             .enter("ap10x1"));
    add("line-theta-90", Session(0).set("ap10te", "90").enter("ap10te"));
    add("analytic-polar", Session(0).set("ap5r", "5").set("ap5x", "-3").enter("ap5r"));
    add("circle-radius", Session(0).set("ap4r", "-1").enter("ap4r").enter("ap4r"));
    add("two-variable-parallel", Session(0)
                                     .set("ap2a1", "1")
                                     .set("ap2b1", "1")
                                     .set("ap2a", "1")
                                     .set("ap2a2", "2")
                                     .set("ap2b2", "2")
                                     .set("ap2b", "3")
                                     .enter("ap2x"));
    add("two-variable-beyond-single", Session(0)
                                          .set("ap2a1", "1E-30")
                                          .set("ap2b1", "0")
                                          .set("ap2a", "1E+10")
                                          .set("ap2a2", "0")
                                          .set("ap2b2", "1")
                                          .set("ap2b", "1")
                                          .enter("ap2a"));
    {
        // Twelve names and twelve values pair up by position, and the loop count must match both
        // arrays; "abc" leaves one of the inputs unreadable on purpose.
        Session three(0);
        const char* const names[] = {"ap8a1", "ap8b1", "ap8c1", "ap8a",  "ap8a2", "ap8b2",
                                     "ap8c2", "ap8b",  "ap8a3", "ap8b3", "ap8c3", "ap8c"};
        const char* const values[] = {"1", "1", "1", "abc", "2",  "-1",
                                      "1", "3", "1", "2",   "-1", "2"};
        for (std::size_t i = 0; i < 12; ++i) three.set(names[i], values[i]);
        add("three-variable", three.enter("ap8z"));
    }
    // Enter runs once, then a coefficient changes and Enter runs again in another field, so the
    // second result follows edited input.
    add("quadratic-complex", Session(0)
                                 .set("ap1a", "1")
                                 .set("ap1b", "-3")
                                 .set("ap1c", "2")
                                 .enter("ap1a")
                                 .set("ap1c", "5")
                                 .enter("ap1x1"));
    add("percentage-zero", Session(0)
                               .set("ap7d", "5")
                               .set("ap7e", "0")
                               .set("ap7a", "15")
                               .set("ap7b", "80")
                               .enter("ap7a"));
    add("proportion-case3", Session(0)
                                .set("ap9a", "10")
                                .set("ap9b", "20")
                                .set("ap9c", "5")
                                .set("ap9d", "4")
                                .set("ap9e", "16")
                                .enter("ap9f"));
    add("motion-all", Session(0)
                          .set("q1vi", "0")
                          .set("q1a", "3")
                          .set("q1t", "4")
                          .set("q1m", "2")
                          .enter("q1vi")
                          .key("q1vi", 8));
    add("motion-time-zero", Session(0).set("q1d", "10").set("q1t", "0").enter("q1d"));
    add("relativity-speed-of-light",
        Session(0).set("q2mm", "2").set("q2v", "299792458").enter("q2v").enter("q2v"));
    add("relativity-top-of-range",
        Session(0).set("q2mm", "1.7976931348623157E308").set("q2v", "0").enter("q2mm"));
    // A 1002-byte text, the only seed long enough to need the 255 length marker.
    add("long-digits", Session(0).set("con5C", "0." + std::string(1000, '7')).enter("con5C"));
    return s;
}

// Turns a text into a file-name part: ASCII letters and digits are kept, each run of other bytes
// becomes one underscore, with none leading or trailing; " 12 " gives "12", "1,234.5" gives
// "1_234_5".
std::string slug(std::string_view text) {
    std::string out;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            out.push_back(c);
        else if (!out.empty() && out.back() != '_')
            out.push_back('_');
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    // Texts with no ASCII letter or digit, such as "", "   " or the Arabic digits, all become
    // "blank"; the number prefix in main keeps their files apart.
    return out.empty() ? "blank" : out;
}

}  // namespace

// Exit status is 2 for a wrong argument count, 1 when any step throws, and 0 once every seed is
// written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root = argv[1];
    try {
        // Existing folders are kept; seeds with the same names are overwritten and other files in
        // them stay.
        for (const char* target : {"fuzz_parse", "fuzz_forms", "fuzz_panels"})
            fs::create_directories(root / target);
        int n = 0;
        for (const char* text : kTexts) {
            char name[16];
            // The running number, from 01, keeps the parse seeds in list order and unique when
            // slugs repeat.
            std::snprintf(name, sizeof name, "%02d-", ++n);
            // The text is written without its terminating zero, so the empty text gives an empty
            // file.
            write(root / "fuzz_parse" / (name + slug(text)), text);
        }
        n = 0;
        for (double v : kDoubles) {
            char name[16];
            std::snprintf(name, sizeof name, "double-%02d", ++n);
            // The double's bytes are written in the host's byte order, so these seeds match the
            // byte order of the machine that made them.
            write(root / "fuzz_forms" / name, std::string_view(reinterpret_cast<char*>(&v), 8));
        }
        n = 0;
        for (float v : kFloats) {
            char name[16];
            std::snprintf(name, sizeof name, "float-%02d", ++n);
            // Four bytes of the float, again in host byte order.
            write(root / "fuzz_forms" / name, std::string_view(reinterpret_cast<char*>(&v), 4));
        }
        // Panel seeds come last; if building the sessions throws, the parse and forms seeds are
        // already on disk and no panel seed is written.
        for (const auto& [name, session] : sessions())
            write(root / "fuzz_panels" / name, session.bytes());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
