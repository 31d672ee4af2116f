/* loads.cpp - the loads on the pile: the pile-head condition of a load case
** with its axial thrust, the distributed lateral load at the nodes, the
** lateral soil movement at the nodes and the shear at the pile tip.
** Exports Set_Pile_Head_Values, Set_Pile_Head_Condition, Distributed_Load_At,
** Tributary_Average_Load, Set_Distributed_Loads, Soil_Movement_At_Nodes and
** Update_Tip_Shear (solver.h).
** Units: internal units (in, lb or m, kN); distributed loads in force per
** length; depths along the pile from the head.
** Method: a distributed load acts on a node as its average over the node's
** tributary segment (half an increment either side, cut at the head and the
** tip); soil movement and tip shear are interpolated linearly in their input
** tables. The LRFD forms (factored node loads and the combination's head
** condition) are formed by the LRFD module. */
#include <algorithm>
#include <cmath>

#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Two soil-movement depths closer than this are one depth: the movement
// there is the mean of the two (no division by a vanishing interval).
constexpr double k_Same_Soil_Movement_Depth = 1e-5;

double Interpolate(double x, double x0, double v0, double x1, double v1) {
  return v0 + (x - x0) * (v1 - v0) / (x1 - x0);
}

}  // namespace

void Set_Pile_Head_Values(ProblemModel& m, int type, double value1, double value2, double axial_load) {
  PileHeadCondition& h = m.Head;
  h = PileHeadCondition{};
  h.Type = type;
  switch (type) {
    case 1: h.Shear = value1; h.Moment = value2; break;
    case 2: h.Shear = value1; h.Slope = value2; break;
    case 3: h.Shear = value1; h.RotationalStiffness = value2; break;
    case 4: h.Deflection = value1; h.Moment = value2; break;
    case 5: h.Deflection = value1; h.Slope = value2; break;
    default: break;
  }
  h.AxialLoad = axial_load;
  h.TipShear = 0.0;
}

void Set_Pile_Head_Condition(ProblemModel& m, int c) {
  const LoadCase& lc = m.LoadCases[c];
  Set_Pile_Head_Values(m, lc.i_Type_BC, lc.Condition1, lc.Condition2, lc.AxialThrust);
}

double Distributed_Load_At(const ProblemModel& m, double x, int p) {
  if (p < 0 || p > k_Max_Load_Cases) return 0.0;
  const DistributedLoadProfile& pr = m.DistributedLoads[p];
  const int np = std::min(pr.Count, k_Max_Distributed_Points);
  if (np < 1) return 0.0;
  return Tributary_Average_Load(m, x, np, &pr.Depth.Data[1], &pr.Load.Data[1]);
}

double Tributary_Average_Load(const ProblemModel& m, double x, int np, const double* depth, const double* load) {
  if (np < 1) return 0.0;
  const double h = m.Increment, L = m.PileLength;
  const double a = std::max(0.0, x - h / 2.0);
  const double b = std::min(L, x + h / 2.0);
  if (depth[0] >= b || depth[np - 1] < a) return 0.0;
  // The load is linear between consecutive points and zero outside the
  // profile, so the trapezoidal rule over the pieces inside [a, b] is exact.
  // A piece of zero length (two points at one depth) is a step and adds
  // nothing; the piece after it supplies the value at its depth.
  double integral = 0.0;
  for (int j = 0; j + 1 < np; ++j) {
    const double d0 = depth[j], d1 = depth[j + 1];
    if (!(d1 > d0)) continue;
    const double lo = std::max(a, d0), hi = std::min(b, d1);
    if (!(hi > lo)) continue;
    const double w_lo = Interpolate(lo, d0, load[j], d1, load[j + 1]);
    const double w_hi = Interpolate(hi, d0, load[j], d1, load[j + 1]);
    integral += (hi - lo) * (w_lo + w_hi) / 2.0;
  }
  const bool end_node = x == 0.0 || x == L;
  return integral / (end_node ? h / 2.0 : h);
}

void Set_Distributed_Loads(ProblemModel& m, int p) {
  for (int i = 1; i <= m.NumberOfNodes; ++i) {
    const double w = Distributed_Load_At(m, m.Nodes.X[i], p);
    m.Nodes.QDistributed[i] = w;
    m.Solver.QSoil[i] = w;
  }
}

void Soil_Movement_At_Nodes(ProblemModel& m, int p) {
  const int n = m.NumberOfNodes;
  for (int i = 1; i <= n; ++i) m.Nodes.YSoil[i] = 0.0;
  if (p < 0 || p > k_Max_Load_Cases) return;
  const SoilMovementProfile& s = m.SoilMovements[p];
  const int count = std::min(s.Count, k_Max_Soil_Movement_Lines);
  if (count < 2) return;
  int k = 2;  // interval k-1..k, carried from node to node
  for (int i = 1; i <= n; ++i) {
    const double d = m.Nodes.X[i];
    if (d < s.Depth[1] || d > s.Depth[count]) continue;
    while (k < count && d > s.Depth[k]) ++k;
    if (d > s.Depth[k]) continue;  // depths out of order: no interval holds d
    if (std::fabs(s.Depth[k] - s.Depth[k - 1]) < k_Same_Soil_Movement_Depth)
      m.Nodes.YSoil[i] = (s.Movement[k] + s.Movement[k - 1]) / 2.0;
    else
      m.Nodes.YSoil[i] = Interpolate(d, s.Depth[k - 1], s.Movement[k - 1], s.Depth[k], s.Movement[k]);
  }
}

void Update_Tip_Shear(ProblemModel& m) {
  const TipShearCurve& c = m.TipShear;
  const int nt = std::min(c.Count, k_Max_Tip_Shear_Points);
  if (m.Opt.UseTipShear == 0 || nt < 1 || m.NumberOfNodes < 1) {
    m.Head.TipShear = 0.0;
    return;
  }
  const double y_tip = m.Nodes.Y[m.NumberOfNodes];
  const double a = std::fabs(y_tip);
  double v = m.Head.TipShear;
  if (nt >= 2) {
    if (a <= c.Deflection[2]) {
      v = Interpolate(a, c.Deflection[1], c.Shear[1], c.Deflection[2], c.Shear[2]);
    } else {
      for (int j = 3; j <= nt; ++j) {
        if (a <= c.Deflection[j]) {
          v = Interpolate(a, c.Deflection[j - 1], c.Shear[j - 1], c.Deflection[j], c.Shear[j]);
          break;
        }
      }
    }
  }
  if (a > c.Deflection[nt]) v = c.Shear[nt];
  if (y_tip < 0.0) v = -v;
  m.Head.TipShear = v;
}

}  // namespace tulvo
