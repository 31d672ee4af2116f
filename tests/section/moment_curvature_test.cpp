/* moment_curvature_test.cpp - moment-curvature curves checked against hand
** calculations (steel pipe, singly reinforced rectangle, uncracked shaft,
** cracking of plain concrete, prestressed pile), the curvature steps, the
** neutral-axis search and its runtime error 16, the stop rules and run
** messages, the nominal moment capacity and warnings 305 and 355, cracking
** marked from accepted states and the cracked capacity of a lightly
** reinforced shaft (warning 357) against a strip calculation, the thrust
** list with runtime errors 24 to 27, the report tables and the plot records. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;
using test::Contains_Text;

constexpr double k_Pi = 3.141592653589793;
// Closed-form steps (curvature increments, copies of values): round-off only.
constexpr double k_Tol_Exact = 1e-12;
// Integrals over 100 slices by the midpoint rule: the error is about
// (dy/h)^2 = 1e-4 of the value; 1e-3 leaves room for the bars spread over
// slices as circles of their own area.
constexpr double k_Tol_Slices = 1e-3;

std::string Concrete(const std::string& fc) {
  return fc + "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}

std::string Input(const std::string& section, bool si, const std::string& options) {
  return std::string("TULVOP9\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") + "ComputeEIOnly YES\n" + options +
         "END OPTIONS\nSECTIONS\n1\n1\n" + section + "END\n";
}

struct Analysis {
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;
  SectionWork& W() { return M->SectionResults.Work; }
  const ThrustCurve& Curve(int k) { return M->SectionResults.Curves[static_cast<size_t>(k)]; }
  std::string Report() { return test::Finish_Report(*M); }
};

// Reads section 1, loads its working copy with its axial capacities, and
// prepares the given thrusts (kips or kN) of a lateral analysis run (whose
// thrust checks let a thrust equal to a capacity through: plain concrete
// has Nt = 0).
std::unique_ptr<Analysis> Prepare(const std::string& section, const std::vector<double>& thrusts, bool si = false,
                                  const std::string& options = "") {
  auto a = std::make_unique<Analysis>();
  a->M = test::Read_Whole_Input(a->Dir.Path(), Input(section, si, options));
  EXPECT_EQ(a->M->ErrorNumber, 0);
  Load_Section_Working_Variables(*a->M, 1);
  Compute_Axial_Capacity_Values(*a->M);
  a->M->Opt.i_Analysis_Type = 3;
  SectionWork& w = a->W();
  w.NumThrusts = static_cast<int>(thrusts.size());
  for (int k = 1; k <= w.NumThrusts; ++k) w.Thrust[k] = thrusts[static_cast<size_t>(k - 1)];
  return a;
}

std::unique_ptr<Analysis> Analyse(const std::string& section, const std::vector<double>& thrusts, bool si = false,
                                  const std::string& options = "") {
  auto a = Prepare(section, thrusts, si, options);
  Compute_Moment_Curvature(*a->M, 1);
  return a;
}

const std::string k_Pipe = "4\n30\n0\n24\n0.5\n36000\n29000000\n";
const std::string k_Shaft = "1\n30\n0\n36\n" + Concrete("4000") +
                            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                            "16\n1\n1.0\n0.79\n3.0\n0\n";
// 12 x 24 in, three 1.0 in bars of 0.79 sq in 2.5 in above the bottom face.
const std::string k_Singly_Reinforced = "0\n30\n0\n24\n12\n" + Concrete("4000") +
                                        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
                                        "60000\n29000000\n3\n1 8 1.0 0.79 -3 -9.5\n2 8 1.0 0.79 0 -9.5\n"
                                        "3 8 1.0 0.79 3 -9.5\n";
const std::string k_Plain_Rect = "0\n30\n0\n24\n12\n" + Concrete("4000") + "No rebar\n";
const std::string k_Round_Prestressed =
    "5\n40\n0\n24\n" + Concrete("4000") + "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n0\n";

// 48-in shaft with four No. 4 bars (0.8 sq in, 0.04 percent of the gross
// area): it cracks at a moment its cracked section cannot carry.
const std::string k_Light_Shaft = "1\n30\n0\n48\n" + Concrete("4000") +
                                  "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                                  "4\n1\n0.5\n0.2\n3.0\n0\n";
// Concrete-filled 24 x 0.5 in pipe (a shaft in a permanent casing) with 8 bars.
const std::string k_Filled_Pipe = "2\n30\n0\n24\n0.5\n36000\n29000000\n" + Concrete("4000") +
                                  "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                                  "8\n1\n1.0\n0.79\n3.0\n0\n";

// First point whose run message shows cracking, 0 when none.
int First_Cracked(const ThrustCurve& c) {
  for (int j = 1; j <= c.NumPoints; ++j)
    if (c.Message[j][0] == 'C') return j;
  return 0;
}

// ---- curvature steps -------------------------------------------------------------

TEST(CurvatureSteps, FirstIncrementFollowsTheDiameter) {
  struct Row {
    double D;
    bool SI;
    double d0;
  } rows[] = {
      {36.0, false, 1.25e-6 / 2},                  // 36/24 = 1.5 rounds to 2
      {30.0, false, 1.25e-6},                      // 1.25 rounds to 1
      {12.0, false, 1.25e-6},                      // 0.5 rounds away from zero to 1
      {60.0, false, 1.25e-6 / 3},                  // 2.5 rounds to 3
      {6.0, false, 1.25e-6},                       // never fewer than one
      {0.9144, true, 4.9212598425196856e-05 / 2},  // 36 in
  };
  for (const Row& r : rows) {
    auto m = std::make_unique<ProblemModel>();
    m->SectionResults.Work.GeometryKind = k_Kind_Round;
    m->SectionResults.Work.Diameter = r.D;
    m->SectionResults.Work.IsSI = r.SI;
    EXPECT_NEAR(First_Curvature_Increment(*m, 0.0), r.d0, k_Tol_Exact * r.d0) << r.D;
  }
  // 1.25e-6 rad/in is the same increment as 4.92e-5 rad/m.
  EXPECT_NEAR(4.9212598425196856e-05 * 0.0254, 1.25e-6, k_Tol_Exact);
}

TEST(CurvatureSteps, IncrementGrowsAtPoints40_80_120) {
  const double d0 = 1.0;
  EXPECT_EQ(Curvature_At_Point(d0, 1), 1.0);
  EXPECT_EQ(Curvature_At_Point(d0, 39), 39.0);
  EXPECT_EQ(Curvature_At_Point(d0, 40), 41.0);
  EXPECT_EQ(Curvature_At_Point(d0, 80), 127.0);
  EXPECT_EQ(Curvature_At_Point(d0, 120), 487.0);
  EXPECT_EQ(Curvature_At_Point(d0, 150), 1927.0);
}

TEST(CurvatureSteps, SteelPipeStepsFromItsYieldCurvature) {
  auto a = Prepare(k_Pipe, {0.0});
  const SectionWork& w = a->W();
  const double A = k_Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), E = 29000.0, Fy = 36.0;
  EXPECT_NEAR(First_Curvature_Increment(*a->M, 0.0), 1.7 * Fy / E / 12.0 / 80.0, k_Tol_Exact);
  EXPECT_NEAR(First_Curvature_Increment(*a->M, 300.0), (1.7 * Fy / E - 300.0 / (A * E)) / 12.0 / 80.0, k_Tol_Exact);
  EXPECT_NEAR(w.Pn, Fy * A, 1e-9);
  EXPECT_NEAR(w.Nt, -Fy * A, 1e-9);
}

// ---- curves against hand calculations ---------------------------------------------------

TEST(MomentCurvature, SteelPipeStartsAtEIAndApproachesThePlasticMoment) {
  auto a = Analyse(k_Pipe, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const ThrustCurve& c = a->Curve(1);
  const double D = 24.0, d = 23.0, E = 29000.0, Fy = 36.0;
  const double I = k_Pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
  const double Mp = Fy * (D * D * D - d * d * d) / 6.0;
  EXPECT_NEAR(c.EI[1], E * I, k_Tol_Slices * E * I);
  // The curve stops at five times the yield strain, where the elastic core
  // of a thin ring (|y| < R/5) still costs 0.7 percent of Mp.
  EXPECT_GT(c.NominalMoment, 0.985 * Mp);
  EXPECT_LE(c.NominalMoment, Mp * (1.0 + k_Tol_Slices));
  EXPECT_EQ(c.NominalMoment, c.Moment[c.NumPoints]);
  for (int j = 2; j <= c.NumPoints; ++j) EXPECT_GT(c.Moment[j], c.Moment[j - 1]) << j;
  const double limit = 5.0 * Fy / E;
  EXPECT_GE(std::fmax(c.MaxCompStrain[c.NumPoints], -c.MaxTensStrain[c.NumPoints]), limit);
  EXPECT_LT(std::fmax(c.MaxCompStrain[c.NumPoints - 1], -c.MaxTensStrain[c.NumPoints - 1]), limit);
  EXPECT_EQ(std::string(c.Message[c.NumPoints].data(), 3), "  Y");
  EXPECT_EQ(std::string(c.Message[1].data(), 3), "   ");
  EXPECT_EQ(c.MaxCasingStress[c.NumPoints], 36.0);
}

// Concrete of the stated law: integrals of the stress over the strain
// from 0 to e (force) and of stress x strain (moment), in closed form.
struct Block {
  double Force, Moment;
};
Block Stress_Block(double fc, double eps0, double e) {
  const double k = 0.15 * fc / (0.0038 - eps0);
  const double a = std::fmin(e, eps0);
  Block b{fc * (a * a / eps0 - a * a * a / (3 * eps0 * eps0)),
          fc * (2 * a * a * a / (3 * eps0) - a * a * a * a / (4 * eps0 * eps0))};
  if (e > eps0) {
    b.Force += fc * (e - eps0) - k * (e - eps0) * (e - eps0) / 2;
    b.Moment +=
        fc * (e * e - eps0 * eps0) / 2 - k * ((e * e * e - eps0 * eps0 * eps0) / 3 - eps0 * (e * e - eps0 * eps0) / 2);
  }
  return b;
}

TEST(MomentCurvature, SinglyReinforcedRectangleMatchesStrainCompatibility) {
  auto a = Analyse(k_Singly_Reinforced, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const ThrustCurve& c = a->Curve(1);
  // Hand calculation at a top strain of 0.003: the bars (d = 21.5) have
  // yielded, cracked concrete carries no tension, and the compression
  // block of the concrete law balances As fy.
  const double b = 12.0, d = 21.5, As = 3 * 0.79, fy = 60.0, fc = 4.0, ec = 0.003;
  const double eps0 = 1.7 * fc / (57.0 * std::sqrt(4000.0));
  const Block blk = Stress_Block(fc, eps0, ec);
  const double depth = As * fy * ec / (b * blk.Force);                    // neutral axis: C = As fy
  const double centroid = depth * (1.0 - blk.Moment / (ec * blk.Force));  // of C below the top
  EXPECT_GT(ec * (d - depth) / depth, fy / 29000.0);                      // bars yielded
  const double Mn = As * fy * (d - centroid);                             // C and T about each other
  // The curve interpolates between points 8 d0 apart in curvature, where the
  // moment rises by about 0.1 percent; the compression block spans some 16
  // slices.
  constexpr double k_Tol_Mn = 5e-3;
  EXPECT_NEAR(c.NominalMoment, Mn, k_Tol_Mn * Mn);
  EXPECT_EQ(c.NominalStrain, 0.003);
}

TEST(MomentCurvature, UncrackedShaftStartsAtTheTransformedSectionStiffness) {
  auto a = Analyse(k_Shaft, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const ThrustCurve& c = a->Curve(1);
  EXPECT_EQ(c.Message[1][0], ' ');
  // The concrete law starts with the tangent 2 f'c / eps0 = Ec / 0.85
  // (the parabola to 1.7 f'c / Ec); bars at radius 14.5 carry Es.
  const double Ec = 57.0 * std::sqrt(4000.0), Et = Ec / 0.85, Es = 29000.0;
  const double Ig = k_Pi / 64.0 * std::pow(36.0, 4), Is = 16 * 0.79 * 14.5 * 14.5 / 2.0;
  const double EI = Et * (Ig - Is) + Es * Is;
  // At the first step the extreme fibre is at 0.6 percent of eps0, where the
  // secant of the parabola is 0.3 percent below its tangent.
  constexpr double k_Tol_Initial = 1e-2;
  EXPECT_NEAR(c.EI[1], EI, k_Tol_Initial * EI);
  EXPECT_NEAR(c.EI[1] / (Ec * Ig), 1.29, 0.02);  // Ec Ig, stiffened by the law and the bars
  EXPECT_NEAR(c.NeutralAxis[1], 18.0, 1e-6);     // symmetric: mid-depth
}

TEST(MomentCurvature, PlainConcreteCracksAtTheModulusOfRupture) {
  auto a = Analyse(k_Plain_Rect, {0.0});
  const ThrustCurve& c = a->Curve(1);
  const SectionWork& w = a->W();
  const int j = First_Cracked(c);
  ASSERT_GT(j, 1);
  // The face strain reaches the strain at which the mirrored parabola gives
  // fr = 7.5 sqrt(f'c): the cracking curvature lies in the step to point j.
  const double fc = 4.0, fr = 7.5 * std::sqrt(4000.0) / 1000.0;
  const double eps0 = 1.7 * fc / (57.0 * std::sqrt(4000.0));
  const double x_t = 1.0 - std::sqrt(1.0 - fr / fc);
  const double phi_cr = x_t * eps0 / 12.0;
  EXPECT_LT(c.Curvature[j - 1], phi_cr);
  EXPECT_GE(c.Curvature[j], phi_cr);
  // Before cracking the stresses are the parabola mirrored about mid-depth:
  // M = 2 b f'c Y^2 (2x/3 - x^2/4) with x the face strain over eps0.
  const double x = c.Curvature[j - 1] * 12.0 / eps0;
  const double M = 2.0 * 12.0 * fc * 144.0 * (2.0 * x / 3.0 - x * x / 4.0);
  EXPECT_NEAR(c.Moment[j - 1], M, k_Tol_Slices * M);
  EXPECT_NEAR(-fc * (2.0 * x_t - x_t * x_t), w.fr, 1e-12);
  // Cracked plain concrete loses its tension: the moment column holds.
  EXPECT_EQ(c.Moment[j], c.Moment[j - 1]);
}

// Last point before the tension face passes the fracture strain of the
// concrete (the section cracks in the step after it).
int Last_Uncracked(const ThrustCurve& c, double epst) {
  for (int j = 1; j <= c.NumPoints; ++j)
    if (c.MaxTensStrain[j] < epst) return j - 1;
  return c.NumPoints;
}

TEST(MomentCurvature, AxialCompressionRaisesTheCrackingMoment) {
  auto probe = Prepare(k_Shaft, {0.0});
  const double Pn = probe->W().Pn;
  auto a = Analyse(k_Shaft, {0.0, 0.1 * Pn, 0.3 * Pn});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const double epst = a->W().epst;
  double Mcr[4] = {0.0, 0.0, 0.0, 0.0};
  for (int k = 1; k <= 3; ++k) {
    const ThrustCurve& c = a->Curve(k);
    const int j = Last_Uncracked(c, epst);
    ASSERT_GT(j, 0) << "thrust " << k;
    ASSERT_LT(j, c.NumPoints) << "thrust " << k;
    Mcr[k] = c.Moment[j];
    // Once cracked, the moment stalls for a step or more.
    EXPECT_LT(c.Moment[j + 1] - c.Moment[j], c.Moment[j] - c.Moment[j - 1]) << "thrust " << k;
  }
  EXPECT_GT(Mcr[2], Mcr[1]);
  EXPECT_GT(Mcr[3], Mcr[2]);
  // Elastic estimate: the uniform compression T / (E A) is added to the
  // fracture strain; 0.3 Pn (about 1250 kips) more than triples it.
  EXPECT_GT(Mcr[3], 3.0 * Mcr[1]);
}

TEST(MomentCurvature, PrestressedPileCarriesItsEffectivePrestress) {
  auto a = Analyse(k_Round_Prestressed, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const SectionWork& w = a->W();
  const ThrustCurve& c = a->Curve(1);
  // At the first step the section is nearly uniformly strained: the strands
  // (pre-strained by eps_pe, 28500 ksi) pull what the concrete pushes.
  const double As = 8 * 0.153, Ac = k_Pi / 4.0 * 576.0 - As, fc = 4.0;
  const double eps0 = 1.7 * fc / (57.0 * std::sqrt(4000.0));
  const double eps_pe = -0.8 * 200.0 / (As * 28000.0);
  auto net = [&](double e) {
    const double x = e / eps0;
    return Ac * fc * (2.0 * x - x * x) + As * 28500.0 * (e + eps_pe);
  };
  double lo = 0.0, hi = eps0;  // net(0) < 0 < net(eps0)
  for (int i = 0; i < 200; ++i) (net(0.5 * (lo + hi)) < 0.0 ? lo : hi) = 0.5 * (lo + hi);
  const double strand_stress = 28500.0 * (lo + eps_pe);
  // The curvature of point 1 changes the strand strains by at most
  // 1.25e-6 x 9.75 in, 0.25 percent of the stress.
  constexpr double k_Tol_First_Point = 5e-3;
  EXPECT_NEAR(c.MaxSteelStress[1], strand_stress, k_Tol_First_Point * std::fabs(strand_stress));
  EXPECT_NEAR(c.MaxCompStrain[1], c.Curvature[1] * c.NeutralAxis[1] + w.eps_pc, k_Tol_Exact);
  // The PCI capacities become the section's (in pounds).
  EXPECT_NEAR(a->M->Sections[1].AxialCompressionCapacity, w.Pn * 1000.0, 1e-6);
  EXPECT_NEAR(a->M->Sections[1].AxialTensionCapacity, -As * 270.0 * 1000.0, 1e-6);
}

TEST(MomentCurvature, SIAndUSCustomaryGiveTheSameCurve) {
  const double psi = 6.894757291, in = 25.4;  // kPa per psi, mm per in
  auto f = [](double v) { return Fmt_List_Real(v); };
  const std::string si_shaft = "1\n10\n0\n" + f(36 * in) + "\n" + Concrete(f(4000 * psi)) +
                               "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + f(60000 * psi) +
                               "\n" + f(29e6 * psi) + "\n16\n1\n" + f(in) + "\n" + f(0.79 * in * in) + "\n" +
                               f(3 * in) + "\n0\n";
  auto us = Analyse(k_Shaft, {0.0, 500.0});
  auto si = Analyse(si_shaft, {0.0, 500.0 * 4.4482216152605}, true);
  ASSERT_EQ(si->M->ErrorNumber, 0) << si->Report();
  const double kNm_per_in_kip = 4.4482216152605 * 0.0254;
  // Every SI value is a converted US value; the Newton iterations stop
  // within 1e-6 in (2.54e-8 m) of the neutral axis, 1e-7 of the depth.
  constexpr double k_Tol_Units = 1e-5;
  for (int k = 1; k <= 2; ++k) {
    const ThrustCurve& a = us->Curve(k);
    const ThrustCurve& b = si->Curve(k);
    ASSERT_EQ(a.NumPoints, b.NumPoints);
    for (int j : {1, 10, 40, a.NumPoints}) {
      EXPECT_NEAR(b.Curvature[j] * 0.0254, a.Curvature[j], k_Tol_Units * a.Curvature[j]);
      EXPECT_NEAR(b.Moment[j] / kNm_per_in_kip, a.Moment[j], k_Tol_Units * a.Moment[j]) << k << " " << j;
      EXPECT_NEAR(b.NeutralAxis[j] / 0.0254, a.NeutralAxis[j], k_Tol_Units * 36.0) << k << " " << j;
    }
    EXPECT_NEAR(b.NominalMoment / kNm_per_in_kip, a.NominalMoment, k_Tol_Units * a.NominalMoment);
  }
}

// ---- run messages, stop rules, nominal moment ----------------------------------------------

TEST(MomentCurvature, ConcreteMomentsNeverDecrease) {
  // Under tension the shaft loses moment when it cracks: the column holds.
  auto a = Analyse(k_Shaft, {-100.0, 0.0});
  for (int k = 1; k <= 2; ++k) {
    const ThrustCurve& c = a->Curve(k);
    for (int j = 2; j <= c.NumPoints; ++j) EXPECT_GE(c.Moment[j], c.Moment[j - 1]) << k << " " << j;
    EXPECT_EQ(std::string(c.Message[c.NumPoints].data(), 3), "CTY");
    EXPECT_GE(c.MaxCompStrain[c.NumPoints], 0.0038);
    EXPECT_LT(c.MaxCompStrain[c.NumPoints - 1], 0.0038);
  }
}

TEST(MomentCurvature, TensionBeyondTheCrackingLoadStartsCracked) {
  auto probe = Prepare(k_Round_Prestressed, {0.0});
  Initialize_EI_Vars(*probe->M);
  const double Ncr = probe->W().Ncr, Nt = probe->W().Nt;
  ASSERT_LT(Nt, 1.1 * Ncr);
  auto a = Analyse(k_Round_Prestressed, {1.1 * Ncr, 0.0});
  auto b = Analyse(k_Round_Prestressed, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  EXPECT_EQ(a->Curve(1).Message[1][0], 'C');
  EXPECT_EQ(a->Curve(2).Message[1][0], ' ');
  // The next thrust starts from the prestress state again.
  EXPECT_NEAR(a->Curve(2).MaxSteelStress[1], b->Curve(1).MaxSteelStress[1], k_Tol_Exact);
  EXPECT_EQ(a->Curve(2).NumPoints, b->Curve(1).NumPoints);
}

TEST(MomentCurvature, ShallowNeutralAxisEndsAPrestressedCurveWithZ) {
  // 200 kips of tension on the round pile puts the neutral axis above the section.
  auto a = Analyse(k_Round_Prestressed, {-200.0});
  const ThrustCurve& c = a->Curve(1);
  ASSERT_EQ(c.NumPoints, 1);
  EXPECT_LT(c.NeutralAxis[1], 0.1 * 24.0);
  EXPECT_EQ(c.Message[1][2], 'Z');
  EXPECT_EQ(c.NominalMoment, c.Moment[1]);
}

TEST(MomentCurvature, UnderReinforcedCurveWarnsAndTakesItsNextToLastMoment) {
  auto a = Analyse(k_Plain_Rect, {10.0});
  const ThrustCurve& c = a->Curve(1);
  ASSERT_EQ(c.NumPoints, 150);
  EXPECT_LT(c.MaxCompStrain[150], 0.003);
  // The moment of the slice stresses there: the cracked plain section,
  // not the cracking moment that the bending curve holds.
  EXPECT_EQ(c.NominalMoment, c.ComputedMoment[149]);
  EXPECT_LT(c.NominalMoment, c.Moment[149]);
  EXPECT_EQ(c.NominalStrain, c.MaxCompStrain[149]);
  EXPECT_EQ(a->M->WarningCounts[305], 1);
  EXPECT_EQ(a->M->WarningCounts[355], 1);
  const std::string report = a->Report();
  EXPECT_TRUE(Contains_Text(report,
                            "\nWarning: 150 values were calculated for moment-curvature for axial thrust 1.\n\n"
                            "This usually indicates that the pile is too weak or is under-reinforced,\n"))
      << report;
  // The summary-only report drops the tables and warning 305, not 355.
  auto s = Analyse(k_Plain_Rect, {10.0}, false, "PrintSummaryOnly YES\n");
  EXPECT_EQ(s->Curve(1).NominalMoment, c.NominalMoment);
  EXPECT_EQ(s->M->WarningCounts[305], 0);
  EXPECT_EQ(s->M->WarningCounts[355], 1);
  const std::string summary = s->Report();
  EXPECT_FALSE(Contains_Text(summary, "Definitions of Run Messages"));
  EXPECT_FALSE(Contains_Text(summary, "Axial Thrust Force = "));
  EXPECT_FALSE(Contains_Text(summary, "Warning: 150 values"));
  // Without thrust there is no warning 355.
  auto z = Analyse(k_Plain_Rect, {0.0});
  EXPECT_EQ(z->M->WarningCounts[355], 0);
}

TEST(MomentCurvature, FirstPointBeyond0003IsTheNominalMoment) {
  // An extreme prestress (eps_pc near 0.003) puts the first point beyond a
  // compressive strain of 0.003: interpolating from point 1 to point 2
  // would run backwards.
  auto a = Prepare("5\n40\n0\n24\n" + Concrete("4000") + "Autoposition strands\n1\n6\n20\n4800000\n0.0\n2\n0\n", {0.0});
  ProblemModel& m = *a->M;
  Initialize_EI_Vars(m);
  m.SectionResults.Curves.assign(2, ThrustCurve{});
  a->W().FirstIncrement = First_Curvature_Increment(m, 0.0);
  Compute_Thrust_Curve(m, 1);
  ASSERT_EQ(m.ErrorNumber, 0) << a->Report();
  const ThrustCurve& c = a->Curve(1);
  ASSERT_GE(c.NumPoints, 2);
  ASSERT_GT(c.MaxCompStrain[1], 0.003);
  EXPECT_EQ(c.NominalMoment, c.Moment[1]);
  EXPECT_EQ(c.NominalStrain, c.MaxCompStrain[1]);
  EXPECT_EQ(m.WarningCounts[355], 0);
}

// ---- cracking and the cracked capacity ---------------------------------------------------

struct Cracking_Row {
  const char* Name;
  const std::string* Section;
  double Thrust;  // kips
  bool Below;     // the cracked section carries less than the cracking moment
};

const Cracking_Row k_Cracking_Rows[] = {
    {"light_shaft", &k_Light_Shaft, 0.0, true},
    {"light_shaft_compressed", &k_Light_Shaft, 200.0, true},
    {"plain_rectangle", &k_Plain_Rect, 10.0, true},
    {"reinforced_shaft", &k_Shaft, 0.0, false},
    {"filled_pipe_fully_compressed_at_first", &k_Filled_Pipe, 500.0, false},
    // At 0.8 Pn the pipe cracks only beyond a compressive strain of 0.003:
    // its capacity is that of the uncracked section.
    {"filled_pipe_cracking_beyond_0003", &k_Filled_Pipe, 2480.0, false},
    {"steel_pipe_never_cracks", &k_Pipe, 0.0, false},
};

void PrintTo(const Cracking_Row& r, std::ostream* os) { *os << r.Name; }

class Cracking : public testing::TestWithParam<Cracking_Row> {};

TEST_P(Cracking, MarksTheAcceptedStatesAndComparesTheCrackedCapacity) {
  const Cracking_Row& row = GetParam();
  auto a = Analyse(*row.Section, {row.Thrust});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const SectionWork& w = a->W();
  const ThrustCurve& c = a->Curve(1);
  // "C" from the first point whose tension face is beyond the fracture
  // strain, and never while the whole section is in compression, whatever
  // depths the neutral-axis search tried on the way.
  const bool concrete = w.ConcreteModel == k_Concrete_Law;
  double least = 0.0;
  for (int j = 1; j <= c.NumPoints; ++j) {
    least = j == 1 ? c.MaxTensStrain[j] : std::fmin(least, c.MaxTensStrain[j]);
    EXPECT_EQ(c.Message[j][0] == 'C', concrete && least < w.epst) << "point " << j;
  }
  const int cracked = First_Cracked(c);
  EXPECT_EQ(c.CapacityBelowCracking, row.Below);
  EXPECT_EQ(a->M->WarningCounts[357], row.Below ? 1 : 0);
  if (cracked == 0 || c.MaxCompStrain[cracked] > c.NominalStrain) {
    EXPECT_EQ(c.CrackingMoment, 0.0);
    return;
  }
  ASSERT_GT(cracked, 1);
  EXPECT_GT(c.CrackingMoment, 0.0);
  if (row.Below) {
    EXPECT_LT(c.NominalMoment, c.CrackingMoment);
    // The bending curve keeps the moment reached at cracking to its end.
    EXPECT_EQ(c.Moment[c.NumPoints], c.CrackingMoment);
  } else {
    EXPECT_GT(c.NominalMoment, c.CrackingMoment);
  }
}

INSTANTIATE_TEST_SUITE_P(MomentCurvature, Cracking, testing::ValuesIn(k_Cracking_Rows),
                         [](const testing::TestParamInfo<Cracking_Row>& i) { return std::string(i.param.Name); });

// Moment of a cracked round section of diameter D about its centre at
// curvature phi, by an independent strip integration: the concrete law in
// compression on 20,000 strips of exact chord width, no concrete in
// tension, bars as points with elastic-plastic stress. The neutral-axis
// depth is bisected to balance the thrust T.
double Cracked_Round_Moment(const SectionWork& w, double D, double phi, double T) {
  const double R = D / 2.0;
  constexpr int k_Strips = 20000;
  auto state = [&](double c, double& moment) {
    double force = 0.0;
    moment = 0.0;
    const double dy = std::fmin(c, D) / k_Strips;
    for (int i = 0; i < k_Strips; ++i) {
      const double y = R - (i + 0.5) * dy;  // strip centre above the centre of the section
      const double s = Concrete_Stress_Compression(w, phi * (c - (R - y)));
      const double b = 2.0 * std::sqrt(std::fmax(R * R - y * y, 0.0));
      force += s * b * dy;
      moment += s * b * dy * y;
    }
    for (int i = 1; i <= w.NumBars; ++i) {
      const double y = w.RotBarY[i], e = phi * (c - (R - y));
      double s = std::fmax(-w.fy, std::fmin(w.fy, w.Es * e));
      if (e > 0.0) s -= Concrete_Stress_Compression(w, e);  // the bar displaces concrete
      force += s * w.Bars[i].Area;
      moment += s * w.Bars[i].Area * y;
    }
    return force - T;
  };
  double lo = 1e-6, hi = D, moment = 0.0;
  for (int i = 0; i < 100; ++i) {
    const double mid = 0.5 * (lo + hi);
    (state(mid, moment) < 0.0 ? lo : hi) = mid;
  }
  state(0.5 * (lo + hi), moment);
  return moment;
}

TEST(MomentCurvature, LightlyReinforcedShaftHasTheCapacityOfItsCrackedSection) {
  auto a = Analyse(k_Light_Shaft, {0.0});
  ASSERT_EQ(a->M->ErrorNumber, 0) << a->Report();
  const ThrustCurve& c = a->Curve(1);
  // The curve ends at 150 points below 0.003: the capacity is that of the
  // next-to-last point.
  ASSERT_EQ(c.NumPoints, 150);
  ASSERT_EQ(c.NominalStrain, c.MaxCompStrain[149]);
  const double M = Cracked_Round_Moment(a->W(), 48.0, c.Curvature[149], 0.0);
  // Some 1,100 in-kip, against a cracking moment above 4,700 in-kip. The
  // compression zone (about 1.6 in deep) spans only three or four of the
  // engine's 0.48-in slices; a shift of its centroid by a tenth of an inch
  // on a lever arm of some 22 in is half a percent.
  constexpr double k_Tol_Cracked = 5e-3;
  EXPECT_NEAR(c.NominalMoment, M, k_Tol_Cracked * M);
  EXPECT_GT(c.CrackingMoment, 4.0 * M);
}

// ---- neutral axis --------------------------------------------------------------------

TEST(NeutralAxis, FlatForceFunctionIsSearchedByBracketing) {
  // A fully plastic pipe wall at a large curvature: with the neutral axis at
  // mid-depth every slice has yielded and the force does not change with the
  // depth, though it misses the thrust by half the capacity.
  auto a = Prepare(k_Pipe, {0.5 * k_Pi / 4.0 * (576.0 - 529.0) * 36.0});
  ProblemModel& m = *a->M;
  SectionWork& w = a->W();
  Initialize_EI_Vars(m);
  m.SectionResults.Curves.assign(2, ThrustCurve{});
  w.phi = 0.1;
  w.c = 12.0;
  const double T = w.Thrust[1];
  ASSERT_EQ(Compute_Total_Force(m, 12.0 + 1e-7), Compute_Total_Force(m, 12.0 - 1e-7));
  Find_Neutral_Axis(m, 1, 1);
  ASSERT_EQ(m.ErrorNumber, 0) << a->Report();
  const double c = a->Curve(1).NeutralAxis[1];
  // Plastic axial force Fy (A_above - A_below) = T: the depth lies where
  // three quarters of the wall are above it.
  const double residual = Compute_Total_Force(m, c) - T;
  EXPECT_LT(std::fabs(residual), 1e-5 * 2.0 * T);
  EXPECT_GT(c, 12.0);
  EXPECT_NEAR(Circle_Area_Above(24.0, 0.0, 12.0 - c) - Circle_Area_Above(23.0, 0.0, 12.0 - c), 0.75 * w.PipeArea,
              0.01 * w.PipeArea);
}

TEST(NeutralAxis, NoEquilibriumIsRuntimeError16AndNoPoint) {
  // Plain concrete at a curvature of 0.001 rad/in can carry at most a
  // band of about 3.8 in of uncrushed concrete, far below 500 kips. The
  // search starts with the whole section cracked in tension, where the
  // force is flat at zero.
  auto a = Prepare(k_Plain_Rect, {500.0});
  ProblemModel& m = *a->M;
  SectionWork& w = a->W();
  Initialize_EI_Vars(m);
  m.SectionResults.Curves.assign(2, ThrustCurve{});
  w.phi = 0.001;
  w.c = -12.0;
  ASSERT_EQ(Compute_Total_Force(m, -12.0), 0.0);
  Find_Neutral_Axis(m, 1, 1);
  EXPECT_EQ(m.ErrorNumber, 216);
  EXPECT_EQ(a->Curve(1).NeutralAxis[1], 0.0);
  const std::string report = a->Report();
  EXPECT_TRUE(Contains_Text(report,
                            "**** Runtime Error No. 16 ****\n\n"
                            "Location of neutral axis was not found within 1,000 iterations.\n"
                            "Convergence for location of neutral axis is not possible.\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "RUN00016"));
}

// ---- thrust list ------------------------------------------------------------------------

TEST(ThrustList, BendingStiffnessRunKeepsThrustsStrictlyInsideTheCapacities) {
  auto probe = Prepare(k_Shaft, {0.0});
  const double Pn = probe->W().Pn, Nt = probe->W().Nt;
  auto a = Prepare(k_Shaft, {Nt, 0.5 * Nt, 0.0, 0.5 * Pn, Pn});
  a->M->Opt.i_Analysis_Type = 2;
  Compute_Moment_Curvature(*a->M, 1);
  ASSERT_EQ(a->M->ErrorNumber, 0);
  EXPECT_EQ(a->W().NumThrusts, 3);
  EXPECT_EQ(a->M->NumberOfThrusts, 3);
  EXPECT_EQ(a->M->AxialThrustList[1], 0.5 * Nt);
  EXPECT_EQ(a->M->AxialThrustList[3], 0.5 * Pn);
  const std::string report = a->Report();
  EXPECT_TRUE(Contains_Text(report,
                            "\nThe following computations were performed only for the axial thrust values in "
                            "the valid range.\n\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
                            "Number of Axial Thrust Force Values Determined from Input Data = 3\n\n"
                            "   Number     Axial Thrust Force\n                   kips\n"
                            "   ------     ------------------\n      1             -379.200\n"))
      << report;
  EXPECT_TRUE(
      Contains_Line(test::Read_Lines(a->Dir / "plot.txt"),
                    "    3" + std::string(99, ' ') + "Line 3d : Number of axial thrusts for EI-only computations"));
}

struct Thrust_Error_Row {
  const char* Name;
  bool LRFD;
  double Fraction_Of_Limit;  // of Pn when positive, of Nt when negative
  int Error_Number;
  const char* Problem;
};

const Thrust_Error_Row k_Thrust_Rows[] = {
    {"above_pn", false, 1.01, 224,
     "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression."},
    {"below_nt", false, -1.01, 225,
     "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension."},
    {"lrfd_above_pn", true, 1.01, 226,
     "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression capacity."},
    {"lrfd_below_nt", true, -1.01, 227,
     "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity."},
};

void PrintTo(const Thrust_Error_Row& r, std::ostream* os) { *os << r.Name; }

class Thrust_Errors : public testing::TestWithParam<Thrust_Error_Row> {};

TEST_P(Thrust_Errors, LateralRunStopsOnAThrustOutsideTheCapacities) {
  const Thrust_Error_Row& row = GetParam();
  auto probe = Prepare(k_Shaft, {0.0});
  const double limit = row.Fraction_Of_Limit > 0 ? probe->W().Pn : probe->W().Nt;
  auto a = Prepare(k_Shaft, {0.0, std::fabs(row.Fraction_Of_Limit) * limit});
  a->M->Opt.i_Analysis_Type = 3;
  a->M->Opt.UseLRFD = row.LRFD ? k_True : k_False;
  Compute_Moment_Curvature(*a->M, 1);
  EXPECT_EQ(a->M->ErrorNumber, row.Error_Number);
  const std::string report = a->Report();
  const std::string n = std::to_string(row.Error_Number - 200);
  EXPECT_TRUE(Contains_Text(report, "\n\n\n**** Runtime Error No. " + n + " ****\n\n" + row.Problem + "\n")) << report;
  EXPECT_TRUE(Contains_Text(report,
                            "\n\nSolution: Change the properties of the section to increase the axial "
                            "structural capacity.\n\n"));
  EXPECT_TRUE(Contains_Text(report, "RUN000" + n));
  EXPECT_FALSE(Contains_Text(report, "Axial Thrust Force = "));
}

INSTANTIATE_TEST_SUITE_P(ThrustList, Thrust_Errors, testing::ValuesIn(k_Thrust_Rows),
                         [](const testing::TestParamInfo<Thrust_Error_Row>& i) { return std::string(i.param.Name); });

TEST(ThrustList, LateralRunAcceptsThrustsAtTheCapacities) {
  auto probe = Prepare(k_Pipe, {0.0});
  const double Pn = probe->W().Pn;
  for (bool lrfd : {false, true}) {
    auto a = Prepare(k_Pipe, {-Pn, 0.0, Pn});
    a->M->Opt.i_Analysis_Type = 3;
    a->M->Opt.UseLRFD = lrfd ? k_True : k_False;
    Compute_Moment_Curvature(*a->M, 1);
    EXPECT_EQ(a->M->ErrorNumber, 0);
    EXPECT_EQ(a->W().NumThrusts, 3);
    const std::string report = a->Report();
    EXPECT_TRUE(
        Contains_Text(report, lrfd ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head "
                                     "Loadings = 3\n"
                                   : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 3\n"));
    const std::string label = lrfd ? "Line 3c : Number of axial thrusts for LRFD analyses"
                                   : "Line 3a : Number of axial thrusts for conventional analysis";
    EXPECT_TRUE(Contains_Line(test::Read_Lines(a->Dir / "plot.txt"), "    3" + std::string(99, ' ') + label));
  }
}

// ---- report tables and hand-over -----------------------------------------------------------

TEST(CurveTable, WideAndNarrowLayouts) {
  const std::string cased_core = "3\n30\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + Concrete("4000") +
                                 "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                                 "16\n1\n1.0\n0.79\n3.0\n0\n";
  auto wide = Analyse(cased_core, {0.0});
  ASSERT_EQ(wide->M->ErrorNumber, 0);
  wide->Report();  // closes the files
  const std::vector<std::string> lines = test::Read_Lines(wide->Dir / "report.txt");
  // Each label right-aligned in 13 columns and a blank; the message column last.
  const std::string w1 =
      "     Bending       Bending       Bending      Depth to      Max Comp      Max Tens  "
      "    Max Conc      Max Steel    Max Casing     Max Core  Run";
  const std::string w3 =
      "     rad/in.       in-kip        kip-in2         in           in/in         in/in   "
      "       ksi           ksi           ksi           ksi       ";
  const std::string dashes =
      "------------- ------------- ------------- ------------- ------------- ------------- "
      "------------- ------------- ------------- ------------- ---";
  EXPECT_TRUE(Contains_Line(lines, w1));
  EXPECT_TRUE(Contains_Line(lines, w3));
  EXPECT_TRUE(Contains_Line(lines, dashes));
  const ThrustCurve& c = wide->Curve(1);
  // A row: ten values of 13 columns and a blank each, then the message.
  std::string row;
  for (double v : {c.Curvature[2], c.Moment[2], c.EI[2], c.NeutralAxis[2], c.MaxCompStrain[2], c.MaxTensStrain[2],
                   c.MaxConcreteStress[2], c.MaxSteelStress[2], c.MaxCasingStress[2], c.MaxCoreStress[2]})
    row += Real_Field_Text(v, 13, '.') + " ";
  EXPECT_TRUE(Contains_Line(lines, row + "   "));
  EXPECT_TRUE(Contains_Line(lines, "Axial Thrust Force =      0.000 kips"));

  auto narrow = Analyse(k_Pipe, {0.0}, false, "PrintNarrowReport YES\n");
  narrow->Report();
  const std::vector<std::string> n_lines = test::Read_Lines(narrow->Dir / "report.txt");
  EXPECT_TRUE(
      Contains_Line(n_lines, "        Bending            Bending            Bending           Depth to    Run"));
  EXPECT_TRUE(Contains_Line(n_lines, "---------------- " + std::string("  ") + "---------------- " + "  " +
                                         "---------------- " + "  " + "---------------- " + "  " + "---"));
  EXPECT_TRUE(Contains_Line(n_lines, "Definition of Run Messages:"));
  const ThrustCurve& p = narrow->Curve(1);
  const std::string last = Real_Field_Text(p.Curvature[p.NumPoints], 16, '.') + "   " +
                           Real_Field_Text(p.Moment[p.NumPoints], 16, '.') + "   " +
                           Real_Field_Text(p.EI[p.NumPoints], 16, '.') + "   " +
                           Real_Field_Text(p.NeutralAxis[p.NumPoints], 16, '.') + "     Y";
  EXPECT_TRUE(Contains_Line(n_lines, last));
}

TEST(HandOver, TablesAndPlotRecordsOfEveryCurve) {
  auto a = Analyse(k_Shaft, {0.0, 500.0});
  ProblemModel& m = *a->M;
  for (int k = 1; k <= 2; ++k) Store_Bending_Curve(m, 1, k);
  const ThrustCurve& c = a->Curve(2);
  const BendingCurve* b = m.SectionResults.Tables.Find(1, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->NumPoints, c.NumPoints);
  EXPECT_EQ(b->Thrust, 500.0);
  EXPECT_EQ(b->NominalMoment, c.NominalMoment * 1000.0);  // in-lb
  EXPECT_EQ(b->Moment[c.NumPoints], c.Moment[c.NumPoints]);
  EXPECT_EQ(b->EI[7], c.EI[7]);
  EXPECT_EQ(b->Curvature[7], c.Curvature[7]);
  EXPECT_EQ(m.AxialThrustList[2], 500.0);
  a->Report();  // closes the files
  const std::vector<std::string> plot = test::Read_Lines(a->Dir / "plot.txt");
  const std::string head =
      Fmt_I(c.NumPoints, 5) + std::string(10, ' ') + Fmt_E(500.0, 15, 7) + Fmt_E(c.NominalMoment, 15, 7);
  EXPECT_TRUE(Contains_Line(plot, head + std::string(104 - head.size(), ' ') +
                                      "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                      "(in-kips), Section 1, Thrust 2"));
  const std::string point = Fmt_E(c.Moment[3], 15, 7) + Fmt_E(c.EI[3], 15, 7) + Fmt_E(c.Curvature[3], 15, 7);
  EXPECT_TRUE(Contains_Line(plot, point + std::string(104 - point.size(), ' ') +
                                      "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                                      "AxLd#=2, CurvPnt#=3"));
  int records = 0;
  for (const std::string& l : plot) records += Contains_Text(l, "Line 5acd") ? 1 : 0;
  EXPECT_EQ(records, a->Curve(1).NumPoints + c.NumPoints);
}

}  // namespace
}  // namespace tulvo
