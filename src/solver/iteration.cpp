/* iteration.cpp - the nonlinear iteration of one load case and the update of
** the bending stiffness from the moment-curvature tables.
** Exports Iterate_Load_Case, Update_Bending_Stiffness, Lookup_Secant_EI,
** Thrust_Interval, Axial_Load_For_Tables, Check_Solution_Is_Finite,
** Non_Positive_Pivots and Thrust_Makes_Pile_Unstable (solver.h); the error
** blocks are static.
** Units: internal units (in, lb or m, kN); the tables hold kip-in, kip-in^2
** and rad/in (US customary) or kN-m, kN-m^2 and rad/m (SI), so moments are
** divided and stiffnesses multiplied by 1000 in US customary units.
** Method: alternate the p-y pass (secant soil moduli), the stiffness update
** (secant EI at the node's curvature) and one linear solution until the
** largest change of nodal deflection is within the tolerance, but never
** before iteration 6.
** Stability of a converged case: an axial compression Q adds -Q y'' to the
** bending equation and so lowers the stiffness of the pile in every deflected
** shape; beyond a buckling load some shape has negative stiffness, and the
** linear solution is then an equilibrium the pile cannot hold (it moves
** against its load). The test counts the pivots of the pile's stiffness
** system (its difference equations with the head images eliminated) that are
** not positive, under Q and under no thrust; more under Q means Q has passed
** a buckling load. It works for every head type: with a given head deflection
** (types 4 and 5) the head node is held and the rest of the pile is tested,
** and it sees a buckled shape that the head loads hardly excite (the free tip
** of a long pile buckles at sqrt(k EI) whatever the head). A test on the work
** of the head loads, V y + M S, is blind to such a shape, means nothing for a
** head of given deflection or without head loads (distributed loads only),
** and turns positive again above the second buckling load; the sign of the
** determinant alone misses two shapes buckling together (head and tip of a
** long pile). The system holds the secant moduli of the converged case; every
** p-y and moment-curvature curve softens (secant above tangent), so a
** negative pivot of the secant system also means the tangent system has lost
** positive definiteness: the test never condemns a stable pile.
** Errors: runtime errors 9, 10, 28 and 61, and those of the routines
** called. */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Iterations whose run-message line is kept for the report of a failed case.
constexpr int k_Kept_Iterations = 5;
// Convergence is not accepted before this iteration.
constexpr int k_First_Accepted_Iteration = 6;
// Excess deflection is tested only after this iteration.
constexpr int k_Last_Unchecked_Iteration = 10;
// Thresholds of the convergence advice (inches; meters).
constexpr double k_Advised_Tolerance_US = 0.0001;
constexpr double k_Advised_Tolerance_SI = 0.00000254;
constexpr long long k_Advised_Iterations = 1000;

bool Is_US(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_US; }
bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }
double Table_Scale(const ProblemModel& m) { return Is_US(m) ? 1000.0 : 1.0; }

std::string Length_Unit(const ProblemModel& m) { return std::string(Trim_Right(m.Labels->ResultLength)); }

// Curvature of node i from the deflections: y_0 of the head image at node 1,
// 0 at the tip.
double Node_Curvature(const ProblemModel& m, int i) {
  const int n = m.NumberOfNodes;
  if (i >= n) return 0.0;
  const auto& Y = m.Nodes.Y;
  const double below = Y[i + 1];
  const double above = i == 1 ? m.Solver.Y0 : Y[i - 1];
  const double h = m.Increment;
  return std::fabs(below - 2.0 * Y[i] + above) / (h * h);
}

const BendingCurve* Table_Of(const ProblemModel& m, int s, int j) {
  const BendingCurve* t = m.SectionResults.Tables.Find(s, j);
  return t != nullptr && t->NumPoints >= 1 ? t : nullptr;
}

// The iteration line of the run message file: "Iteration t," padded to
// column 16, then the head deflection, dYmax with its node and its change.
std::string Iteration_Line(const ProblemModel& m, int t, std::string_view ytop_label, char dp) {
  std::string line = "Iteration " + Fmt_I(t, 0) + ",";
  if (line.size() < 16) line.append(16 - line.size(), ' ');
  const IterationState& it = m.Iter;
  line += std::string(ytop_label) + Fmt_E(it.YTop, 12, 4, dp) + ", dYmax =" + Fmt_E(it.dYmax, 12, 4, dp) +
          " at node " + Fmt_I(it.NodeOf_dYmax, 0) + ", Delta dYmax =" + Fmt_E(it.Change_dYmax, 12, 4, dp);
  return line;
}

// Runtime error 9: the pile head moved beyond the excess deflection limit.
void Excess_Deflection_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  const std::string unit = Length_Unit(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const bool msg = f == &m.RunMsg;
    const char dp = f->DecimalSeparator;
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 9 ****");
    Write_Empty_Lines(*f, msg ? 2 : 1);
    Write_Text_Line(*f, "An error in the analysis was detected by the program. ");
    Write_Empty_Lines(*f, msg ? 2 : 1);
    Write_Text_Line(*f, "Problem:  The computed deflection is larger than the specified excess deflection limit.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "          The computed deflection of the pile head is " + Fmt_E(m.Iter.YTop, 12, 4, dp) + " " +
                            unit);
    Write_Text_Line(*f, "          The specified excess deflection limit is    " +
                            Fmt_E(m.Opt.MaxDeflectionLimit, 12, 4, dp) + " " + unit);
    if (msg) Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "          This error may be due to overloading the pile or bad input data.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Please check input values for pile loading and soil properties for accuracy ");
    if (msg) Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "          and/or increase the diameter and/or length of the pile if necessary.");
    if (msg) Write_Empty_Lines(*f, 1);
    Write_Empty_Lines(*f, 1);
  }
  Stop_Runtime_Error(m, k_Run_Excess_Deflection);
}

void Advice_Block_U_Or_S(ProblemModel& m, bool si, bool s2) {
  OutputFile& r = m.Report;
  Write_Text_Line(r, "The current value for convergence tolerance is less than the recommended upper limit of ");
  Write_Text_Line(r, si ? "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a "
                          "value "
                        : "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a "
                          "value ");
  Write_Text_Line(r, "greater than " + Fmt_E(m.Iter.dYmax, 12, 4, r.DecimalSeparator) + " " + Length_Unit(m) + ".");
  Write_Empty_Lines(r, 1);
  if (!si)
    Write_Text_Line(r, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
  else if (!s2)
    Write_Text_Line(r, "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
  else
    Write_Text_Line(r, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
  Write_Empty_Lines(r, 1);
}

void Advice_Block_L(ProblemModel& m) {
  OutputFile& r = m.Report;
  Write_Text_Line(r, "The analysis of convergence performance found that it is not likely that a ");
  Write_Text_Line(r, "solution can be obtained by changing the solution criteria for this problem. ");
  Write_Text_Line(r, "However, the maximum number of iterations is less than 1000, so a solution ");
  Write_Text_Line(r, "may be obtained by raising the maximum number of iterations to 1000.");
  Write_Empty_Lines(r, 1);
}

void Advice_Block_P(ProblemModel& m) {
  OutputFile& r = m.Report;
  Write_Text_Line(r, "The analysis of convergence performance found that it is not possible to obtain a ");
  Write_Text_Line(r, "solution by changing the solution criteria for this problem. This indicates that  ");
  Write_Text_Line(r, "the pile is loaded above its structural and/or geotechnical capacity.");
}

// An exponential field (12 columns, 4 digits) without its leading blanks.
std::string Compact_E(double x, char dp) { return std::string(Trim_Left(Fmt_E(x, 12, 4, dp))); }

// Runtime error 61: the converged case is beyond the buckling load of the
// pile under its axial thrust.
void Beyond_Buckling_Error(ProblemModel& m) {
  const char dp = m.Report.DecimalSeparator;
  const std::string force = std::string(Trim_Right(m.Labels->Force));
  Runtime_Error_Block(
      m, k_Run_Beyond_Buckling,
      {"The axial thrust of " + Compact_E(m.Head.AxialLoad, dp) + " " + force + " on the head of load case " +
           Fmt_I(m.CurrentLoadCase, 0) + " is beyond the buckling",
       "load of the pile: under this thrust the loaded pile is no longer stable. The",
       "converged solution (pile-head deflection " + Compact_E(m.Iter.YTop, dp) + " " + Length_Unit(m) + ") is",
       "an equilibrium the pile cannot hold; no results are written for this case."},
      "Reduce the axial thrust, or estimate the buckling load with the pile buckling analysis "
      "(ComputePileBuckling YES).");
}

}  // namespace

// The estimated number of iterations as a 64-bit integer: truncated toward
// zero, and the largest 64-bit integer for an estimate too large to hold
// (an unbounded one when dYmax no longer changes).
long long Iteration_Estimate_As_Integer(double n_est) {
  constexpr long long k_Largest = std::numeric_limits<long long>::max();
  if (!(n_est < 9.2e18)) return k_Largest;
  return static_cast<long long>(n_est);
}

namespace {

// Runtime error 10 with the analysis of convergence performance (report).
void No_Convergence_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const IterationState& it = m.Iter;
  const double tol = m.Opt.ConvergenceTolerance;
  const int limit = m.Opt.IterationsLimit;
  const std::string unit = " " + Length_Unit(m);

  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Analysis Case " + Fmt_I(m.CurrentLoadCase, 0) + " has failed to converge within " +
                         Fmt_I(limit, 0) + " iterations.");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "The following lines are a few of the results from the last five iterations.");
  Write_Empty_Lines(r, 1);
  for (const std::string& line : m.Solver.KeptIterationLines) Write_Text_Line(r, line);

  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, std::string(36, '-'));
  Write_Text_Line(r, "  ****  Runtime Error No. 10  ****  ");
  Write_Text_Line(r, std::string(36, '-'));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "The analysis failed to converge within the limit of " + Fmt_I(limit, 0) + " iterations.");
  Write_Empty_Lines(r, 1);
  const struct {
    const char* label;
    double value;
  } values[4] = {{"Maximum change in nodal deflections                      = ", it.dYmax},
                 {"Maximum change in nodal deflections from prior iteration = ", it.Change_dYmax},
                 {"Minimum change in nodal deflections in all interations   = ", it.Smallest_dYmax},
                 {"Specified convergence tolerance on nodal deflections     = ", tol}};
  for (int k = 0; k < 4; ++k) {
    Write_Text_Line(r, values[k].label + Fmt_E(values[k].value, 12, 4, dp) + unit);
    Write_Empty_Lines(r, k == 3 ? 2 : 1);
  }
  Write_Text_Line(r, std::string(77, '-'));
  Write_Text_Line(r, "         Analysis of Convergence Performance and Recommendations for         ");
  Write_Text_Line(r, "         Modification of Iterations Limit and Convergence Tolerance          ");
  Write_Text_Line(r, std::string(77, '-'));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "The following recommendations are made on the basis of an analysis of ");
  Write_Text_Line(r, "convergence performance for the last analysis. ");
  Write_Empty_Lines(r, 1);

  const double n_est = std::fabs(limit + (it.dYmax - tol) / it.Change_dYmax);
  const bool us = Is_US(m), si = Is_SI(m);
  if (std::isnan(n_est)) {
    Write_Text_Line(r, "The estimated number of iterations needed to obtain a solution cannot be computed.");
    Write_Text_Line(r, "for the current convergence limit values.");
    Write_Empty_Lines(r, 1);
    if (us && tol < k_Advised_Tolerance_US && limit <= k_Advised_Iterations && it.dYmax < k_Advised_Tolerance_US)
      Advice_Block_U_Or_S(m, false, false);
    else if (si && tol < k_Advised_Tolerance_SI && it.dYmax < k_Advised_Tolerance_SI)
      Advice_Block_U_Or_S(m, true, true);
  } else {
    const long long n = Iteration_Estimate_As_Integer(n_est);
    Write_Text_Line(r, "The estimated number of iterations needed to obtain a solution for the current convergence ");
    Write_Text_Line(r, "tolerance value is " + Fmt_I(n, 0) + " iterations.");
    Write_Empty_Lines(r, 1);
    if (us || si) {
      const double advised = us ? k_Advised_Tolerance_US : k_Advised_Tolerance_SI;
      if (tol < advised && (si || limit <= k_Advised_Iterations)) {
        if (n < k_Advised_Iterations)
          Write_Text_Line(r, "A solution may be possible by increasing the maximum number of iterations to above "
                             "this value.");
        if (n > k_Advised_Iterations) {
          Write_Text_Line(r, us ? "The estimated number of iterations required to obtain a solution is greater than "
                                  "1000, so a "
                                : "The estimated number of iterations required to obtain a solution is greater than "
                                  "1,000, so a ");
          Write_Text_Line(r, "solution can only be obtained if the convergence tolerance is increased in value.");
          Write_Empty_Lines(r, 1);
        }
        if (it.dYmax < advised) Advice_Block_U_Or_S(m, si, false);
      }
      if (it.dYmax >= advised) {
        if (limit >= k_Advised_Iterations) Advice_Block_P(m);
        else if (n < k_Advised_Iterations) Advice_Block_L(m);
        else if (n > k_Advised_Iterations) Advice_Block_P(m);
      }
    }
  }
  Stop_Runtime_Error(m, k_Run_No_Convergence);
}

}  // namespace

namespace {

// Interval j of an ascending list of nt thrusts thrust(1..nt) that holds q:
// 1 at or below the first, nt at or above the last, else
// thrust(j) <= q < thrust(j+1); 0 for an empty list.
template <typename Thrust_Of>
int Interval_Of(int nt, double q, Thrust_Of thrust) {
  if (nt < 1) return 0;
  if (q <= thrust(1)) return 1;
  if (q >= thrust(nt)) return nt;
  int j = 1;
  while (j < nt && !(thrust(j) <= q && q < thrust(j + 1))) ++j;
  return j;
}

}  // namespace

int Thrust_Interval(const ProblemModel& m, double q) {
  return Interval_Of(m.NumberOfThrusts, q, [&](int k) { return m.AxialThrustList[k]; });
}

double Axial_Load_For_Tables(const ProblemModel& m) {
  return Is_US(m) ? m.Head.AxialLoad / 1000.0 : m.Head.AxialLoad;
}

double Lookup_Secant_EI(ProblemModel& m, int i, int s, int j) {
  const BendingCurve* t = Table_Of(m, s, j);
  if (t == nullptr) return m.Nodes.EIElastic[i];
  const double scale = Table_Scale(m);
  const double ei_1 = t->EI[1] * scale;
  if (std::fabs(m.Solver.WorkingMoment[i]) <= t->Moment[1]) return ei_1;
  const double phi = Node_Curvature(m, i);
  const int P = t->NumPoints;
  if (phi <= t->Curvature[1]) return ei_1;
  if (phi >= t->Curvature[P]) {
    m.Solver.BeyondCurve[i] = true;
    m.Solver.b_AnyBeyondCurve = true;
    return t->Moment[P] / phi * scale;
  }
  int k = 1;
  while (k < P - 1 && !(t->Curvature[k] < phi && phi <= t->Curvature[k + 1])) ++k;
  double moment = t->Moment[k];
  if (t->Moment[k] != t->Moment[k + 1])
    moment += (t->Moment[k + 1] - t->Moment[k]) * (phi - t->Curvature[k]) / (t->Curvature[k + 1] - t->Curvature[k]);
  return moment / phi * scale;
}

void Update_Bending_Stiffness(ProblemModel& m, int j, double q_prime) {
  const int n = m.NumberOfNodes;
  const double scale = Table_Scale(m);
  // Each section is read at the interval of its own thrust list, the thrusts
  // of its stored curves (a section of user-defined curves has thrusts of its
  // own); a section without stored curves uses the run's list and interval j.
  const SectionBendingTables& tables = m.SectionResults.Tables;
  auto count_of = [&](int s) { return tables.ThrustCount[static_cast<size_t>(s)]; };
  auto thrust_of = [&](int s, int k) { return count_of(s) > 0 ? tables.Find(s, k)->Thrust : m.AxialThrustList[k]; };
  Array1<int, k_Max_Sections> interval;
  for (int s = 1; s <= std::min(m.i_Number_of_Sections, k_Max_Sections); ++s)
    interval[s] = count_of(s) > 0 ? Interval_Of(count_of(s), q_prime, [&](int k) { return thrust_of(s, k); }) : j;
  for (int i = 1; i <= n; ++i) {
    // The moments come from the current deflections; every node is computed
    // in order because the shear of a node reads the moment above it.
    Compute_Node_Forces(m, i);
    const int s = Section_At_Depth(m, m.Nodes.X[i]);
    if (s < 1) continue;
    const PileSection& sec = m.Sections[s];
    if (sec.SectionTypeCode == k_Section_Elastic) continue;
    m.Solver.BeyondCurve[i] = false;
    m.Solver.WorkingMoment[i] = m.Nodes.M[i] / scale;
    const int js = interval[s];
    if (sec.SectionTypeCode == k_Section_Elastic_Plastic) {
      const double mp = m.Solver.NodePlasticMoment[i] / scale;
      const BendingCurve* t = Table_Of(m, s, js);
      const double m_star = std::max(t != nullptr ? t->Moment[1] : 0.0, std::fabs(m.Solver.WorkingMoment[i]));
      const double phi = Node_Curvature(m, i);
      // A node without a plastic moment stays elastic: the section analysis
      // sets none for a section without a positive plastic moment, which is
      // analysed as an elastic section.
      if (mp <= 0.0 || mp > m_star || i >= n || phi == 0.0) m.Nodes.EI[i] = m.Nodes.EIElastic[i];
      else m.Nodes.EI[i] = std::fabs(mp / phi) * scale;
      continue;
    }
    if (js < 1) {  // no thrust list: no tables, the elastic stiffness stays
      m.Nodes.EI[i] = m.Nodes.EIElastic[i];
      continue;
    }
    const int ns = count_of(s) > 0 ? count_of(s) : m.NumberOfThrusts;
    double ei = Lookup_Secant_EI(m, i, s, js);
    if (js < ns && q_prime > thrust_of(s, 1) && Table_Of(m, s, js + 1) != nullptr) {
      const double lo = thrust_of(s, js), hi = thrust_of(s, js + 1);
      const double ei_next = Lookup_Secant_EI(m, i, s, js + 1);
      ei = ei_next - (ei_next - ei) * (hi - q_prime) / (hi - lo);
    }
    m.Nodes.EI[i] = ei;
  }
}

bool Check_Solution_Is_Finite(ProblemModel& m, int t) {
  const int n = m.NumberOfNodes;
  const auto& Y = m.Nodes.Y;
  int bad_node = 0;
  for (int i = 1; i <= n && bad_node == 0; ++i)
    if (!std::isfinite(Y[i])) bad_node = i;
  const bool top_bad = !std::isfinite(m.Iter.YTop) || (n >= 1 && !std::isfinite(Y[1]));
  const bool change_bad = !std::isfinite(m.Iter.dYmax);
  if (!top_bad && !change_bad && bad_node == 0) return true;

  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  Write_Text_Line(r, "**** Runtime Error No. 28 ****");
  Write_Empty_Lines(r, 1);
  if (top_bad) {
    Write_Text_Line(r, "An error has occured when computing pile-top deflection.");
    Write_Text_Line(r, "Top deflection is Not-A-Number after iteration " + Fmt_I(t, 0));
  } else if (change_bad) {
    Write_Text_Line(r, "An error has occured when computing maximum change in deflections.");
    Write_Text_Line(r, "Maximum change in deflection is Not-A-Number after iteration " + Fmt_I(t, 0));
  } else {
    // An overflow low in the pile, with a finite head deflection and change.
    Write_Text_Line(r, "An error has occured when computing deflections along the pile.");
    Write_Text_Line(r, "Deflection is not a finite number at node " + Fmt_I(bad_node, 0) + " after iteration " +
                           Fmt_I(t, 0));
  }
  End_Error_Block(m.RunMsg);  // the per-node lines below are detail, not the block
  const std::string it = "Iteration " + Fmt_I(t, 0);
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(Y[i]))
      Write_Text_Line(m.RunMsg, it + ", computed deflection Y is not-a-number at node " + Fmt_I(i, 0));
    if (!std::isfinite(m.Nodes.Es[i]))
      Write_Text_Line(m.RunMsg, it + ", computed soil modulus Es is not-a-number at node " + Fmt_I(i, 0));
    if (!std::isfinite(m.Nodes.EI[i]))
      Write_Text_Line(m.RunMsg, it + ", computed EI is not-a-number at node " + Fmt_I(i, 0));
  }
  m.ErrorNumber = 200 + k_Run_Not_A_Number;
  return false;
}

namespace {

// Band of one row of the stiffness system: the coefficients of y_(i-2) to
// y_(i+2) at offsets 0 to 4.
using Band_Row = std::array<double, 5>;

// A pivot counts as positive only above this fraction of the largest entry of
// its row. A direction the system does not resist at all (a pile with no soil
// springs has two: translation and rotation) rounds to a pivot of either sign
// near 1e-16 of the row, and must count the same way whatever the rounding;
// a pivot that a real spring or stiffness supports is many orders larger.
constexpr double k_Positive_Pivot_Fraction = 1e-12;

}  // namespace

int Non_Positive_Pivots(const ProblemModel& m, double q) {
  const int n = m.NumberOfNodes;
  const int type = m.Head.Type;
  if (n < 5 || type < 1 || type > 5) return 0;
  const auto& R = m.Nodes.EI;
  const auto& K = m.Nodes.Es;
  const double h = m.Increment;
  const double h4 = h * h * h * h;
  const double qh2 = q * h * h;
  const double r1 = R[1];
  if (!(std::fabs(r1) > 0.0)) return 0;

  // The node equations as the difference solution writes them (loads left
  // out): the interior form with the head images carrying R_0 = R_1, and the
  // two tip rows with zero moment (y_(n+1) = 2 y_n - y_(n-1)) substituted.
  std::vector<Band_Row> a(static_cast<size_t>(n) + 1, Band_Row{});
  for (int i = 1; i <= n - 2; ++i) {
    const double r_above = i == 1 ? r1 : R[i - 1];
    a[i] = {r_above, -2.0 * r_above - 2.0 * R[i] + qh2, r_above + 4.0 * R[i] + R[i + 1] - 2.0 * qh2 + K[i] * h4,
            -2.0 * R[i] - 2.0 * R[i + 1] + qh2, R[i + 1]};
  }
  a[n - 1] = {R[n - 2], -2.0 * R[n - 2] - 2.0 * R[n - 1] + qh2, 4.0 * R[n - 1] + R[n - 2] + K[n - 1] * h4 - 2.0 * qh2,
              -(2.0 * R[n - 1] - qh2), 0.0};
  a[n] = {R[n] + R[n - 1], -2.0 * (R[n] + R[n - 1] - qh2), K[n] * h4 + R[n] + R[n - 1] - 2.0 * qh2, 0.0, 0.0};

  // The images above the head from the two head conditions without load:
  // y_0 = a1 y_1 + a2 y_2 and, for a head free to move, y_-1 from the shear
  // condition. A given head deflection (types 4 and 5) holds node 1, whose
  // equation then only gives the head shear: the system is nodes 2 to n.
  int first = 1;
  double a1 = 0.0, a2 = 0.0;
  switch (type) {
    case 1: a1 = 2.0, a2 = -1.0; break;  // no moment
    case 2: a2 = 1.0; break;             // no slope
    case 3: {                            // moment = K_r times slope
      const double c = h * m.Head.RotationalStiffness / (2.0 * r1);
      if (!(std::fabs(1.0 + c) > 0.0)) return 0;
      a1 = 2.0 / (1.0 + c), a2 = -(1.0 - c) / (1.0 + c);
      break;
    }
    case 4: a2 = -1.0, first = 2; break;  // no moment, y_1 held
    default: a2 = 1.0, first = 2; break;  // no slope, y_1 held
  }
  if (first == 1) {
    // y_-1 = y_3 - g y_2 + g y_0 with g = 2 - Q h^2 / R_1 (no shear).
    const double g = 2.0 - qh2 / r1;
    Band_Row& r = a[1];
    const double c_minus1 = r[0], c_0 = r[1];
    r[0] = r[1] = 0.0;
    r[2] += c_0 * a1 + c_minus1 * g * a1;
    r[3] += c_0 * a2 + c_minus1 * (g * a2 - g);
    r[4] += c_minus1;
    Band_Row& s = a[2];  // the image y_0 in the equation of node 2
    s[1] += s[0] * a1;
    s[2] += s[0] * a2;
    s[0] = 0.0;
  } else {
    Band_Row& s = a[2];  // y_1 = 0, y_0 = a2 y_2
    s[2] += s[0] * a2;
    s[0] = s[1] = 0.0;
    a[3][0] = 0.0;
  }

  // Elimination from the tip upward, without row exchanges. The system is
  // symmetric once its end rows are scaled by positive factors (exactly when
  // the two deepest nodes have the same stiffness, nearly so otherwise), so
  // the signs of its pivots count its negative eigenvalues (Sylvester's law
  // of inertia); its first pivots are those of the solver's recursion.
  std::vector<double> scale(static_cast<size_t>(n) + 1, 0.0);
  for (int i = first; i <= n; ++i)
    for (double v : a[i]) scale[i] = std::max(scale[i], std::fabs(v));
  int count = 0;
  for (int i = n; i >= first; --i) {
    double p = a[i][2];
    const double floor = k_Positive_Pivot_Fraction * scale[i];
    if (!(p > floor)) {
      ++count;
      if (!(std::fabs(p) > floor)) p = -floor;  // keep eliminating past a vanishing pivot
      if (!(p < 0.0) && !(p > 0.0)) return count;  // an empty row: nothing more to learn
    }
    // Rows i-1 and i-2 lose their y_i term (entries at offsets 3 and 4).
    for (int r = i - 1; r >= std::max(first, i - 2); --r) {
      const int off = i - r + 2;  // offset of y_i in row r
      const double f = a[r][off] / p;
      if (f == 0.0) continue;
      for (int c = std::max(first, i - 2); c <= i - 1; ++c) a[r][c - r + 2] -= f * a[i][c - i + 2];
      a[r][off] = 0.0;
    }
  }
  return count;
}

bool Thrust_Makes_Pile_Unstable(const ProblemModel& m) {
  const double q = m.Head.AxialLoad;
  if (!(q > 0.0)) return false;
  return Non_Positive_Pivots(m, q) > Non_Positive_Pivots(m, 0.0);
}

namespace {

bool Beyond_Deflection_Limit(const ProblemModel& m) {
  return m.Opt.MaxDeflectionLimit <= std::fabs(m.Iter.YTop);
}

// A converged solution is an answer only when the pile can hold it: the
// thrust must leave it stable, and its head must stay within the excess
// deflection limit (a pile whose springs carry nothing converges at once to
// an enormous deflection). An analysis that asks for it gets both verdicts
// as results instead of a run-ending error.
void Check_Converged_Case(ProblemModel& m) {
  SolverState& sv = m.Solver;
  // Soil that softened on the way may leave the pile too stiff for its
  // increment length, where neither the deflections' derivatives nor the
  // stability test below can be trusted.
  if (!Stiffness_Ratio_Is_Resolvable(m)) return;
  if (Thrust_Makes_Pile_Unstable(m)) {
    if (sv.b_LimitsAsResults) {
      sv.b_CaseUnstable = true;
      return;
    }
    Beyond_Buckling_Error(m);
    return;
  }
  if (Beyond_Deflection_Limit(m) && !sv.b_LimitsAsResults && !sv.b_FailuresAsResults) Excess_Deflection_Error(m);
}

// Every deflection of the last solution, the head deflection and dYmax are
// finite numbers.
bool Solution_Is_Finite(const ProblemModel& m) {
  if (!std::isfinite(m.Iter.YTop) || !std::isfinite(m.Iter.dYmax)) return false;
  for (int i = 1; i <= m.NumberOfNodes; ++i)
    if (!std::isfinite(m.Nodes.Y[i])) return false;
  return true;
}

}  // namespace

void Iterate_Load_Case(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  m.Solver.b_CaseUnstable = false;
  m.Solver.Outcome = CaseOutcome::Converged;
  const bool failures_as_results = m.Solver.b_FailuresAsResults;
  const int excess_after = m.Solver.ExcessTestAfter > 0 ? m.Solver.ExcessTestAfter : k_Last_Unchecked_Iteration;
  const bool nonlinear_ei = m.Opt.i_Analysis_Type == 3;
  m.Solver.KeptIterationLines.clear();
  m.Solver.IterationsOfCase = 0;
  if (nonlinear_ei) {
    const double q = Axial_Load_For_Tables(m);
    Update_Bending_Stiffness(m, Thrust_Interval(m, q), q);
  }
  Compute_PY_Curves(m, 1);
  if (m.ErrorNumber > 0) return;

  const int limit = m.Opt.IterationsLimit;
  IterationState& it = m.Iter;
  for (int t = 1; t <= limit; ++t) {
    it.Iteration = t;
    Solve_Pile_Deflections(m, t);
    if (m.ErrorNumber > 0) return;
    if (failures_as_results && !Solution_Is_Finite(m)) {
      m.Solver.Outcome = CaseOutcome::NotFinite;
      return;
    }
    if (!Check_Solution_Is_Finite(m, t)) return;
    Write_Text_Line(m.RunMsg, Iteration_Line(m, t, "Y(top) =", m.RunMsg.DecimalSeparator));
    it.Smallest_dYmax = t == 1 ? it.dYmax : std::min(it.Smallest_dYmax, it.dYmax);
    if (t >= limit - (k_Kept_Iterations - 1))
      m.Solver.KeptIterationLines.push_back(Iteration_Line(m, t, " Y(top) =", m.Report.DecimalSeparator));
    if (m.Opt.ConvergenceTolerance >= std::fabs(it.dYmax) && t >= k_First_Accepted_Iteration) {
      m.Solver.IterationsOfCase = t;
      Check_Converged_Case(m);
      return;
    }
    if (t > excess_after && Beyond_Deflection_Limit(m)) {
      if (failures_as_results) m.Solver.Outcome = CaseOutcome::ExcessDeflection;
      else Excess_Deflection_Error(m);
      return;
    }
    Compute_PY_Curves(m, t);
    if (m.ErrorNumber > 0) return;
    if (nonlinear_ei) {
      const double q = Axial_Load_For_Tables(m);
      Update_Bending_Stiffness(m, Thrust_Interval(m, q), q);
    }
  }
  if (failures_as_results) {
    m.Solver.Outcome = CaseOutcome::IterationLimit;
    return;
  }
  No_Convergence_Error(m);
}

}  // namespace tulvo
