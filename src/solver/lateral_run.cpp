/* lateral_run.cpp - the lateral analysis of a run: the nodes, the layering
** correction, the loop over the pile-head load cases, the summaries and the
** closing records of the additional analyses.
** Exports Begin_Lateral_Run and Run_Lateral_Load_Cases (solver.h); the
** driver runs the section analysis between the two. Also exports
** Set_Up_Case_Nodes, the set-up of the nodes of a case that the working
** cases and the trial piles of the additional analyses share.
** Order of one case: nodes and their section properties, sections and
** layers, distributed loads and soil movements, the initial soil modulus,
** the pile-head condition (for an LRFD combination its factored loads and
** distributed loads, Set_LRFD_Load_Case), the nonlinear iteration, then
** (case 1) the printed p-y curves, the results of the case and, when the
** case asks for it, the pile-head deflection versus pile length.
** Errors: those of the routines it calls. A type-4 case that fails to converge lets the loop go on to the next
** case with the error still set, so the run ends at the next error test. */
#include <chrono>
#include <string>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Steps 1 to 6 of one case: everything the iteration needs.
void Set_Up_Load_Case(ProblemModel& m, int c, double pile_length) {
  m.CurrentLoadCase = c;
  m.PileLength = pile_length;
  Set_Up_Case_Nodes(m, m.Opt.UseDistributedLoadingAll != 0 ? c : 0, c);

  Write_Text_Line(m.RunMsg, "Computing lateral response of pile for load number " + Fmt_I(c, 0));
  Clear_Warnings(m);
  // Vuggy limestone and massive rock start from the initial slope of their curves.
  Compute_Initial_Rock_Moduli(m);
  if (m.ErrorNumber > 0) return;

  // An LRFD combination is solved as a case of shear and moment with its
  // factored loads and distributed loads.
  if (m.Opt.UseLRFD != 0) Set_LRFD_Load_Case(m, c);
  else Set_Pile_Head_Condition(m, c);
}

void Write_Line_11_Without_Points(ProblemModel& m, int c) {
  Plot_Int(m.Plot, 0);
  End_Plot_Record(m.Plot, "Line 11: Num. points on Ytop vs. Length curve for load case " + Fmt_I(c, 0));
}

}  // namespace

void Set_Up_Case_Nodes(ProblemModel& m, int profile, int movement) {
  m.Iter.Iteration = 1;
  m.DistributedLoadProfileInUse = profile;
  Build_Nodes(m);
  for (int i = 1; i <= m.Nodes.QDistributed.Size(); ++i) {
    m.Nodes.QDistributed[i] = 0.0;
    m.Solver.QSoil[i] = 0.0;
    m.Nodes.YSoil[i] = 0.0;
    m.Nodes.Y[i] = 0.0;
  }
  // The combinations of an LRFD run bring their own factored distributed loads.
  if (m.Opt.UseLRFD == 0) Set_Distributed_Loads(m, profile);
  Assign_Nodes_To_Sections(m);
  Assign_Nodes_To_Layers(m);
  if (m.Opt.UseSoilMovementOne != 0 && m.SoilMovements[0].Count > 1) Soil_Movement_At_Nodes(m, 0);
  if (m.Opt.UseSoilMovementAll != 0 && m.SoilMovements[movement].Count > 1) Soil_Movement_At_Nodes(m, movement);
  m.Solver.Y0 = m.Solver.YMinus1 = 0.0;
  // Initial soil modulus: none above the ground surface.
  for (int i = 1; i <= m.NumberOfNodes; ++i)
    m.Nodes.Es[i] = m.XGS > m.Nodes.XVertical[i] ? 0.0 : k_Initial_Soil_Modulus;
}

void Begin_Lateral_Run(ProblemModel& m) {
  Build_Nodes(m);
  Assign_Nodes_To_Sections(m);
}

void Run_Lateral_Load_Cases(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  m.Solver.MomentCurvatureStamp = std::chrono::steady_clock::now();
  m.Solver.b_MomentCurvatureStamped = true;
  m.SavedPrintPYCurves = m.Opt.PrintPYCurves;
  m.Opt.PrintPYCurves = 0;
  const double pile_length = m.PileLength;
  // In an LRFD run the load cases are the load combinations.
  if (m.Opt.UseLRFD != 0) m.i_Number_of_Load_Cases = m.LoadInput.i_Number_of_LRFD_Combinations;
  const int cases = m.i_Number_of_Load_Cases;
  m.Solver.Cases.Resize(cases);

  Compute_Layering_Correction(m);
  if (m.ErrorNumber > 0) return;

  bool skipped_case = false;
  for (int c = 1; c <= cases; ++c) {
    Set_Up_Load_Case(m, c, pile_length);
    Iterate_Load_Case(m);
    if (m.ErrorNumber > 0) {
      // A case of given deflection and moment that does not converge skips
      // its results; the run ends at the next error test (the iteration of
      // the next case, which returns at once).
      if (!skipped_case && m.ErrorNumber == 200 + k_Run_No_Convergence && m.Head.Type == 4) {
        skipped_case = true;
        continue;
      }
      return;
    }
    m.NumberOfLoadCasesRun = c;
    Write_Empty_Lines(m.RunMsg, 1);
    Write_Text_Line(m.RunMsg, "The convergence criteria have been met for load case " + Fmt_I(c, 0));
    if (c == 1) {
      m.b_OutputCurves = m.SavedPrintPYCurves != 0;
      if (!m.b_OutputCurves) {
        Plot_Int(m.Plot, 0);
        End_Plot_Record(m.Plot, "Line 6 : number of output p-y curves");
      } else {
        Print_PY_Curves_At_Depths(m);
        m.b_OutputCurves = false;
        if (m.ErrorNumber > 0) return;
      }
    }
    Write_Load_Case_Results(m, c, m.Solver.IterationsOfCase);
    if (m.Opt.UseLRFD == 0) {
      if (m.LoadCases[c].ib_YtopVsLength != 0) {
        Write_Text_Line(m.RunMsg, "Computing top deflection vs. pile embedment length for load case " + Fmt_I(c, 0) +
                                      ".");
        Compute_Deflection_vs_Length(m, c);
        if (m.ErrorNumber > 0) return;
      } else {
        Write_Line_11_Without_Points(m, c);
      }
    } else {
      Plot_Int(m.Plot, 0);
      End_Plot_Record(m.Plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + Fmt_I(c, 0));
    }
    Write_Text_Line(m.RunMsg, "Completed Analysis for Load Case " + Fmt_I(c, 0));
  }
  m.Opt.PrintPYCurves = m.SavedPrintPYCurves;
  if (m.ErrorNumber > 0) return;

  Report_Pile_Head_Summary(m);
  Write_Text_Line(m.RunMsg, "Completed Analysis of All Pile Loading Cases");

  Run_Additional_Analyses(m);
}

}  // namespace tulvo
