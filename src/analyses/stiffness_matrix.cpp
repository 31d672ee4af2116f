/* stiffness_matrix.cpp - the lateral stiffness terms of the pile head at a
** series of displacement (or load) levels.
** Exports Kmatrix_Series_Value, Compute_Kmatrix_Responses, Report_Kmatrix and
** Run_Stiffness_Matrix (analyses.h).
** Units: internal units (in, lb or m, kN); rotations in radians.
** Method: for each of n levels two nonlinear solutions of the pile: one
** with the head translated and held against rotation (K22 = |V/y|, K32 =
** |M/y|), one with the head rotated and held against translation (K23 =
** |V/theta|, K33 = |M/theta|). Method 0 loads the head with the shear and
** moment of load case 1 (types 2 and 4), methods 1 and 2 prescribe the
** deflection and rotation (type 5). Every case carries the axial thrust of
** load case 1. The secant terms depend on the level because the soil
** springs are nonlinear.
** Errors: runtime error 28 (solution not finite) ends the run; a case that
** fails otherwise ends the series with a report block, and at the iteration
** limit runtime error 45 follows once the later analyses have run. */
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Maxima of method 0 when load case 1 has no shear or no moment: 10 lbs or
// its SI equivalent in kN, and 1 in-lb or its SI equivalent in kN-m.
constexpr double k_Tiny_Load = 1.0e-7;
constexpr double k_Default_Shear_US = 10.0;
constexpr double k_Default_Shear_SI = 0.0444822;
constexpr double k_Default_Moment_US = 1.0;
constexpr double k_Default_Moment_SI = 0.0001129848;
// The stiffness cases test the excess deflection limit from the sixth
// iteration on.
constexpr int k_Excess_Test_After = 5;

bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

// |force / displacement|, or 0 when the displacement is zero (the stiffness
// is then not defined; the report says so).
double Stiffness(double force, double displacement) {
  return displacement != 0.0 ? std::fabs(force / displacement) : 0.0;
}

// Runtime error 28 of a stiffness case.
void Not_A_Number_Error(ProblemModel& m, int iteration) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Text_Line(*f, "**** Runtime Error No. 28 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error has occured in computing pile-head stiffness matrix.");
    Write_Text_Line(*f, "Either top deflection or the maximum change in deflection is not-a-number ");
    Write_Text_Line(*f, "after iteration " + Fmt_I(iteration, 0) + " in the pile-head stiffness computations.");
  }
  // Set without the "ended prematurely" notice: the block says it all.
  m.ErrorNumber = 200 + k_Run_Not_A_Number;
}

// The block of a case that did not converge, passed the excess deflection
// limit or is beyond buckling; the series ends there.
void Case_Failure_Block(ProblemModel& m, int i, const WorkingCase& wc, const WorkingCaseResult& r, bool at_limit) {
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Empty_Lines(*f, 3);
    Write_Text_Line(*f, "A computational error occurred when computing the pile-head stiffness matrix");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Loading step = " + Fmt_I(i, 0));
    Write_Text_Line(*f, "Iteration Count = " + Fmt_I(r.Iterations, 0));
    Write_Empty_Lines(*f, 1);
    if (at_limit) {
      Write_Text_Line(*f, "The analysis has reached the iterations limit. Please increase the maximum iterations "
                          "allowed and repeat the analysis.");
      Write_Text_Line(*f, Error_Code(200 + k_Run_Kmatrix_Iteration_Limit));
    } else if (r.Unstable) {
      Write_Text_Line(*f, "The pile is not stable under the axial thrust of load case 1 in this case: the thrust");
      Write_Text_Line(*f, "is beyond a buckling load of the pile with this pile-head condition.");
    } else {
      Write_Text_Line(*f, "The pile-head deflection exceeded the excess deflection limit before the solution");
      Write_Text_Line(*f, "converged.");
    }
    Write_Text_Line(*f, "Shear Force = " + Fmt_F(wc.Load1, 15, 2, dp));
    Write_Text_Line(*f, "Moment      = " + Fmt_F(wc.Load2, 15, 2, dp));
    Write_Empty_Lines(*f, 1);
  }
}

// The two maxima and the working cases of the method.
void Build_Cases(ProblemModel& m, KmatrixSeries& s) {
  const StiffnessMatrixControls& k = m.Kmatrix;
  const int n = k.NumberOfPoints;
  const LoadCase& lc1 = m.LoadCases[1];
  double F = 0.0, G = 0.0;
  if (k.KmatrixMethod == 0) {
    F = lc1.Condition1;
    G = lc1.Condition2;
    if (std::fabs(F) < k_Tiny_Load) F = Is_SI(m) ? k_Default_Shear_SI : k_Default_Shear_US;
    if (std::fabs(G) < k_Tiny_Load) G = Is_SI(m) ? k_Default_Moment_SI : k_Default_Moment_US;
  } else if (k.KmatrixMethod == 1) {
    const CaseResult& c1 = m.Solver.Case(1);
    F = c1.HeadDeflection;
    G = c1.HeadSlope;
  } else {
    F = k.MaxDeflection;
    G = k.MaxRotation;
  }
  s.n = n;
  s.Cases.assign(static_cast<size_t>(2 * n) + 1, WorkingCase{});
  s.Results.assign(static_cast<size_t>(2 * n) + 1, WorkingCaseResult{});
  for (int j = 1; j <= n; ++j) {
    const double f = Kmatrix_Series_Value(F, n, j, k.DistributionMethod);
    const double g = Kmatrix_Series_Value(G, n, j, k.DistributionMethod);
    WorkingCase& d = s.Cases[static_cast<size_t>(j)];
    WorkingCase& r = s.Cases[static_cast<size_t>(n + j)];
    if (k.KmatrixMethod == 0) {
      d = {2, f, 0.0, lc1.AxialThrust};
      r = {4, 0.0, g, lc1.AxialThrust};
    } else {
      d = {5, f, 0.0, lc1.AxialThrust};
      r = {5, 0.0, g, lc1.AxialThrust};
    }
  }
}

void Case_Message(ProblemModel& m, const WorkingCase& wc, const WorkingCaseResult& r) {
  OutputFile& f = m.RunMsg;
  const char dp = f.DecimalSeparator;
  Write_Text_Line(f, "   i_Type_BC             = " + Fmt_I(wc.Type, 12));
  Write_Text_Line(f, "   Pile-head deflection  = " + Fmt_E(r.HeadDeflection, 12, 3, dp));
  Write_Text_Line(f, "   Pile-head moment      = " + Fmt_E(r.HeadMoment, 12, 3, dp));
  Write_Text_Line(f, "   Pile-head shear force = " + Fmt_E(r.HeadShear, 12, 3, dp));
  Write_Text_Line(f, "   Pile-head rotation    = " + Fmt_E(r.HeadRotation, 12, 3, dp));
}

void Table_Row(OutputFile& r, const WorkingCaseResult& c, double k_v, double k_m) {
  Write_Real_Field(r, c.HeadDeflection, 13);
  Write_Real_Field(r, std::fabs(c.HeadRotation), 13);
  Write_Real_Field(r, std::fabs(c.HeadShear), 13);
  Write_Real_Field(r, std::fabs(c.HeadMoment), 13);
  Write_Real_Field(r, k_v, 13);
  Write_Real_Field(r, k_m, 13);
  End_Report_Line(r);
}

constexpr const char* k_Underline = "  -----------  -----------  -----------  -----------  -----------  -----------";

}  // namespace

double Kmatrix_Series_Value(double x_max, int n, int k, int distribution) {
  if (n < 1) return 0.0;
  if (distribution == 1) return k * x_max / n;
  const double v1 = x_max / n;
  if (k <= 1 || n == 1) return v1;
  return v1 + (x_max - v1) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(n));
}

void Compute_Kmatrix_Responses(ProblemModel& m, KmatrixSeries& s) {
  s = KmatrixSeries{};
  if (m.ErrorNumber > 0) return;
  m.Opt.PrintPYCurves = 0;
  m.Opt.PrintSummaryOnly = k_True;
  Build_Cases(m, s);
  Working_Case_Mode mode(m, k_Excess_Test_After);
  for (int i = 1; i <= 2 * s.n; ++i) {
    const WorkingCase& wc = s.Cases[static_cast<size_t>(i)];
    WorkingCaseResult& r = s.Results[static_cast<size_t>(i)];
    Write_Text_Line(m.RunMsg, "Computing pile response for pile-head stiffness matrix case " + Fmt_I(i, 0));
    Solve_Working_Case(m, wc, r);
    if (m.ErrorNumber > 0) return;
    if (r.Outcome == CaseOutcome::NotFinite) {
      Not_A_Number_Error(m, r.Iterations);
      return;
    }
    if (!r.Solved) {
      s.IterationLimitReached = r.Outcome == CaseOutcome::IterationLimit;
      Case_Failure_Block(m, i, wc, r, s.IterationLimitReached);
      return;
    }
    Case_Message(m, wc, r);
    s.CasesSolved = i;
  }
}

void Report_Kmatrix(ProblemModel& m, const KmatrixSeries& s) {
  OutputFile& rep = m.Report;
  const bool si = Is_SI(m);
  const int method = m.Kmatrix.KmatrixMethod;
  const int n = s.n;
  Write_Empty_Lines(rep, 2);
  Write_Text_Line(rep, std::string(80, '-'));
  Write_Text_Line(rep, std::string(19, ' ') + "Computed Pile-head Stiffness Matrix Values");
  Write_Text_Line(rep, std::string(18, ' ') + "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head");
  Write_Text_Line(rep, std::string(80, '-'));
  Write_Empty_Lines(rep, 1);
  if (method == 0) {
    Write_Text_Line(rep, "Computations are based on the pile-head loads defined in Load Case 1");
    Write_Empty_Lines(rep, 2);
    Write_Text_Line(rep, "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
    Write_Text_Line(rep, "shear force and rotation (Type 2) pile-head condition. ");
  } else {
    Write_Text_Line(rep, method == 1 ? "Computations are based on the maximum displacements computed in Load Case 1"
                                     : "Computations are based on input pile-head deflection and rotation values.");
    Write_Empty_Lines(rep, 2);
    Write_Text_Line(rep, "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
    Write_Text_Line(rep, "and rotation (Type 5) pile-head condition. ");
  }

  // A point is complete when both its cases were solved; the plot file gets
  // the complete points only.
  auto result = [&](int i) -> const WorkingCaseResult& { return s.Results[static_cast<size_t>(i)]; };
  const int deflection_rows = std::min(s.CasesSolved, n);
  const int rotation_rows = std::max(0, s.CasesSolved - n);
  bool undefined = false;
  Plot_Int(m.Plot, rotation_rows);
  End_Plot_Record(m.Plot, "Line 14: Number of stiffness matrix K-values computed");
  for (int k = 1; k <= rotation_rows; ++k) {
    const WorkingCaseResult& d = result(k);
    const WorkingCaseResult& r = result(n + k);
    for (double v : {std::fabs(d.HeadShear), std::fabs(r.HeadMoment), Stiffness(d.HeadShear, d.HeadDeflection),
                     Stiffness(r.HeadShear, r.HeadRotation), Stiffness(d.HeadMoment, d.HeadDeflection),
                     Stiffness(r.HeadMoment, r.HeadRotation), std::fabs(d.HeadDeflection),
                     std::fabs(r.HeadRotation)})
      Plot_Real(m.Plot, v);
    End_Plot_Record(m.Plot, "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
  }

  Write_Empty_Lines(rep, 1);
  Write_Text_Line(rep, "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
  Write_Empty_Lines(rep, 1);
  Write_Text_Line(rep, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ");
  Write_Text_Line(rep, "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
  Write_Text_Line(rep, si ? "     meters       radians       kN          kN-m          kN/m        kN-m/m  "
                          : "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ");
  Write_Text_Line(rep, k_Underline);
  for (int k = 1; k <= deflection_rows; ++k) {
    const WorkingCaseResult& d = result(k);
    if (d.HeadDeflection == 0.0) undefined = true;
    Table_Row(rep, d, Stiffness(d.HeadShear, d.HeadDeflection), Stiffness(d.HeadMoment, d.HeadDeflection));
  }
  Write_Empty_Lines(rep, 1);
  Write_Text_Line(rep, "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
  Write_Text_Line(rep, method == 0 ? "and moment (Type 4) pile-head condition. "
                                   : "and rotation (Type 5) pile-head condition. ");
  Write_Empty_Lines(rep, 1);
  Write_Text_Line(rep, "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
  Write_Empty_Lines(rep, 1);
  Write_Text_Line(rep, "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ");
  Write_Text_Line(rep, si ? "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  "
                          : "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
  Write_Text_Line(rep, si ? "     meters       radians       kN           kN-m        kN/rad      kN-m/rad "
                          : "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
  Write_Text_Line(rep, k_Underline);
  for (int k = 1; k <= rotation_rows; ++k) {
    const WorkingCaseResult& r = result(n + k);
    if (r.HeadRotation == 0.0) undefined = true;
    Table_Row(rep, r, Stiffness(r.HeadShear, r.HeadRotation), Stiffness(r.HeadMoment, r.HeadRotation));
  }
  Write_Empty_Lines(rep, 1);
  if (undefined) {
    Write_Text_Line(rep, "Stiffness values written as 0 are not defined: the pile-head deflection or");
    Write_Text_Line(rep, "rotation of their case is zero.");
    Write_Empty_Lines(rep, 1);
  }
  if (rotation_rows < n) {
    Write_Text_Line(rep, "The stiffness computations ended before every case was solved: " + Fmt_I(rotation_rows, 0) +
                             " of " + Fmt_I(n, 0) + " points are complete.");
    Write_Empty_Lines(rep, 1);
  }
}

bool Run_Stiffness_Matrix(ProblemModel& m) {
  if (m.ErrorNumber > 0) return false;
  Write_Text_Line(m.RunMsg, "Computing pile-head stiffness matrix components");
  m.b_KmatrixRun = true;
  KmatrixSeries s;
  Compute_Kmatrix_Responses(m, s);
  m.b_KmatrixRun = false;
  if (m.ErrorNumber > 0) return false;
  Report_Kmatrix(m, s);
  return s.IterationLimitReached;
}

}  // namespace tulvo
