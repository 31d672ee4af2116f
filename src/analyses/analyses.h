/* analyses.h - the analyses that reuse the lateral solution and the
** summaries over all load cases. The only analyses header other folders
** include.
** Exports
**   summary.cpp               Report_Pile_Head_Summary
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
//           Conventional Analyses" (wide or narrow layout), plot Line 13 per
//           case, and the greatest pile-head deflection and rotation
//   Errors: none
void Report_Pile_Head_Summary(ProblemModel& m);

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
