// Whole-engine checks of the lateral analysis against the closed-form
// solutions (Hetényi) for a long beam on an elastic foundation: an elastic
// pile of constant bending stiffness in one layer of elastic subgrade, whose
// p-y curve is a straight line, so that the finite-difference solution of the
// engine must approach the beam-on-Winkler-springs solution as h^2.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

// The closed forms are for a semi-infinite beam; the pile below is long
// (lambda L = 8.4, so the tip changes the head values by about e^(-2 lambda L)
// = 5e-8) and the finite-difference error at 100 increments (lambda h = 0.084)
// is a few tenths of a percent.
constexpr double k_Closed_Form_Tolerance = 0.01;

// The pile: one elastic section (type 11, circular shape 2, no taper), so its
// bending stiffness is E I at every node: 1e7 psi x 1000 in^4 = 1e10 lb-in^2;
// width 20 in; length 70 ft = 840 in. The soil: one "Elast SG" layer
// (criterion 16) from the head to below the tip, subgrade modulus 20 pci. The
// criterion gives every node the soil modulus Es = pm Esg b / ym, so without
// p-y modifiers the spring per unit length of pile is k = Esg b = 20 pci x
// 20 in = 400 lb/in^2, and lambda = (k / 4 EI)^(1/4) = 0.01 /in.
// Load cases, no axial load: 1 free head, shear H = 10000 lb; 2 fixed head
// (type 2, zero rotation), shear H; 3 free head, moment M0 = 1e6 in-lb.
constexpr const char* k_US_Input = R"(TULVOP9
TITLE
Elastic pile on an elastic subgrade
EI = 1e10 lb-in^2, k = Esg b = 20 pci x 20 in = 400 lb/in^2, lambda = 0.01 /in
Pile length 70 ft, lambda L = 8.4
US customary units
Free head with shear; fixed head with shear; free head with moment
OPTIONS
Units USCS
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
UsePYModifiers NO
UseTipShear NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
0.00001
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
11
70.0
2
10000000
20.0
20.0
314.159
314.159
1000.0
1000.0
SOIL LAYERS
1
16 0.0 80.0
0.0 20.0
0.0 20.0
PILE BATTER AND SLOPE
0.0
0.0
LOADING
3
1 1 10000 0 0 1
2 2 10000 0 0 1
3 1 0 1000000 0 1
FOUNDATION STIFFNESS
0
20
0
END
)";

// The same pile, soil and loads in SI units (1 in = 0.0254 m, 1 lb =
// 4.4482216152605e-3 kN): E = 68947572.93168 kPa, I = 416231425.6 mm^4,
// width 508 mm, length 21.336 m, Esg = 5428.94275052627 kN/m^3,
// H = 44.482216152605 kN, M0 = 112.984829027617 kN-m.
constexpr const char* k_SI_Input = R"(TULVOP9
TITLE
Elastic pile on an elastic subgrade
EI = 28698.8 kN-m^2, k = Esg b = 5428.94 kN/m^3 x 0.508 m, lambda = 0.3937 /m
Pile length 21.336 m, lambda L = 8.4
SI units
Free head with shear; fixed head with shear; free head with moment
OPTIONS
Units SI
UseLRFD NO
ComputeEIOnly NO
Loading STATIC
UsePYModifiers NO
UseTipShear NO
UseDistributedLoading NO
UseSoilMovement NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
NumberPileIncrements
100
IterationsLimit
100
MaxDeflectionLimit
100.0
ConvergenceTolerance
0.000000254
PrintPYCurves NO
PrintSummaryOnly NO
1
PrintNarrowReport NO
END OPTIONS
SECTIONS
1
1
11
21.336
2
68947572.93168
508.0
508.0
202682.8
202682.8
416231425.6
416231425.6
SOIL LAYERS
1
16 0.0 24.384
0.0 5428.94275052627
0.0 5428.94275052627
PILE BATTER AND SLOPE
0.0
0.0
LOADING
3
1 1 44.482216152605 0 0 1
2 2 44.482216152605 0 0 1
3 1 0 112.984829027617 0 1
FOUNDATION STIFFNESS
0
20
0
END
)";

constexpr double k_M_Per_In = 0.0254;
constexpr double k_KN_Per_Lb = 4.4482216152605e-3;

// One unit system of the problem: its input and the values of the closed
// forms in the internal units of the run (in, lb or m, kN).
struct Beam_Case {
  const char* name;
  const char* input;
  double EI;
  double k;  // spring per unit length, Esg b
  double H;
  double M0;
};

const Beam_Case k_US = {"US", k_US_Input, 1e7 * 1000.0, 20.0 * 20.0, 10000.0, 1e6};
const Beam_Case k_SI = {"SI", k_SI_Input, 68947572.93168 * 416231425.6e-12, 5428.94275052627 * 0.508,
                        44.482216152605, 112.984829027617};

// Names the unit system in the test's messages.
void PrintTo(const Beam_Case& b, std::ostream* os) { *os << b.name; }

double Lambda(const Beam_Case& b) { return std::pow(b.k / (4.0 * b.EI), 0.25); }

// One node of plot Line 10.
struct Node_Result {
  double x = 0, y = 0, M = 0, V = 0, p = 0, EI = 0;
};

// One load case as the plot file gives it: Line 10 per node, Line 13.
struct Case_Result {
  std::vector<Node_Result> nodes;
  double head_rotation = 0;
};

std::vector<double> Numbers_Of(const std::string& record) {
  std::istringstream in(record.substr(0, 104));
  std::vector<double> v;
  double d = 0;
  while (in >> d) v.push_back(d);
  return v;
}

// The load cases of a finished run, read from plot Lines 10 (the node
// records of every case, in case order, each case starting at node 1) and 13.
std::vector<Case_Result> Read_Cases(const Run_Files& f) {
  std::vector<Case_Result> cases;
  for (const std::string& r : Plot_Records(f.plot, "Line 10(")) {
    const std::vector<double> v = Numbers_Of(r);
    EXPECT_EQ(v.size(), 7u) << r;
    if (v.size() != 7u) return {};
    if (v[6] == 1.0) cases.emplace_back();
    if (cases.empty()) return {};
    cases.back().nodes.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
  }
  const std::vector<std::string> line13 = Plot_Records(f.plot, "Line 13:");
  EXPECT_EQ(line13.size(), cases.size());
  for (size_t c = 0; c < cases.size() && c < line13.size(); ++c) {
    const std::vector<double> v = Numbers_Of(line13[c]);
    EXPECT_EQ(v.size(), 5u) << line13[c];
    if (v.size() == 5u) cases[c].head_rotation = v[4];
  }
  return cases;
}

// The three cases of a run of `input`, which must end normally with every
// node of every case written.
std::vector<Case_Result> Run_Beam(const std::string& input, int nodes) {
  const Run_Files f = Run_Lateral(input);
  EXPECT_EQ(f.code, 0);
  std::vector<Case_Result> cases = Read_Cases(f);
  EXPECT_EQ(cases.size(), 3u);
  for (const Case_Result& c : cases) EXPECT_EQ(c.nodes.size(), static_cast<size_t>(nodes));
  if (cases.size() != 3u) return {};
  for (const Case_Result& c : cases)
    if (c.nodes.size() != static_cast<size_t>(nodes)) return {};
  return cases;
}

std::string With_Increments(const char* input, int n) {
  std::string text = input;
  const std::string from = "NumberPileIncrements\n100\n";
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.replace(at, from.size(), "NumberPileIncrements\n" + std::to_string(n) + "\n");
  return text;
}

double Relative_Error(double engine, double closed) { return (engine - closed) / closed; }

// The signed engine value is within the tolerance of the signed closed form.
void Expect_Close(double engine, double closed, const std::string& what) {
  EXPECT_LE(std::fabs(Relative_Error(engine, closed)), k_Closed_Form_Tolerance)
      << what << ": engine " << engine << ", closed form " << closed;
}

// The node of largest |M|.
const Node_Result& Node_Of_Max_Moment(const Case_Result& c) {
  size_t best = 0;
  for (size_t i = 1; i < c.nodes.size(); ++i)
    if (std::fabs(c.nodes[i].M) > std::fabs(c.nodes[best].M)) best = i;
  return c.nodes[best];
}

class BeamOnElasticFoundation : public testing::TestWithParam<Beam_Case> {};

// y(z) = (2 H lambda / k) e^(-lambda z) cos(lambda z); M = EI y'' =
// (H / lambda) e^(-lambda z) sin(lambda z), largest (0.3224 H / lambda) at
// lambda z = pi/4; rotation at the head -2 H lambda^2 / k.
TEST_P(BeamOnElasticFoundation, FreeHeadUnderShearDeflects2HLambdaOverKWithPeakMomentAtPiOverFourLambda) {
  const Beam_Case& b = GetParam();
  const std::vector<Case_Result> cases = Run_Beam(b.input, 101);
  ASSERT_EQ(cases.size(), 3u);
  const Case_Result& c = cases[0];
  const double lambda = Lambda(b);
  const double h = c.nodes[1].x - c.nodes[0].x;
  const double peak = std::exp(-std::numbers::pi / 4.0) * std::sin(std::numbers::pi / 4.0);  // 0.3224
  Expect_Close(c.nodes[0].y, 2.0 * b.H * lambda / b.k, "head deflection");
  Expect_Close(c.head_rotation, -2.0 * b.H * lambda * lambda / b.k, "head rotation");
  const Node_Result& at_max = Node_Of_Max_Moment(c);
  Expect_Close(at_max.M, peak * b.H / lambda, "maximum moment");
  EXPECT_LE(std::fabs(at_max.x - std::numbers::pi / (4.0 * lambda)), h) << "depth of the maximum moment " << at_max.x;
  EXPECT_NEAR(c.nodes[0].M, 0.0, 1e-9 * b.H / lambda);
  EXPECT_NEAR(c.nodes[0].V, b.H, 1e-6 * b.H);
  // The spring is Esg b at every node, and the stiffness E I.
  for (const Node_Result& n : c.nodes) {
    EXPECT_NEAR(n.p, -b.k * n.y, 1e-6 * b.k * c.nodes[0].y) << "depth " << n.x;
    EXPECT_NEAR(n.EI, b.EI, 1e-6 * b.EI) << "depth " << n.x;
  }
}

// y(z) = (H lambda / k) e^(-lambda z) (cos + sin)(lambda z); the head
// moment EI y''(0) = -H / (2 lambda) (the pile bends against the fixity).
TEST_P(BeamOnElasticFoundation, FixedHeadUnderShearDeflectsHLambdaOverKWithHeadMomentHOverTwoLambda) {
  const Beam_Case& b = GetParam();
  const std::vector<Case_Result> cases = Run_Beam(b.input, 101);
  ASSERT_EQ(cases.size(), 3u);
  const Case_Result& c = cases[1];
  const double lambda = Lambda(b);
  Expect_Close(c.nodes[0].y, b.H * lambda / b.k, "head deflection");
  Expect_Close(c.nodes[0].M, -b.H / (2.0 * lambda), "head moment");
  EXPECT_NEAR(c.head_rotation, 0.0, 1e-12);
  EXPECT_NEAR(c.nodes[0].V, b.H, 1e-6 * b.H);
  // The head moment is the largest in the pile.
  EXPECT_EQ(&Node_Of_Max_Moment(c), &c.nodes[0]);
}

// y(z) = (2 M0 lambda^2 / k) e^(-lambda z) (cos - sin)(lambda z); rotation at
// the head -4 M0 lambda^3 / k: a positive moment turns the head back.
TEST_P(BeamOnElasticFoundation, FreeHeadUnderMomentDeflects2M0Lambda2OverKAndRotatesMinus4M0Lambda3OverK) {
  const Beam_Case& b = GetParam();
  const std::vector<Case_Result> cases = Run_Beam(b.input, 101);
  ASSERT_EQ(cases.size(), 3u);
  const Case_Result& c = cases[2];
  const double lambda = Lambda(b);
  Expect_Close(c.nodes[0].y, 2.0 * b.M0 * lambda * lambda / b.k, "head deflection");
  Expect_Close(c.head_rotation, -4.0 * b.M0 * lambda * lambda * lambda / b.k, "head rotation");
  EXPECT_NEAR(c.nodes[0].M, b.M0, 1e-6 * b.M0);
  EXPECT_NEAR(c.nodes[0].V, 0.0, 1e-6 * b.M0 * lambda);
}

INSTANTIATE_TEST_SUITE_P(Units, BeamOnElasticFoundation, testing::Values(k_US, k_SI),
                         [](const testing::TestParamInfo<Beam_Case>& i) { return std::string(i.param.name); });

// Both unit systems solve the same difference equations, so the converted
// answers agree node by node far more closely than either meets the closed form.
TEST(BeamOnElasticFoundationUnits, USCustomaryAndSIRunsGiveTheSamePhysicalAnswer) {
  const std::vector<Case_Result> us = Run_Beam(k_US.input, 101);
  const std::vector<Case_Result> si = Run_Beam(k_SI.input, 101);
  ASSERT_EQ(us.size(), 3u);
  ASSERT_EQ(si.size(), 3u);
  constexpr double k_Same = 1e-5;
  for (size_t c = 0; c < 3; ++c) {
    const double y_scale = std::fabs(us[c].nodes[0].y) * k_M_Per_In;
    const double m_scale = std::fabs(Node_Of_Max_Moment(us[c]).M) * k_KN_Per_Lb * k_M_Per_In;
    const double v_scale = k_US.H * k_KN_Per_Lb;
    EXPECT_NEAR(si[c].head_rotation, us[c].head_rotation, k_Same * std::fabs(us[c].head_rotation) + 1e-12)
        << "case " << c + 1;
    for (size_t i = 0; i < us[c].nodes.size(); ++i) {
      const Node_Result& u = us[c].nodes[i];
      const Node_Result& s = si[c].nodes[i];
      EXPECT_NEAR(s.x, u.x * k_M_Per_In, 1e-6) << "case " << c + 1 << " node " << i + 1;
      EXPECT_NEAR(s.y, u.y * k_M_Per_In, k_Same * y_scale) << "case " << c + 1 << " node " << i + 1;
      EXPECT_NEAR(s.M, u.M * k_KN_Per_Lb * k_M_Per_In, k_Same * m_scale) << "case " << c + 1 << " node " << i + 1;
      EXPECT_NEAR(s.V, u.V * k_KN_Per_Lb, k_Same * v_scale) << "case " << c + 1 << " node " << i + 1;
    }
  }
}

// The difference equations are of second order: doubling the increments
// quarters the error against the closed form. A boundary condition of first
// order at the head or the tip would only halve it.
TEST(BeamOnElasticFoundationConvergence, ErrorAgainstTheClosedFormFallsAsTheSquareOfTheIncrement) {
  const Beam_Case& b = k_US;
  const double lambda = Lambda(b);
  struct Measured {
    double free_y, fixed_y, fixed_m, moment_y, moment_s;
  };
  std::vector<Measured> errors;
  for (int n : {100, 200, 400}) {
    const std::vector<Case_Result> c = Run_Beam(With_Increments(b.input, n), n + 1);
    ASSERT_EQ(c.size(), 3u) << n << " increments";
    errors.push_back({Relative_Error(c[0].nodes[0].y, 2.0 * b.H * lambda / b.k),
                      Relative_Error(c[1].nodes[0].y, b.H * lambda / b.k),
                      Relative_Error(c[1].nodes[0].M, -b.H / (2.0 * lambda)),
                      Relative_Error(c[2].nodes[0].y, 2.0 * b.M0 * lambda * lambda / b.k),
                      Relative_Error(c[2].head_rotation, -4.0 * b.M0 * lambda * lambda * lambda / b.k)});
  }
  for (size_t k = 1; k < errors.size(); ++k) {
    const Measured& coarse = errors[k - 1];
    const Measured& fine = errors[k];
    const std::pair<double, double> pairs[] = {{coarse.free_y, fine.free_y},
                                               {coarse.fixed_y, fine.fixed_y},
                                               {coarse.fixed_m, fine.fixed_m},
                                               {coarse.moment_y, fine.moment_y},
                                               {coarse.moment_s, fine.moment_s}};
    for (const auto& [e_coarse, e_fine] : pairs) {
      ASSERT_NE(e_fine, 0.0);
      const double ratio = e_coarse / e_fine;
      EXPECT_GT(ratio, 3.6) << "errors " << e_coarse << " and " << e_fine;
      EXPECT_LT(ratio, 4.4) << "errors " << e_coarse << " and " << e_fine;
    }
  }
}

// ---- buckling under axial thrust ----

// A long beam on an elastic foundation with a free end buckles at
// Q = sqrt(k EI), half the buckling load 2 sqrt(k EI) of an endless beam: the
// decaying solutions y = 2 Re(A e^(-s x)), EI s^4 + Q s^2 + k = 0, meet the
// free-end conditions y'' = 0 and EI y''' + Q y' = 0 with A not zero exactly
// when Q = EI |s|^2 = sqrt(k EI). The tip of the pile is such an end whatever
// its head, so the pile buckles at sqrt(k EI) = 2e6 lb under a free head and
// under a fixed one. Below it, the head deflection under the head shear H is
// 2 Re(A) with A from the two head conditions:
//   free head:  Re(A s^2) = 0,  -2 Re(A s (EI s^2 + Q)) = H;
//   fixed head: Re(A s) = 0,    the same shear condition.
double Head_Deflection_Under_Thrust(const Beam_Case& b, bool fixed_head, double q) {
  const std::complex<double> s2(-q / (2.0 * b.EI), std::sqrt(4.0 * b.k * b.EI - q * q) / (2.0 * b.EI));
  const std::complex<double> s = std::sqrt(s2);  // the root with Re(s) > 0
  const std::complex<double> head = fixed_head ? s : s2;
  const std::complex<double> shear = -2.0 * s * (b.EI * s2 + q);
  // A = a + i c, Re(A z) = a Re(z) - c Im(z): two real equations in a and c,
  // solved by Cramer's rule for a.
  const double det = head.real() * (-shear.imag()) + head.imag() * shear.real();
  const double a = head.imag() * b.H / det;
  return 2.0 * a;
}

std::string With_Load_Case(const char* input, int type, double q) {
  std::string text = input;
  const std::string from = "LOADING\n3\n1 1 10000 0 0 1\n2 2 10000 0 0 1\n3 1 0 1000000 0 1\n";
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  std::ostringstream to;
  to.precision(10);
  to << "LOADING\n1\n1 " << type << " 10000 0 " << q << " 1\n";
  if (at != std::string::npos) text.replace(at, from.size(), to.str());
  return text;
}

struct Thrust_Row {
  const char* name;
  int type;         // 1 free head, 2 fixed head (zero rotation)
  double fraction;  // of the buckling load sqrt(k EI)
  const char* thrust_text;  // the thrust as runtime error 61 names it; nullptr below buckling
};

class BeamOnElasticFoundationThrust : public testing::TestWithParam<Thrust_Row> {};

// Below the buckling load the engine gives the amplified head deflection of
// the closed form; beyond it the case ends with runtime error 61, which names
// the thrust. At 0.9 of the buckling load the amplification (seven times the
// deflection without thrust) magnifies the finite-difference error as well,
// so the pile is solved with 200 increments (0.4 % measured).
TEST_P(BeamOnElasticFoundationThrust, AmplifiedBelowTheBucklingLoadAndRuntimeError61Beyond) {
  const Thrust_Row& row = GetParam();
  const Beam_Case& b = k_US;
  const double q = row.fraction * std::sqrt(b.k * b.EI);
  const Run_Files f = Run_Lateral(With_Increments(With_Load_Case(b.input, row.type, q).c_str(), 200));
  if (row.thrust_text != nullptr) {
    EXPECT_EQ(f.code, 261);
    EXPECT_TRUE(Contains_Line(f.report, std::string("Problem:  The axial thrust of ") + row.thrust_text +
                                            " lbs on the head of load case 1 is beyond the buckling"));
    EXPECT_TRUE(Plot_Records(f.plot, "Line 10(").empty());
    return;
  }
  EXPECT_EQ(f.code, 0);
  const std::vector<Case_Result> cases = Read_Cases(f);
  ASSERT_EQ(cases.size(), 1u);
  const double exact = Head_Deflection_Under_Thrust(b, row.type == 2, q);
  // Amplified: seven times under a free head; a third more under a fixed
  // head, which itself would buckle only at 2 sqrt(k EI).
  EXPECT_GT(exact, 1.3 * Head_Deflection_Under_Thrust(b, row.type == 2, 0.0));
  Expect_Close(cases[0].nodes[0].y, exact, "head deflection under thrust");
}

const Thrust_Row k_Thrust_Rows[] = {
    {"free_head_below", 1, 0.9, nullptr},
    {"free_head_just_beyond", 1, 1.02, "0.2040E+07"},
    {"free_head_far_beyond", 1, 1.5, "0.3000E+07"},
    {"fixed_head_below", 2, 0.9, nullptr},
    {"fixed_head_just_beyond", 2, 1.02, "0.2040E+07"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BeamOnElasticFoundationThrust, testing::ValuesIn(k_Thrust_Rows),
                         [](const testing::TestParamInfo<Thrust_Row>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tulvo::test
