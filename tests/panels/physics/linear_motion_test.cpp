// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

const char* const kAll[] = {"q1vi", "q1vf", "q1a",  "q1t", "q1d", "q1av",
                            "q1f",  "q1m",  "q1mt", "q1w", "q1p", "q1k"};

class LinearMotionTest : public PanelTest, public ::testing::WithParamInterface<Case> {};

// Every field not listed is expected to keep what was typed, or stay empty.
TEST_P(LinearMotionTest, FillsFieldsFromTypedValues) {
    check(GetParam(), panels::linear_motion_panel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearMotionTest,
    ::testing::Values(
        // Kinetic energy comes from the average velocity (0.5 × 2 × 6^2), not the final one.
        Case{"FromRestWithMass",
             {{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}},
             "q1vi",
             {{"q1vi", "0"},
              {"q1vf", "12"},
              {"q1a", "3"},
              {"q1t", "4"},
              {"q1d", "24"},
              {"q1av", "6"},
              {"q1f", "6"},
              {"q1m", "2"},
              {"q1mt", "12"},
              {"q1w", "144"},
              {"q1p", "36"},
              {"q1k", "36"}}},
        // Step 9 finds the initial velocity after steps 3 and 4 have passed.
        Case{"LateValueWaitsForNextPress",
             {{"q1a", "2"}, {"q1t", "3"}, {"q1d", "12"}},
             "q1vi",
             {{"q1vi", "1"}, {"q1a", "2"}, {"q1t", "3"}, {"q1d", "12"}, {"q1av", "4"}}},
        Case{"LateValueFeedsSecondPress",
             {{"q1a", "2"}, {"q1t", "3"}, {"q1d", "12"}},
             "q1vi",
             {{"q1vi", "1"},
              {"q1vf", "7"},
              {"q1a", "2"},
              {"q1t", "3"},
              {"q1d", "12"},
              {"q1av", "4"}},
             2},
        // Negative time and displacement are shown like any number.
        Case{"Deceleration",
             {{"q1vi", "5"}, {"q1vf", "1"}, {"q1a", "2"}},
             "q1vi",
             {{"q1vi", "5"},
              {"q1vf", "1"},
              {"q1a", "2"},
              {"q1t", "-2"},
              {"q1d", "-6"},
              {"q1av", "3"}}},
        Case{"ZeroTimeWritesNothing",
             {{"q1d", "10"}, {"q1t", "0"}},
             "q1vi",
             {{"q1d", "10"}, {"q1t", "0"}}},
        // 1^2 - 2 × 1 × 1 is negative: step 1 fails, later steps still run.
        Case{"NegativeRootSkipsStep",
             {{"q1vf", "1"}, {"q1a", "1"}, {"q1d", "1"}},
             "q1vi",
             {{"q1vf", "1"}, {"q1a", "1"}, {"q1d", "1"}}},
        // Step 2 overwrites the typed initial velocity; later steps read it back.
        Case{"ContradictionOverwritten",
             {{"q1vi", "0"}, {"q1vf", "10"}, {"q1t", "2"}, {"q1a", "3"}},
             "q1vi",
             {{"q1vi", "4"},
              {"q1vf", "10"},
              {"q1a", "3"},
              {"q1t", "2"},
              {"q1d", "14"},
              {"q1av", "7"}}},
        Case{"MomentumGivesVelocityFirst",
             {{"q1m", "4"}, {"q1mt", "10"}},
             "q1vi",
             {{"q1av", "2.5"}, {"q1m", "4"}, {"q1mt", "10"}}},
        Case{"MomentumGivesEnergyNext",
             {{"q1m", "4"}, {"q1mt", "10"}},
             "q1vi",
             {{"q1av", "2.5"}, {"q1m", "4"}, {"q1mt", "10"}, {"q1k", "12.5"}},
             2},
        // Steps 22 to 30: mass, displacement, force and time from force, work and power.
        Case{"ForceWorkPower",
             {{"q1f", "6"}, {"q1a", "3"}, {"q1w", "12"}, {"q1p", "4"}},
             "q1vi",
             {{"q1a", "3"},
              {"q1t", "3"},
              {"q1d", "2"},
              {"q1f", "6"},
              {"q1m", "2"},
              {"q1w", "12"},
              {"q1p", "4"}}},
        Case{"EnergyGivesMassAndVelocity",
             {{"q1av", "3"}, {"q1k", "9"}},
             "q1vi",
             {{"q1av", "3"}, {"q1m", "2"}, {"q1k", "9"}}},
        Case{"NegativeEnergyHasNoVelocity",
             {{"q1m", "2"}, {"q1k", "-9"}},
             "q1vi",
             {{"q1m", "2"}, {"q1k", "-9"}}},
        // A blank passes the guard but fails the parse: only steps reading it fail.
        Case{"BlankFieldFailsItsStepsOnly",
             {{"q1vi", " "}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}},
             "q1vi",
             {{"q1vi", " "}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}, {"q1f", "6"}}},
        // A result beyond single precision cannot be written in the 7-digit form.
        Case{"OutOfSinglePrecisionRange",
             {{"q1m", "1E+30"}, {"q1a", "1E+30"}},
             "q1vi",
             {{"q1m", "1E+30"}, {"q1a", "1E+30"}}},
        // a = 1 / 3 is written 0.3333333 and read back: step 9 then finds
        // vi = (1.5 - 0.3333333 × 9 × 0.5) / 3 = 5E-08 where exact thirds give 0, and
        // steps 12 and 13 carry it on to vf = 0.9999999 and vi = 1E-07.
        Case{"ReadsRoundedTextBack",
             {{"q1vi", "0"}, {"q1vf", "1"}, {"q1t", "3"}},
             "q1vi",
             {{"q1vi", "1E-07"},
              {"q1vf", "0.9999999"},
              {"q1a", "0.3333333"},
              {"q1t", "3"},
              {"q1d", "1.5"},
              {"q1av", "0.5"}}},
        // Step 5: a = (2 × d − 2 × vi × t) / t², with no final velocity to
        // rewrite it.
        Case{"AccelerationFromDisplacement",
             {{"q1vi", "1"}, {"q1t", "2"}, {"q1d", "10"}},
             "q1vi",
             {{"q1vi", "1"}, {"q1a", "4"}, {"q1t", "2"}, {"q1d", "10"}, {"q1av", "5"}}},
        // Step 9 rewrites the initial velocity as 3.60555 from the rounded time;
        // step 10, after it, reads that back and rewrites a as 2.000001.
        Case{"AccelerationRewrittenFromRoundedVelocity",
             {{"q1vf", "5"}, {"q1a", "2"}, {"q1d", "3"}},
             "q1vi",
             {{"q1vi", "3.60555"},
              {"q1vf", "5"},
              {"q1a", "2.000001"},
              {"q1t", "0.6972244"},
              {"q1d", "3"},
              {"q1av", "4.302775"}}},
        // Step 21 runs before step 22 finds the mass, so the average velocity
        // waits for the next press.
        Case{"MassFromForceComesAfterVelocityStep",
             {{"q1a", "2"}, {"q1f", "2"}, {"q1mt", "3"}},
             "q1vi",
             {{"q1a", "2"}, {"q1f", "2"}, {"q1m", "1"}, {"q1mt", "3"}}},
        // On the second press step 2 finds vi from the final velocity of the
        // first press, and step 3 then rewrites vf from that vi.
        Case{"InitialVelocityStepBeforeFinalVelocityStep",
             {{"q1vi", "2"}, {"q1t", "2"}, {"q1d", "1"}},
             "q1vi",
             {{"q1vi", "2"},
              {"q1vf", "-1"},
              {"q1a", "-1.5"},
              {"q1t", "2"},
              {"q1d", "1"},
              {"q1av", "0.5"}},
             2},
        // Step 6, after step 5, has the last word on the acceleration: with
        // vi = vf it is 0.
        Case{"AccelerationFromVelocitiesStepsLast",
             {{"q1vf", "3"}, {"q1d", "2"}, {"q1av", "3"}},
             "q1vi",
             {{"q1vi", "3"},
              {"q1vf", "3"},
              {"q1a", "0"},
              {"q1t", "0.6666667"},
              {"q1d", "2"},
              {"q1av", "3"}},
             2},
        // Power comes before work: the work step reads back the rounded power.
        Case{"WorkReadsBackRoundedPower",
             {{"q1w", "1"}, {"q1t", "3"}},
             "q1vi",
             {{"q1t", "3"}, {"q1w", "0.9999999"}, {"q1p", "0.3333333"}}},
        // Displacement vi × t + ½ × a × t², while the final velocity 1E+39 lies
        // beyond single precision and stays empty. Step 9 reads 5E+28 back one
        // unit in the last place away from ½ × a × t² and divides that by t.
        Case{"DisplacementAddsHalfATSquared",
             {{"q1vi", "0"}, {"q1a", "1E+49"}, {"q1t", "1E-10"}},
             "q1vi",
             {{"q1vi", "-8.796093E+22"}, {"q1a", "1E+49"}, {"q1t", "1E-10"}, {"q1d", "5E+28"}}}),
    CaseName);

class LinearMotionKeys : public PanelTest {};

TEST_F(LinearMotionKeys, EveryFieldComputesOnEnterOnly) {
    for (const char* field : kAll) {
        ws.reset();
        set({{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}});
        press(field, 'a');
        press(field, 8);
        EXPECT_EQ(text("q1vf"), "") << field;
        enter(field);
        EXPECT_EQ(text("q1vf"), "12") << field;
    }
}

class LinearMotionWorking : public PanelTest {};

// Each step shows its formula in the panel's quantity names, the numbers it read
// and its text; a failed step says why; an empty field says what fills it.
TEST_F(LinearMotionWorking, ExplainsStepsFailuresAndNeeds) {
    const Texts from_rest = {{"q1vi", "0"}, {"q1a", "3"}, {"q1t", "4"}, {"q1m", "2"}};
    const WorkingCase cases[] = {
        // Step 4 writes two fields under one guard; the factor -0.5 is shown as written.
        {"StepFourWritesBoth",
         from_rest,
         "q1t",
         {"Final Velocity = Initial Velocity + Acceleration × Time", "    = 0 + 3 × 4", "    = 12",
          "Displacement = Initial Velocity × Time − Acceleration × Time ^ 2 × -0.5",
          "    = 0 × 4 − 3 × 4 ^ 2 × (-0.5)", "    = 24"}},
        // Step 17 reads the average velocity that step 11 wrote.
        {"KineticEnergyFromAverageVelocity",
         from_rest,
         "q1t",
         {"Kinetic Energy = 0.5 × Mass × Average Velocity ^ 2", "    = 0.5 × 2 × 6 ^ 2",
          "    = 36"}},
        {"DivisionByZero",
         {{"q1d", "10"}, {"q1t", "0"}},
         "q1d",
         {"Nothing was written: every formula that had its values failed (see below).",
          "Average Velocity = Displacement ÷ Time", "    = 10 ÷ 0",
          "    not written: division by zero: Time is 0"}},
        // Step 1: 1^2 - 2 × 1 × 1 has no square root.
        {"NegativeRoot",
         {{"q1vf", "1"}, {"q1a", "1"}, {"q1d", "1"}},
         "q1d",
         {"Initial Velocity = (Final Velocity ^ 2 − 2 × Acceleration × Displacement) ^ 0.5",
          "    = (1 ^ 2 − 2 × 1 × 1) ^ 0.5",
          "    not written: square root of a negative number: (Final Velocity ^ 2 − 2 × "
          "Acceleration × Displacement) is -1"}},
        {"BlankIsNotANumber",
         {{"q1vi", " "}, {"q1a", "3"}, {"q1t", "4"}},
         "q1t",
         {"Final Velocity = Initial Velocity + Acceleration × Time", "    = \" \" + 3 × 4",
          "    not written: Initial Velocity holds \" \", which is not a number"}},
        {"BeyondSinglePrecision",
         {{"q1m", "1E+30"}, {"q1a", "1E+30"}},
         "q1m",
         {"Force = Mass × Acceleration", "    = 1E+30 × 1E+30",
          "    not written: the result 1E+60 is too large to show in a field (the limit is "
          "about ±3.4E+38)"}},
        // Every field a step could fill, with the fields each way still lacks.
        {"NothingTyped",
         {},
         "q1m",
         {"Nothing was written: no formula had all the values it needs.", "Still empty:"}},
        {"NeedsOfEmptyFields",
         {},
         "q1m",
         {"    Force: enter Mass and Acceleration, or Work done and Displacement",
          "    Mass: enter Momentum and Average Velocity, or Force and Acceleration, or Kinetic "
          "Energy and Average Velocity",
          "    Momentum, Kinetic Energy: enter Mass and Average Velocity",
          "    Work done: enter Force and Displacement, or Power and Time",
          "    Power: enter Work done and Time"}},
        // Displacement is there, so steps 1 and 2 (which also need Final Velocity)
        // add nothing to step 9's need of Acceleration.
        {"NeedsOnlyTheShortestWays",
         {{"q1d", "10"}, {"q1t", "0"}},
         "q1d",
         {"Still empty:",
          "    Initial Velocity: enter Acceleration, or Average Velocity and Final Velocity"}},
        // Step 21 found the average velocity after step 17 had run.
        {"NextPressWouldFill",
         {{"q1m", "4"}, {"q1mt", "10"}},
         "q1m",
         {"    Kinetic Energy: press Enter again: the values it needs are there now"}},
    };
    for (const auto& c : cases) check_working_part(c);
}

TEST(LinearMotionLayout, FieldsNamedByTheirLabels) {
    const panels::Panel& p = panels::linear_motion_panel;
    ASSERT_EQ(p.fields.size(), 12U);
    EXPECT_EQ(panels::accessible_name(p, p.fields[0]), "Initial Velocity");
    EXPECT_EQ(panels::accessible_name(p, p.fields[3]), "Time");
    EXPECT_EQ(panels::accessible_name(p, p.fields[4]), "Displacement");
    EXPECT_EQ(panels::accessible_name(p, p.fields[10]), "Power");
    EXPECT_EQ(panels::accessible_name(p, p.fields[11]), "Kinetic Energy");
    for (const panels::Field& f : p.fields) {
        const panels::Label* label = panels::find_label(p.labels, f.label);
        ASSERT_NE(label, nullptr) << f.name;
        EXPECT_EQ(label->box.y, f.box.y) << f.name;
    }
}

}  // namespace
}  // namespace zentory::testing
