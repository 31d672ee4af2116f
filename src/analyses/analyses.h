/* analyses.h - the analyses that reuse the lateral solution and the
** summaries over all load cases. The only analyses header other folders
** include.
** Exports
**   summary.cpp               Report_Pile_Head_Summary
**   lrfd.cpp                  Form_Factored_Loads, Compute_Factored_Loads,
**                             LRFD_Thrust_Index, Set_LRFD_Load_Case,
**                             Write_LRFD_Summary_Table, Report_LRFD_Performance
**   deflection_vs_length.cpp  Compute_Deflection_vs_Length
** Units: internal units of the run (in, lb or m, kN). */
#ifndef TULVO_ANALYSES_ANALYSES_H
#define TULVO_ANALYSES_ANALYSES_H

namespace tulvo {

struct ProblemModel;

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

}  // namespace tulvo

#endif
