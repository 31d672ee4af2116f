/* pushover.cpp - the pile head pushed through a series of lateral
** deflections, free or fixed against rotation, under a constant axial thrust.
** Exports Pushover_Deflection and Run_Pushover (analyses.h).
** Units: internal units (in, lb or m, kN); the report gives depths in feet
** (US customary) or meters, the plot file in inches or meters.
** Method: each step is one nonlinear solution with a given head deflection
** and zero head moment (type 4, free head) or zero head rotation (type 5,
** fixed head); the head shear that holds the deflection, the greatest
** moment and shear along the pile and their depths are kept per step.
** Errors: runtime errors 28, 48 and 65 end the run without the report block
** and without plot records. */
#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Iterations beyond which the advice is to loosen the tolerance rather than
// to raise the iteration limit.
constexpr int k_Most_Advised_Iterations = 999;

bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

// One solved step: its number, condition type and result.
struct PushoverStep {
  int Number = 0;
  int Type = 0;
  WorkingCaseResult Result;
};

void Not_A_Number_Error(ProblemModel& m, int j, int iteration) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 28 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error has occured during pushover analysis.");
    Write_Text_Line(*f, "Either top deflection or maximum change in deflection is not-a-number ");
    Write_Text_Line(*f, "after iteration " + Fmt_I(iteration, 0) + " for pushover analysis.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "The pushover analysis step is " + Fmt_I(j, 0));
  }
  // Set without the "ended prematurely" notice: the block says it all.
  m.ErrorNumber = 200 + k_Run_Not_A_Number;
}

void Not_Converged_Error(ProblemModel& m, int j, const WorkingCaseResult& r) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 3);
    Write_Text_Line(*f, "**** Runtime Error No. 248 ****");
    Write_Empty_Lines(*f, 1);
    if (r.Outcome == CaseOutcome::ExcessDeflection) {
      Write_Text_Line(*f, "The pile-head deflection of pushover step " + Fmt_I(j, 0) +
                              " exceeded the excess deflection limit before");
      Write_Text_Line(*f, "the solution converged (iteration " + Fmt_I(r.Iterations, 0) + ").");
      Write_Empty_Lines(*f, 1);
    } else if (r.Iterations > k_Most_Advised_Iterations) {
      Write_Text_Line(*f, "The limit of 1000 iterations has been reached. Please increase the convergence");
      Write_Text_Line(*f, "tolerance in the Program Options and Settings and repeat the analysis.");
      Write_Empty_Lines(*f, 1);
    } else {
      Write_Text_Line(*f, "The limit on iterations has been reached in computing pile pushover analysis. ");
      Write_Text_Line(*f, "Please increase the maximum number of iterations to 1000 in the Program Options ");
      Write_Text_Line(*f, "and Settings and repeat the analysis.");
      Write_Empty_Lines(*f, 1);
    }
  }
  // Set without the "ended prematurely" notice: the block says it all.
  m.ErrorNumber = 200 + k_Run_Pushover_Failed;
}

void Unstable_Error(ProblemModel& m, int j) {
  const std::string force(Trim_Right(m.Labels->Force));
  Runtime_Error_Block(m, k_Run_Pushover_Unstable,
                      {"The axial thrust of " +
                           std::string(Trim_Left(Fmt_E(m.Pushover.AxialThrust, 12, 4, m.Report.DecimalSeparator))) +
                           " " + force + " of the pushover analysis is beyond the",
                       "buckling load of the pile at pushover step " + Fmt_I(j, 0) +
                           ": the pile cannot hold that head deflection."},
                      "Reduce the axial thrust of the pushover analysis.");
}

// The report cells: code 1 is 8 columns, the others 10.
struct Column {
  const char* Head[3];
  const char* HeadSI3;
};

constexpr Column k_Columns[8] = {
    {{"Pushover", "  Point ", " Number "}, " Number "},
    {{" Pile-head", "  Fixity  ", " Condition"}, " Condition"},
    {{" Pile-head", "Deflection", "  inches  "}, "  meters  "},
    {{" Pile-head", "   Shear  ", "    lbs   "}, "    kN    "},
    {{"Max Moment", "  in Pile ", "in-lb(abs)"}, "kN-m (abs)"},
    {{" Max Shear", "  in Pile ", " lbs (abs)"}, " kN (abs) "},
    {{" Depth to ", "Max Moment", "   feet   "}, "  meters  "},
    {{" Depth to ", " Max Shear", "   feet   "}, "  meters  "},
};

void Write_Table_Heading(ProblemModel& m, int columns, const std::string& sep) {
  OutputFile& r = m.Report;
  const bool si = Is_SI(m);
  for (int row = 0; row < 3; ++row) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      if (c > 0) line += sep;
      line += row == 2 && si ? k_Columns[c].HeadSI3 : k_Columns[c].Head[row];
    }
    Write_Text_Line(r, line);
  }
  std::string line(8, '-');
  for (int c = 1; c < columns; ++c) line += sep + std::string(10, '-');
  Write_Text_Line(r, line);
}

void Write_Step(ProblemModel& m, const PushoverStep& s, int columns, const std::string& sep) {
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const WorkingCaseResult& v = s.Result;
  const double depth_scale = Is_SI(m) ? 1.0 : 1.0 / 12.0;
  std::string line = Fmt_I(s.Number, 5) + "   ";
  line += sep + (s.Type == 4 ? " Free-head" : "Fixed-head");
  const double cells[6] = {v.HeadDeflection, v.HeadShear, v.MaxAbsMoment, v.MaxAbsShear,
                           v.DepthOfMaxAbsMoment * depth_scale, v.DepthOfMaxAbsShear * depth_scale};
  for (int c = 2; c < columns; ++c) line += sep + Real_Field_Text(cells[c - 2], 10, dp);
  Write_Text_Line(r, line);

  Plot_Int(m.Plot, s.Number);
  Plot_Int(m.Plot, s.Type);
  for (double x : {v.HeadDeflection, v.HeadShear, v.MaxAbsMoment, v.MaxAbsShear, v.DepthOfMaxAbsMoment,
                   v.DepthOfMaxAbsShear})
    Plot_Real(m.Plot, x);
  End_Plot_Record(m.Plot, Is_SI(m) ? "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X "
                                     "Mmax(m), X MaxV(m)"
                                   : "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X "
                                     "Mmax(ft), X MaxV(ft");
}

void Report_Pushover(ProblemModel& m, const std::vector<PushoverStep>& steps, int free_steps, int fixed_steps) {
  OutputFile& r = m.Report;
  const PushoverControls& p = m.Pushover;
  const int t = p.NumberOfSteps;
  Write_Heading(r, "Results of Push-over Analysis");
  Write_Text_Line(r, "Computation Methods Used for Push-over Analyses:");
  static constexpr const char* k_Fixity[3] = {" - Computations use free-head conditions",
                                              " - Computations use fixed-head conditions",
                                              " - Computations use both free-head and fixed-head conditions"};
  static constexpr const char* k_Distribution[3] = {
      " - Computations use a logarithmic distribution of pile-head deflections",
      " - Computations use an arithmetic distribution of pile-head deflections",
      " - Computations use user-defined pile-head deflections"};
  if (p.PushoverFixity >= 0 && p.PushoverFixity <= 2) Write_Text_Line(r, k_Fixity[p.PushoverFixity]);
  if (p.DistributionMethod >= 0 && p.DistributionMethod <= 2) Write_Text_Line(r, k_Distribution[p.DistributionMethod]);
  Write_Empty_Lines(r, 1);
  // The smallest and largest deflection pushed to (the input minimum and
  // maximum, or the range of the user-defined deflections).
  double lo = 0.0, hi = 0.0;
  for (int k = 1; k <= t; ++k) {
    const double y = Pushover_Deflection(p, k);
    if (k == 1 || y < lo) lo = y;
    if (k == 1 || y > hi) hi = y;
  }
  const std::string length(Trim_Right(m.Labels->ResultLength));
  const std::string force(Trim_Right(m.Labels->Force));
  Write_Label(r, "Number of push-over steps");
  Put_Text(r, Fmt_I(t, 12));
  End_Report_Line(r);
  Write_Value_Line(r, "Minimum pushover deflection", lo, length);
  Write_Value_Line(r, "Maximum pushover deflection", hi, length);
  Write_Value_Line(r, "Axial thrust force for pushover analysis", p.AxialThrust, force);
  Write_Empty_Lines(r, 2);

  const bool narrow = m.Opt.PrintNarrowReport != 0;
  const int columns = narrow ? 6 : 8;
  const std::string sep(narrow ? 4 : 1, ' ');
  Write_Table_Heading(m, columns, sep);
  Plot_Int(m.Plot, free_steps);
  Plot_Int(m.Plot, fixed_steps);
  Plot_Int(m.Plot, p.PushoverFixity);
  End_Plot_Record(m.Plot,
                  "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
  for (const PushoverStep& s : steps) Write_Step(m, s, columns, sep);
  Write_Empty_Lines(r, 1);
}

}  // namespace

double Pushover_Deflection(const PushoverControls& p, int k) {
  const int t = p.NumberOfSteps;
  if (p.DistributionMethod == 2) return k >= 1 && k <= k_Max_Control_Points ? p.UserDeflections[k] : 0.0;
  const double lo = p.MinDeflection, hi = p.MaxDeflection;
  if (k <= 1 || t <= 1) return lo;
  if (p.DistributionMethod == 1) return lo + (k - 1) * (hi - lo) / (t - 1);
  return lo + std::log10(static_cast<double>(k)) * (hi - lo) / std::log10(static_cast<double>(t));
}

void Run_Pushover(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  m.Opt.PrintPYCurves = 0;
  m.Opt.PrintSummaryOnly = k_True;
  const PushoverControls& p = m.Pushover;
  const int t = p.NumberOfSteps;
  const int fixity = p.PushoverFixity;
  // Steps 1..t free head (fixity 0 and 2) or fixed head (fixity 1); for
  // fixity 2 steps t+1..2t fixed head with the same deflections.
  std::vector<WorkingCase> cases;
  for (int series = 0; series < (fixity == 2 ? 2 : 1); ++series) {
    const int type = (fixity == 1 || series == 1) ? 5 : 4;
    for (int k = 1; k <= t; ++k) cases.push_back({type, Pushover_Deflection(p, k), 0.0, p.AxialThrust});
  }
  std::vector<PushoverStep> steps;
  int free_steps = 0, fixed_steps = 0;
  {
    Working_Case_Mode mode(m, 0);
    for (size_t c = 0; c < cases.size(); ++c) {
      const int j = static_cast<int>(c) + 1;
      Write_Text_Line(m.RunMsg, "Computing pile response for pushover case " + Fmt_I(j, 0));
      PushoverStep s{j, cases[c].Type, {}};
      Solve_Working_Case(m, cases[c], s.Result);
      if (m.ErrorNumber > 0) return;
      if (s.Result.Outcome == CaseOutcome::NotFinite) {
        Not_A_Number_Error(m, j, s.Result.Iterations);
        return;
      }
      if (s.Result.Unstable) {
        Unstable_Error(m, j);
        return;
      }
      if (!s.Result.Solved) {
        Not_Converged_Error(m, j, s.Result);
        return;
      }
      if (s.Type == 4) ++free_steps;
      else ++fixed_steps;
      steps.push_back(s);
    }
  }
  Report_Pushover(m, steps, free_steps, fixed_steps);
}

}  // namespace tulvo
