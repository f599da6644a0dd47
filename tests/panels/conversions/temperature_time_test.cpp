// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "panels/panel_fixture.h"

namespace zentory::testing {
namespace {

using TemperatureTime = PanelTest;

// Kelvin 0 writes Celsius −273 first, and Fahrenheit is then (−273 + 160 ÷ 9) × 1.8 = −459.4.
// Kelvin 300 gives 27, then (27 + 160 ÷ 9) × 1.8 = 80.6. For time, 86400 seconds is 1440 minutes,
// 24 hours and 1 day, and one year is 365.25 days, which is 8766 hours.
TEST_F(TemperatureTime, ConvertsFromEachSourceField) {
    const Case cases[] = {
        conversion("Celsius 100", "con5C", "100", {{"con5F", "212"}, {"con5Ke", "373"}}),
        conversion("Celsius -40", "con5C", "-40", {{"con5F", "-40"}, {"con5Ke", "233"}}),
        // Kelvin reads back the rounded Celsius text: 37.77778 + 273.
        conversion("Fahrenheit 100", "con5F", "100",
                   {{"con5C", "37.77778"}, {"con5Ke", "310.7778"}}),
        conversion("Fahrenheit 98.6", "con5F", "98.6", {{"con5C", "37"}, {"con5Ke", "310"}}),
        conversion("Kelvin 0", "con5Ke", "0", {{"con5C", "-273"}, {"con5F", "-459.4"}}),
        conversion("Kelvin 300", "con5Ke", "300", {{"con5C", "27"}, {"con5F", "80.6"}}),
        conversion("second 1", "con6s", "1",
                   {{"con6m", "0.01666667"},
                    {"con6h", "0.0002777778"},
                    {"con6d", "1.157407E-05"},
                    {"con6y", "3.168809E-08"}}),
        conversion("second 86400", "con6s", "86400",
                   {{"con6m", "1440"}, {"con6h", "24"}, {"con6d", "1"}, {"con6y", "0.002737851"}}),
        conversion("year 1", "con6y", "1",
                   {{"con6s", "3.15576E+07"},
                    {"con6m", "525960"},
                    {"con6h", "8766"},
                    {"con6d", "365.25"}}),
        conversion("minute 1", "con6m", "1",
                   {{"con6s", "60"},
                    {"con6h", "0.01666667"},
                    {"con6d", "0.0006944445"},
                    {"con6y", "1.901285E-06"}}),
        conversion("hour 2", "con6h", "2",
                   {{"con6s", "7200"},
                    {"con6m", "120"},
                    {"con6d", "0.08333334"},
                    {"con6y", "0.0002281542"}}),
        conversion(
            "day 2", "con6d", "2",
            {{"con6s", "172800"}, {"con6m", "2880"}, {"con6h", "48"}, {"con6y", "0.005475702"}}),
    };
    // The cases run one after another on one fixture, so each must set every field its
    // expectations depend on.
    for (const Case& c : cases) check(c);
}

// Celsius fails to parse from "abc" and keeps 10. Kelvin is still computed from that Celsius text:
// 10 + 273 = 283. In the second half Celsius holds "warm", so Kelvin cannot be computed either and
// stays "k".
TEST_F(TemperatureTime, FahrenheitNotANumberStillWritesKelvinFromCelsius) {
    set({{"con5C", "10"}, {"con5F", "abc"}});
    enter("con5F");
    EXPECT_EQ(text("con5C"), "10");
    EXPECT_EQ(text("con5Ke"), "283");

    set({{"con5C", "warm"}, {"con5Ke", "k"}});
    enter("con5F");
    EXPECT_EQ(text("con5Ke"), "k");
}

// The Celsius result 5.55555555555556E+38 is above the single-precision limit, so Celsius is not
// written and Kelvin reads the 10 already there.
TEST_F(TemperatureTime, FahrenheitOutOfRangeKeepsCelsiusAndKelvinUsesIt) {
    // (1E+39 - 32) × 5 / 9 is beyond single precision: Celsius keeps 10.
    set({{"con5C", "10"}, {"con5F", "1E+39"}});
    enter("con5F");
    EXPECT_EQ(text("con5C"), "10");
    EXPECT_EQ(text("con5Ke"), "283");
}

// Enter in a temperature field leaves the time fields alone, and Enter in a time field leaves the
// temperature fields alone, even when those fields hold text that is not a number.
TEST_F(TemperatureTime, GroupsNeverTouchEachOther) {
    set({{"con6s", "5"}, {"con6m", "m"}, {"con5C", "0"}});
    enter("con5C");
    EXPECT_EQ(text("con6s"), "5");
    EXPECT_EQ(text("con6m"), "m");
    set({{"con5F", "f"}, {"con5Ke", "k"}});
    enter("con6s");
    EXPECT_EQ(text("con5C"), "0");
    EXPECT_EQ(text("con5F"), "f");
    EXPECT_EQ(text("con5Ke"), "k");
}

// The steps in order: an empty source computes nothing; blanks pass the guard but fail every
// parse; 'a' and line feed are not Enter; a source that is not a number ("x" in years) leaves
// seconds at 1. Kelvin 373 remains from the first Enter.
TEST_F(TemperatureTime, NothingHappensWithoutANumberOrWithoutEnter) {
    set({{"con5C", "100"}});
    enter("con5C");
    const std::string f = text("con5F");
    set("con5C", "");
    enter("con5C");  // empty source
    EXPECT_EQ(text("con5F"), f);
    set("con5C", "   ");  // blanks: the guard passes, every parse fails
    enter("con5C");
    EXPECT_EQ(text("con5F"), f);
    EXPECT_EQ(text("con5Ke"), "373");
    set("con5C", "-40");
    press("con5C", 'a');
    press("con5C", 10);
    EXPECT_EQ(text("con5F"), f);
    set({{"con6y", "x"}, {"con6s", "1"}});
    enter("con6y");
    EXPECT_EQ(text("con6s"), "1");
}

// 1E+36 days is 8.64E+40 seconds, far above about 3.4E+38, so Second keeps "s". Hours give 2.4E+37
// and years give 1E+36 ÷ 365.25 = 2.737851E+33; both are written.
TEST_F(TemperatureTime, ResultBeyondSinglePrecisionSkipsOnlyThatField) {
    // 1E+36 days in seconds exceeds single precision; the year still fits.
    set({{"con6s", "s"}, {"con6d", "1E+36"}});
    enter("con6d");
    EXPECT_EQ(text("con6s"), "s");
    EXPECT_EQ(text("con6h"), "2.4E+37");
    EXPECT_EQ(text("con6y"), "2.737851E+33");
}

// Each case compares the whole working. The note about 15 significant digits appears only when a
// line shows a number that long, as 5.55555555555556E+38 does in the third case.
TEST_F(TemperatureTime, WorkingShowsEachStatementWithItsNumbers) {
    const WorkingCase cases[] = {
        // 160 / 9 stays a fraction in the formula.
        {"Celsius 100",
         {{"con5C", "100"}},
         "con5C",
         {"Fahrenheit = (Celsius + 160 ÷ 9) × 1.8", "    = (100 + 160 ÷ 9) × 1.8", "    = 212",
          "Kelvin = Celsius + 273", "    = 100 + 273", "    = 373"}},
        // Kelvin is computed from the Celsius text even though Celsius failed.
        {"Fahrenheit not a number",
         {{"con5C", "10"}, {"con5F", "abc"}},
         "con5F",
         {"Celsius = (Fahrenheit − 32) × 5 ÷ 9", "    = (\"abc\" − 32) × 5 ÷ 9",
          "    not written: Fahrenheit holds \"abc\", which is not a number",
          "Kelvin = Celsius + 273", "    = 10 + 273", "    = 283"}},
        {"Fahrenheit beyond single precision, Celsius empty",
         {{"con5F", "1E+39"}},
         "con5F",
         {"Nothing was written: every formula that had its values failed (see below).",
          "Celsius = (Fahrenheit − 32) × 5 ÷ 9", "    = (1E+39 − 32) × 5 ÷ 9",
          "    not written: the result 5.55555555555556E+38 is too large to show in a field (the "
          "limit is about ±3.4E+38)",
          "Kelvin = Celsius + 273", "    = \"\" + 273", "    not written: Celsius is empty",
          "Still empty:", "    Celsius, Kelvin: its formula failed (see above)",
          "Numbers in the working are shown to 15 significant digits."}},
        // Only the empty fields of the source's own group need the source.
        {"empty Day",
         {{"con6s", "86400"}, {"con5C", "5"}},
         "con6d",
         {"Nothing was written: no formula had all the values it needs.",
          "Still empty:", "    Minute, Hour, Year: enter Day"}},
    };
    for (const WorkingCase& c : cases) check_working(c);

    // 1E+308 × 86400 exceeds the double maximum of about 1.79E+308, so the failure happens in the
    // computation itself, before the single-precision check is ever reached.
    check_working_part({"Day overflows double precision",
                        {{"con6d", "1E+308"}},
                        "con6d",
                        {"Second = Day × 60 × 60 × 24", "    = 1E+308 × 60 × 60 × 24",
                         "    not written: a result too large to compute (beyond about "
                         "1.79E+308)"}});
}

}  // namespace
}  // namespace zentory::testing
