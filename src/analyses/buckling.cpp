/* buckling.cpp - the axial buckling capacity of the laterally loaded pile.
** Exports Fit_Buckling_Hyperbola and Run_Pile_Buckling (analyses.h).
** Units: internal units (in, lb or m, kN).
** Method: a fixed pile-head lateral loading with the axial compression
** raised in equal steps from zero to a maximum, one nonlinear solution per
** step. Near a buckling load the head deflection grows as y_1 / (1 - P/P_cr),
** so P = (y - y_1) / (b + a (y - y_1)) with a = 1/P_cr fits the trials: a
** straight line z = b + a x through x = y - y_1, z = x / P. A trial that the
** thrust makes unstable (the pile has passed a buckling load), or that does
** not converge, ends the trials; the capacity is then at most the last
** thrust solved.
** Errors: runtime error 47 when no trial succeeds; warnings -356 (maximum
** thrust cut to the axial capacity of the pile) and -359 (the fit gives no
** capacity). */
#include <algorithm>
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

bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

// Section types whose axial and moment capacities the section analysis
// computes (reinforced concrete, prestressed, steel pipe and cased piles).
bool Has_Structural_Capacity(const PileSection& s) { return s.SectionTypeCode >= 0 && s.SectionTypeCode < 11; }

struct BucklingTrial {
  double P = 0.0;
  WorkingCaseResult Result;
};

void No_Success_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  // The same error block goes to both the report and the run-message file. The error number is
  // then set to 200 + 47 = 247.
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 47 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem: No computations for pile buckling were successful.");
    Write_Text_Line(*f, "         This may be due to either no pile-head loading being specified or ");
    Write_Text_Line(*f, "         by specification of pile-head loading that is too high to obtain ");
    Write_Text_Line(*f, "         a solution.");
    Write_Text_Line(*f, "Solution: Please revise the input data for control of pile buckling analyses.");
    Write_Empty_Lines(*f, 1);
  }
  // Set without the "ended prematurely" notice: the block says it all.
  m.ErrorNumber = 200 + k_Run_No_Buckling_Result;
}

// `condition` indexes k_Conditions directly, so it must be 0, 1 or 2. Run_Pile_Buckling clamps it
// before the call. Values[1] holds the shear, and Values[2], [3] or [4] hold the moment, slope or
// rotational restraint.
void Write_Condition(ProblemModel& m, int condition) {
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const Array1<double, 5>& v = m.Buckling.Values;
  const std::string force(Trim_Right(m.Labels->Force));
  const std::string length(Trim_Right(m.Labels->ResultLength));
  static constexpr const char* k_Conditions[3] = {"Pile-head Condition 0, Shear Force and Moment",
                                                  "Pile-head Condition 1, Shear Force and Pile-head Slope",
                                                  "Pile-head Condition 2, Shear Force and Rotational Restraint"};
  Write_Text_Line(r, k_Conditions[condition]);
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Shear      = " + Fmt_F(v[1], 15, 0, dp) + " " + force);
  if (condition == 0) Write_Text_Line(r, "Moment     = " + Fmt_F(v[2], 15, 0, dp) + " " + length + "-" + force);
  else if (condition == 1) Write_Text_Line(r, "Slope      = " + Fmt_F(v[3], 15, 5, dp));
  else Write_Text_Line(r, "Rot. Rest. = " + Fmt_E(v[4], 15, 7, dp) + " " + length + "-" + force + "/Radian");
}

void Write_Trial_Table(ProblemModel& m, const std::vector<BucklingTrial>& successes) {
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "   Trial          Axial        Pile Head        Maximum        Maximum  ");
  Write_Text_Line(r, "   Thrust         Thrust       Deflection       Moment          Shear   ");
  Write_Text_Line(r, Is_SI(m) ? "   Number           kN           meters          kN-m            kN     "
                              : "   Number           lbs          inches         in-lbs           lbs    ");
  Write_Text_Line(r, "------------   ------------   ------------   ------------   ------------");
  for (size_t i = 0; i < successes.size(); ++i) {
    const BucklingTrial& t = successes[i];
    Write_Text_Line(r, Fmt_I(static_cast<long long>(i + 1), 8) + std::string(7, ' ') + Real_Field_Text(t.P, 12, dp) +
                           "   " + Real_Field_Text(t.Result.HeadDeflection, 12, dp) + "   " +
                           Real_Field_Text(t.Result.MaxMoment, 12, dp) + "   " +
                           Real_Field_Text(t.Result.MaxShear, 12, dp));
  }
}

// The moment of greatest magnitude among the successes against the nominal
// moment capacity of section 1 (none is written without a positive capacity).
void Write_Moment_Ratio(ProblemModel& m, const std::vector<BucklingTrial>& successes) {
  // Nothing is written when there is no pile section, or when section 1 is of a type whose
  // capacities the section analysis does not compute.
  if (m.i_Number_of_Sections < 1 || !Has_Structural_Capacity(m.Sections[1])) return;
  OutputFile& r = m.Report;
  double M = 0.0;
  // Keeps the signed moment of greatest magnitude. On equal magnitudes the earlier success stays,
  // because the test is strict.
  for (const BucklingTrial& t : successes)
    if (std::fabs(t.Result.MaxMoment) > std::fabs(M)) M = t.Result.MaxMoment;
  const BendingCurve* c = m.SectionResults.Tables.Find(1, 1);
  // The capacity is the NominalMoment of bending table (1, 1), used only when that table exists
  // and has points. Otherwise it is 0, which leads to the "not known" line below.
  const double capacity = c != nullptr && c->NumPoints >= 1 ? c->NominalMoment : 0.0;
  Write_Empty_Lines(r, 1);
  // Example: M = -2.5e6 and capacity = 5e6 print as 50.00%. The absolute value is taken, so the
  // sign of M does not matter.
  if (capacity > 0.0 && std::isfinite(capacity))
    Write_Text_Line(r, "Maximum moment is " + Fmt_F(std::fabs(100.0 * M / capacity), 6, 2, r.DecimalSeparator) +
                           "% of the plastic moment capacity of pile section 1");
  else
    Write_Text_Line(r, "The moment capacity of pile section 1 is not known, so the maximum moment is not compared to it.");
  Write_Empty_Lines(r, 1);
}

// `y1` is the head deflection of the first success. The caller passes y.front().
void Write_Fit(ProblemModel& m, const BucklingFit& fit, double p_max, double y1) {
  OutputFile& r = m.Report;
  const std::string force(Trim_Right(m.Labels->Force));
  const std::string length(Trim_Right(m.Labels->ResultLength));
  const char dp = r.DecimalSeparator;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
  Write_Empty_Lines(r, 1);
  if (fit.Usable) {
    Write_Text_Line(r, "Pile buckling capacity estimated from hyperbolic curve = " +
                           Real_Field_Text(fit.HyperbolicCapacity, 12, dp) + " " + force);
  } else {
    Write_Text_Line(r, "The hyperbolic curve gives no pile buckling capacity: " + fit.Reason + ".");
    Write_Text_Line(r, "The buckling capacity is taken as the last axial thrust for which the pile was solved.");
  }
  Write_Value_Line(r, "Maximum axial thrust from analysis", fit.PLast, force);
  // These are exact comparisons against the values Fit_Buckling_Hyperbola assigned. When p_max
  // equals PLast, both notes are printed.
  if (fit.Capacity == p_max) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Axial Buckling capacity is limited by the axial structural capacity of the ");
    Write_Text_Line(r, "pile.");
    Write_Empty_Lines(r, 1);
  }
  if (fit.Capacity == fit.PLast) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Axial Buckling capacity is limited by the peak axial thrust reached in the ");
    Write_Text_Line(r, "buckling analysis.");
    Write_Empty_Lines(r, 1);
  }
  Write_Value_Line(r, "Fitting parameter a (slope)", fit.a, force);
  Write_Value_Line(r, "Fitting parameter b (intercept)", fit.b, force);
  Write_Value_Line(r, "Lateral pile deflection at zero axial thrust, y(1)", y1, length);
  Write_Value_Line(r, "R-squared for fitted curve", fit.RSquared, "");
  Write_Empty_Lines(r, 1);
}

void Write_Note(OutputFile& r) {
  for (const char* l : {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                        "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                        "conditions. It is recommended that all analyses of pile buckling be performed ",
                        "using the maximum pile-head loads expected for the structure in order to compute",
                        "the most conservative estimate of pile buckling capacity."})
    Write_Text_Line(r, l);
  Write_Empty_Lines(r, 1);
  for (const char* l : {"The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                        "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                        "buckling capacity may be controlled by the development of a plastic hinge in ",
                        "the pile. Please check the magnitude of maximum moment developed in the pile ",
                        "and compare the value to the plastic moment capacity for the pile. If the ",
                        "values are close, report the buckling capacity as the last computed value of ",
                        "axial thrust for which a solution was reported. "})
    Write_Text_Line(r, l);
  Write_Empty_Lines(r, 1);
}

void Write_Plot_Records(ProblemModel& m, const std::vector<BucklingTrial>& successes, const BucklingFit& fit) {
  const bool si = Is_SI(m);
  Plot_Int(m.Plot, fit.Kept);
  Plot_Real(m.Plot, fit.Capacity);
  Plot_Real(m.Plot, fit.a);
  Plot_Real(m.Plot, fit.b);
  End_Plot_Record(m.Plot, si ? "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"
                             : "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept");
  for (int i = 0; i < fit.Kept; ++i) {
    const BucklingTrial& t = successes[static_cast<size_t>(i)];
    for (double v : {t.P, t.Result.HeadDeflection, t.Result.MaxMoment, t.Result.MaxShear}) Plot_Real(m.Plot, v);
    End_Plot_Record(m.Plot, si ? "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"
                               : "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)");
  }
}

// Why the trials ended before the last one, for the run messages and the report.
std::string Trials_End_Reason(int r, double P, const WorkingCaseResult& res, const ProblemModel& m) {
  const std::string at = "Buckling trial " + Fmt_I(r, 0) + " (axial thrust " +
                         std::string(Trim_Left(Fmt_E(P, 12, 4, m.Report.DecimalSeparator))) + " " +
                         std::string(Trim_Right(m.Labels->Force)) + ")";
  // The checks run in this order: unstable, not finite, excess deflection. Any other unsolved
  // outcome is reported as reaching the iteration limit.
  if (res.Unstable) return at + " is beyond the buckling load of the pile; the trials end there.";
  if (res.Outcome == CaseOutcome::NotFinite) return at + " gave deflections that are not numbers; the trials end there.";
  if (res.Outcome == CaseOutcome::ExcessDeflection)
    return at + " passed the excess deflection limit before it converged; the trials end there.";
  return at + " did not converge within the iteration limit; the trials end there.";
}

}  // namespace

BucklingFit Fit_Buckling_Hyperbola(const std::vector<double>& P, const std::vector<double>& y, double p_max) {
  BucklingFit f;
  // Only the pairs present in both vectors count.
  const size_t n = std::min(P.size(), y.size());
  if (n == 0) {
    f.Reason = "no trial succeeded";
    return f;
  }
  // Kept stays n unless a later deflection has the opposite sign to y_1, or is zero. Example: y =
  // 0.5, 0.6, -0.1 gives kept = 2. When y_1 is 0, kept is 1 whenever n > 1.
  size_t kept = n;
  for (size_t i = 1; i < n; ++i)
    if (y[i] * y[0] <= 0.0) {
      kept = i;
      break;
    }
  f.Kept = static_cast<int>(kept);
  // kept is at least 1 here, so index kept - 1 is valid.
  f.PLast = P[kept - 1];
  // Point 1 is left out of the regression, so at least two points remain. Point 1 gives x = 0, and
  // at zero thrust z would be 0/0.
  if (kept >= 3) {
    f.Fitted = true;
    const size_t np = kept - 1;
    double xm = 0.0, zm = 0.0;
    std::vector<double> x(np), z(np);
    for (size_t i = 0; i < np; ++i) {
      x[i] = y[i + 1] - y[0];
      z[i] = x[i] / P[i + 1];
      xm += x[i];
      zm += z[i];
    }
    xm /= static_cast<double>(np);
    zm /= static_cast<double>(np);
    double sxz = 0.0, sxx = 0.0, szz = 0.0;
    for (size_t i = 0; i < np; ++i) {
      sxz += (z[i] - zm) * (x[i] - xm);
      sxx += (x[i] - xm) * (x[i] - xm);
      szz += (z[i] - zm) * (z[i] - zm);
    }
    // When all x are equal, sxx is 0 and a is not finite. That case is caught below as "not a
    // number".
    f.a = sxz / sxx;
    f.b = zm - f.a * xm;
    // R-squared is the squared correlation of z and x. With exactly two points and distinct x it
    // is 1.
    f.RSquared = sxz * sxz / (sxx * szz);
    if (!std::isfinite(f.b)) f.b = 1.0;
    if (!std::isfinite(f.RSquared)) f.RSquared = 0.0;
    // The tests run in order: not finite, not positive, and 1/a overflowing. Only a finite
    // positive a with a finite reciprocal makes the fit usable.
    if (!std::isfinite(f.a)) {
      f.a = 0.0;
      f.Reason = "its slope a is not a number";
    } else if (!(f.a > 0.0)) {
      f.Reason = f.a == 0.0 ? "its slope a is zero" : "its slope a is negative";
    } else if (!std::isfinite(1.0 / f.a)) {
      f.Reason = "its slope a is too small";
    } else {
      f.Usable = true;
      f.HyperbolicCapacity = 1.0 / f.a;
    }
  } else {
    f.Reason = "fewer than three trials succeeded before the pile-head deflection changed sign";
  }
  // Examples: p_max = 400 with PLast = 300 gives 300. A usable fit with PLast = 400 and 1/a = 350
  // gives 350. An unusable fit always gives PLast.
  if (!f.Usable || p_max > f.PLast) f.Capacity = f.PLast;
  else f.Capacity = std::min(p_max, f.HyperbolicCapacity);
  return f;
}

void Run_Pile_Buckling(ProblemModel& m) {
  // An earlier error ends the analysis before anything is written.
  if (m.ErrorNumber > 0) return;
  // These print options are switched off and are not restored afterwards.
  m.Opt.PrintPYCurves = 0;
  m.Opt.PrintSummaryOnly = 0;
  OutputFile& r = m.Report;
  const BucklingControls& b = m.Buckling;
  // The clamp keeps the k_Conditions index of Write_Condition in range. condition + 1 is the
  // working-case type (1 to 3).
  const int condition = std::clamp(b.BucklingHeadCondition, 0, 2);
  double p_max = b.Values[5];

  // The maximum thrust is cut to the axial compression capacity only for section types that have
  // one, and only when that capacity is positive. Warning -356 is then written and recorded.
  if (m.i_Number_of_Sections >= 1 && Has_Structural_Capacity(m.Sections[1])) {
    const double capacity = m.Sections[1].AxialCompressionCapacity;
    if (capacity > 0.0 && p_max > capacity) {
      Write_Empty_Lines(r, 3);
      for (std::string_view l : Warning_Text(-356)) Write_Text_Line(r, l);
      p_max = capacity;
      Record_Warning(m, -356);
    }
  }

  // When X is zero or negative, no trial runs and the analysis ends with runtime error 47.
  const int X = b.NumberOfSteps;
  const double head_value = condition == 0 ? b.Values[2] : condition == 1 ? b.Values[3] : b.Values[4];
  std::vector<BucklingTrial> successes;
  std::string end_reason;
  {
    Working_Case_Mode mode(m, 0);
    for (int t = 1; t <= X; ++t) {
      // A single trial carries no thrust: it only gives the deflection y(1).
      const double P = X > 1 ? (t - 1) * p_max / (X - 1) : 0.0;
      Write_Text_Line(m.RunMsg, "Computing lateral response of pile buckling trial " + Fmt_I(t, 0));
      BucklingTrial trial{P, {}};
      // The WorkingCase fields are type, shear, head value and axial thrust.
      Solve_Working_Case(m, {condition + 1, b.Values[1], head_value, P}, trial.Result);
      // A run error ends the analysis with no report block and no plot records.
      if (m.ErrorNumber > 0) return;
      const WorkingCaseResult& res = trial.Result;
      // The first unsolved trial ends the trials. Its reason goes to the run messages now and to
      // the report later.
      if (!res.Solved) {
        end_reason = Trials_End_Reason(t, P, res, m);
        Write_Text_Line(m.RunMsg, end_reason);
        break;
      }
      // A solved trial is kept only when its head deflection is within the limit and its last
      // change is below the tolerance. Trials that fail this test are skipped, but the loop goes
      // on.
      if (std::fabs(res.HeadDeflection) <= m.Opt.MaxDeflectionLimit &&
          res.LastChange < m.Opt.ConvergenceTolerance)
        successes.push_back(trial);
    }
  }

  Write_Heading(r, "Results of Pile Buckling Analysis");
  const std::string force(Trim_Right(m.Labels->Force));
  Write_Text_Line(r, "Maximum Compression Loading for Pile Buckling Analysis = " +
                         Real_Field_Text(p_max, 12, r.DecimalSeparator) + " " + force);
  Write_Empty_Lines(r, 1);
  Write_Condition(m, condition);
  if (!end_reason.empty()) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, end_reason);
  }
  if (successes.empty()) {
    No_Success_Error(m);
    Plot_Int(m.Plot, 0);
    Plot_Real(m.Plot, 0.0);
    Plot_Real(m.Plot, 0.0);
    End_Plot_Record(m.Plot, "Line 18: Number of buckling points computed, Vtop, Mtop");
    return;
  }
  Write_Trial_Table(m, successes);
  Write_Moment_Ratio(m, successes);

  // P and y are parallel vectors in trial order, as Fit_Buckling_Hyperbola expects.
  std::vector<double> P, y;
  for (const BucklingTrial& t : successes) {
    P.push_back(t.P);
    y.push_back(t.Result.HeadDeflection);
  }
  const BucklingFit fit = Fit_Buckling_Hyperbola(P, y, p_max);
  // An unusable fit is not an error: warning -359 is recorded and the run message states the
  // fallback capacity.
  if (!fit.Usable) {
    Record_Warning(m, k_Warn_Buckling_Fit_Unusable);
    Write_Text_Line(m.RunMsg, "The hyperbolic fit of the buckling trials gives no capacity (" + fit.Reason +
                                  "): the buckling capacity is taken as the last axial thrust solved, " +
                                  std::string(Trim_Left(Fmt_E(fit.PLast, 12, 4, m.RunMsg.DecimalSeparator))) + " " +
                                  force + ".");
  }
  Write_Fit(m, fit, p_max, y.front());
  Write_Note(r);
  Write_Plot_Records(m, successes, fit);
  // PrintSummaryOnly is cleared again on the normal exit, as it was at the start.
  m.Opt.PrintSummaryOnly = 0;
}

}  // namespace tulvo
