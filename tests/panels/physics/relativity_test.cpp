// SPDX-License-Identifier: GPL-3.0-or-later
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "panels/panel_fixture.h"
#include "panels/physics/physics.h"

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
