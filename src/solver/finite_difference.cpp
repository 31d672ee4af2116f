/* finite_difference.cpp - one linear solution of the laterally loaded pile.
** Exports Solve_Pile_Deflections (solver.h); the rest is static.
** Units: internal units (in, lb or m, kN); EI force times length squared,
** Es force per length per length, the load term force per length.
** Method: central differences of EI y'''' + Q y'' + Es y - w = 0 at every
** node, with zero moment and the tip shear at the tip (image node n + 1) and
** the two pile-head conditions at node 1 (image nodes 0 and -1, with the head
** stiffness). The bending terms are kept apart from the spring terms: with
** the moment term mu_m = EI_m (y_(m-1) - 2 y_m + y_(m+1)) as a second unknown
** of every node, the equation of node m reads
**   mu_(m-1) - 2 mu_m + mu_(m+1) + Q h^2 (y_(m-1) - 2 y_m + y_(m+1))
**     + Es_m h^4 y_m = w_m h^4,
** so a stiff pile no longer asks for the small difference of large bending
** terms: the soil's share of every equation survives in full. The system of
** deflections and moment terms is banded; it is solved by Gaussian
** elimination with row exchanges from the tip to the head, then back
** substitution. O(n) per call; the band lives in m.Solver, nothing is
** allocated.
** Limits: EI at the head must not vanish, EI and Es must be finite and the
** system regular, else runtime error 11. EI/(Es h^4) beyond k_Max_Stiffness_Ratio
** ends the run with runtime error 62 (see there). */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// A not-a-number pivot fails both tests.
bool Pivot_Is_Usable(double p) { return std::isfinite(p) && std::fabs(p) >= k_Tiny_Pivot; }

bool Is_Elastic_Section_At_Node(const ProblemModel& m, int i) {
  const int s = m.Nodes.Section[i];
  if (s < 1 || s > m.i_Number_of_Sections) return false;
  const int t = m.Sections[s].SectionTypeCode;
  return t == k_Section_Elastic || t == k_Section_Elastic_Plastic;
}

// Runtime error 11: the block to the report and the run message file, then
// Stop_Run. `node` is the node whose unknown met the pivot.
void Small_Pivot_Error(ProblemModel& m, int node, double pivot) {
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
  }
  Stop_Runtime_Error(m, k_Run_Small_Pivot);
}

// Numbering of the unknowns, from the tip: y_n is 0; for m = n-1 down to 0
// mu_m is 2 (n-1-m) + 1 and y_m the one after it; y_-1 is 2n + 1. The
// moment term below the tip, mu_n, is zero (zero moment at the tip).
struct Unknowns {
  int n;
  int Y(int node) const { return node == n ? 0 : node == -1 ? 2 * n + 1 : 2 * (n - 1 - node) + 2; }
  int Mu(int node) const { return 2 * (n - 1 - node) + 1; }
  int Size() const { return 2 * n + 2; }
  // The node of an unknown; the image nodes above the head report the head.
  int Node(int k) const { return k == 0 ? n : std::max(1, n - 1 - (k - 1) / 2); }
};

// The band with its row and column numbers.
struct Band {
  SolverState& sv;
  double& At(int row, int col) {
    const int k = col - row + k_Band_Below;
#ifdef TULVO_CHECKED
    if (row < 0 || static_cast<size_t>(row) >= sv.Band.size() || k < 0 || k >= k_Band_Width) {
      std::fprintf(stderr, "tulvo: band entry (%d, %d) outside the band\n", row, col);
      std::abort();
    }
#endif
    return sv.Band[static_cast<size_t>(row)][static_cast<size_t>(k)];
  }
  double& Rhs(int row) { return sv.BandRhs[static_cast<size_t>(row)]; }
};

// Writes the difference equations and the end conditions into the band.
// Rows: 0 the tip; for node m = n-1 down to 1 its equation, then the
// definition of mu_m; the definition of mu_0; the two head conditions. So
// every row reaches at most 5 unknowns back and 3 ahead. The definitions
// EI_m (y_(m-1) - 2 y_m + y_(m+1)) - mu_m = 0 and all other rows have the
// dimension of a moment times a length squared.
void Assemble(ProblemModel& m, const Unknowns& u, Band& band) {
  const int n = u.n;
  const auto& R = m.Nodes.EI;
  const auto& K = m.Nodes.Es;
  const auto& W = m.Solver.QSoil;
  const PileHeadCondition& hd = m.Head;
  const double h = m.Increment;
  const double h3 = h * h * h, h4 = h3 * h;
  const double Qh2 = hd.AxialLoad * h * h;
  for (int r = 0; r < u.Size(); ++r) {
    m.Solver.Band[static_cast<size_t>(r)].fill(0.0);
    band.Rhs(r) = 0.0;
  }
  // Tip: the equations of nodes n-1 and n with zero moment and the tip shear
  // leave (EI_n + EI_(n-1)) (y_(n-2) - 2 y_(n-1) + y_n) + Es_n h^4 y_n
  // - 2 Q h^2 (y_n - y_(n-1)) = w_n h^4 - 2 V_tip h^3.
  band.At(0, u.Mu(n - 1)) = 1.0 + R[n] / R[n - 1];
  band.At(0, u.Y(n)) = K[n] * h4 - 2.0 * Qh2;
  band.At(0, u.Y(n - 1)) = 2.0 * Qh2;
  band.Rhs(0) = W[n] * h4 - 2.0 * hd.TipShear * h3;

  for (int i = n - 1; i >= 1; --i) {
    const int row = u.Mu(i);
    if (i + 1 < n) band.At(row, u.Mu(i + 1)) = 1.0;
    band.At(row, u.Mu(i)) = -2.0;
    band.At(row, u.Mu(i - 1)) = 1.0;
    band.At(row, u.Y(i + 1)) = Qh2;
    band.At(row, u.Y(i)) = K[i] * h4 - 2.0 * Qh2;
    band.At(row, u.Y(i - 1)) = Qh2;
    band.Rhs(row) = W[i] * h4;
  }
  // Definitions of the moment terms; above the head EI_0 = EI_1.
  for (int i = n - 1; i >= 0; --i) {
    const int row = i >= 1 ? u.Mu(i) + 1 : u.Mu(0);
    const double r = R[i < 1 ? 1 : i];
    band.At(row, u.Y(i + 1)) = r;
    band.At(row, u.Y(i)) = -2.0 * r;
    band.At(row, u.Y(i - 1)) = r;
    band.At(row, u.Mu(i)) = -1.0;
  }

  // Pile-head conditions, central differences at node 1. The shear
  // EI_1 (y_3 - 2 y_2 + 2 y_0 - y_-1) / (2 h^3) + Q (y_2 - y_0) / (2 h) = V_t
  // through the moment terms of nodes 2 and 0; the moment
  // EI_1 (y_0 - 2 y_1 + y_2) / h^2 = mu_1 / h^2; the slope (y_2 - y_0) / (2 h).
  const int first = u.Size() - 2, second = u.Size() - 1;
  const double R1 = R[1];
  auto shear = [&](int row) {
    band.At(row, u.Mu(2)) = R1 / R[2];
    band.At(row, u.Mu(0)) = -1.0;
    band.At(row, u.Y(2)) = Qh2;
    band.At(row, u.Y(0)) = -Qh2;
    band.Rhs(row) = 2.0 * hd.Shear * h3;
  };
  auto slope = [&](int row) {
    band.At(row, u.Y(2)) = R1;
    band.At(row, u.Y(0)) = -R1;
    band.Rhs(row) = 2.0 * h * hd.Slope * R1;
  };
  auto deflection = [&](int row, double y) {
    band.At(row, u.Y(1)) = R1;
    band.Rhs(row) = y * R1;
  };
  switch (hd.Type) {
    case 1:  // shear and moment
      shear(first);
      band.At(second, u.Mu(1)) = 1.0;
      band.Rhs(second) = hd.Moment * h * h;
      break;
    case 2:  // shear and slope
      shear(first);
      slope(second);
      break;
    case 3:  // shear and rotational stiffness: moment = Kr times slope
      shear(first);
      band.At(second, u.Mu(1)) = 1.0;
      band.At(second, u.Y(2)) = -0.5 * h * hd.RotationalStiffness;
      band.At(second, u.Y(0)) = 0.5 * h * hd.RotationalStiffness;
      break;
    case 4:  // deflection and moment
      deflection(first, hd.Deflection);
      band.At(second, u.Mu(1)) = 1.0;
      band.Rhs(second) = hd.Moment * h * h;
      break;
    default:  // 5: deflection (with the soil movement at the head) and slope
      deflection(first, hd.Deflection + m.Nodes.YSoil[1]);
      slope(second);
      break;
  }
}

// A pivot below this fraction of the largest entry of its column before the
// elimination is rounding left of a singular system: a few dozen units of
// the last place. Stiff piles of EI/(Es h^4) near 1e12 keep their smallest
// pivots near 1e-10 of their columns; soil that softens without bound under
// an excessive load (ratios of 1e16 and more) ends here, as a bearing failure.
constexpr double k_Singular_Pivot = 1e-14;

// Gaussian elimination of the band with row exchanges (largest entry of the
// column as pivot), then back substitution; the solution replaces the right
// side. Returns the unknown whose pivot vanished, is not finite or is
// below k_Singular_Pivot of its column, or -1.
int Solve_Band(Band& band, int size, double& pivot) {
  constexpr int kl = k_Band_Below, reach = k_Band_Below + k_Band_Above;
  auto& scale = band.sv.BandScale;
  for (int j = 0; j < size; ++j) {
    double largest = 0.0;
    for (int r = std::max(0, j - k_Band_Above); r <= std::min(size - 1, j + kl); ++r)
      largest = std::max(largest, std::fabs(band.At(r, j)));
    scale[static_cast<size_t>(j)] = largest;
  }
  for (int i = 0; i < size; ++i) {
    const int last_row = std::min(size - 1, i + kl);
    const int last_col = std::min(size - 1, i + reach);
    int r = i;
    double largest = std::fabs(band.At(i, i));
    for (int k = i + 1; k <= last_row; ++k)
      if (std::fabs(band.At(k, i)) > largest) largest = std::fabs(band.At(k, i)), r = k;
    pivot = band.At(r, i);
    if (!Pivot_Is_Usable(pivot) || std::fabs(pivot) < k_Singular_Pivot * scale[static_cast<size_t>(i)]) return i;
    if (r != i) {
      for (int j = i; j <= last_col; ++j) std::swap(band.At(i, j), band.At(r, j));
      std::swap(band.Rhs(i), band.Rhs(r));
    }
    for (int k = i + 1; k <= last_row; ++k) {
      const double f = band.At(k, i);
      if (f == 0.0) continue;
      const double q = f / pivot;
      band.At(k, i) = 0.0;
      for (int j = i + 1; j <= last_col; ++j) band.At(k, j) -= q * band.At(i, j);
      band.Rhs(k) -= q * band.Rhs(i);
    }
  }
  for (int i = size - 1; i >= 0; --i) {
    double s = band.Rhs(i);
    for (int j = i + 1; j <= std::min(size - 1, i + reach); ++j) s -= band.At(i, j) * band.Rhs(j);
    band.Rhs(i) = s / band.At(i, i);
  }
  return -1;
}

}  // namespace

// Runtime error 62 when EI/(Es h^4) exceeds k_Max_Stiffness_Ratio, with EI
// the largest of the pile and Es the mean over the nodes (no check when the
// mean is not positive: such a pile is held by its head alone).
bool Stiffness_Ratio_Is_Resolvable(ProblemModel& m) {
  const int n = m.NumberOfNodes;
  double largest_EI = 0.0, sum_Es = 0.0;
  for (int i = 1; i <= n; ++i) largest_EI = std::max(largest_EI, m.Nodes.EI[i]), sum_Es += m.Nodes.Es[i];
  const double h = m.Increment;
  const double spring = sum_Es / n * h * h * h * h;
  if (!(spring > 0.0) || largest_EI <= k_Max_Stiffness_Ratio * spring) return true;
  const double ratio = largest_EI / spring;
  const char dp = m.Report.DecimalSeparator;
  const int increments = n - 1;
  // The ratio falls with the fourth power of the increment length.
  const int enough = static_cast<int>(std::floor(increments * std::pow(k_Max_Stiffness_Ratio / ratio, 0.25)));
  const std::string length_unit(Trim_Right(m.Labels->ResultLength));
  const std::string solution =
      enough >= k_Min_Increments
          ? "Use fewer pile increments: " + Fmt_I(enough, 0) + " or fewer keep EI/(Es h^4) within the limit."
          : "Even " + Fmt_I(k_Min_Increments, 0) +
                " pile increments, the fewest accepted, leave EI/(Es h^4) above the limit; check the bending "
                "stiffness and the soil moduli of the pile.";
  Runtime_Error_Block(
      m, k_Run_Pile_Too_Stiff,
      {"The pile is too stiff for its increment length: EI/(Es h^4), its largest bending stiffness",
       "over the mean soil modulus times the fourth power of the increment length, is " +
           std::string(Trim_Left(Fmt_E(ratio, 12, 4, dp))) + ",",
       "above the limit of " + std::string(Trim_Left(Fmt_E(k_Max_Stiffness_Ratio, 12, 4, dp))) +
           " that the solution accepts.",
       "Increment length = " + std::string(Trim_Left(Fmt_E(h, 12, 4, dp))) + " " + length_unit + " (" +
           Fmt_I(increments, 0) + " increments)."},
      solution);
  return false;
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

  // The head conditions are written with the head stiffness; a node whose
  // stiffness or spring is not a finite number has no usable equation; a
  // head type outside 1..5 gives no head conditions at all.
  if (!Pivot_Is_Usable(m.Nodes.EI[1])) {
    Small_Pivot_Error(m, 1, m.Nodes.EI[1]);
    return;
  }
  const double h4 = m.Increment * m.Increment * m.Increment * m.Increment;
  for (int i = 1; i <= n; ++i) {
    const double spring = m.Nodes.Es[i] * h4;
    if (!std::isfinite(m.Nodes.EI[i]) || !std::isfinite(spring)) {
      Small_Pivot_Error(m, i, std::isfinite(m.Nodes.EI[i]) ? spring : m.Nodes.EI[i]);
      return;
    }
  }
  if (m.Head.Type < 1 || m.Head.Type > 5) {
    Small_Pivot_Error(m, 1, 0.0);
    return;
  }
  if (i_Iteration == 1 && !Stiffness_Ratio_Is_Resolvable(m)) return;

  const Unknowns u{n};
  Band band{sv};
  Assemble(m, u, band);
  double pivot = 0.0;
  const int failed = Solve_Band(band, u.Size(), pivot);
  if (failed >= 0) {
    Small_Pivot_Error(m, u.Node(failed), pivot);
    return;
  }

  // The new deflections, measuring the change of every node. A change that
  // is not a number makes dYmax not a number, so that the iteration can
  // report it.
  const double y1 = band.Rhs(u.Y(1)), y2 = band.Rhs(u.Y(2));
  const double change1 = std::fabs(y1 - Y[1]);
  const double change2 = std::fabs(y2 - Y[2]);
  double largest = change1 > change2 ? change1 : change2;
  if (std::isnan(change1) || std::isnan(change2)) largest = std::nan("");
  int node = 2;
  Y[1] = y1;
  Y[2] = y2;
  for (int i = 3; i <= n; ++i) {
    const double y = band.Rhs(u.Y(i));
    const double change = std::fabs(y - Y[i]);
    if (!std::isnan(largest) && (std::isnan(change) || change > largest)) {
      largest = change;
      node = i;
    }
    Y[i] = y;
  }
  Y[n + 1] = 2.0 * Y[n] - Y[n - 1];
  sv.Y0 = band.Rhs(u.Y(0));
  sv.YMinus1 = band.Rhs(u.Y(-1));

  IterationState& it = m.Iter;
  it.YTop = Y[1];
  it.dYmax = largest;
  it.NodeOf_dYmax = node;
  it.Change_dYmax = std::fabs(largest - sv.Previous_dYmax);
  sv.Previous_dYmax = largest;
}

}  // namespace tulvo
