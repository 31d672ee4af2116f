/* finite_difference.cpp - one linear solution of the laterally loaded pile.
** Exports Solve_Pile_Deflections and Gauss_Solve (solver.h); the rest is static.
** Units: internal units (in, lb or m, kN); EI force times length squared,
** Es force per length per length, the load term force per length.
** Method: central differences of EI y'''' + Q y'' + Es y - w = 0 at every
** node, with zero moment and the tip shear at the tip (image node n + 1) and
** the two pile-head conditions at node 1 (image nodes 0 and -1, with the head
** stiffness). The five-diagonal system is reduced from the tip upward to
**   y_m = E_m y_(m-1) - A_m y_(m-2) + C_m + D_m,
** which leaves a dense system of four or five unknowns at the head (solved by
** Gaussian elimination without row exchanges), or for a head of given
** deflection and slope a direct solution; then one pass down gives every y.
** O(n) per call; every work array lives in m.Solver, nothing is allocated.
** Limits: every pivot, of the recursion and of the head system, must be
** finite and at least k_Tiny_Pivot in magnitude, else runtime error 11. */
#include <cmath>
#include <string>

#include "engine/errors.h"
#include "engine/format.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

using Head_Matrix = std::array<double, k_Head_System_Size * k_Head_System_Size>;
using Head_Vector = std::array<double, k_Head_System_Size>;

constexpr int k_LD = k_Head_System_Size;  // leading dimension of the head matrix

double& At(Head_Matrix& a, int i, int j) { return a[static_cast<size_t>((j - 1) * k_LD + (i - 1))]; }
double& At(Head_Vector& v, int i) { return v[static_cast<size_t>(i - 1)]; }

// A not-a-number pivot fails both tests.
bool Pivot_Is_Usable(double p) { return std::isfinite(p) && std::fabs(p) >= k_Tiny_Pivot; }

bool Is_Elastic_Section_At_Node(const ProblemModel& m, int i) {
  const int s = m.Nodes.Section[i];
  if (s < 1 || s > m.i_Number_of_Sections) return false;
  const int t = m.Sections[s].SectionTypeCode;
  return t == k_Section_Elastic || t == k_Section_Elastic_Plastic;
}

// The head system as far as it exists: `size` rows and columns (0 when the
// failing pivot belongs to the recursion or to the direct head solution).
struct System_Dump {
  Head_Matrix* a = nullptr;
  Head_Vector* b = nullptr;
  Head_Vector* x = nullptr;
  int size = 0;
};

// Runtime error 11: the block to the report and the run message file, then
// Stop_Run. `node` is the node of a recursion pivot or the pivot row of the
// head system.
void Small_Pivot_Error(ProblemModel& m, int node, double pivot, const System_Dump& dump) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Runtime Error No. 11 ****");
    Write_Text_Line(*f, f == &m.Report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                                       : "Problem:  Solution failed due to small pivot value.");
    Write_Text_Line(*f, "          Node number = " + Fmt_I(node, 0));
    Write_Text_Line(*f, "          Pivot value = " + Fmt_E(pivot, 12, 5, dp));
    Write_Text_Line(*f, "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    Write_Text_Line(*f, "          Reduce the load on the pile and repeat the analysis.");
    Write_Text_Line(*f, "          You may also consider increasing pile diameter or pile length.");
    End_Error_Block(*f);  // the system dump that follows is detail for support, not the block
    if (dump.size < 1) continue;
    Write_Text_Line(*f, "[A] matrix ");
    for (int i = 1; i <= dump.size; ++i) {
      std::string line;
      for (int j = 1; j <= dump.size; ++j)
        line += "A[" + Fmt_I(i, 0) + "," + Fmt_I(j, 0) + "] = " + Fmt_E(At(*dump.a, i, j), 12, 4, dp) + "     ";
      Write_Text_Line(*f, line);
    }
    Write_Text_Line(*f, "{b} vector ");
    for (int i = 1; i <= dump.size; ++i)
      Write_Text_Line(*f, "b{" + Fmt_I(i, 0) + "} = " + Fmt_E(At(*dump.b, i), 12, 4, dp));
    Write_Text_Line(*f, "{x} vector ");
    for (int i = 1; i <= dump.size; ++i)
      Write_Text_Line(*f, "x{" + Fmt_I(i, 0) + "} = " + Fmt_E(At(*dump.x, i), 12, 4, dp));
  }
  Stop_Runtime_Error(m, k_Run_Small_Pivot);
}

// Step 4: the recursion coefficients of every node, from the tip upward.
// Returns false after runtime error 11.
bool Eliminate_From_Tip(ProblemModel& m) {
  const int n = m.NumberOfNodes;
  const auto& R = m.Nodes.EI;
  const auto& K = m.Nodes.Es;
  SolverState& sv = m.Solver;
  const auto& W = sv.QSoil;
  auto& A = sv.A;
  auto& B = sv.B;
  auto& C = sv.C;
  auto& D = sv.D;
  auto& E = sv.E;
  const double h = m.Increment;
  const double h3 = h * h * h, h4 = h3 * h;
  const double Qh2 = m.Head.AxialLoad * h * h;
  const double v_tip = m.Head.TipShear;

  // Tip: zero moment (y_(n+1) = 2 y_n - y_(n-1)) and the tip shear.
  {
    const double r = R[n] + R[n - 1];
    const double b = K[n] * h4 + r - 2.0 * Qh2;
    if (!Pivot_Is_Usable(b)) {
      Small_Pivot_Error(m, n, b, {});
      return false;
    }
    B[n] = b;
    A[n] = r / b;
    E[n] = 2.0 * (r - Qh2) / b;
    C[n] = W[n] * h4 / b;
    D[n] = -2.0 * v_tip * h3 / b;
  }
  // Node n-1, whose equation reaches the image node below the tip.
  {
    const int j = n - 1;
    const double G = 2.0 * R[j] - Qh2;
    const double b = 4.0 * R[j] + R[j - 1] + K[j] * h4 - 2.0 * Qh2 - E[n] * G;
    if (!Pivot_Is_Usable(b)) {
      Small_Pivot_Error(m, j, b, {});
      return false;
    }
    B[j] = b;
    A[j] = R[j - 1] / b;
    E[j] = (2.0 * (R[j] * (1.0 - A[n]) + R[j - 1]) - (1.0 - A[n]) * Qh2) / b;
    C[j] = (W[j] * h4 + C[n] * G) / b;
    D[j] = D[n] * G / b;
  }
  // Nodes n-2 to 1; above the head the image nodes carry R_0 = R_1.
  for (int i = n - 2; i >= 1; --i) {
    const double r_above = i == 1 ? R[1] : R[i - 1];
    const double F = (2.0 - E[i + 2]) * R[i + 1] - Qh2 + 2.0 * R[i];
    const double b = (2.0 * R[i] - Qh2) * (2.0 - E[i + 1]) + K[i] * h4 + r_above +
                     (1.0 - A[i + 2] - E[i + 1] * (2.0 - E[i + 2])) * R[i + 1];
    if (!Pivot_Is_Usable(b)) {
      Small_Pivot_Error(m, i, b, {});
      return false;
    }
    B[i] = b;
    A[i] = r_above / b;
    E[i] = (2.0 * (R[i] + r_above) - (1.0 - A[i + 1]) * Qh2 - (2.0 * R[i] + (2.0 - E[i + 2]) * R[i + 1]) * A[i + 1]) / b;
    C[i] = (W[i] * h4 + C[i + 1] * F - C[i + 2] * R[i + 1]) / b;
    D[i] = (D[i + 1] * F - D[i + 2] * R[i + 1]) / b;
  }
  return true;
}

// Step 5: the deflections y_2, y_1, y_0, y_-1 from the pile-head condition.
// Returns false after runtime error 11.
bool Solve_Pile_Head(ProblemModel& m, double& y2, double& y1, double& y0, double& y_1) {
  SolverState& sv = m.Solver;
  const auto& A = sv.A;
  const auto& C = sv.C;
  const auto& D = sv.D;
  const auto& E = sv.E;
  const PileHeadCondition& hd = m.Head;
  const double h = m.Increment;

  if (hd.Type == 5) {  // deflection and slope: solved directly
    y1 = hd.Deflection + m.Nodes.YSoil[1];
    const double p2 = 1.0 + A[2];
    if (!Pivot_Is_Usable(p2)) {
      Small_Pivot_Error(m, 2, p2, {});
      return false;
    }
    y2 = (E[2] * y1 + A[2] * 2.0 * h * hd.Slope + C[2] + D[2]) / p2;
    y0 = y2 - 2.0 * h * hd.Slope;
    if (!Pivot_Is_Usable(A[1])) {
      Small_Pivot_Error(m, 1, A[1], {});
      return false;
    }
    y_1 = (E[1] * y0 + C[1] + D[1] - y1) / A[1];
    return true;
  }

  // The head conditions of types 1 to 4 are scaled by the head stiffness.
  const double R1 = m.Nodes.EI[1];
  if (!Pivot_Is_Usable(R1)) {
    Small_Pivot_Error(m, 1, R1, {});
    return false;
  }
  Head_Matrix& a = sv.HeadMatrix;
  Head_Vector& b = sv.HeadRhs;
  Head_Vector& x = sv.HeadSolution;
  a.fill(0.0);
  b.fill(0.0);

  if (hd.Type == 4) {  // deflection and moment; unknowns y_2, y_1, y_0, y_-1
    At(a, 1, 1) = 1.0, At(a, 1, 2) = -2.0, At(a, 1, 3) = 1.0;
    At(b, 1) = hd.Moment * h * h / R1;
    At(a, 2, 2) = 1.0;
    At(b, 2) = hd.Deflection;
    At(a, 3, 1) = 1.0, At(a, 3, 2) = -E[2], At(a, 3, 3) = A[2];
    At(b, 3) = C[2] + D[2];
    At(a, 4, 2) = 1.0, At(a, 4, 3) = -E[1], At(a, 4, 4) = A[1];
    At(b, 4) = C[1] + D[1];
    Gauss_Solve(m, a, b, x, 4);
    if (m.ErrorNumber > 0) return false;
    y2 = At(x, 1), y1 = At(x, 2), y0 = At(x, 3), y_1 = At(x, 4);
    return true;
  }

  // Types 1 to 3, unknowns y_3, y_2, y_1, y_0, y_-1. Row 4 is the second head
  // condition; a type outside 1..5 has none and leaves the system singular.
  const double g = 2.0 - m.Head.AxialLoad * h * h / R1;
  At(a, 1, 1) = 1.0, At(a, 1, 2) = -g, At(a, 1, 4) = g, At(a, 1, 5) = -1.0;
  At(b, 1) = 2.0 * hd.Shear * h * h * h / R1;
  At(a, 2, 1) = 1.0, At(a, 2, 2) = -E[3], At(a, 2, 3) = A[3];
  At(b, 2) = C[3] + D[3];
  At(a, 3, 2) = 1.0, At(a, 3, 3) = -E[2], At(a, 3, 4) = A[2];
  At(b, 3) = C[2] + D[2];
  if (hd.Type == 1) {
    At(a, 4, 2) = 1.0, At(a, 4, 3) = -2.0, At(a, 4, 4) = 1.0;
    At(b, 4) = hd.Moment * h * h / R1;
  } else if (hd.Type == 2) {
    At(a, 4, 2) = 1.0, At(a, 4, 4) = -1.0;
    At(b, 4) = 2.0 * h * hd.Slope;
  } else if (hd.Type == 3) {
    const double c = h * hd.RotationalStiffness / (2.0 * R1);
    At(a, 4, 2) = 1.0 - c, At(a, 4, 3) = -2.0, At(a, 4, 4) = 1.0 + c;
  }
  At(a, 5, 3) = 1.0, At(a, 5, 4) = -E[1], At(a, 5, 5) = A[1];
  At(b, 5) = C[1] + D[1];
  Gauss_Solve(m, a, b, x, 5);
  if (m.ErrorNumber > 0) return false;
  y2 = At(x, 2), y1 = At(x, 3), y0 = At(x, 4), y_1 = At(x, 5);
  return true;
}

}  // namespace

void Gauss_Solve(ProblemModel& m, Head_Matrix& a, Head_Vector& b, Head_Vector& x, int size) {
  x.fill(0.0);
  for (int d = 1; d <= size; ++d) {
    const double p = At(a, d, d);
    if (!Pivot_Is_Usable(p)) {
      Small_Pivot_Error(m, d, p, {&a, &b, &x, size});
      return;
    }
    for (int k = d + 1; k <= size; ++k) {
      const double f = At(a, k, d);
      if (f == 0.0) continue;
      const double r = f / p;
      for (int j = d; j <= size; ++j) At(a, k, j) -= r * At(a, d, j);
      At(b, k) -= r * At(b, d);
    }
  }
  for (int i = size; i >= 1; --i) {
    double s = At(b, i);
    for (int j = i + 1; j <= size; ++j) s -= At(a, i, j) * At(x, j);
    At(x, i) = s / At(a, i, i);
  }
}

void Solve_Pile_Deflections(ProblemModel& m, int i_Iteration) {
  const int n = m.NumberOfNodes;
  SolverState& sv = m.Solver;
  if (i_Iteration == 1) sv.Previous_dYmax = 0.0;
  if (n < 3) return;
  auto& Y = m.Nodes.Y;

  // Step 1: the stiffness just below the head follows the head's, except in
  // elastic sections, whose stiffness is exact at every node.
  if (!Is_Elastic_Section_At_Node(m, 2)) m.Nodes.EI[2] = m.Nodes.EI[1];

  // Step 2: tip shear from the tip deflection of the previous solution.
  Update_Tip_Shear(m);

  if (!Eliminate_From_Tip(m)) return;
  double y2 = 0.0, y1 = 0.0, y0 = 0.0, y_1 = 0.0;
  if (!Solve_Pile_Head(m, y2, y1, y0, y_1)) return;

  // Back substitution down the pile, measuring the change of every node.
  // A change that is not a number makes dYmax not a number, so that the
  // iteration can report it.
  const double change1 = std::fabs(y1 - Y[1]);
  const double change2 = std::fabs(y2 - Y[2]);
  double largest = change1 > change2 ? change1 : change2;
  if (std::isnan(change1) || std::isnan(change2)) largest = std::nan("");
  int node = 2;
  Y[1] = y1;
  Y[2] = y2;
  for (int i = 3; i <= n; ++i) {
    const double y = sv.E[i] * Y[i - 1] - sv.A[i] * Y[i - 2] + sv.C[i] + sv.D[i];
    const double change = std::fabs(y - Y[i]);
    if (!std::isnan(largest) && (std::isnan(change) || change > largest)) {
      largest = change;
      node = i;
    }
    Y[i] = y;
  }
  Y[n + 1] = 2.0 * Y[n] - Y[n - 1];
  sv.Y0 = y0;
  sv.YMinus1 = y_1;

  IterationState& it = m.Iter;
  it.YTop = Y[1];
  it.dYmax = largest;
  it.NodeOf_dYmax = node;
  it.Change_dYmax = std::fabs(largest - sv.Previous_dYmax);
  sv.Previous_dYmax = largest;
}

}  // namespace tulvo
