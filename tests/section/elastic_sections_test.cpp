/* elastic_sections_test.cpp - curves of elastic (type 11) and elastic-plastic
** (type 12) sections against their closed forms in both unit systems, the
** plastic moment and shear capacity of the nodes of tapered and uniform
** shapes against hand numbers, the fall-back of a type-12 section without a
** plastic moment, a run without nodes, nodes of other sections left alone,
** and the exact plot, report and run-message lines. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "input/input.h"
#include "model/problem_model.h"
#include "section/section.h"
#include "solver/solver.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Line;

constexpr double k_Pi = 3.141592653589793;
// Closed-form curves: a product or quotient of a few doubles, round-off only.
constexpr double k_Tol_Exact = 1e-12;

// A pile read from input, its units converted and its nodes laid out (40
// increments) as the driver does before the section analysis; two thrusts
// (0 and 100 kips or kN) stand for the run's list.
struct Pile {
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;
  std::vector<std::string> Plot() {
    test::Finish_Report(*M);
    return test::Read_Lines(Dir / "plot.txt");
  }
  std::vector<std::string> Messages() {
    test::Finish_Report(*M);
    return test::Read_Lines(Dir / "messages.txt");
  }
  std::vector<std::string> Report() {
    test::Finish_Report(*M);
    return test::Read_Lines(Dir / "report.txt");
  }
};

std::unique_ptr<Pile> Read_Pile(const std::string& sections, bool si = false, bool ei_only = false) {
  auto p = std::make_unique<Pile>();
  const std::string options = std::string(si ? "Units SI\n" : "Units USCS\n") +
                              (ei_only ? "ComputeEIOnly YES\n"
                                       : "ComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n100\n"
                                         "MaxDeflectionLimit\n100\n");
  p->M = test::Read_Whole_Input(p->Dir.Path(),
                                "TULVOP9\nOPTIONS\n" + options + "END OPTIONS\nSECTIONS\n" + sections + "END\n");
  ProblemModel& m = *p->M;
  EXPECT_EQ(m.ErrorNumber, 0);
  Convert_Input_Units(m);
  if (!ei_only) {
    Build_Nodes(m);
    Assign_Nodes_To_Sections(m);
  }
  m.NumberOfThrusts = 2;
  m.AxialThrustList[1] = 0.0;
  m.AxialThrustList[2] = 100.0;
  return p;
}

// Section lines of a type-11 or type-12 section (number, type, then the
// lines as given).
std::string Section(int number, int type, const std::string& lines) {
  return std::to_string(number) + "\n" + std::to_string(type) + "\n" + lines;
}

// The SECTIONS block of a pile of one section.
std::string One(const std::string& section) { return "1\n" + section; }

// A uniform 10-ft (or 10-m) elastic-plastic rectangle: E, Mp at top and bottom, I.
std::string Uniform_Rectangle(const std::string& E, const std::string& mp_top, const std::string& mp_bot,
                              const std::string& I) {
  // length, V top, V bottom, shape, E, Mp top, Mp bottom, b top, b bottom,
  // h top, h bottom, A top, A bottom, I top, I bottom
  return "10\n100000\n50000\n1\n" + E + "\n" + mp_top + "\n" + mp_bot + "\n12\n12\n24\n24\n288\n288\n" + I + "\n" + I +
         "\n";
}

// ---- curves ----------------------------------------------------------------------

TEST(ElasticSectionCurves, ElasticTableIsLinearWithConstantEIInTableUnits) {
  struct Row {
    const char* name;
    bool SI;
    std::string section;
    double EI;  // table units: kip-in^2 (US: lb-in^2 / 1000) or kN-m^2
  } rows[] = {
      // E = 29e6 psi, I = 1000 in^4: 2.9e10 lb-in^2.
      {"US", false, "10\n1\n29000000\n12\n12\n24\n24\n288\n288\n1000\n1000\n", 2.9e7},
      // E = 2e8 kPa, I = 1e9 mm^4 = 1e-3 m^4: 2e5 kN-m^2, not scaled.
      {"SI", true, "10\n1\n200000000\n300\n300\n600\n600\n180000\n180000\n1000000000\n1000000000\n", 2e5},
  };
  for (const Row& r : rows) {
    auto p = Read_Pile(One(Section(1, 11, r.section)), r.SI);
    ProblemModel& m = *p->M;
    Elastic_Section_Curves(m, 1);
    EXPECT_EQ(m.SectionResults.Tables.ThrustCount[1], 2) << r.name;
    for (int k = 1; k <= 2; ++k) {
      const BendingCurve& b = m.SectionResults.Tables.At(1, k);
      EXPECT_EQ(b.NumPoints, 150) << r.name;
      EXPECT_EQ(b.Thrust, m.AxialThrustList[k]) << r.name;
      EXPECT_EQ(b.NominalMoment, 0.0) << r.name;
      for (int j = 1; j <= 150; ++j) {
        EXPECT_NEAR(b.Curvature[j], 10.0 * j, k_Tol_Exact * 10.0 * j) << r.name << " point " << j;
        EXPECT_NEAR(b.EI[j], r.EI, k_Tol_Exact * r.EI) << r.name << " point " << j;
        EXPECT_NEAR(b.Moment[j], r.EI * 10.0 * j, k_Tol_Exact * r.EI * 10.0 * j) << r.name << " point " << j;
      }
    }
    // The last point reaches 1500 rad per unit length.
    EXPECT_NEAR(m.SectionResults.Tables.At(1, 2).Curvature[150], 1500.0, k_Tol_Exact * 1500.0) << r.name;
  }
}

TEST(ElasticSectionCurves, ElasticPlasticTableReachesMpAtPoint100AndThenYields) {
  struct Row {
    const char* name;
    bool SI;
    std::string section;
    double EI, Mp;  // table units
  } rows[] = {
      // EI_top = 2.9e10 lb-in^2, Mp = 5.8e6 lb-in: yield curvature 2e-4 rad/in.
      {"US", false, Uniform_Rectangle("29000000", "5800000", "1000000", "1000"), 2.9e7, 5800.0},
      // EI_top = 2e8 kPa x 1e-3 m^4 = 2e5 kN-m^2, Mp = 400 kN-m: 2e-3 rad/m.
      {"SI", true, "10\n500\n250\n1\n200000000\n400\n100\n300\n300\n600\n600\n180000\n180000\n1000000000\n1000000000\n",
       2e5, 400.0},
  };
  for (const Row& r : rows) {
    auto p = Read_Pile(One(Section(1, 12, r.section)), r.SI);
    ProblemModel& m = *p->M;
    Elastic_Plastic_Section_Curves(m, 1);
    EXPECT_EQ(m.SectionResults.Tables.ThrustCount[1], 2) << r.name;
    const double d = r.Mp / r.EI / 100.0;  // curvature step up to yield
    for (int k = 1; k <= 2; ++k) {
      const BendingCurve& b = m.SectionResults.Tables.At(1, k);
      EXPECT_EQ(b.NumPoints, 150) << r.name;
      EXPECT_EQ(b.Thrust, m.AxialThrustList[k]) << r.name;
      EXPECT_EQ(b.NominalMoment, 0.0) << r.name;
      for (int j = 1; j <= 100; ++j) {
        EXPECT_NEAR(b.Curvature[j], j * d, k_Tol_Exact * j * d) << r.name << " point " << j;
        EXPECT_NEAR(b.EI[j], r.EI, k_Tol_Exact * r.EI) << r.name << " point " << j;
        EXPECT_NEAR(b.Moment[j], r.EI * b.Curvature[j], k_Tol_Exact * r.Mp) << r.name << " point " << j;
      }
      EXPECT_NEAR(b.Moment[100], r.Mp, k_Tol_Exact * r.Mp) << r.name;
      for (int j = 101; j <= 150; ++j) {
        const double phi = (100.0 + 20.0 * (j - 100)) * d;
        EXPECT_NEAR(b.Curvature[j], phi, k_Tol_Exact * phi) << r.name << " point " << j;
        EXPECT_NEAR(b.Moment[j], (1.0 + 2e-8 * (j - 100)) * r.Mp, k_Tol_Exact * r.Mp) << r.name << " point " << j;
        EXPECT_NEAR(b.EI[j], b.Moment[j] / b.Curvature[j], k_Tol_Exact * r.EI) << r.name << " point " << j;
        EXPECT_GT(b.Moment[j], b.Moment[j - 1]) << r.name << " point " << j;
      }
      // 1100 steps of d at the last point: a secant stiffness of about EI / 11.
      EXPECT_NEAR(b.EI[150], r.EI / 11.0, 1e-6 * r.EI) << r.name;
    }
  }
}

// ---- node values -----------------------------------------------------------------

TEST(ElasticSectionNodes, PlasticMomentFollowsThePlasticStressAtTheTop) {
  // One 10-ft section, nodes every 3 in; node 21 lies at mid-length (60 in)
  // and node 41 at the bottom (120 in). Mp_top = 1e7 lb-in everywhere.
  struct Row {
    const char* name;
    std::string shape_lines;  // shape, E, Mp top, Mp bottom, dimensions, areas, inertias
    double mp_mid, mp_bottom;
    double v_mid;
  } rows[] = {
      // Circle 24 in -> 12 in, I_top = 20000 in^4 (on purpose not pi/64 D^4:
      // the plastic stress uses the input inertia): sigma_p = 1e7 x 12 / 20000
      // = 6000 psi; Mp = sigma_p pi D^3 / 32: D = 18 gives 1093500 pi,
      // D = 12 gives 324000 pi. Tapered: V interpolated, 75000 at mid-length.
      {"tapered_circle", "2\n29000000\n10000000\n1\n24\n12\n450\n113\n20000\n1000\n", 1093500.0 * k_Pi, 324000.0 * k_Pi,
       75000.0},
      // Rectangle 12 wide, depth 24 -> 12, I_top = 12 x 24^3 / 12 = 13824:
      // Mp = 1e7 (h / 24)^2, 5625000 at h = 18 and 2500000 at h = 12.
      {"tapered_rectangle", "1\n29000000\n10000000\n1\n12\n12\n24\n12\n288\n144\n13824\n1728\n", 5625000.0, 2500000.0,
       75000.0},
      // Pipe 24 in, wall 0.5 -> 1.0 in, I_top = 2000: sigma_p = 60000 psi;
      // Mp = 60000 pi/64 (24^4 - d^4) / 12, d = 22.5 at mid-length and 22 at the bottom.
      {"tapered_pipe_wall", "3\n29000000\n10000000\n1\n24\n24\n0.5\n1.0\n37\n72\n2000\n3000\n",
       5000.0 * k_Pi / 64.0 * (331776.0 - 256289.0625), 5000.0 * k_Pi / 64.0 * (331776.0 - 234256.0), 75000.0},
      // A uniform circle keeps Mp_top at every node whatever Mp_bot is, and V_top.
      {"uniform_circle", "2\n29000000\n10000000\n1\n24\n24\n452\n452\n16286\n16286\n", 1e7, 1e7, 100000.0},
      // An H-pile keeps Mp_top: flange width, depth, flange and web thickness, area, I.
      {"strong_h_pile", "4\n29000000\n10000000\n12\n12\n0.5\n0.5\n18\n500\n", 1e7, 1e7, 100000.0},
  };
  for (const Row& r : rows) {
    auto p = Read_Pile(One(Section(1, 12, "10\n100000\n50000\n" + r.shape_lines)));
    ProblemModel& m = *p->M;
    ASSERT_EQ(m.NumberOfNodes, 41) << r.name;
    Elastic_Plastic_Section_Curves(m, 1);
    const auto& mp = m.Solver.NodePlasticMoment;
    const auto& v = m.Solver.NodeShearCapacity;
    EXPECT_EQ(mp[1], 1e7) << r.name;  // the head takes Mp_top and V_top as input
    EXPECT_EQ(v[1], 100000.0) << r.name;
    EXPECT_NEAR(mp[21], r.mp_mid, k_Tol_Exact * r.mp_mid) << r.name;
    EXPECT_NEAR(mp[41], r.mp_bottom, k_Tol_Exact * r.mp_bottom) << r.name;
    EXPECT_NEAR(v[21], r.v_mid, k_Tol_Exact * r.v_mid) << r.name;
  }
}

TEST(ElasticSectionNodes, OnlyTheNodesOfTheSectionAreWritten) {
  // Two 5-ft sections: nodes 1..21 (node 21 on the boundary at 60 in) belong
  // to the elastic section 1, nodes 22..41 to the elastic-plastic section 2.
  const std::string sections =
      "2\n" + Section(1, 11, "5\n1\n29000000\n12\n12\n24\n24\n288\n288\n13824\n13824\n") +
      Section(2, 12, "5\n100000\n50000\n" + std::string("2\n29000000\n10000000\n1\n24\n12\n450\n113\n20000\n1000\n"));
  auto p = Read_Pile(sections);
  ProblemModel& m = *p->M;
  ASSERT_EQ(m.Solver.SectionFirstNode[2], 22);
  const int stored = m.Solver.NodePlasticMoment.Size();  // the nodes and the image node below the tip
  ASSERT_EQ(stored, 42);
  for (int i = 1; i <= stored; ++i) m.Solver.NodePlasticMoment[i] = m.Solver.NodeShearCapacity[i] = -1.0;
  Elastic_Plastic_Section_Curves(m, 2);
  for (int i = 1; i <= 21; ++i) {
    EXPECT_EQ(m.Solver.NodePlasticMoment[i], -1.0) << "node " << i;
    EXPECT_EQ(m.Solver.NodeShearCapacity[i], -1.0) << "node " << i;
  }
  for (int i = 42; i <= stored; ++i) EXPECT_EQ(m.Solver.NodePlasticMoment[i], -1.0) << "node " << i;
  // Node 22 lies 3 in below the section top (60 in) of a 60-in section:
  // D = 24 - 0.05 x 12 = 23.4 in, sigma_p = 6000 psi, Mp = 6000 pi 23.4^3 / 32.
  EXPECT_NEAR(m.Solver.NodePlasticMoment[22], 6000.0 * k_Pi * 12812.904 / 32.0, k_Tol_Exact * 1e7);
  // V from 100000 to 50000 over the section: 97500 at node 22.
  EXPECT_NEAR(m.Solver.NodeShearCapacity[22], 97500.0, k_Tol_Exact * 1e5);
  EXPECT_NEAR(m.Solver.NodePlasticMoment[41], 6000.0 * k_Pi * 1728.0 / 32.0, k_Tol_Exact * 1e7);
  int node_lines = 0;
  for (const std::string& line : p->Messages())
    if (line.rfind("Node ", 0) == 0) ++node_lines;
  EXPECT_EQ(node_lines, 20);
}

// ---- faults of the input ---------------------------------------------------------

TEST(ElasticSectionFaults, ZeroPlasticMomentIsAnalysedAsElastic) {
  auto p = Read_Pile(One(Section(1, 12, Uniform_Rectangle("29000000", "0", "0", "1000"))));
  ProblemModel& m = *p->M;
  ASSERT_FALSE(m.Sections[1].HasPlasticMoment);
  Elastic_Plastic_Section_Curves(m, 1);
  const BendingCurve& b = m.SectionResults.Tables.At(1, 1);
  ASSERT_EQ(b.NumPoints, 150);
  for (int j = 1; j <= 150; ++j) {
    ASSERT_TRUE(std::isfinite(b.Moment[j]) && std::isfinite(b.EI[j])) << "point " << j;
    EXPECT_NEAR(b.EI[j], 2.9e7, k_Tol_Exact * 2.9e7) << "point " << j;
    EXPECT_NEAR(b.Curvature[j], 10.0 * j, k_Tol_Exact * 10.0 * j) << "point " << j;
  }
  for (int i = 1; i <= 41; ++i) EXPECT_EQ(m.Solver.NodePlasticMoment[i], 0.0) << "node " << i;
  const auto report = p->Report();
  EXPECT_TRUE(Contains_Line(report, "Moment-curvature properties were derived from elastic section properties"));
  EXPECT_FALSE(
      Contains_Line(report, "Moment-curvature properties were derived from elastic-plastic section properties"));
}

TEST(ElasticSectionFaults, BendingStiffnessOnlyRunHasNoNodesToWrite) {
  auto p = Read_Pile(One(Section(1, 12, Uniform_Rectangle("29000000", "5800000", "5800000", "1000"))), false, true);
  ProblemModel& m = *p->M;
  ASSERT_EQ(m.NumberOfNodes, 0);
  // Such a run sizes no node storage, so a write to any node would stop the
  // checked build; the storage stays empty.
  Elastic_Plastic_Section_Curves(m, 1);
  EXPECT_EQ(m.ErrorNumber, 0);
  EXPECT_TRUE(m.Solver.NodePlasticMoment.Empty());
  EXPECT_TRUE(m.Solver.NodeShearCapacity.Empty());
  EXPECT_NEAR(m.SectionResults.Tables.At(1, 2).Moment[100], 5800.0, k_Tol_Exact * 5800.0);
  const auto messages = p->Messages();
  EXPECT_TRUE(Contains_Line(messages, "Completed computing elastic-plastic stiffness of Section 1"));
  for (const std::string& line : messages) EXPECT_NE(line.rfind("Node ", 0), 0u) << line;
}

// ---- plot, report and run-message lines --------------------------------------------

TEST(ElasticSectionOutput, ElasticPlasticRecordsAndLinesAreExact) {
  auto p = Read_Pile(One(Section(1, 12, Uniform_Rectangle("29000000", "5800000", "1000000", "1000"))));
  ProblemModel& m = *p->M;
  Elastic_Plastic_Section_Curves(m, 1);
  const auto plot = p->Plot();
  ASSERT_EQ(plot.size(), 1u + 2u * 151u);  // 3f, then 4f and 150 x 5f per thrust
  const auto at_105 = [](std::string fields, const std::string& label) {
    fields.resize(104, ' ');
    return fields + label;
  };
  EXPECT_EQ(plot[0], at_105("    2", "Line 3f : Number of axial thrusts for elastic-plastic section"));
  EXPECT_EQ(plot[152], at_105("  150" + std::string(10, ' ') + "  0.1000000E+03  0.0000000E+00",
                              "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
                              "at top of section"));
  // Point 100 of thrust 2: Mp = 5800 in-kip, EI = 2.9e7 kip-in^2, 2e-4 rad/in.
  EXPECT_EQ(plot[252], at_105("  0.5800000E+04  0.2900000E+08  0.2000000E-03",
                              "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                              "AxLd#=2, Pnt#=100"));

  const auto messages = p->Messages();
  EXPECT_TRUE(Contains_Line(messages, "Start of computing elastic-plastic stiffness and moment capacity of Section 1"));
  EXPECT_TRUE(Contains_Line(messages, "Node   1   Mom. Cap. =       5800000.0   EI =    0.290000E+11"));
  EXPECT_TRUE(Contains_Line(messages, "Node  41   Mom. Cap. =       5800000.0   EI =    0.290000E+11"));
  EXPECT_TRUE(Contains_Line(messages, "Completed computing elastic-plastic stiffness of Section 1"));

  const auto report = p->Report();
  std::size_t i = 0;
  while (i < report.size() &&
         report[i] != "Moment-curvature properties were derived from elastic-plastic section properties")
    ++i;
  ASSERT_LT(i + 2, report.size());
  EXPECT_EQ(report[i + 1], "");
  EXPECT_EQ(report[i + 2], "");
}

TEST(ElasticSectionOutput, ElasticRecordsCarryTheirUnitTexts) {
  struct Row {
    bool SI;
    std::string section;
    std::string head, point_1;
  } rows[] = {
      {false, "10\n1\n29000000\n12\n12\n24\n24\n288\n288\n1000\n1000\n",
       "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI "
       "pile at top of section",
       "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1"},
      {true, "10\n1\n200000000\n300\n300\n600\n600\n180000\n180000\n1000000000\n1000000000\n",
       "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at "
       "top of section",
       "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, CurvPnt#=1"},
  };
  for (const Row& r : rows) {
    auto p = Read_Pile(One(Section(1, 11, r.section)), r.SI);
    Elastic_Section_Curves(*p->M, 1);
    const auto plot = p->Plot();
    ASSERT_EQ(plot.size(), 303u);
    EXPECT_EQ(plot[0].substr(104), "Line 3e : Number of axial thrusts for elastic section");
    EXPECT_EQ(plot[1].substr(0, 45), "  150" + std::string(10, ' ') + "  0.0000000E+00  0.0000000E+00");
    EXPECT_EQ(plot[1].substr(104), r.head);
    EXPECT_EQ(plot[2].substr(104), r.point_1);
  }
}

TEST(ElasticSectionOutput, OnlySectionOneWritesTheThrustCountRecord) {
  const std::string sections = "2\n" + Section(1, 11, "5\n1\n29000000\n12\n12\n24\n24\n288\n288\n13824\n13824\n") +
                               Section(2, 11, "5\n1\n29000000\n12\n12\n24\n24\n288\n288\n13824\n13824\n");
  auto p = Read_Pile(sections);
  Elastic_Section_Curves(*p->M, 2);
  const auto plot = p->Plot();
  ASSERT_EQ(plot.size(), 302u);
  EXPECT_EQ(plot[0].substr(104, 9), "Line 4e :");
  EXPECT_EQ(plot[1].substr(104),
            "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, "
            "AxLd#=1, CurvPnt#=1");
}

}  // namespace
}  // namespace tulvo
