/* plot_fixture.h - small plot files written by hand in the plot-file layout
** (integers in 5 columns, reals as Ew.d in 15, the label from column 105),
** for the record kinds that no example deck writes yet, and a report with
** the LRFD blocks that the page shows. */
#ifndef TULVO_TESTS_VIEW_PLOT_FIXTURE_H
#define TULVO_TESTS_VIEW_PLOT_FIXTURE_H

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/format.h"
#include "test_util.h"

namespace tulvo::test {

// Every deck of examples/ (names without ".dat"), found when the tests start,
// so that a new deck is read back without a new test.
inline std::vector<std::string> Example_Decks() {
  std::vector<std::string> decks;
  for (const auto& e : std::filesystem::directory_iterator(Source_Path("examples")))
    if (e.path().extension() == ".dat") decks.push_back(e.path().stem().string());
  std::sort(decks.begin(), decks.end());
  return decks;
}

// Writes a run directory holding the given plot file (and report and run
// messages) under the names Run_Input uses.
inline void Write_Run_Directory(const std::filesystem::path& dir, const std::string& plot,
                                const std::string& report = "", const std::string& messages = "") {
  Write_File(dir / "NAMES.DAT", "input.dat\nreport.txt\nplot.txt\nmessages.txt\nu\nc\n");
  Write_File(dir / "input.dat", "TULVOP9\nTITLE\nA <small> & plain pile\n\n\n\n\nOPTIONS\n");
  Write_File(dir / "plot.txt", plot);
  Write_File(dir / "report.txt", report);
  Write_File(dir / "messages.txt", messages);
}

inline std::string I5(long long n) { return Fmt_I(n, 5); }
inline std::string E15(double x) { return Fmt_E(x, 15, 7); }

// One record: its fields, blanks up to column 104, then the label.
inline std::string Rec(std::initializer_list<std::string> fields, const std::string& label) {
  std::string line;
  for (const std::string& f : fields) line += f;
  if (!label.empty()) {
    if (line.size() < 104) line.resize(104, ' ');
    line += label;
  }
  return line + "\n";
}

// A US lateral run with every record kind of the additional analyses:
// section 1 from input M-EI curves (3b/4b/5b), section 2 elastic (4e/5e),
// one printed p-y curve, two load cases of three nodes (case 1 with a
// deflection-versus-length curve, case 2 without success), the summary, two
// stiffness-matrix points, a free- and a fixed-head pushover step, and a
// buckling fit that kept two of three trials.
// Line numbers: 1 first record, 2 Line 2, 3 Line 3b, 4 Line 4b, 5-6 Line 5b,
// 7 Line 4e, 8-9 Line 5e, 10 Line 6, 11 Line 7, 12-14 Line 8, 15 Line 9,
// 16-18 Line 10 (case 1), 19 Line 11a, 20-21 Line 12, 22-24 Line 10 (case 2),
// 25 Line 11b, 26-27 Line 13, 28 Line 14, 29-30 Line 15, 31 Line 16,
// 32-33 Line 17, 34 Line 17a, 35-36 Line 18.
inline std::string Every_Kind_Plot_Us() {
  const std::string b10(10, ' ');
  std::string t;
  t += Rec({I5(3), I5(1), I5(1)}, "");
  t += Rec({I5(2)}, "Line 2 : Total number of sections");
  t += Rec({I5(1)}, "Line 3b : Number of axial thrusts for input M-EI section");
  t += Rec({I5(2), b10, E15(0.0), E15(500.0)},
           "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1");
  t += Rec({E15(250.0), E15(2.5e6), E15(1e-4)},
           "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1");
  t += Rec({E15(500.0), E15(1.0e6), E15(5e-4)},
           "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2");
  t += Rec({I5(2), b10, E15(0.0), E15(0.0)},
           "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI "
           "pile at top of section");
  t += Rec({E15(3.0e7), E15(3.0e6), E15(10.0)},
           "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=1");
  t += Rec({E15(6.0e7), E15(3.0e6), E15(20.0)},
           "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, AxLd#=1, CurvPnt#=2");
  t += Rec({I5(1)}, "Line 6 : number of output p-y curves");
  t += Rec({E15(120.0), I5(3)}, "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
  t += Rec({E15(0.0), E15(0.0)}, "Line 8(1): y(in), p(lb/in), for soft clay");
  t += Rec({E15(0.5), E15(40.0)}, "Line 8(2): y(in), p(lb/in), for soft clay");
  t += Rec({E15(2.0), E15(80.0)}, "Line 8(3): y(in), p(lb/in), for soft clay");
  t += Rec({I5(2), I5(3), I5(1)}, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  const std::string units10 = ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
  // Case 1: deflection falls by 0.004 in per inch of depth.
  t += Rec({E15(0.0), E15(1.0), E15(0.0), E15(1000.0), E15(-5.0), E15(3.0e9), I5(1)}, "Line 10(  1" + units10);
  t += Rec({E15(120.0), E15(0.52), E15(-9.0e4), E15(-400.0), E15(-20.0), E15(3.0e9), I5(2)}, "Line 10(  2" + units10);
  t += Rec({E15(240.0), E15(0.04), E15(0.0), E15(0.0), E15(-2.0), E15(3.0e9), I5(3)}, "Line 10(  3" + units10);
  t += Rec({I5(2)}, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
  t += Rec({E15(240.0), E15(1.0), E15(-9.0e4), E15(1000.0)},
           "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
  t += Rec({E15(228.0), E15(1.1), E15(-9.5e4), E15(1000.0)},
           "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
  t += Rec({E15(0.0), E15(2.0), E15(0.0), E15(2000.0), E15(-9.0), E15(3.0e9), I5(1)}, "Line 10(  1" + units10);
  t += Rec({E15(120.0), E15(1.0), E15(-1.8e5), E15(-800.0), E15(-40.0), E15(3.0e9), I5(2)}, "Line 10(  2" + units10);
  t += Rec({E15(240.0), E15(0.1), E15(0.0), E15(0.0), E15(-4.0), E15(3.0e9), I5(3)}, "Line 10(  3" + units10);
  t += Rec({I5(0)}, "Line 11b: Num. points on Ytop vs. pile length curve for load case 2");
  const std::string l13 = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
  t += Rec({E15(1000.0), E15(1.0), E15(-9.0e4), E15(1000.0), E15(-0.0041)}, l13);
  t += Rec({E15(2000.0), E15(2.0), E15(-1.8e5), E15(2000.0), E15(-0.0082)}, l13);
  t += Rec({I5(2)}, "Line 14: Number of stiffness matrix K-values computed");
  t += E15(500.0) + E15(2.0e4) + E15(5.0e3) + E15(4.0e6) + E15(1.0e5) + E15(9.0e8) + E15(0.1) + E15(0.005) +
       "  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n";
  t += E15(1000.0) + E15(4.0e4) + E15(4.0e3) + E15(3.0e6) + E15(9.0e4) + E15(8.0e8) + E15(0.25) + E15(0.0133) +
       "  Line 15: V, M, K22, K23, K32, K33, ytop, theta\n";
  t += Rec({I5(1), I5(1), I5(2)},
           "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
  const std::string l17 =
      "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft";
  t += Rec({I5(1), I5(4), E15(0.5), E15(3000.0), E15(1.2e5), E15(3000.0), E15(96.0), E15(0.0)}, l17);
  t += Rec({I5(2), I5(5), E15(0.5), E15(6000.0), E15(2.4e5), E15(6000.0), E15(0.0), E15(0.0)}, l17);
  t += Rec({I5(3), E15(8.0e5), E15(1.25e-6), E15(2.0e-4)},
           "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
  const std::string l18 = "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)";
  t += Rec({E15(0.0), E15(1.0), E15(-9.0e4), E15(1000.0)}, l18);
  t += Rec({E15(4.0e5), E15(1.5), E15(-1.4e5), E15(1000.0)}, l18);
  return t;
}

// An SI LRFD run: one section from the moment-curvature analysis with two
// thrusts, no printed p-y curve, two LRFD cases of two nodes, no pushover and
// no buckling.
inline std::string Lrfd_Plot_Si() {
  const std::string b10(10, ' ');
  const std::string l4 = "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, Thrust ";
  const std::string l5 = "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=";
  std::string t;
  t += Rec({I5(3), I5(2), I5(0)}, "");
  t += Rec({I5(1)}, "Line 2 : Total number of sections");
  t += Rec({I5(2)}, "Line 3c : Number of axial thrusts for LRFD analyses");
  t += Rec({I5(1), b10, E15(100.0), E15(900.0)}, l4 + "1");
  t += Rec({E15(100.0), E15(2.0e5), E15(5.0e-4)}, l5 + "1, CurvPnt#=1");
  t += Rec({I5(1), b10, E15(400.0), E15(1100.0)}, l4 + "2");
  t += Rec({E15(120.0), E15(2.4e5), E15(5.0e-4)}, l5 + "2, CurvPnt#=1");
  t += Rec({I5(0)}, "Line 6 : number of output p-y curves");
  t += Rec({I5(2), I5(2), I5(2)}, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  const std::string units10 = ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
  for (int c = 1; c <= 2; ++c) {
    t += Rec({E15(0.0), E15(0.01 * c), E15(0.0), E15(50.0 * c), E15(-1.0), E15(2.0e5), I5(1)}, "Line 10(  1" + units10);
    t += Rec({E15(10.0), E15(0.0), E15(0.0), E15(0.0), E15(0.0), E15(2.0e5), I5(2)}, "Line 10(  2" + units10);
    t += Rec({I5(0)}, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + Fmt_I(c, 0));
  }
  const std::string l13 = "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
  t += Rec({E15(50.0), E15(0.01), E15(120.0), E15(50.0), E15(-0.001)}, l13);
  t += Rec({E15(100.0), E15(0.02), E15(240.0), E15(100.0), E15(-0.002)}, l13);
  t += Rec({I5(0), I5(0), I5(0)}, "Line 16: Number pushover steps computed, pushover BC type");
  t += Rec({I5(0), E15(0.0), E15(0.0)}, "Line 18: Number of buckling points computed, Vtop, Mtop");
  return t;
}

// The part of an LRFD report that the page shows as text.
inline std::string Lrfd_Report_Si() {
  const std::string d(80, '-');
  return "\n" + d + "\n          Summary of Pile Responses for LRFD Analyses\n" + d + "\n\n" +
         "Load     Pile-head\n   1      50.0000\n\n" + d + "\n         LRFD Performance by Load Case Combination\n" + d +
         "\n\n   1     1     0.75   Pass <ok>\n\nAll LRFD load combinations have passed for all pile sections.\n\n" + d +
         "\n                   Computed Pile-head Stiffness Matrix Values\n                  K[2,2], K[2,3], K[3,2], "
         "K[3,3] for Pile Head\n" + d + "\n\nnot LRFD\n\nThe analysis ended normally. \n";
}

}  // namespace tulvo::test

#endif
