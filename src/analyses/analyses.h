/* analyses.h - the analyses that reuse the lateral solution and the
** summaries over all load cases. The only analyses header other folders
** include.
** Exports
**   summary.cpp               Report_Pile_Head_Summary
**   lrfd.cpp                  Form_Factored_Loads, Compute_Factored_Loads,
**                             LRFD_Thrust_Index, Set_LRFD_Load_Case,
**                             Write_LRFD_Summary_Table, Report_LRFD_Performance
**   deflection_vs_length.cpp  Compute_Deflection_vs_Length
**   working_case.cpp          Working_Case_Mode, Solve_Working_Case
**   stiffness_matrix.cpp      Kmatrix_Series_Value, Compute_Kmatrix_Responses,
**                             Report_Kmatrix, Run_Stiffness_Matrix
**   pushover.cpp              Pushover_Deflection, Run_Pushover
**   buckling.cpp              Fit_Buckling_Hyperbola, Run_Pile_Buckling
**   additional.cpp            Run_Additional_Analyses
** Units: internal units of the run (in, lb or m, kN). */
#ifndef TULVO_ANALYSES_ANALYSES_H
#define TULVO_ANALYSES_ANALYSES_H

#include <string>
#include <vector>

#include "model/solver_state.h"

namespace tulvo {

struct ProblemModel;
struct PushoverControls;

// Runtime errors of the additional analyses.
constexpr int k_Run_Kmatrix_Iteration_Limit = 45;  // a stiffness-matrix case reached the iteration limit
constexpr int k_Run_No_Buckling_Result = 47;       // no buckling trial succeeded
constexpr int k_Run_Pushover_Failed = 48;          // a pushover step did not converge
constexpr int k_Run_Pushover_Unstable = 65;        // a pushover step is beyond the buckling load of the pile
// The hyperbolic fit of the buckling trials gives no capacity: it is taken
// as the last axial thrust for which the pile was solved.
constexpr int k_Warn_Buckling_Fit_Unusable = -359;

// Report_Pile_Head_Summary
//   Reads : the load cases (type, loads, axial force) and the values kept
//           per case by Write_Load_Case_Results (m.Solver.Case(c))
//   Writes: the report table "Summary of Pile-head Responses for
//           Conventional Analyses" (wide or narrow layout), or in an LRFD run
//           the LRFD table, plot Line 13 per case, the greatest pile-head
//           deflection and rotation, and in an LRFD run the performance
//           tables (Report_LRFD_Performance)
//   Errors: none
void Report_Pile_Head_Summary(ProblemModel& m);

// ---------------------------------------------------------------- LRFD

// Form_Factored_Loads
//   Reads : the loading groups and combinations, BatterAngle, IUNITS
//   Writes: m.LRFD reset, then the totals by load type, the factored H, M,
//           P of every combination, the shear, moment and axial force after
//           the batter transformation (|batter| > 1e-6 rad), the distinct
//           factored thrusts (lbs or kN) with every combination's thrust
//           index; the run's AxialThrustList and NumberOfThrusts (kips or
//           kN) for the section analysis, ThrustsFromInput cleared
//   Errors: input error 80 without loading groups or without combinations;
//           nothing is written then
void Form_Factored_Loads(ProblemModel& m);

// Compute_Factored_Loads: Form_Factored_Loads, then the LRFD loading block
// of the report (groups, their distributed loads, totals by type, factors,
// factored loads, batter transformation, sorted thrusts).
void Compute_Factored_Loads(ProblemModel& m);

// The 1-based position in m.LRFD.Thrust of the first thrust within
// k_LRFD_Same_Thrust of p (lbs or kN); 0 when none.
int LRFD_Thrust_Index(const ProblemModel& m, double p);

// Set_LRFD_Load_Case
//   Reads : the nodes of the case, the loading groups with their points
//           (depths in feet or meters), the factors of combination c
//   Writes: m.LRFD.TypeNodeLoad formed anew (sums from zero, depths
//           converted on a copy) and its report tables; the factored
//           distributed load Nodes.QDistributed and Solver.QSoil of every
//           node; LoadCases[c] = type 1 with the combination's shear, moment
//           and axial force, and the pile-head condition from it
//   Errors: none
void Set_LRFD_Load_Case(ProblemModel& m, int c);

// Write_LRFD_Summary_Table: the heading "Summary of Pile Responses for LRFD
// Analyses" and its wide or narrow table, one row per combination.
void Write_LRFD_Summary_Table(ProblemModel& m);

// Report_LRFD_Performance
//   Reads : the kept results of every case, the section capacities (nominal
//           moment at each combination's thrust index, plastic moments and
//           shear capacities of the nodes), the resistance factors
//   Writes: the heading "LRFD Performance by Load Case Combination", the
//           performance table(s) with Pass, FAIL and N/A verdicts and their
//           footers, the critical combination and section; m.LRFD.Cells,
//           the critical pairs and FailCount; warning 400 once per FAIL
//   Errors: none
void Report_LRFD_Performance(ProblemModel& m);

// ------------------------------------------- deflection versus pile length

// Compute_Deflection_vs_Length
//   Reads : load case k (condition type, values, axial thrust), the pile
//           length L0, XGS, the number of increments, the sections, layers,
//           distributed loads and soil movements, the iteration controls
//   Writes: the report block "Pile-head Deflection vs. Pile Length for Load
//           Case k", plot Line 11a and one Line 12 per trial that succeeded
//           (or Line 11b with 0), a run-message line per trial. Solves case k
//           for pile lengths of 100, 95, ..., 5 percent of L0 (those ending
//           at least 0.05 L0 below the ground surface), each on its own
//           nodes; the first trial that fails ends the study quietly.
//           The pile length, the increment, the nodes with all their values,
//           the solver state, the pile-head condition and the options it
//           switched off are put back as they were before the call.
//   Errors: those of the p-y pass and of the difference solution (the run
//           ends as it would in a load case); none of its own
//   Needs : case k solved and its results written; not for LRFD cases.
void Compute_Deflection_vs_Length(ProblemModel& m, int k);

// ------------------------------------------------------------ working cases ----

// A pile-head case that an analysis solves apart from the load-case table:
// the condition type (1 to 5, as a load case), its two values and the axial
// thrust (compression positive).
struct WorkingCase {
  int Type = 0;
  double Load1 = 0.0, Load2 = 0.0, AxialThrust = 0.0;
};

// What a working case gives back. Values are those of the converged
// solution; they are zero when Solved is false.
struct WorkingCaseResult {
  bool Solved = false;    // converged, within the limits the analysis set
  bool Unstable = false;  // converged, but beyond a buckling load of the pile
  CaseOutcome Outcome = CaseOutcome::Converged;
  int Iterations = 0;     // of the converged solution, or where it stopped
  double LastChange = 0.0;  // dYmax of the last iteration
  double HeadDeflection = 0.0, HeadRotation = 0.0, HeadMoment = 0.0, HeadShear = 0.0;
  // Moment and shear of greatest magnitude along the pile, signed; a later
  // node replaces an earlier one only when strictly greater.
  double MaxMoment = 0.0, MaxShear = 0.0;
  // Greatest absolute moment and shear and the depth of the last node that
  // reaches them (a later node with an equal value replaces the depth).
  double MaxAbsMoment = 0.0, DepthOfMaxAbsMoment = 0.0;
  double MaxAbsShear = 0.0, DepthOfMaxAbsShear = 0.0;
};

// Working_Case_Mode: while it lives, the iteration hands failures back as
// results (Solver.b_LimitsAsResults and b_FailuresAsResults) with the excess
// deflection limit tested after iteration `excess_after`; the flags are
// cleared when it ends, so the main analysis never sees them.
class Working_Case_Mode {
 public:
  Working_Case_Mode(ProblemModel& m, int excess_after);
  ~Working_Case_Mode();
  Working_Case_Mode(const Working_Case_Mode&) = delete;
  Working_Case_Mode& operator=(const Working_Case_Mode&) = delete;

 private:
  ProblemModel& m_;
};

// Solve_Working_Case
//   Reads : the pile and soil of the run, the distributed-load and
//           soil-movement profiles that load case 1 uses, the working case
//   Writes: the node arrays and the solver state of the solution; the
//           pile-head condition m.Head; `r`. The load-case table, the number
//           of load cases and the kept results of the load cases are not
//           touched.
//   Errors: those of the p-y pass and of the solution (runtime errors 11,
//           28 outside a Working_Case_Mode, 29, 62, ...); ErrorNumber is
//           then set and r.Solved is false
void Solve_Working_Case(ProblemModel& m, const WorkingCase& wc, WorkingCaseResult& r);

// ---------------------------------------------------------- stiffness matrix ----

// The k-th of n values of a series up to x_max (k = 1..n): arithmetic
// (distribution 1) k x_max / n; logarithmic (otherwise) x_max / n, then
// v_1 + (x_max - v_1) log10(k) / log10(n), so that the n-th is x_max.
double Kmatrix_Series_Value(double x_max, int n, int k, int distribution);

// The working cases of the stiffness matrix and what they gave.
struct KmatrixSeries {
  int n = 0;                             // points; cases 1..n deflection, n+1..2n rotation
  std::vector<WorkingCase> Cases;        // index 1..2n (entry 0 unused)
  std::vector<WorkingCaseResult> Results;
  int CasesSolved = 0;                   // the first CasesSolved cases converged
  bool IterationLimitReached = false;    // the computation ended at the iteration limit
};

// Compute_Kmatrix_Responses
//   Reads : KmatrixMethod, the number of points and their distribution; load
//           case 1 (method 0) or its kept pile-head deflection and rotation
//           (method 1) or the input maxima (method 2)
//   Writes: `s`; PrintPYCurves off and PrintSummaryOnly on (not restored);
//           the run message lines of every case
//   Errors: runtime error 28 (a solution not finite: block and ErrorNumber
//           228). A case that does not converge, or whose head passes the
//           excess deflection limit after iteration 5, or that the axial
//           thrust makes unstable, ends the series with the report block of
//           the failure and no error number; at the iteration limit
//           s.IterationLimitReached is set for the caller to raise runtime
//           error 45 once the later analyses have run
void Compute_Kmatrix_Responses(ProblemModel& m, KmatrixSeries& s);

// Report_Kmatrix
//   Writes: the report block of the stiffness values and plot Lines 14 and
//           15, for the points whose two cases were solved. A stiffness whose
//           displacement is zero is written as 0 with a note.
void Report_Kmatrix(ProblemModel& m, const KmatrixSeries& s);

// Run_Stiffness_Matrix: the run message, Compute_Kmatrix_Responses and,
// unless the run has ended, Report_Kmatrix. Returns true when a case reached
// the iteration limit (runtime error 45 is then due at the end of the run).
bool Run_Stiffness_Matrix(ProblemModel& m);

// ------------------------------------------------------------------ pushover ----

// Pile-head deflection of pushover step k (1..t): logarithmic (distribution
// 0) min + log10(k) (max - min) / log10(t); arithmetic (1) min + (k - 1)
// (max - min) / (t - 1); user-defined (2) the k-th input value. Step 1 is the
// minimum in the first two.
double Pushover_Deflection(const PushoverControls& p, int k);

// Run_Pushover
//   Reads : the pushover controls
//   Writes: the report block "Results of Push-over Analysis", plot Line 16
//           and a Line 17 per step; the run message lines of every step
//   Errors: runtime error 28 (a solution not finite), 48 (a step not
//           converged, or past the excess deflection limit after iteration
//           10) and 65 (a step beyond the buckling load of the pile under
//           the pushover thrust); each ends the run without the report
//           block and without plot records
void Run_Pushover(ProblemModel& m);

// ------------------------------------------------------------------ buckling ----

// Hyperbolic fit of the successes of a buckling analysis (thrust P_i, head
// deflection y_i, in trial order).
struct BucklingFit {
  int Kept = 0;            // successes before the first whose deflection changes sign
  double PLast = 0.0;      // thrust of the last kept success
  bool Fitted = false;     // a, b and R-squared come from a fit over 3 or more kept points
  bool Usable = false;     // the fit gives a capacity: a > 0 and 1/a finite
  double a = 0.0, b = 0.0, RSquared = 0.0;
  double HyperbolicCapacity = 0.0;  // 1/a when usable
  double Capacity = 0.0;   // the reported buckling capacity
  std::string Reason;      // why the fit gives no capacity (empty when usable)
};

// Fit_Buckling_Hyperbola
//   The kept successes are those before the first (from the second on)
//   whose deflection times the first's is not positive. Over kept points 2..n
//   with x = y - y_1 and z = x / P, least squares of z on x give a (slope)
//   and b (intercept): P = x / (b + a x), whose asymptote 1/a is the
//   hyperbolic capacity. The reported capacity is P_last when P_max exceeds
//   it, else the smaller of P_max and 1/a; with fewer than three kept points,
//   a not a positive number or 1/a not finite, it is P_last (Reason says
//   why). A b or R-squared that is not a number is given as 1 and 0.
BucklingFit Fit_Buckling_Hyperbola(const std::vector<double>& P, const std::vector<double>& y, double p_max);

// Run_Pile_Buckling
//   Reads : the buckling controls, pile section 1's type, axial compression
//           capacity and nominal moment capacity
//   Writes: the report block "Results of Pile Buckling Analysis", plot Lines
//           17a and 18; the run message lines of every trial
//   Errors: runtime error 47 when no trial succeeds (Line 18 with 0 points);
//           warning -356 when the maximum thrust is cut to the axial
//           capacity, -359 when the fit gives no capacity. A trial that does
//           not converge, passes the excess deflection limit, is not finite
//           or is beyond buckling ends the trials without an error.
void Run_Pile_Buckling(ProblemModel& m);

// ---------------------------------------------------------------- all three ----

// Run_Additional_Analyses: after the summaries, the stiffness matrix, the
// pushover and the buckling analysis as the options ask, with plot Line 16
// and Line 18 without points for those not asked; runtime error 45 of the
// stiffness matrix is raised after the other two.
void Run_Additional_Analyses(ProblemModel& m);

}  // namespace tulvo

#endif
