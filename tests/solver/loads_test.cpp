/* loads_test.cpp - pile-head condition, distributed loads at the nodes, soil
** movement at the nodes and the tip shear from its curve.
** The pile is 50 long with 100 increments (node i at 0.5 (i - 1)) unless a
** test says otherwise; profiles are written into the model directly. */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {
namespace {

// Tributary averages of piecewise-linear loads are sums of a few products:
// only round-off separates them from the hand values.
constexpr double k_Tol_Exact = 1e-12;

std::unique_ptr<ProblemModel> Pile_50(int N = 100) {
  auto m = std::make_unique<ProblemModel>();
  m->PileLength = 50.0;
  m->Opt.NumberPileIncrements = N;
  Build_Nodes(*m);  // no sections: geometry only
  return m;
}

void Set_Profile(DistributedLoadProfile& p, const std::vector<std::pair<double, double>>& points) {
  p.Count = static_cast<int>(points.size());
  for (int k = 1; k <= p.Count; ++k) {
    p.Depth[k] = points[static_cast<size_t>(k - 1)].first;
    p.Load[k] = points[static_cast<size_t>(k - 1)].second;
  }
}

// ------------------------------------------------- pile-head condition ----

struct Head_Row {
  const char* name;
  int type;
  double shear, moment, slope, stiffness, deflection;  // expected
};

class SetPileHeadCondition : public testing::TestWithParam<Head_Row> {};

TEST_P(SetPileHeadCondition, MapsTheTwoCaseValuesByTypeAndClearsTheRest) {
  const Head_Row& r = GetParam();
  auto m = std::make_unique<ProblemModel>();
  m->LoadCases[3] = LoadCase{r.type, 11.0, 22.0, 33.0, 0};
  m->Head = PileHeadCondition{9, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0, 9.0};  // an earlier case
  Set_Pile_Head_Condition(*m, 3);
  const PileHeadCondition& h = m->Head;
  EXPECT_EQ(h.Type, r.type);
  EXPECT_EQ(h.Shear, r.shear);
  EXPECT_EQ(h.Moment, r.moment);
  EXPECT_EQ(h.Slope, r.slope);
  EXPECT_EQ(h.RotationalStiffness, r.stiffness);
  EXPECT_EQ(h.Deflection, r.deflection);
  EXPECT_EQ(h.AxialLoad, 33.0);
  EXPECT_EQ(h.TipShear, 0.0);
}

const Head_Row k_Head_Rows[] = {
    {"type_1_shear_and_moment", 1, 11.0, 22.0, 0.0, 0.0, 0.0},
    {"type_2_shear_and_slope", 2, 11.0, 0.0, 22.0, 0.0, 0.0},
    {"type_3_shear_and_rotational_stiffness", 3, 11.0, 0.0, 0.0, 22.0, 0.0},
    {"type_4_deflection_and_moment", 4, 0.0, 22.0, 0.0, 0.0, 11.0},
    {"type_5_deflection_and_slope", 5, 0.0, 0.0, 22.0, 0.0, 11.0},
};

INSTANTIATE_TEST_SUITE_P(Rows, SetPileHeadCondition, testing::ValuesIn(k_Head_Rows),
                         [](const testing::TestParamInfo<Head_Row>& p) { return std::string(p.param.name); });

// -------------------------------------------------- distributed loads ----

struct Load_Row {
  const char* name;
  std::vector<std::pair<double, double>> profile;
  std::vector<std::pair<int, double>> node_load;  // (node, expected load)
};

class DistributedLoadAt : public testing::TestWithParam<Load_Row> {};

TEST_P(DistributedLoadAt, AveragesTheLoadOverTheTributarySegmentOfTheNode) {
  const Load_Row& r = GetParam();
  auto m = Pile_50();
  Set_Profile(m->DistributedLoads[4], r.profile);
  Set_Distributed_Loads(*m, 4);
  for (auto [node, load] : r.node_load) {
    EXPECT_NEAR(m->Nodes.QDistributed[node], load, k_Tol_Exact) << "node " << node;
    EXPECT_EQ(m->Solver.QSoil[node], m->Nodes.QDistributed[node]) << "node " << node;
  }
}

const Load_Row k_Load_Rows[] = {
    // Head and tip have half a tributary length and are divided by h/2.
    {"uniform_load_over_the_pile_acts_fully_at_every_node", {{0.0, 3.0}, {50.0, 3.0}}, {{1, 3.0}, {2, 3.0}, {57, 3.0}, {101, 3.0}}},
    // w = x: the average of a linear load is its middle value, except at
    // the head (over 0..0.25: 0.125) and the tip (over 49.75..50: 49.875).
    {"linear_load", {{0.0, 0.0}, {50.0, 50.0}}, {{1, 0.125}, {2, 0.5}, {41, 20.0}, {101, 49.875}}},
    // Node 21 (X = 10) spans 9.75..10.25, of which 10.1..10.25 is loaded.
    {"profile_starting_inside_a_segment_counts_only_its_loaded_part", {{10.1, 4.0}, {50.0, 4.0}}, {{20, 0.0}, {21, 1.2}, {22, 4.0}}},
    // A step at 10.1: 0.35 of load 1 and 0.15 of load 3 over node 21's 0.5.
    {"two_points_at_one_depth_make_a_step", {{0.0, 1.0}, {10.1, 1.0}, {10.1, 3.0}, {50.0, 3.0}}, {{20, 1.0}, {21, 1.6}, {22, 3.0}}},
    // The profile ends at 20.1: node 41 (19.75..20.25) carries 0.35 of it;
    // node 42 (20.25..20.75) lies below the last point.
    {"profile_ending_inside_a_segment", {{0.0, 2.0}, {20.1, 2.0}}, {{40, 2.0}, {41, 1.4}, {42, 0.0}, {101, 0.0}}},
    {"profile_without_points_loads_nothing", {}, {{1, 0.0}, {50, 0.0}, {101, 0.0}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DistributedLoadAt, testing::ValuesIn(k_Load_Rows),
                         [](const testing::TestParamInfo<Load_Row>& p) { return std::string(p.param.name); });

// ------------------------------------------------------ soil movement ----

struct Movement_Row {
  const char* name;
  std::vector<std::pair<double, double>> profile;  // (depth, movement)
  std::vector<std::pair<int, double>> node_movement;
};

class SoilMovementAtNodes : public testing::TestWithParam<Movement_Row> {};

TEST_P(SoilMovementAtNodes, InterpolatesTheProfileAtTheNodeDepths) {
  const Movement_Row& r = GetParam();
  auto m = Pile_50();
  for (int i = 1; i <= 101; ++i) m->Nodes.YSoil[i] = 9.0;  // an earlier case
  SoilMovementProfile& p = m->SoilMovements[2];
  p.Count = static_cast<int>(r.profile.size());
  for (int k = 1; k <= p.Count; ++k) {
    p.Depth[k] = r.profile[static_cast<size_t>(k - 1)].first;
    p.Movement[k] = r.profile[static_cast<size_t>(k - 1)].second;
  }
  Soil_Movement_At_Nodes(*m, 2);
  for (auto [node, movement] : r.node_movement)
    EXPECT_NEAR(m->Nodes.YSoil[node], movement, k_Tol_Exact) << "node " << node;
}

const Movement_Row k_Movement_Rows[] = {
    {"profile_of_one_line_is_not_applied", {{0.0, 1.0}}, {{1, 0.0}, {50, 0.0}}},
    {"linear_between_points_and_zero_below_the_last", {{0.0, 1.0}, {20.0, 0.0}}, {{1, 1.0}, {21, 0.5}, {41, 0.0}, {42, 0.0}, {101, 0.0}}},
    {"zero_above_the_first_depth", {{5.0, 2.0}, {15.0, 1.0}, {25.0, 0.0}}, {{10, 0.0}, {11, 2.0}, {21, 1.5}, {31, 1.0}, {41, 0.5}}},
    {"two_points_at_one_depth_give_their_mean", {{5.0, 2.0}, {5.0, 4.0}, {15.0, 0.0}}, {{10, 0.0}, {11, 3.0}, {21, 2.0}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, SoilMovementAtNodes, testing::ValuesIn(k_Movement_Rows),
                         [](const testing::TestParamInfo<Movement_Row>& p) { return std::string(p.param.name); });

// ----------------------------------------------------------- tip shear ----

struct Tip_Row {
  const char* name;
  bool option;
  std::vector<std::pair<double, double>> curve;  // (deflection, shear)
  double tip_deflection;
  double expected;
};

class UpdateTipShear : public testing::TestWithParam<Tip_Row> {};

TEST_P(UpdateTipShear, InterpolatesTheCurveAtTheTipDeflectionWithItsSign) {
  const Tip_Row& r = GetParam();
  auto m = Pile_50(40);
  m->Opt.UseTipShear = r.option ? k_True : k_False;
  TipShearCurve& c = m->TipShear;
  c.Deflection[0] = -1.0;  // storage before the first point must never be read
  c.Shear[0] = 99.0;
  c.Count = static_cast<int>(r.curve.size());
  for (int j = 1; j <= c.Count; ++j) {
    c.Deflection[j] = r.curve[static_cast<size_t>(j - 1)].first;
    c.Shear[j] = r.curve[static_cast<size_t>(j - 1)].second;
  }
  m->Nodes.Y[41] = r.tip_deflection;
  m->Head.TipShear = 0.0;  // reset for the case
  Update_Tip_Shear(*m);
  EXPECT_NEAR(m->Head.TipShear, r.expected, k_Tol_Exact);
}

const std::vector<std::pair<double, double>> k_Curve = {{0.0, 0.0}, {0.1, 10.0}, {0.3, 20.0}};

const Tip_Row k_Tip_Rows[] = {
    {"option_off_gives_none", false, k_Curve, 0.2, 0.0},
    {"first_interval", true, k_Curve, 0.05, 5.0},
    {"later_interval", true, k_Curve, 0.2, 15.0},
    {"beyond_the_last_point_the_last_shear", true, k_Curve, 0.5, 20.0},
    {"negative_tip_deflection_negative_shear", true, k_Curve, -0.2, -15.0},
    {"negative_beyond_the_last_point", true, k_Curve, -0.5, -20.0},
    {"curve_of_no_points_gives_none", true, {}, 0.2, 0.0},
    {"curve_of_one_point_beyond_it", true, {{0.1, 7.0}}, 0.2, 7.0},
};

INSTANTIATE_TEST_SUITE_P(Rows, UpdateTipShear, testing::ValuesIn(k_Tip_Rows),
                         [](const testing::TestParamInfo<Tip_Row>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tulvo
