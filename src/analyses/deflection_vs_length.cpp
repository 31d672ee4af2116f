/* deflection_vs_length.cpp - pile-head deflection versus embedded pile length.
** Exports Compute_Deflection_vs_Length (analyses.h); everything else is static.
** Method: the load case is solved again for the full pile and for piles
** shortened from the tip in steps of 5 percent of the full length (down to
** 5 percent, skipping lengths that end within 5 percent of the ground
** surface). Each trial pile gets its own nodes, with everything that belongs
** to a node worked out again for them: section properties and assignment,
** plastic moments of elastic-plastic sections, layer assignment, distributed
** loads and soil movements. The nonlinear iteration is the one of a load
** case; a trial that does not converge, or whose head moves beyond the
** excess deflection limit, ends the study without an error, and the trials
** that succeeded are reported. The engineer reads from the table the
** critical length, below which the head deflection grows quickly.
** Afterwards the original pile (length, nodes, their properties and the
** converged solution of the load case) is put back as it was.
** Units: internal units of the run (in, lb or m, kN); the report prints the
** lengths in ft (US) or m, the plot file in internal units. */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "base/format.h"
#include "base/output.h"
#include "base/errors.h"
#include "model/problem_model.h"
#include "section/section.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

constexpr int k_Trials = 20;  // 100, 95, ..., 5 percent of the full length
constexpr int k_First_Accepted_Iteration = 6;  // convergence counts after more than five iterations
constexpr int k_Last_Unchecked_Iteration = 10;  // the deflection limit applies from the eleventh

// One successful trial.
struct Trial_Result {
  double Length = 0.0, HeadDeflection = 0.0, MaxMoment = 0.0, MaxShear = 0.0;
};

// What the study changes in the model, kept to put back afterwards.
struct Saved_Pile {
  double PileLength = 0.0, Increment = 0.0;
  int NumberOfNodes = 0;
  int PrintPYCurves = 0, PrintSummaryOnly = 0;
  NodeArrays Nodes;
  SolverState Solver;
  PileHeadCondition Head;
  IterationState Iter;
  std::vector<std::pair<int, int>> LayerNodes;  // top and bottom node of each layer
};

std::unique_ptr<Saved_Pile> Save_Pile(const ProblemModel& m) {
  auto s = std::make_unique<Saved_Pile>();
  s->PileLength = m.PileLength;
  s->Increment = m.Increment;
  s->NumberOfNodes = m.NumberOfNodes;
  s->PrintPYCurves = m.Opt.PrintPYCurves;
  s->PrintSummaryOnly = m.Opt.PrintSummaryOnly;
  s->Nodes = m.Nodes;
  s->Solver = m.Solver;
  s->Head = m.Head;
  s->Iter = m.Iter;
  for (int a = 1; a <= m.i_Number_of_Layers; ++a)
    s->LayerNodes.emplace_back(m.Layers[a].i_TopNodeInLayer, m.Layers[a].i_BottomNodeInLayer);
  return s;
}

void Restore_Pile(ProblemModel& m, const Saved_Pile& s) {
  m.PileLength = s.PileLength;
  m.Increment = s.Increment;
  m.NumberOfNodes = s.NumberOfNodes;
  m.Opt.PrintPYCurves = s.PrintPYCurves;
  m.Opt.PrintSummaryOnly = s.PrintSummaryOnly;
  m.Nodes = s.Nodes;
  m.Solver = s.Solver;
  m.Head = s.Head;
  m.Iter = s.Iter;
  for (int a = 1; a <= m.i_Number_of_Layers && a <= static_cast<int>(s.LayerNodes.size()); ++a) {
    m.Layers[a].i_TopNodeInLayer = s.LayerNodes[static_cast<size_t>(a - 1)].first;
    m.Layers[a].i_BottomNodeInLayer = s.LayerNodes[static_cast<size_t>(a - 1)].second;
  }
}

// The nodes of a pile of length d and everything that belongs to them, the
// initial soil modulus and the pile-head condition of case k: the set-up of
// a load case for a pile of another length.
void Set_Up_Trial(ProblemModel& m, int k, double d) {
  m.PileLength = d;
  Set_Up_Case_Nodes(m, m.DistributedLoadProfileInUse, k);
  // The plastic moments and shear capacities at the nodes of the trial pile.
  Update_Node_Capacities(m);
  Set_Pile_Head_Condition(m, k);
}

// The difference solution refuses a pile too stiff for its increment length
// (runtime error 62); a short trial pile, with its short increments, can be
// one. Judged here first so that such a trial ends the study quietly.
bool Too_Stiff_For_Its_Increments(const ProblemModel& m) {
  const int n = m.NumberOfNodes;
  double largest_EI = 0.0, sum_Es = 0.0;
  for (int i = 1; i <= n; ++i) largest_EI = std::max(largest_EI, m.Nodes.EI[i]), sum_Es += m.Nodes.Es[i];
  const double h = m.Increment;
  const double spring = sum_Es / n * h * h * h * h;
  return spring > 0.0 && largest_EI > k_Max_Stiffness_Ratio * spring;
}

void Update_Stiffness(ProblemModel& m) {
  if (m.Opt.i_Analysis_Type != 3) return;
  const double q = Axial_Load_For_Tables(m);
  Update_Bending_Stiffness(m, Thrust_Interval(m, q), q);
}

enum class Trial_Outcome { Success, End_Of_Study };

// The nonlinear iteration of a load case on the trial pile. A trial that
// does not converge, runs beyond the excess deflection limit, or converges
// to an answer the pile cannot give (too stiff for the solution, unstable
// under its thrust) ends the study; errors of the p-y pass and of the
// solution itself end the run as in a load case (ErrorNumber set).
Trial_Outcome Iterate_Trial(ProblemModel& m) {
  const double limit = m.Opt.MaxDeflectionLimit, tolerance = m.Opt.ConvergenceTolerance;
  Update_Stiffness(m);
  Compute_PY_Curves(m, 1);
  if (m.ErrorNumber > 0) return Trial_Outcome::End_Of_Study;
  if (Too_Stiff_For_Its_Increments(m)) return Trial_Outcome::End_Of_Study;
  IterationState& it = m.Iter;
  for (int t = 1; t <= m.Opt.IterationsLimit; ++t) {
    it.Iteration = t;
    Solve_Pile_Deflections(m, t);
    if (m.ErrorNumber > 0) return Trial_Outcome::End_Of_Study;
    if (!Check_Solution_Is_Finite(m, t)) return Trial_Outcome::End_Of_Study;
    if (tolerance >= std::fabs(it.dYmax) && t >= k_First_Accepted_Iteration) {
      const bool within = std::fabs(m.Nodes.Y[1]) <= limit && std::fabs(it.dYmax) < tolerance;
      if (!within || Too_Stiff_For_Its_Increments(m) || Thrust_Makes_Pile_Unstable(m))
        return Trial_Outcome::End_Of_Study;
      return Trial_Outcome::Success;
    }
    if (t > k_Last_Unchecked_Iteration && std::fabs(it.YTop) >= limit) return Trial_Outcome::End_Of_Study;
    Compute_PY_Curves(m, t);
    if (m.ErrorNumber > 0) return Trial_Outcome::End_Of_Study;
    Update_Stiffness(m);
  }
  return Trial_Outcome::End_Of_Study;
}

// Head values and the moment and shear of greatest magnitude of the solved
// trial, walking the nodes from the head to the tip.
Trial_Result Trial_Values(ProblemModel& m) {
  Trial_Result r;
  const int n = m.NumberOfNodes;
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(m, i);
    if (std::fabs(m.Nodes.M[i]) > std::fabs(r.MaxMoment)) r.MaxMoment = m.Nodes.M[i];
    if (std::fabs(m.Nodes.V[i]) > std::fabs(r.MaxShear)) r.MaxShear = m.Nodes.V[i];
  }
  r.Length = m.Nodes.X[n];
  r.HeadDeflection = m.Nodes.Y[1];
  return r;
}

// "Label = " and a force, moment or stiffness with its unit.
void Condition_Line(OutputFile& f, const std::string& label, const std::string& value, const std::string& unit) {
  Write_Text_Line(f, label + value + " " + unit);
}

void Write_Head_Condition(ProblemModel& m, int k) {
  OutputFile& f = m.Report;
  const LoadCase& lc = m.LoadCases[k];
  const char dp = f.DecimalSeparator;
  const std::string force(Trim_Right(m.Labels->Force)), length(Trim_Right(m.Labels->ResultLength));
  const std::string moment = length + "-" + force;
  const auto whole = [dp](double v) { return Fmt_F(v, 15, 0, dp); };
  static constexpr const char* k_Titles[] = {"",
                                             "Boundary Condition Type 1, Shear and Moment",
                                             "Boundary Condition Type 2, Shear and Slope",
                                             "Boundary Condition Type 3, Shear and Rotational Restraint",
                                             "Boundary Condition Type 4, Deflection and Moment",
                                             "Boundary Condition Type 5, Deflection and Slope"};
  const int type = lc.i_Type_BC;
  if (type < 1 || type > 5) return;
  Write_Text_Line(f, k_Titles[type]);
  Write_Empty_Lines(f, 1);
  if (type <= 3)
    Condition_Line(f, "Shear      = ", whole(lc.Condition1), force);
  else
    Condition_Line(f, "Deflection = ", Fmt_F(lc.Condition1, 15, 5, dp), length);
  if (type == 1 || type == 4)
    Condition_Line(f, "Moment     = ", whole(lc.Condition2), moment);
  else if (type == 3)
    Condition_Line(f, "Rot. Rest. = ", Fmt_E(lc.Condition2, 15, 7, dp), moment + "/Radian");
  else
    Write_Text_Line(f, "Slope      = " + Fmt_F(lc.Condition2, 15, 5, dp));
  Condition_Line(f, "Axial Load = ", whole(lc.AxialThrust), force);
}

void Write_Study(ProblemModel& m, int k, const std::vector<Trial_Result>& done) {
  OutputFile& f = m.Report;
  const bool si = m.Opt.IUNITS == k_Units_SI;
  const std::string dashes(80, '-');
  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, dashes);
  Write_Text_Line(f, std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + Fmt_I(k, 0));
  Write_Text_Line(f, dashes);
  Write_Empty_Lines(f, 1);
  Write_Head_Condition(m, k);
  const std::string case_no = Fmt_I(k, 0);
  if (done.empty()) {
    Write_Empty_Lines(f, 2);
    Write_Text_Line(f, "No computations for top deflection vs. pile length were successful for this load case.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Results of last two iterations:");
    Write_Empty_Lines(f, 1);
    Plot_Int(m.Plot, 0);
    End_Plot_Record(m.Plot, "Line 11b: Num. points on Ytop vs. pile length curve for load case " + case_no);
    return;
  }
  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, "    Pile       Pile Head       Maximum       Maximum");
  Write_Text_Line(f, "   Length      Deflection      Moment         Shear ");
  Write_Text_Line(f, si ? "   meters        meters         kN-m           kN  "
                        : "    feet         inches        ln-lbs          lbs ");
  Write_Text_Line(f, "------------  ------------  ------------  ------------");
  for (const Trial_Result& r : done) {
    Write_Real_Field(f, si ? r.Length : r.Length / 12.0, 11);
    Write_Real_Field(f, r.HeadDeflection, 14);
    Write_Real_Field(f, r.MaxMoment, 14);
    Write_Real_Field(f, r.MaxShear, 14);
    End_Report_Line(f);
  }
  Plot_Int(m.Plot, static_cast<long long>(done.size()));
  End_Plot_Record(m.Plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case " + case_no);
  const char* line12 = si ? "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"
                          : "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)";
  for (const Trial_Result& r : done) {
    Plot_Real(m.Plot, r.Length);
    Plot_Real(m.Plot, r.HeadDeflection);
    Plot_Real(m.Plot, r.MaxMoment);
    Plot_Real(m.Plot, r.MaxShear);
    End_Plot_Record(m.Plot, line12);
  }
}

}  // namespace

void Compute_Deflection_vs_Length(ProblemModel& m, int k) {
  if (m.ErrorNumber > 0) return;
  const std::unique_ptr<Saved_Pile> saved = Save_Pile(m);
  const double L0 = m.PileLength;
  m.Opt.PrintPYCurves = 0;
  m.Opt.PrintSummaryOnly = 0;

  std::vector<Trial_Result> done;
  // Lengths in twentieths of L0, so that the last, L0/20, is not lost to
  // the rounding of 1 - 0.95 when the ground surface is at the pile head.
  const double step = L0 / k_Trials;
  for (int c = 1; c <= k_Trials; ++c) {
    const double d = (k_Trials + 1 - c) * step;
    if (d < m.XGS + step) continue;
    Set_Up_Trial(m, k, d);
    Write_Text_Line(m.RunMsg, "Computing lateral response of pile for load case number " + Fmt_I(k, 0) +
                                  ", trial length " + Fmt_I(c, 0));
    if (Iterate_Trial(m) != Trial_Outcome::Success) break;
    done.push_back(Trial_Values(m));
  }
  if (m.ErrorNumber == 0) Write_Study(m, k, done);
  Restore_Pile(m, *saved);
}

}  // namespace tulvo
