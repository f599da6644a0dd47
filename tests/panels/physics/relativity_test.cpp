// SPDX-License-Identifier: GPL-3.0-or-later
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/panel_fixture.h"
#include "panels/registry.h"

namespace zentory::testing {
namespace {

const char* const kAll[] = {"q2mr", "q2mm", "q2tr", "q2tm", "q2lr", "q2lm", "q2v", "q2e"};

class RelativityTest : public PanelTest, public ::testing::WithParamInterface<Case> {};

// Every field not listed is expected to keep what was typed, or stay empty.
TEST_P(RelativityTest, FillsFieldsFromTypedValues) { check(GetParam(), panels::relativity_panel); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RelativityTest,
    ::testing::Values(
        // Steps 2 to 5 in turn, each reading the 15-digit text of the one before.
        Case{"MassAtRestAndVelocity",
             {{"q2mr", "1"}, {"q2v", "100000000"}},
             "q2mr",
             {{"q2mr", "1"},
              {"q2mm", "1.0607520004442"},
              {"q2v", "99999999.9999969"},
              {"q2e", "8.98755178736818E+16"}}},
        Case{"TimesGiveVelocityOnly",
             {{"q2tr", "1"}, {"q2tm", "2"}},
             "q2mr",
             {{"q2tr", "1"}, {"q2tm", "2"}, {"q2v", "259627884.490979"}}},
        // At v = c the mass at rest is 0 and step 2 divides by zero.
        Case{"SpeedOfLight",
             {{"q2mm", "2"}, {"q2v", "299792458"}},
             "q2mr",
             {{"q2mr", "0"}, {"q2mm", "2"}, {"q2v", "299792458"}, {"q2e", "0"}}},
        Case{"FasterThanLightWritesNothing",
             {{"q2mm", "1"}, {"q2v", "300000000"}},
             "q2mr",
             {{"q2mm", "1"}, {"q2v", "300000000"}}},
        // Step 3 takes a negative root; steps 4 and 5 still run, and the round trip
        // through the 15-digit energy shows in the mass.
        Case{"RestMassAboveMovingMass",
             {{"q2mm", "1"}, {"q2mr", "2"}},
             "q2mr",
             {{"q2mr", "2.00000000000001"}, {"q2mm", "1"}, {"q2e", "1.79751035747364E+17"}}},
        // Step 5 comes after step 4: the typed energy is rewritten on the next press.
        Case{"EnergyFirstPress",
             {{"q2e", "9e16"}},
             "q2mr",
             {{"q2mr", "1.00138505044826"}, {"q2e", "9e16"}}},
        Case{"EnergySecondPress",
             {{"q2e", "9e16"}},
             "q2mr",
             {{"q2mr", "1.00138505044826"}, {"q2e", "9.00000000000003E+16"}},
             2},
        // The velocity from the masses feeds the time pair in the same press.
        Case{"VelocityFeedsLaterPairs",
             {{"q2mr", "1"}, {"q2mm", "2"}, {"q2tr", "1"}},
             "q2mr",
             {{"q2mr", "1"},
              {"q2mm", "2"},
              {"q2tr", "1"},
              {"q2tm", "1.99999999999999"},
              {"q2v", "259627884.490979"},
              {"q2e", "8.98755178736818E+16"}}},
        // A blank passes the guard but fails the parse of every step reading it.
        Case{"BlankVelocity", {{"q2lr", "2"}, {"q2v", " "}}, "q2mr", {{"q2lr", "2"}, {"q2v", " "}}},
        Case{"LengthContraction",
             {{"q2lr", "5"}, {"q2v", "179875474.8"}},
             "q2mr",
             {{"q2lr", "5"}, {"q2lm", "4"}, {"q2v", "179875474.8"}}},
        // The time pair rewrites the velocity before the length pair reads it.
        Case{"TimeVelocityFeedsLength",
             {{"q2tm", "2"}, {"q2lm", "3"}, {"q2v", "1E+08"}},
             "q2mr",
             {{"q2tr", "1.88545484633776"},
              {"q2tm", "2"},
              {"q2lr", "3.18225600133262"},
              {"q2lm", "3"},
              {"q2v", "100000000.000002"}}},
        // The rest length comes first; the moving length is then rewritten from it.
        Case{"LengthWithMotionRewrittenFromRest",
             {{"q2lm", "1E+08"}, {"q2v", "1E+08"}},
             "q2mr",
             {{"q2lr", "106075200.04442"}, {"q2lm", "99999999.9999996"}, {"q2v", "100000000"}}}),
    CaseName);

class RelativityKeys : public PanelTest {};

TEST_F(RelativityKeys, EveryFieldComputesOnEnterOnly) {
    for (const char* field : kAll) {
        ws.reset();
        set({{"q2mr", "1"}, {"q2v", "100000000"}});
        press(field, 'a');
        press(field, 8);
        EXPECT_EQ(text("q2e"), "") << field;
        enter(field);
        EXPECT_EQ(text("q2e"), "8.98755178736818E+16") << field;
    }
}

class RelativityWorking : public PanelTest {};

// The speed of light shows as c in the formula and as its value in the numbers.
TEST_F(RelativityWorking, ExplainsStepsFailuresAndNeeds) {
    const WorkingCase cases[] = {
        {"MassWithMotion",
         {{"q2mr", "1"}, {"q2v", "100000000"}},
         "q2v",
         {"Mass with motion = Mass at rest ÷ (1 − Velocity of body ^ 2 ÷ c ^ 2) ^ 0.5",
          "    = 1 ÷ (1 − 100000000 ^ 2 ÷ 299792458 ^ 2) ^ 0.5", "    = 1.0607520004442"}},
        {"RestEnergy",
         {{"q2mr", "1"}, {"q2v", "100000000"}},
         "q2v",
         {"Energy at rest = Mass at rest × c ^ 2", "    = 1 × 299792458 ^ 2",
          "    = 8.98755178736818E+16"}},
        // Step 2 at v = c divides by a factor of 0.
        {"AtTheSpeedOfLight",
         {{"q2mm", "2"}, {"q2v", "299792458"}},
         "q2v",
         {"Mass with motion = Mass at rest ÷ (1 − Velocity of body ^ 2 ÷ c ^ 2) ^ 0.5",
          "    = 0 ÷ (1 − 299792458 ^ 2 ÷ 299792458 ^ 2) ^ 0.5",
          "    not written: division by zero: (1 − Velocity of body ^ 2 ÷ c ^ 2) ^ 0.5 is 0"}},
        {"FasterThanLight",
         {{"q2mm", "1"}, {"q2v", "300000000"}},
         "q2v",
         {"Nothing was written: every formula that had its values failed (see below).",
          "Mass at rest = Mass with motion × (1 − Velocity of body ^ 2 ÷ c ^ 2) ^ 0.5",
          "    = 1 × (1 − 300000000 ^ 2 ÷ 299792458 ^ 2) ^ 0.5",
          "    not written: square root of a negative number: (1 − Velocity of body ^ 2 ÷ c ^ "
          "2) is -0.00138505044825665"}},
        {"NothingTyped",
         {},
         "q2e",
         {"Nothing was written: no formula had all the values it needs.", "Still empty:",
          "    Mass at rest: enter Mass with motion and Velocity of body, or Energy at rest"}},
        {"EachPairGivesTheVelocity",
         {},
         "q2e",
         {"    Velocity of body: enter Mass with motion and Mass at rest, or Time with motion "
          "and Time at rest, or Length with motion and Length at rest",
          "    Energy at rest: enter Mass at rest"}},
    };
    for (const auto& c : cases) check_working_part(c);
    // Step 5 alone: step 4, which came before it, rewrites the energy only on the
    // next press.
    check_working(
        {"EnergyAlone",
         {{"q2e", "9e16"}},
         "q2e",
         {"Mass at rest = Energy at rest ÷ c ^ 2", "    = 9E+16 ÷ 299792458 ^ 2",
          "    = 1.00138505044826", "Still empty:", "    Mass with motion: enter Velocity of body",
          "    Time at rest: enter Time with motion and Velocity of body",
          "    Time with motion: enter Time at rest and Velocity of body",
          "    Length at rest: enter Length with motion and Velocity of body",
          "    Length with motion: enter Length at rest and Velocity of body",
          "    Velocity of body: enter Mass with motion, or Time with motion and Time at "
          "rest, or Length with motion and Length at rest"}});
}

TEST(RelativityLayout, FieldsNamedByTheirLabels) {
    const panels::Panel& p = panels::relativity_panel;
    const char* const names[] = {"Mass at rest",     "Mass with motion", "Time at rest",
                                 "Time with motion", "Length at rest",   "Length with motion",
                                 "Velocity of body", "Energy at rest"};
    ASSERT_EQ(p.fields.size(), std::size(names));
    for (std::size_t i = 0; i < p.fields.size(); ++i)
        EXPECT_EQ(panels::accessible_name(p, p.fields[i]), names[i]);
}

}  // namespace
}  // namespace zentory::testing
