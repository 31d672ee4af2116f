/* finite_difference_test.cpp - one linear solution of the pile: agreement
** with the beam on an elastic foundation, its order of convergence, the
** pile-head conditions, the difference equation at every node, linearity,
** axial thrust, tip shear, the convergence measures, short stiff piles
** against a quadruple-precision solution of the same equations with runtime
** error 62 beyond the stiffness ratio, and runtime error 11 with its block.
** Models are built directly: an elastic pile whose EI and Es are set at the
** nodes, so every expected value follows from the equations alone. */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/problem_model.h"
#include "solver/solver.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

// Central differences converge as (beta h)^2; at beta h = 0.1 (N = 100 over
// ten characteristic lengths) the head deflection is off by about 0.25 % and
// the sampled maximum moment by 0.4 %: 1 % bounds both with room.
constexpr double k_Tol_FD = 1e-2;
// Halving h should cut the error by four (order 2); the band allows for the
// e^(-beta L) end effect of a pile of finite length and for round-off.
constexpr double k_Order_Low = 1.9, k_Order_High = 2.1;
// Head conditions and difference equations are satisfied up to the round-off
// of an O(n) elimination over at most a few hundred nodes.
constexpr double k_Tol_Round_Off = 1e-9;
// Floor for relative comparisons of deflections that pass through zero
// (length units; the deflections of these tests are 1e-3 and larger).
constexpr double k_Floor_Length = 1e-12;

bool Near(double a, double b, double rel, double floor) { return std::fabs(a - b) <= rel * std::fabs(b) + floor; }

// ---------------------------------------------------------------- piles ----

// An elastic pile of one section (type 11, rectangle, I = 1, E = EI): EI at
// every node, Es = k at every node, pile head of type 1 with no load.
std::unique_ptr<ProblemModel> Elastic_Pile(double L, int N, double EI, double k) {
  auto m = std::make_unique<ProblemModel>();
  m->PileLength = L;
  m->Opt.NumberPileIncrements = N;
  m->i_Number_of_Sections = 1;
  PileSection& s = m->Sections[1];
  s.SectionTypeCode = k_Section_Elastic;
  s.ElasticShapeCode = k_Shape_Rectangular;
  s.ElasticModulus = EI;
  s.WidthTop = s.WidthBottom = s.DepthTop = s.DepthBottom = 1.0;
  s.InertiaTop = s.InertiaBottom = 1.0;
  SectionPropertyEnds& e = m->SectionInput.PropertyEnds;
  e.NumPoints = 2;
  e.X[1] = 0.0, e.X[2] = L;
  e.Width[1] = e.Width[2] = e.Inertia[1] = e.Inertia[2] = 1.0;
  e.Modulus[1] = e.Modulus[2] = EI;
  Build_Nodes(*m);
  Assign_Nodes_To_Sections(*m);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Es[i] = k;
  Set_Pile_Head_Values(*m, 1, 0.0, 0.0, 0.0);
  return m;
}

// Long pile: beta L = 10, where beta = (k / 4 EI)^(1/4).
constexpr double k_EI = 1e6, k_Es = 100.0;
const double k_Beta = std::pow(k_Es / (4.0 * k_EI), 0.25);
const double k_Long = 10.0 / k_Beta;

double Node_Moment(const ProblemModel& m, int i) {
  const double h = m.Increment;
  return m.Nodes.EI[i] * (m.Nodes.Y[i + 1] - 2.0 * m.Nodes.Y[i] + m.Nodes.Y[i - 1]) / (h * h);
}

double Max_Moment(const ProblemModel& m) {
  double largest = 0.0;
  for (int i = 2; i < m.NumberOfNodes; ++i) largest = std::max(largest, Node_Moment(m, i));
  return largest;
}

// Head deflection of the long pile under a head shear or a head moment.
double Head_Deflection(int N, int type_load_is_moment) {
  auto m = Elastic_Pile(k_Long, N, k_EI, k_Es);
  Set_Pile_Head_Values(*m, 1, type_load_is_moment ? 0.0 : 1000.0, type_load_is_moment ? 1000.0 : 0.0, 0.0);
  Solve_Pile_Deflections(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 0);
  return m->Nodes.Y[1];
}

// ----------------------------------------------------- closed form ----

TEST(SolvePileDeflections, LongElasticPileUnderHeadShearMatchesTheBeamOnElasticFoundation) {
  constexpr double V = 1000.0;
  auto m = Elastic_Pile(k_Long, 100, k_EI, k_Es);
  Set_Pile_Head_Values(*m, 1, V, 0.0, 0.0);
  Solve_Pile_Deflections(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  const double y_closed = 2.0 * V * k_Beta / k_Es;
  const double m_closed = V / k_Beta * std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);
  EXPECT_TRUE(Near(m->Nodes.Y[1], y_closed, k_Tol_FD, k_Floor_Length)) << m->Nodes.Y[1] << " vs " << y_closed;
  EXPECT_TRUE(Near(Max_Moment(*m), m_closed, k_Tol_FD, 0.0)) << Max_Moment(*m) << " vs " << m_closed;
}

TEST(SolvePileDeflections, LongElasticPileUnderHeadMomentMatchesTheBeamOnElasticFoundation) {
  constexpr double M = 1000.0;
  const double y_closed = 2.0 * M * k_Beta * k_Beta / k_Es;
  const double y = Head_Deflection(100, true);
  EXPECT_TRUE(Near(y, y_closed, k_Tol_FD, k_Floor_Length)) << y << " vs " << y_closed;
}

TEST(SolvePileDeflections, HalvingTheIncrementCutsTheErrorByFour) {
  for (bool moment : {false, true}) {
    const double closed = moment ? 2.0 * 1000.0 * k_Beta * k_Beta / k_Es : 2.0 * 1000.0 * k_Beta / k_Es;
    const double e100 = std::fabs(Head_Deflection(100, moment) - closed);
    const double e200 = std::fabs(Head_Deflection(200, moment) - closed);
    const double e400 = std::fabs(Head_Deflection(400, moment) - closed);
    for (double order : {std::log2(e100 / e200), std::log2(e200 / e400)}) {
      EXPECT_GT(order, k_Order_Low) << (moment ? "moment" : "shear");
      EXPECT_LT(order, k_Order_High) << (moment ? "moment" : "shear");
    }
  }
}

// ------------------------------------------------- pile-head conditions ----

// A pile with everything switched on: EI varying along the pile, Es varying,
// compression, a distributed load near the head, tip shear from a curve at
// the previous tip deflection, soil movement at the head.
std::unique_ptr<ProblemModel> Busy_Pile() {
  auto m = Elastic_Pile(30.0, 60, 1.0, 1.0);
  const int n = m->NumberOfNodes;
  for (int i = 1; i <= n; ++i) {
    m->Nodes.EI[i] = 1e5 * (2.0 - static_cast<double>(i) / n);
    m->Nodes.Es[i] = 50.0 + 3.0 * i;
    m->Solver.QSoil[i] = i <= 8 ? 40.0 : 0.0;
  }
  m->Nodes.YSoil[1] = 0.002;
  m->Opt.UseTipShear = k_True;
  m->TipShear.Count = 2;
  m->TipShear.Deflection[1] = 0.0, m->TipShear.Deflection[2] = 0.1;
  m->TipShear.Shear[1] = 0.0, m->TipShear.Shear[2] = 300.0;
  m->Nodes.Y[n] = 0.01;
  return m;
}

// y at node i, the image nodes included (-1, 0 above the head, n + 1 below the tip).
double Y_At(const ProblemModel& m, int i) {
  if (i == -1) return m.Solver.YMinus1;
  if (i == 0) return m.Solver.Y0;
  return m.Nodes.Y[i];
}
double R_At(const ProblemModel& m, int i) { return m.Nodes.EI[i < 1 ? 1 : i]; }

// Largest residual of the difference equations, relative to the size of
// their terms, over every node (the tip equation with its tip shear).
double Largest_Relative_Residual(const ProblemModel& m) {
  const int n = m.NumberOfNodes;
  const double h = m.Increment, h4 = h * h * h * h, Qh2 = m.Head.AxialLoad * h * h;
  double worst = 0.0;
  for (int i = 1; i <= n; ++i) {
    double terms[6];
    if (i < n) {
      const double Ra = R_At(m, i - 1), R = R_At(m, i), Rb = R_At(m, i + 1);
      terms[0] = Ra * Y_At(m, i - 2);
      terms[1] = (-2.0 * Ra - 2.0 * R + Qh2) * Y_At(m, i - 1);
      terms[2] = (Ra + 4.0 * R + Rb - 2.0 * Qh2 + m.Nodes.Es[i] * h4) * Y_At(m, i);
      terms[3] = (-2.0 * R - 2.0 * Rb + Qh2) * Y_At(m, i + 1);
      terms[4] = Rb * Y_At(m, i + 2);
      terms[5] = -m.Solver.QSoil[i] * h4;
    } else {
      const double r = R_At(m, n) + R_At(m, n - 1);
      terms[0] = (m.Nodes.Es[n] * h4 + r - 2.0 * Qh2) * Y_At(m, n);
      terms[1] = -2.0 * (r - Qh2) * Y_At(m, n - 1);
      terms[2] = r * Y_At(m, n - 2);
      terms[3] = -m.Solver.QSoil[n] * h4;
      terms[4] = 2.0 * m.Head.TipShear * h * h * h;
      terms[5] = 0.0;
    }
    double sum = 0.0, size = 0.0;
    for (double t : terms) sum += t, size += std::fabs(t);
    worst = std::max(worst, std::fabs(sum) / size);
  }
  return worst;
}

struct Head_Row {
  const char* name;
  int type;
  double value1, value2;
};

class HeadCondition : public testing::TestWithParam<Head_Row> {};

TEST_P(HeadCondition, SolutionHasTheAskedHeadValuesAndSatisfiesEveryNodeEquation) {
  const Head_Row& r = GetParam();
  auto m = Busy_Pile();
  Set_Pile_Head_Values(*m, r.type, r.value1, r.value2, 2000.0);
  Solve_Pile_Deflections(*m, 1);
  ASSERT_EQ(m->ErrorNumber, 0);
  EXPECT_NE(m->Head.TipShear, 0.0);  // the tip shear takes part

  const double h = m->Increment, R1 = m->Nodes.EI[1], Q = m->Head.AxialLoad;
  const double y1 = Y_At(*m, 1), y2 = Y_At(*m, 2), y3 = Y_At(*m, 3), y0 = Y_At(*m, 0), y_1 = Y_At(*m, -1);
  const double shear = R1 * (y3 - 2.0 * y2 + 2.0 * y0 - y_1) / (2.0 * h * h * h) + Q * (y2 - y0) / (2.0 * h);
  const double moment = R1 * (y2 - 2.0 * y1 + y0) / (h * h);
  const double slope = (y2 - y0) / (2.0 * h);
  auto expect_near = [](double got, double want, const char* what) {
    EXPECT_TRUE(Near(got, want, k_Tol_Round_Off, k_Tol_Round_Off)) << what << ": " << got << " vs " << want;
  };
  switch (r.type) {
    case 1: expect_near(shear, r.value1, "shear"), expect_near(moment, r.value2, "moment"); break;
    case 2: expect_near(shear, r.value1, "shear"), expect_near(slope, r.value2, "slope"); break;
    case 3: expect_near(shear, r.value1, "shear"), expect_near(moment, r.value2 * slope, "moment"); break;
    case 4: expect_near(y1, r.value1, "deflection"), expect_near(moment, r.value2, "moment"); break;
    case 5: expect_near(y1, r.value1 + 0.002, "deflection"), expect_near(slope, r.value2, "slope"); break;
  }
  EXPECT_LT(Largest_Relative_Residual(*m), k_Tol_Round_Off);
  EXPECT_EQ(m->Nodes.Y[m->NumberOfNodes + 1], 2.0 * m->Nodes.Y[m->NumberOfNodes] - m->Nodes.Y[m->NumberOfNodes - 1]);
}

const Head_Row k_Head_Rows[] = {
    {"type_1_shear_and_moment", 1, 1000.0, 2000.0},
    {"type_2_shear_and_slope", 2, 1000.0, -0.001},
    {"type_3_shear_and_rotational_stiffness", 3, 1000.0, 1e6},
    {"type_4_deflection_and_moment", 4, 0.05, 2000.0},
    {"type_5_deflection_and_slope", 5, 0.05, -0.001},
};

INSTANTIATE_TEST_SUITE_P(Rows, HeadCondition, testing::ValuesIn(k_Head_Rows),
                         [](const testing::TestParamInfo<Head_Row>& p) { return std::string(p.param.name); });

// ------------------------------------------------------ linear response ----

TEST(SolvePileDeflections, DoublingEveryLoadDoublesEveryDeflection) {
  auto once = Busy_Pile();
  auto twice = Busy_Pile();
  once->Opt.UseTipShear = twice->Opt.UseTipShear = k_False;
  Set_Pile_Head_Values(*once, 1, 1000.0, 2000.0, 2000.0);
  Set_Pile_Head_Values(*twice, 1, 2000.0, 4000.0, 2000.0);
  for (int i = 1; i <= twice->NumberOfNodes; ++i) twice->Solver.QSoil[i] *= 2.0;
  Solve_Pile_Deflections(*once, 1);
  Solve_Pile_Deflections(*twice, 1);
  for (int i = 1; i <= once->NumberOfNodes; ++i)
    EXPECT_TRUE(Near(twice->Nodes.Y[i], 2.0 * once->Nodes.Y[i], k_Tol_Round_Off, k_Floor_Length)) << "node " << i;
}

// The buckling load of a beam on an elastic foundation is 2 sqrt(k EI)
// (2e4 here); the thrusts stay at 30 % of it.
TEST(SolvePileDeflections, AxialCompressionIncreasesAndTensionDecreasesTheDeflection) {
  double head[3];
  const double thrusts[3] = {-6e3, 0.0, 6e3};
  for (int c = 0; c < 3; ++c) {
    auto m = Elastic_Pile(k_Long, 100, k_EI, k_Es);
    Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, thrusts[c]);
    Solve_Pile_Deflections(*m, 1);
    head[c] = m->Nodes.Y[1];
  }
  EXPECT_LT(head[0], head[1]);
  EXPECT_LT(head[1], head[2]);
}

// The stiffness at node 2 follows the head's, except in an elastic section
// (types 11 and 12), whose stiffness is exact at every node.
TEST(SolvePileDeflections, StiffnessBelowTheHeadFollowsTheHeadExceptInElasticSections) {
  for (int type : {k_Section_Elastic, k_Section_Elastic_Plastic, k_Section_Steel_Pipe}) {
    auto m = Elastic_Pile(k_Long, 100, k_EI, k_Es);
    m->Sections[1].SectionTypeCode = type;
    m->Nodes.EI[2] = 3.0 * k_EI;
    Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, 0.0);
    Solve_Pile_Deflections(*m, 1);
    EXPECT_EQ(m->Nodes.EI[2], type == k_Section_Steel_Pipe ? k_EI : 3.0 * k_EI) << "section type " << type;
  }
}

// --------------------------------------------------------------- tip shear ----

// Summing the difference equations of all nodes (half weight at the head and
// the tip) leaves the force balance h sum (Es y - w) = V_head - V_tip for a
// pile of constant EI without axial load: the tip shear carries its share.
TEST(SolvePileDeflections, TipShearFromTheCurveCarriesPartOfTheHeadShear) {
  auto with = Elastic_Pile(20.0, 80, k_EI, 5.0);
  auto without = Elastic_Pile(20.0, 80, k_EI, 5.0);
  for (ProblemModel* m : {with.get(), without.get()}) {
    Set_Pile_Head_Values(*m, 1, 500.0, 0.0, 0.0);
    m->TipShear.Count = 2;
    m->TipShear.Deflection[1] = 0.0, m->TipShear.Deflection[2] = 1.0;
    m->TipShear.Shear[1] = 0.0, m->TipShear.Shear[2] = 400.0;
    m->Nodes.Y[81] = 0.25;  // tip deflection of the previous solution
  }
  with->Opt.UseTipShear = k_True;
  Solve_Pile_Deflections(*with, 1);
  Solve_Pile_Deflections(*without, 1);
  EXPECT_EQ(with->Head.TipShear, 100.0);
  EXPECT_EQ(without->Head.TipShear, 0.0);

  for (ProblemModel* m : {with.get(), without.get()}) {
    const int n = m->NumberOfNodes;
    double reaction = 0.0;
    for (int i = 1; i <= n; ++i)
      reaction += (i == 1 || i == n ? 0.5 : 1.0) * m->Increment * m->Nodes.Es[i] * m->Nodes.Y[i];
    EXPECT_TRUE(Near(reaction, 500.0 - m->Head.TipShear, k_Tol_Round_Off, k_Tol_Round_Off)) << reaction;
  }
  EXPECT_LT(with->Nodes.Y[81], without->Nodes.Y[81]);
}

// ------------------------------------------------- convergence measures ----

TEST(SolvePileDeflections, ReportsTheLargestChangeItsNodeAndItsChangeFromTheLastSolution) {
  auto m = Elastic_Pile(k_Long, 100, k_EI, k_Es);
  Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, 0.0);
  m->Solver.Previous_dYmax = 7.0;  // left from an earlier case
  Solve_Pile_Deflections(*m, 1);
  // From zero deflections the largest change is the head deflection; no
  // node below node 2 changes more, so node 2 is reported.
  EXPECT_EQ(m->Iter.dYmax, m->Nodes.Y[1]);
  EXPECT_EQ(m->Iter.NodeOf_dYmax, 2);
  EXPECT_EQ(m->Iter.Change_dYmax, m->Iter.dYmax);
  EXPECT_EQ(m->Iter.YTop, m->Nodes.Y[1]);
  const double first = m->Iter.dYmax;

  // Softer soil from node 30 down: the largest change lies below the head.
  std::array<double, 102> before{};
  for (int i = 1; i <= 101; ++i) before[static_cast<size_t>(i)] = m->Nodes.Y[i];
  for (int i = 30; i <= 101; ++i) m->Nodes.Es[i] = 10.0;
  Solve_Pile_Deflections(*m, 2);
  double largest = 0.0;
  int node = 0;
  for (int i = 1; i <= 101; ++i) {
    const double change = std::fabs(m->Nodes.Y[i] - before[static_cast<size_t>(i)]);
    if (change > largest) largest = change, node = i;
  }
  ASSERT_GT(node, 2);
  EXPECT_EQ(m->Iter.dYmax, largest);
  EXPECT_EQ(m->Iter.NodeOf_dYmax, node);
  EXPECT_EQ(m->Iter.Change_dYmax, std::fabs(largest - first));
}

// --------------------------------------------------------- with report files ----

// Runtime errors write to the report and the run message file.
class SmallPivot : public testing::Test {
 protected:
  test::Temp_Dir Dir;
  // A model whose report and run message file are open.
  std::unique_ptr<ProblemModel> With_Files(std::unique_ptr<ProblemModel> built) {
    auto m = test::Model_Reading(Dir.Path(), "");
    std::swap(m->Report, built->Report);
    std::swap(m->RunMsg, built->RunMsg);
    std::swap(m->Plot, built->Plot);
    return built;
  }
};

// ------------------------------------------------------------ stiff piles ----

// Reference: the same difference equations, assembled in deflections alone
// (the five-diagonal form with the tip and head rows), solved by Gaussian
// elimination with row exchanges in quadruple precision. Its 113-bit
// mantissa leaves a round-off of about 1e-34 * 16 EI/(Es h^4), below 1e-17
// on these piles, far below the tolerance. Head types 1 (shear, moment) and 2 (shear,
// slope), no tip shear. Returns y_1..y_n in [1..n].
using Quad = __float128;

std::vector<double> Reference_Deflections(const ProblemModel& m) {
  const int n = m.NumberOfNodes, size = n + 2;  // unknowns y_-1 .. y_n
  auto col = [](int node) { return static_cast<size_t>(node + 1); };
  std::vector<std::vector<Quad>> a(static_cast<size_t>(size), std::vector<Quad>(static_cast<size_t>(size), 0));
  std::vector<Quad> b(static_cast<size_t>(size), 0);
  const Quad h = m.Increment, h2 = h * h, h3 = h2 * h, h4 = h3 * h, Q = m.Head.AxialLoad;
  auto R = [&](int i) { return Quad(m.Nodes.EI[i < 1 ? 1 : i]); };
  // Node equations 1..n-1 in rows 0..n-2; y_(n+1) = 2 y_n - y_(n-1).
  for (int i = 1; i <= n - 1; ++i) {
    auto& row = a[static_cast<size_t>(i - 1)];
    const Quad coef[5] = {R(i - 1), -2 * R(i - 1) - 2 * R(i) + Q * h2,
                          R(i - 1) + 4 * R(i) + R(i + 1) - 2 * Q * h2 + Quad(m.Nodes.Es[i]) * h4,
                          -2 * R(i) - 2 * R(i + 1) + Q * h2, R(i + 1)};
    for (int k = 0; k < 5; ++k) {
      const int node = i - 2 + k;
      if (node <= n) {
        row[col(node)] += coef[k];
      } else {
        row[col(n)] += 2 * coef[k];
        row[col(n - 1)] -= coef[k];
      }
    }
    b[static_cast<size_t>(i - 1)] = Quad(m.Solver.QSoil[i]) * h4;
  }
  auto& tip = a[static_cast<size_t>(n - 1)];
  const Quad r = R(n) + R(n - 1);
  tip[col(n)] = Quad(m.Nodes.Es[n]) * h4 + r - 2 * Q * h2;
  tip[col(n - 1)] = -2 * (r - Q * h2);
  tip[col(n - 2)] = r;
  b[static_cast<size_t>(n - 1)] = Quad(m.Solver.QSoil[n]) * h4;
  // Shear: R_1 (y_3 - 2 y_2 + 2 y_0 - y_-1) / (2 h^3) + Q (y_2 - y_0) / (2 h) = V.
  auto& shear = a[static_cast<size_t>(n)];
  shear[col(3)] = R(1), shear[col(2)] = -2 * R(1) + Q * h2, shear[col(0)] = 2 * R(1) - Q * h2, shear[col(-1)] = -R(1);
  b[static_cast<size_t>(n)] = 2 * h3 * Quad(m.Head.Shear);
  auto& second = a[static_cast<size_t>(n + 1)];
  if (m.Head.Type == 1) {
    second[col(2)] = R(1), second[col(1)] = -2 * R(1), second[col(0)] = R(1);
    b[static_cast<size_t>(n + 1)] = h2 * Quad(m.Head.Moment);
  } else {
    second[col(2)] = 1, second[col(0)] = -1;
    b[static_cast<size_t>(n + 1)] = 2 * h * Quad(m.Head.Slope);
  }
  auto magnitude = [](Quad x) { return x < 0 ? -x : x; };
  for (size_t d = 0; d < static_cast<size_t>(size); ++d) {
    size_t p = d;
    for (size_t k = d + 1; k < static_cast<size_t>(size); ++k)
      if (magnitude(a[k][d]) > magnitude(a[p][d])) p = k;
    std::swap(a[d], a[p]);
    std::swap(b[d], b[p]);
    for (size_t k = d + 1; k < static_cast<size_t>(size); ++k) {
      if (a[k][d] == 0) continue;
      const Quad f = a[k][d] / a[d][d];
      for (size_t j = d; j < static_cast<size_t>(size); ++j) a[k][j] -= f * a[d][j];
      b[k] -= f * b[d];
    }
  }
  std::vector<Quad> x(static_cast<size_t>(size), 0);
  for (size_t i = static_cast<size_t>(size); i-- > 0;) {
    Quad s = b[i];
    for (size_t j = i + 1; j < static_cast<size_t>(size); ++j) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  std::vector<double> y(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 1; i <= n; ++i) y[static_cast<size_t>(i)] = static_cast<double>(x[col(i)]);
  return y;
}

// Deflections agree with the reference to this fraction of the largest
// deflection: the precision a result must keep wherever one is given (the
// solution keeps far more; a loss of digits that grows with EI/(Es h^4)
// breaks it on the stiffest rows).
constexpr double k_Tol_Stiff = 1e-3;

// Elastic piles of EI = 1e10 lb-in^2 (a 24-in steel pipe) in soil of Es =
// 1000 lb/in^2, 0.5 to 5 ft long, with a head shear of 1000 lb. Where the
// stiffness ratio EI/(Es h^4) passes 1e12 the run ends with runtime error 62.
struct Stiff_Row {
  const char* name;
  double length_ft;
  int increments;
  int head_type;      // 1 free head (shear, zero moment); 2 fixed head (shear, zero slope)
  double axial_load;  // lb
  bool too_stiff;
  const char* message = "";  // lines of the runtime error 62 block
};

class StiffPile : public SmallPivot, public testing::WithParamInterface<Stiff_Row> {};

TEST_P(StiffPile, MatchesTheQuadruplePrecisionSolutionOrEndsWithRuntimeError62) {
  const Stiff_Row& r = GetParam();
  auto m = With_Files(Elastic_Pile(12.0 * r.length_ft, r.increments, 1e10, 1000.0));
  Set_Pile_Head_Values(*m, r.head_type, 1000.0, 0.0, r.axial_load);
  for (int i = 1; i <= m->NumberOfNodes; ++i) m->Nodes.Y[i] = 0.5;
  Solve_Pile_Deflections(*m, 1);
  if (r.too_stiff) {
    EXPECT_EQ(m->ErrorNumber, 262);
    for (int i = 1; i <= m->NumberOfNodes; ++i) ASSERT_EQ(m->Nodes.Y[i], 0.5) << "node " << i;
    const std::string report = test::Finish_Report(*m);
    EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 62 ****\n\nProblem:  The pile is too stiff for its "
                                      "increment length: EI/(Es h^4), its largest bending stiffness\n"))
        << report;
    EXPECT_TRUE(Contains_Text(report, r.message)) << report;
    EXPECT_FALSE(Contains_Text(report, "bearing capacity")) << report;
    return;
  }
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::vector<double> reference = Reference_Deflections(*m);
  double largest = 0.0;
  for (int i = 1; i <= m->NumberOfNodes; ++i) largest = std::max(largest, std::fabs(reference[static_cast<size_t>(i)]));
  for (int i = 1; i <= m->NumberOfNodes; ++i)
    ASSERT_NEAR(m->Nodes.Y[i], reference[static_cast<size_t>(i)], k_Tol_Stiff * largest) << "node " << i;
}

// EI/(Es h^4) of each row in brackets.
const Stiff_Row k_Stiff_Rows[] = {
    {"half_foot_40_increments", 0.5, 40, 1, 0.0, false},          // [2.0e10]
    {"half_foot_100_increments", 0.5, 100, 1, 0.0, false},        // [7.7e11]
    {"half_foot_100_fixed_head", 0.5, 100, 2, 0.0, false},        // [7.7e11]
    {"half_foot_500_increments", 0.5, 500, 1, 0.0, true,          // [4.8e14]
     "is 0.4823E+15,\n          above the limit of 0.1000E+13 that the solution accepts.\n"
     "          Increment length = 0.1200E-01 in (500 increments).\n"
     "Solution: Use fewer pile increments: 106 or fewer keep EI/(Es h^4) within the limit.\n"},
    {"two_feet_200_increments", 2.0, 200, 1, 0.0, false},         // [4.8e10]
    {"two_feet_200_compressed", 2.0, 200, 1, 5000.0, false},     // [4.8e10]
    {"two_feet_500_increments", 2.0, 500, 1, 0.0, true,           // [1.9e12]
     "Solution: Use fewer pile increments: 426 or fewer keep EI/(Es h^4) within the limit.\n"},
    {"five_feet_40_increments", 5.0, 40, 1, 0.0, false},          // [2.0e6]
    {"five_feet_500_increments", 5.0, 500, 1, 0.0, false},        // [4.8e10]
    {"five_feet_500_fixed_head", 5.0, 500, 2, -50000.0, false},   // [4.8e10]
};

INSTANTIATE_TEST_SUITE_P(Rows, StiffPile, testing::ValuesIn(k_Stiff_Rows),
                         [](const testing::TestParamInfo<Stiff_Row>& p) { return std::string(p.param.name); });

// The ratio is judged at the first solution of a case, with the soil at its
// initial stiffness. Soil that softens in later iterations (a bearing
// failure, which the iteration reports) is solved on: the deflections still
// match the reference there.
TEST_F(SmallPivot, StiffnessRatioIsJudgedAtTheFirstSolutionOfACaseOnly) {
  auto m = With_Files(Elastic_Pile(6.0, 500, 1e10, 1000.0));  // [4.8e14]
  Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, 0.0);
  Solve_Pile_Deflections(*m, 2);
  ASSERT_EQ(m->ErrorNumber, 0);
  const std::vector<double> reference = Reference_Deflections(*m);
  for (int i = 1; i <= m->NumberOfNodes; ++i)
    ASSERT_NEAR(m->Nodes.Y[i], reference[static_cast<size_t>(i)], k_Tol_Stiff * std::fabs(reference[1])) << "node " << i;
  Solve_Pile_Deflections(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 262);
}

// The count that the runtime error 62 block suggests is the largest that
// the same pile accepts; a pile too stiff even at 40 increments is told so.
TEST_F(SmallPivot, StiffPileIsAcceptedAtTheSuggestedNumberOfIncrementsAndNotAtOneMore) {
  for (int N : {106, 107}) {
    auto m = With_Files(Elastic_Pile(6.0, N, 1e10, 1000.0));
    Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, 0.0);
    Solve_Pile_Deflections(*m, 1);
    EXPECT_EQ(m->ErrorNumber, N == 106 ? 0 : 262) << N << " increments";
  }
  auto m = With_Files(Elastic_Pile(6.0, 40, 1e14, 1000.0));
  Set_Pile_Head_Values(*m, 1, 1000.0, 0.0, 0.0);
  Solve_Pile_Deflections(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 262);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "Solution: Even 40 pile increments, the fewest accepted, leave EI/(Es h^4) above "
                                    "the limit; check the bending stiffness and the soil moduli of the pile.\n"))
      << report;
}

// ------------------------------------------------------------ error 11 ----

struct Pivot_Row {
  const char* name;
  int type;
  int node_with_zero_EI;  // 0: none
  int node_with_nan_Es;   // 0: none
  const char* node_line;
};

class SmallPivotRows : public SmallPivot, public testing::WithParamInterface<Pivot_Row> {};

TEST_P(SmallPivotRows, EndsWithRuntimeError11AndLeavesTheDeflections) {
  const Pivot_Row& r = GetParam();
  auto m = With_Files(Elastic_Pile(k_Long, 100, k_EI, k_Es));
  Set_Pile_Head_Values(*m, r.type, 100.0, 0.0, 0.0);
  for (int i = 1; i <= 101; ++i) m->Nodes.Y[i] = 0.001 * i;
  if (r.node_with_zero_EI > 0) m->Nodes.EI[r.node_with_zero_EI] = 0.0;
  if (r.node_with_nan_Es > 0) m->Nodes.Es[r.node_with_nan_Es] = std::numeric_limits<double>::quiet_NaN();
  m->Iter.dYmax = 5.0;
  Solve_Pile_Deflections(*m, 3);
  EXPECT_EQ(m->ErrorNumber, 211);
  for (int i = 1; i <= 101; ++i) ASSERT_EQ(m->Nodes.Y[i], 0.001 * i) << "node " << i;
  EXPECT_EQ(m->Iter.dYmax, 5.0);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "\n**** Runtime Error No. 11 ****\n"
                                    "Problem:  Solution failed due to small pivot value in Gauss solver.\n" +
                                        std::string(r.node_line)))
      << report;
  EXPECT_TRUE(Contains_Text(report, "Tulvo ended prematurely due to runtime error number RUN00011")) << report;
  const std::string messages = test::Read_File(Dir / "messages.txt");
  EXPECT_TRUE(Contains_Text(messages, "Problem:  Solution failed due to small pivot value.\n")) << messages;
}

const Pivot_Row k_Pivot_Rows[] = {
    // The head conditions of every type are written with EI at the head.
    {"zero_EI_at_the_head_type_1", 1, 1, 0, "          Node number = 1\n          Pivot value =  0.00000E+00\n"},
    {"zero_EI_at_the_head_type_4", 4, 1, 0, "          Node number = 1\n          Pivot value =  0.00000E+00\n"},
    {"zero_EI_at_the_head_type_5", 5, 1, 0, "          Node number = 1\n          Pivot value =  0.00000E+00\n"},
    // A not-a-number modulus leaves its node without a usable equation; the
    // value shown is its spring term.
    {"modulus_not_a_number_along_the_pile", 1, 0, 50, "          Node number = 50\n          Pivot value =          NaN\n"},
    {"modulus_not_a_number_at_the_tip", 1, 0, 101, "          Node number = 101\n          Pivot value =          NaN\n"},
    // A type outside 1..5 has no head conditions: the system is singular.
    {"unknown_head_type", 0, 0, 0, "          Node number = 1\n          Pivot value =  0.00000E+00\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SmallPivotRows, testing::ValuesIn(k_Pivot_Rows),
                         [](const testing::TestParamInfo<Pivot_Row>& p) { return std::string(p.param.name); });

// A singular system: on a pile of five nodes with EI = 1, h = 1 and no
// thrust, the moduli 0, -4.25, 1, 1, 0 (head to tip) under a head of given
// deflection and slope leave the equations without a unique solution. The
// elimination, which reaches the head unknowns last, meets a pivot of
// rounding size there, not an exact zero: it ends with runtime error 11
// instead of a solution made of rounding.
TEST_F(SmallPivot, SingularSystemUnderType5HeadEndsWithRuntimeError11) {
  auto m = With_Files(Elastic_Pile(4.0, 4, 1.0, 0.0));
  const double moduli[6] = {0.0, 0.0, -4.25, 1.0, 1.0, 0.0};
  for (int i = 1; i <= 5; ++i) m->Nodes.Es[i] = moduli[i], m->Nodes.EI[i] = 1.0;
  Set_Pile_Head_Values(*m, 5, 0.1, 0.0, 0.0);
  Solve_Pile_Deflections(*m, 1);
  EXPECT_EQ(m->ErrorNumber, 211);
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "          Node number = 1\n          Pivot value = ")) << report;
}

}  // namespace
}  // namespace tulvo
