/* materials_test.cpp - stress-strain laws of the section analysis: concrete
** constants and input error 64, the concrete law in compression and tension
** with the Cracked flag, bars, walls and the Yielded flag, the strand laws,
** and the prestress state with runtime errors 14 and 15. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "model/problem_model.h"
#include "section/section.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Kpa_Per_Psi = 6.894757291;
// The laws are closed-form expressions of the strain: round-off only.
constexpr double k_Tol_Exact = 1e-9;

std::string Concrete(const std::string& fc) {
  return fc + "\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
}

std::string Input(const std::string& section, bool si = false) {
  return std::string("TULVOP9\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" + section + "END\n";
}

struct Loaded {
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;
  SectionWork& W() { return M->SectionResults.Work; }
  std::string Report() { return test::Finish_Report(*M); }
};

// Reads one section, loads its working copy and runs Initialize_EI_Vars.
std::unique_ptr<Loaded> Load(const std::string& section, bool si = false) {
  auto s = std::make_unique<Loaded>();
  s->M = test::Read_Whole_Input(s->Dir.Path(), Input(section, si));
  EXPECT_EQ(s->M->ErrorNumber, 0);
  Load_Section_Working_Variables(*s->M, 1);
  Initialize_EI_Vars(*s->M);
  return s;
}

const std::string k_Plain_Rect = "0\n30\n0\n24\n12\n" + Concrete("4000") + "No rebar\n";
const std::string k_Rect_Bars = "0\n30\n0\n24\n12\n" + Concrete("4000") +
                                "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
                                "29000000\n2\n1 8 1.0 0.79 0 -9.5\n2 8 1.0 0.79 0 9.5\n";
std::string Round_Prestressed(const std::string& fc, const std::string& strands) {
  return "5\n40\n0\n24\n" + Concrete(fc) + "Autoposition strands\n1\n3\n" + strands + "\n200000\n0.2\n2\n0\n";
}

// ---- concrete constants ---------------------------------------------------------

TEST(ConcreteConstants, FollowTheEmpiricalLawsOfTheStrength) {
  // f'c = 4000 psi: Ec = 57000 sqrt(f'c) psi, fr = 7.5 sqrt(f'c) psi for
  // reinforced and 4 sqrt(f'c) psi for prestressed concrete.
  auto r = Load(k_Plain_Rect);
  const SectionWork& w = r->W();
  const double Ec = 57000.0 * std::sqrt(4000.0) / 1000.0, fr = -7.5 * std::sqrt(4000.0) / 1000.0;
  EXPECT_NEAR(w.fc, 4.0, k_Tol_Exact);
  EXPECT_NEAR(w.Ec, Ec, k_Tol_Exact * Ec);
  EXPECT_NEAR(w.fr, fr, k_Tol_Exact);
  EXPECT_NEAR(w.eps0, 1.7 * 4.0 / Ec, k_Tol_Exact);
  // The tensile fracture strain is where the mirrored parabola reaches fr.
  const double x = w.epst / -w.eps0;
  EXPECT_NEAR(-4.0 * (2.0 * x - x * x), fr, k_Tol_Exact);

  auto p = Load(Round_Prestressed("4000", "8"));
  EXPECT_NEAR(p->W().fr, -4.0 * std::sqrt(4000.0) / 1000.0, k_Tol_Exact);

  // The same strength in kPa gives the same constants in kPa.
  auto si = Load("0\n10\n0\n600\n300\n" + Concrete(std::to_string(4000.0 * k_Kpa_Per_Psi)) + "No rebar\n", true);
  EXPECT_NEAR(si->W().Ec / (1000.0 * k_Kpa_Per_Psi), Ec, 1e-9 * Ec);
  EXPECT_NEAR(si->W().fr / (1000.0 * k_Kpa_Per_Psi), fr, k_Tol_Exact);
  EXPECT_NEAR(si->W().eps0, w.eps0, k_Tol_Exact);
  EXPECT_NEAR(si->W().epst, w.epst, k_Tol_Exact);
}

struct Strength_Row {
  const char* Name;
  std::string Section;
  bool Error;
  int Line;  // line of the input data file holding f'c (the section starts on line 9)
};

const Strength_Row k_Strength_Rows[] = {
    {"zero", "0\n30\n0\n24\n12\n" + Concrete("0") + "No rebar\n", true, 14},
    {"negative", "1\n30\n0\n24\n" + Concrete("-4000") + "No rebar\n", true, 13},
    // fr = 7.5 sqrt(f'c) exceeds f'c below 56.25 psi.
    {"reinforced_50_psi", "0\n30\n0\n24\n12\n" + Concrete("50") + "No rebar\n", true, 14},
    {"reinforced_57_psi", "0\n30\n0\n24\n12\n" + Concrete("57") + "No rebar\n", false, 14},
    // fr = 4 sqrt(f'c) exceeds f'c below 16 psi.
    {"prestressed_50_psi", Round_Prestressed("50", "8"), false, 13},
    {"prestressed_15_psi", Round_Prestressed("15", "8"), true, 13},
};

void PrintTo(const Strength_Row& r, std::ostream* os) { *os << r.Name; }

class Concrete_Strength : public testing::TestWithParam<Strength_Row> {};

TEST_P(Concrete_Strength, TooSmallIsInputError64) {
  const Strength_Row& row = GetParam();
  auto r = Load(row.Section);
  const SectionWork& w = r->W();
  const std::string report = r->Report();
  if (row.Error) {
    EXPECT_EQ(r->M->ErrorNumber, 164);
    EXPECT_TRUE(Contains_Text(report, "**** Input Data Error No. 64 ****")) << report;
    EXPECT_TRUE(Contains_Text(report, "Problem:  The compressive strength of concrete of pile section 1 = ")) << report;
    EXPECT_TRUE(Contains_Text(report, "          It is read from line " + std::to_string(row.Line) +
                                          " of the input data file (section SECTIONS).\n"))
        << report;
    EXPECT_TRUE(Contains_Text(report, "Tulvo ended prematurely due to input error number INP00064")) << report;
    EXPECT_EQ(w.Ec, 0.0);
  } else {
    EXPECT_EQ(r->M->ErrorNumber, 0) << report;
    EXPECT_TRUE(std::isfinite(w.epst));
    EXPECT_LT(w.epst, 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(ConcreteConstants, Concrete_Strength, testing::ValuesIn(k_Strength_Rows),
                         [](const testing::TestParamInfo<Strength_Row>& i) { return std::string(i.param.Name); });

// ---- concrete law ---------------------------------------------------------------

TEST(ConcreteLaw, CompressionBranches) {
  auto r = Load(k_Plain_Rect);
  const SectionWork& w = r->W();
  EXPECT_NEAR(Concrete_Stress_Compression(w, w.eps0), 4.0, k_Tol_Exact);
  EXPECT_NEAR(Concrete_Stress_Compression(w, w.eps0 / 2.0), 4.0 * 0.75, k_Tol_Exact);
  EXPECT_NEAR(Concrete_Stress_Compression(w, 0.0038), 0.85 * 4.0, k_Tol_Exact);
  EXPECT_EQ(Concrete_Stress_Compression(w, 0.0038 + 1e-9), 0.001);
  // Concrete inside a core follows the parabola throughout: zero at 2 eps0,
  // where outer concrete is still on its descending line.
  EXPECT_NEAR(Core_Concrete_Stress_Compression(w, 2.0 * w.eps0), 0.0, k_Tol_Exact);
  EXPECT_NEAR(Concrete_Stress_Compression(w, 2.0 * w.eps0), 4.0 - 0.15 * 4.0 * w.eps0 / (0.0038 - w.eps0), k_Tol_Exact);
  EXPECT_EQ(Core_Concrete_Stress_Compression(w, 0.004), 0.001);
}

TEST(ConcreteLaw, TensionFaceBeyondFractureCracksTheSection) {
  auto r = Load(k_Plain_Rect);
  SectionWork& w = r->W();
  const double c = 12.0;
  // Face strain just inside the fracture strain: every slice keeps its
  // tension on the mirrored parabola, and the section is not cracked.
  w.phi = 0.99 * w.epst / (c - 24.0);
  Compute_Concrete_Force(w, c);
  EXPECT_FALSE(w.Cracked);
  const double e100 = (c - w.SliceDepth[100]) * w.phi, x = -e100 / w.eps0;
  EXPECT_NEAR(w.ConcreteStress[100], -4.0 * (2.0 * x - x * x), k_Tol_Exact);
  // Just beyond: Cracked, and every tension slice carries nothing.
  w.phi = 1.01 * w.epst / (c - 24.0);
  const double force = Compute_Concrete_Force(w, c);
  EXPECT_TRUE(w.Cracked);
  for (int k = 51; k <= 100; ++k) EXPECT_EQ(w.ConcreteStress[k], 0.0) << "slice " << k;
  EXPECT_GT(w.ConcreteStress[50], 0.0);
  EXPECT_GT(force, 0.0);  // only the compression half is left
  // The flag stays set when a later evaluation is uncracked again.
  w.phi = 0.5 * w.epst / (c - 24.0);
  Compute_Concrete_Force(w, c);
  EXPECT_TRUE(w.Cracked);
  EXPECT_LT(w.ConcreteStress[100], 0.0);
}

TEST(ConcreteLaw, TensionSlicesPastTheModulusOfRuptureDropOutWithoutCracking) {
  // Prestressed pile: the face test adds the precompression eps_pc, so the
  // deepest slices can pass fr while the face test still holds.
  auto r = Load(Round_Prestressed("4000", "8"));
  SectionWork& w = r->W();
  ASSERT_GT(w.eps_pc, 0.0);
  const double c = 12.0;
  w.phi = (w.epst - 0.5 * w.eps_pc) / (c - 24.0);  // face strain below epst without eps_pc
  Compute_Concrete_Force(w, c);
  EXPECT_FALSE(w.Cracked);
  int first_zero = 0;
  for (int k = 51; k <= 100; ++k) {
    const double e = (c - w.SliceDepth[k]) * w.phi, x = -e / w.eps0;
    const double s = -w.fc * (2.0 * x - x * x);
    if (first_zero == 0 && s < w.fr) first_zero = k;
    if (first_zero == 0)
      EXPECT_NEAR(w.ConcreteStress[k], s, k_Tol_Exact) << "slice " << k;
    else
      EXPECT_EQ(w.ConcreteStress[k], 0.0) << "slice " << k;
  }
  EXPECT_GT(first_zero, 51);
  EXPECT_LT(first_zero, 100);
  // A thrust that started cracked carries no tension at all.
  w.StartedCracked = true;
  Compute_Concrete_Force(w, c);
  for (int k = 51; k <= 100; ++k) EXPECT_EQ(w.ConcreteStress[k], 0.0) << "slice " << k;
}

// ---- bars, walls and the Yielded flag ------------------------------------------------

TEST(SteelLaws, BarsAndWallsYieldAtTheirLimits) {
  bool limited = false;
  EXPECT_EQ(Elastic_Plastic_Stress(0.001, 29000.0, 60.0, limited), 29.0);
  EXPECT_FALSE(limited);
  EXPECT_EQ(Elastic_Plastic_Stress(-0.003, 29000.0, 60.0, limited), -60.0);
  EXPECT_TRUE(limited);

  auto r = Load(k_Rect_Bars);
  SectionWork& w = r->W();
  const double c = 12.0, ey = 60.0 / 29000.0;
  w.phi = 0.9 * ey / 9.5;  // the bars 9.5 from mid-depth stay elastic ...
  Compute_Rebar_Force(w, c);
  // ... but slices nearer the faces pass the yield strain: the law is applied
  // to every slice of a section with bars.
  EXPECT_TRUE(w.Yielded);
  w.Yielded = false;
  w.phi = 0.9 * ey / 12.0;
  const double force = Compute_Rebar_Force(w, c);
  EXPECT_FALSE(w.Yielded);
  EXPECT_NEAR(force, 0.0, 1e-9);  // symmetric bars about the neutral axis at mid-depth
  // A section without bars never yields through its bar law.
  auto plain = Load(k_Plain_Rect);
  plain->W().phi = 0.01;
  Compute_Rebar_Force(plain->W(), 12.0);
  EXPECT_FALSE(plain->W().Yielded);
  // Strands have no yield flag, even on their plateau.
  auto ps = Load(Round_Prestressed("4000", "8"));
  ps->W().phi = 0.01;
  Compute_Rebar_Force(ps->W(), 12.0);
  EXPECT_FALSE(ps->W().Yielded);
}

TEST(SteelLaws, PipeWallYieldsAndAVoidNeverDoes) {
  auto pipe = Load("4\n30\n0\n24\n0.5\n36000\n29000000\n");
  SectionWork& w = pipe->W();
  w.phi = 0.5 * 36.0 / 29000.0 / 12.0;
  EXPECT_NEAR(Compute_Casing_Force(w, 12.0), 0.0, 1e-9);
  EXPECT_FALSE(w.Yielded);
  w.phi = 2.0 * 36.0 / 29000.0 / 12.0;
  Compute_Casing_Force(w, 12.0);
  EXPECT_TRUE(w.Yielded);
  EXPECT_EQ(w.CasingStress[1], 36.0);
  EXPECT_EQ(w.CasingStress[100], -36.0);
  // A void is a core without wall: no stress, no yield.
  auto hollow = Load("6\n40\n0\n24\n12\n" + Concrete("4000") + "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n0\n");
  hollow->W().phi = 0.01;
  EXPECT_EQ(Compute_Core_Force(hollow->W(), 12.0), 0.0);
  EXPECT_FALSE(hollow->W().Yielded);
}

// ---- strand laws ------------------------------------------------------------------

struct Strand_Row {
  const char* Name;
  int Model;
  double Strain;  // e + eps_pe
  double Stress;  // ksi
};

const Strand_Row k_Strand_Rows[] = {
    {"pci270_elastic_limit", 5, 0.0086, 28500.0 * 0.0086},
    {"pci270_just_beyond", 5, 0.0087, 270.0 - 0.04 / (0.0087 - 0.007)},
    {"pci270_tension_beyond", 5, -0.0087, -270.0 + 0.04 / (0.0087 - 0.007)},
    {"pci270_large", 5, 0.05, 270.0 - 0.04 / (0.05 - 0.007)},
    {"pci250_elastic", 4, 0.0076, 28500.0 * 0.0076},
    {"pci250_tension_limit_on_hyperbola", 4, -0.0076, -250.0 + 0.04 / (0.0076 - 0.0064)},
    {"pci250_beyond", 4, 0.0077, 250.0 - 0.04 / (0.0077 - 0.0064)},
    {"pci300_elastic_limit", 6, 0.0088846, 28500.0 * 0.0088846},
    {"pci300_beyond", 6, 0.01, 300.0 - 0.0835 / (0.01 - 0.0071)},
    {"smooth145_elastic", 7, 0.004, 116.0},
    {"smooth145_plateau", 7, -0.006, -145.0},
    {"smooth160_elastic", 8, 0.0055, 159.5},
    {"smooth160_plateau", 8, 0.006, 160.0},
};

void PrintTo(const Strand_Row& r, std::ostream* os) { *os << r.Name; }

class Strand_Laws : public testing::TestWithParam<Strand_Row> {};

TEST_P(Strand_Laws, GiveTheirStress) {
  const Strand_Row& row = GetParam();
  SectionWork w;
  w.SteelModel = row.Model;
  EXPECT_NEAR(Strand_Stress(w, row.Strain), row.Stress, k_Tol_Exact);
  w.IsSI = true;  // SI sections get kPa
  EXPECT_NEAR(Strand_Stress(w, row.Strain), row.Stress * 6894.757291, k_Tol_Exact * 1e4);
}

INSTANTIATE_TEST_SUITE_P(SteelLaws, Strand_Laws, testing::ValuesIn(k_Strand_Rows),
                         [](const testing::TestParamInfo<Strand_Row>& i) { return std::string(i.param.Name); });

TEST(SteelLaws, DeformedBarsYieldAtTheFpuOfTheirSize) {
  const double fpu[3] = {157.0, 150.0, 160.0};
  for (int code = 0; code <= 2; ++code) {
    auto r = Load("5\n40\n0\n24\n" + Concrete("4000") + "Autoposition strands\n5\n" + std::to_string(code) +
                  "\n8\n200000\n0.2\n2\n0\n");
    const SectionWork& w = r->W();
    EXPECT_EQ(w.SteelModel, 9);
    EXPECT_NEAR(Strand_Stress(w, 0.01), fpu[code], k_Tol_Exact) << "size code " << code;
    EXPECT_NEAR(Strand_Stress(w, -0.005), -145.0, k_Tol_Exact) << "size code " << code;
  }
}

// ---- prestress state -----------------------------------------------------------------

TEST(PrestressState, EffectivePrestressStrainsAndPCICapacities) {
  // 24 in round pile, 8 PCI 270 strands of 0.153 sq in, 200 kips initial, 20 percent loss.
  auto r = Load(Round_Prestressed("4000", "8"));
  const SectionWork& w = r->W();
  ASSERT_EQ(r->M->ErrorNumber, 0);
  const double As = 8 * 0.153, Ac = k_Pi / 4.0 * 24.0 * 24.0 - As;
  const double P = 0.8 * 200.0;                              // kips
  const double Ec = 57.0 * std::sqrt(4000.0), Es = 28000.0;  // ksi
  EXPECT_NEAR(w.ConcreteAreaTotal, Ac, 1e-9);
  EXPECT_NEAR(w.StrandAreaTotal, As, 1e-12);
  EXPECT_NEAR(w.eps_pc, P / (Ac * Ec), 1e-12);
  EXPECT_NEAR(w.eps_pe, -P / (As * Es), 1e-12);
  const double fpc = P / Ac;
  EXPECT_NEAR(w.Pn, (0.85 * 4.0 - 0.6 * fpc) * (Ac + As), 1e-8);
  EXPECT_NEAR(w.Nt, -As * 270.0, 1e-9);
  EXPECT_NEAR(w.Ncr, Ac * Ec * w.epst + (w.epst - P / (As * Es)) * As * Es, 1e-8);
  EXPECT_NEAR(w.EstimatedMomentCapacity, 0.32 * 24.0 * As * 270.0, 1e-8);
  const std::string report = r->Report();
  EXPECT_TRUE(Contains_Text(report, "Effective Prestressing Force After Losses              =   160.000000 kips\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "Nom. Moment Capacity, Mn = 0.32 D As fpu               = "));
  // Written once per section, however often the state is computed again.
  Initialize_EI_Vars(*r->M);
  const std::string again = test::Read_File(r->Dir / "report.txt");
  EXPECT_EQ(again.find("Computation of Loss of Prestress:"), again.rfind("Computation of Loss of Prestress:"));
}

TEST(PrestressState, NoConcreteOrNoStrandsIsARuntimeError) {
  // A void as wide as the pile leaves no concrete.
  auto no_concrete =
      Load("6\n40\n0\n24\n24\n" + Concrete("4000") + "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n0\n");
  EXPECT_EQ(no_concrete->M->ErrorNumber, 214);
  std::string report = no_concrete->Report();
  EXPECT_TRUE(Contains_Text(report,
                            "**** Runtime Error No. 14 ****\n"
                            "An error occurred in the computation of stresses due to prestressing.\n"
                            "The computed area of concrete in the section is less than 0.0.\n"
                            "The computed value is -"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "RUN00014"));
  auto no_strands = Load("5\n40\n0\n24\n" + Concrete("4000") + "Manually-positioned strands\n1\n0\n200000\n0.2\n");
  EXPECT_EQ(no_strands->M->ErrorNumber, 215);
  report = no_strands->Report();
  EXPECT_TRUE(Contains_Text(report,
                            "The computed area of steel in the section is less than 0.0.\n"
                            "The computed value is 0.0\n"))
      << report;
}

TEST(PrestressState, StrandReportNamesTheLawAndListsTheStrands) {
  auto r = Load(Round_Prestressed("4000", "8"));
  Write_Prestressing_Strand_Report(*r->M);
  const std::string report = r->Report();
  std::string type_line = "Strand Type";
  type_line.resize(55, ' ');
  EXPECT_TRUE(Contains_Text(report, "Prestressing Strand Details:\n----------------------------\n\n" + type_line +
                                        "=    PCI 270\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "Yield Stress, fpu                                      =   270.000000 ksi\n"
                                    "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation\n"
                                    "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "Strand     Diameter       Area            X             Y\n"));
  // One line per strand, the last one numbered 8.
  EXPECT_TRUE(Contains_Text(report, "\n     8 ")) << report;
  EXPECT_FALSE(Contains_Text(report, "\n     9 "));
}

}  // namespace
}  // namespace tulvo
