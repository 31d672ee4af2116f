/* elastic_sections.cpp - bending curves of elastic pile sections (type 11)
** and of elastic sections with a specified plastic moment (type 12), and the
** plastic moment and shear capacity of every node of a type-12 section.
** Exports Elastic_Section_Curves and Elastic_Plastic_Section_Curves
** (section.h); everything else is file-local.
** Units: PileSection and node values in the internal units of the run (in,
** lb, psi, lb-in or m, kN, kPa, kN-m); the curves in in-kip, kip-in^2 and
** rad/in (US customary: the pound-based values divided by 1000) or kN-m,
** kN-m^2 and rad/m.
** Method: type 11 has a constant EI = E I_top and curvatures 10 j, j = 1..150,
** so that any moment lies inside the table. Type 12 is linear up to Mp_top in
** 100 equal curvature steps d = (Mp_top / EI_top) / 100, then yields over 50
** steps of 20 d at a moment that rises by 2e-8 Mp_top per step. The plastic
** moment of a node of a tapered shape is the plastic stress at the top,
** sigma_p = Mp_top c_top / I_top, times the elastic section modulus I / c of
** the dimensions interpolated at the node.
** Limits: 150 points per curve, 100 thrusts.
** Choices where the behaviour is open:
** - A type-12 section without a positive plastic moment at the top, or
**   without a positive E and I_top, is analysed as an elastic section: its
**   yield curvature would be 0/0 or unbounded.
** - Node values are written only for nodes the section holds: the pile-head
**   node of section 1 and the nodes with x_top < X <= x_bot; a run without
**   nodes (bending stiffness only) writes none. A node at a section modulus
**   of zero (a shape tapered to nothing) gets a plastic moment of 0.
** - Only US customary values are divided by 1000 (generic units are stored
**   as computed), as the bending-stiffness update scales only those. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr int k_Elastic_Points = 100;              // type 12: points up to the plastic moment
constexpr double k_Elastic_Curvature_Step = 10.0;  // type 11: rad per unit length per point
constexpr double k_Yield_Step_Factor = 20.0;       // type 12 beyond Mp: curvature steps of 20 d
constexpr double k_Yield_Moment_Rise = 2e-8;       // type 12 beyond Mp: moment rise per point / Mp
constexpr double k_Smallest_Moment = 9.9999e-99;   // smaller magnitudes are stored as 0

// One curve as stored in every thrust's table.
struct Curve_Points {
  Array1<double, k_Max_Curve_Points> Moment, EI, Curvature;
};

// Texts of the plot records of one section type.
struct Plot_Texts {
  const char* ThrustCount;  // record 3e / 3f
  const char* CurveHead;    // record 4e / 4f
  const char* PointHead;    // record 5e / 5f, followed by the section number
  const char* PointTag;     // before the point number
  const char* ReportLine;
};

constexpr Plot_Texts k_Elastic_US = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile "
    "at top of section",
    "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=", ", CurvPnt#=",
    "Moment-curvature properties were derived from elastic section properties"};
constexpr Plot_Texts k_Elastic_SI = {
    "Line 3e : Number of axial thrusts for elastic section",
    "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at "
    "top of section",
    "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", CurvPnt#=",
    "Moment-curvature properties were derived from elastic section properties"};
constexpr Plot_Texts k_Plastic_US = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
    "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=", ", Pnt#=",
    "Moment-curvature properties were derived from elastic-plastic section properties"};
constexpr Plot_Texts k_Plastic_SI = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section",
    "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", Pnt#=",
    "Moment-curvature properties were derived from elastic-plastic section properties"};

bool Is_US(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_US; }
bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }
// Pound-based internal values to kip-based table values.
double Table_Scale(const ProblemModel& m) { return Is_US(m) ? 1000.0 : 1.0; }

double Flush_Tiny(double moment) { return std::fabs(moment) < k_Smallest_Moment ? 0.0 : moment; }
double Lerp(double top, double bottom, double f) { return top + f * (bottom - top); }

// I / c, or 0 when the half depth has vanished.
double Over_Half_Depth(double inertia, double c) { return c > 0.0 ? inertia / c : 0.0; }

// Stores the curve for every thrust of the run's list into the tables of
// section s and writes plot records 3 (section 1 only), 4 and 5, then the
// report line with two blank lines.
void Store_Curves(ProblemModel& m, int s, const Curve_Points& pts, const Plot_Texts& texts) {
  const int n = std::clamp(m.NumberOfThrusts, 0, k_Max_Thrusts);
  SectionBendingTables& tables = m.SectionResults.Tables;
  tables.ThrustCount[static_cast<size_t>(s)] = n;
  tables.Size_Thrusts(s, n);
  if (s == 1) {
    Plot_Int(m.Plot, n);
    End_Plot_Record(m.Plot, texts.ThrustCount);
  }
  const std::string sk = Fmt_I(s, 0);
  for (int k = 1; k <= n; ++k) {
    BendingCurve& b = tables.At(s, k);
    b.Resize_Points(k_Max_Curve_Points);
    b.Thrust = m.AxialThrustList[k];
    b.NominalMoment = 0.0;
    for (int j = 1; j <= k_Max_Curve_Points; ++j) {
      b.Moment[j] = pts.Moment[j];
      b.EI[j] = pts.EI[j];
      b.Curvature[j] = pts.Curvature[j];
    }
    Plot_Bending_Curve(m.Plot, b, b.NominalMoment, texts.CurveHead,
                       texts.PointHead + sk + ", AxLd#=" + Fmt_I(k, 0) + texts.PointTag);
  }
  Write_Text_Line(m.Report, texts.ReportLine);
  Write_Empty_Lines(m.Report, 2);
}

// Plastic moment of a node of a type-12 section at the fraction f of the
// section length: the shapes whose dimensions vary scale the plastic stress
// at the top by the section modulus at the node; the others keep Mp_top.
double Node_Plastic_Moment(const PileSection& sec, double f) {
  const double mp_top = sec.PlasticMomentTop;
  const double D = Lerp(sec.WidthTop, sec.WidthBottom, f);  // width or diameter
  const double t = Lerp(sec.DepthTop, sec.DepthBottom, f);  // depth or wall thickness
  const bool width_varies = sec.WidthTop != sec.WidthBottom;
  const bool depth_varies = sec.DepthTop != sec.DepthBottom;
  switch (sec.ElasticShapeCode) {
    case k_Shape_Rectangular: {
      if (!width_varies && !depth_varies) return mp_top;
      const double sigma_p = mp_top * (sec.DepthTop / 2.0) / sec.InertiaTop;
      return sigma_p * Over_Half_Depth(D * t * t * t / 12.0, t / 2.0);
    }
    case k_Shape_Circular:
    case k_Shape_Embedded_Pole: {
      if (!width_varies) return mp_top;
      const double sigma_p = mp_top * (sec.WidthTop / 2.0) / sec.InertiaTop;
      return sigma_p * Over_Half_Depth(k_Pi / 64.0 * D * D * D * D, D / 2.0);
    }
    case k_Shape_Pipe: {
      if (!width_varies && !depth_varies) return mp_top;
      const double sigma_p = mp_top * (sec.WidthTop / 2.0) / sec.InertiaTop;
      const double d = D - 2.0 * t;
      return sigma_p * Over_Half_Depth(k_Pi / 64.0 * (D * D * D * D - d * d * d * d), D / 2.0);
    }
    default:  // H-piles: one plastic moment for the whole section
      return mp_top;
  }
}

// Node values of a type-12 section: plastic moment and shear capacity of the
// pile-head node (section 1) and of every node below the section top and not
// below its bottom, each with its run-message line when asked for.
void Set_Node_Capacities(ProblemModel& m, int s, bool with_messages) {
  const int n = m.NumberOfNodes;
  if (n < 1) return;  // bending stiffness only: the pile has no nodes
  const PileSection& sec = m.Sections[s];
  const int first = std::max(m.Solver.SectionFirstNode[s], 1);
  const int last = std::min(m.Solver.SectionLastNode[s], n);
  const double x_top = sec.TopDepth, x_bot = sec.BottomDepth;
  const double ei_top = sec.ElasticModulus * sec.InertiaTop;
  const double ei_bot = sec.ElasticModulus * sec.InertiaBottom;
  const char dp = m.RunMsg.DecimalSeparator;
  for (int i = first; i <= last; ++i) {
    if (m.Nodes.Section[i] != s) continue;
    const double x = m.Nodes.X[i];
    double mp = 0.0, v = 0.0, ei = 0.0;
    if (i == 1) {
      mp = sec.PlasticMomentTop;
      v = sec.ShearCapacityTop;
      ei = ei_top;
    } else if (x_top < x && x <= x_bot) {
      const double f = (x - x_top) / (x_bot - x_top);
      mp = Node_Plastic_Moment(sec, f);
      v = sec.IsTapered ? Lerp(sec.ShearCapacityTop, sec.ShearCapacityBottom, f) : sec.ShearCapacityTop;
      ei = Lerp(ei_top, ei_bot, f);
    } else {
      continue;  // not held by the section
    }
    m.Solver.NodePlasticMoment[i] = mp;
    m.Solver.NodeShearCapacity[i] = v;
    if (with_messages)
      Write_Text_Line(m.RunMsg, "Node " + Fmt_I(i, 3) + "   Mom. Cap. = " + Fmt_F(mp, 15, 1, dp) +
                                    "   EI = " + Fmt_E(ei, 15, 6, dp));
  }
}

// A type-12 section that the curves treat as elastic-plastic.
bool Has_Plastic_Moment(const PileSection& sec) {
  return sec.HasPlasticMoment && sec.PlasticMomentTop > 0.0 && sec.ElasticModulus > 0.0 && sec.InertiaTop > 0.0;
}

}  // namespace

// Elastic_Section_Curves
//   Reads : PileSection s (E, I_top), IUNITS, the run's thrust list
//   Writes: the tables of section s for thrusts 1..n (150 points each, Mn 0)
//           and ThrustCount[s] = n; plot records 3e (section 1), 4e and 5e;
//           the report line and two blank lines
//   Errors: none
void Elastic_Section_Curves(ProblemModel& m, int s) {
  if (s < 1 || s > k_Max_Sections) return;
  const PileSection& sec = m.Sections[s];
  const double scale = Table_Scale(m);
  const double ei = sec.ElasticModulus * sec.InertiaTop / scale;
  Curve_Points pts;
  for (int j = 1; j <= k_Max_Curve_Points; ++j) {
    const double phi = k_Elastic_Curvature_Step * j;
    pts.Curvature[j] = phi;
    pts.EI[j] = ei;
    pts.Moment[j] = Flush_Tiny(ei * phi);
  }
  Store_Curves(m, s, pts, Is_SI(m) ? k_Elastic_SI : k_Elastic_US);
}

// Elastic_Plastic_Section_Curves
//   Reads : PileSection s (shape, E, I, dimensions, Mp and V at top and
//           bottom, tapered flag, top and bottom depths), IUNITS, the run's
//           thrust list, the nodes of the section
//   Writes: NodePlasticMoment and NodeShearCapacity of the section's nodes
//           (none without nodes); the tables of section s for thrusts 1..n
//           (150 points each, Mn 0) and ThrustCount[s] = n; plot records 3f
//           (section 1), 4f and 5f; run-message lines; the report line and
//           two blank lines. Without a positive Mp_top, E and I_top the
//           section is analysed as elastic (Elastic_Section_Curves) instead.
//   Errors: none
void Elastic_Plastic_Section_Curves(ProblemModel& m, int s) {
  if (s < 1 || s > k_Max_Sections) return;
  const PileSection& sec = m.Sections[s];
  const double mp_top = sec.PlasticMomentTop;
  if (!Has_Plastic_Moment(sec)) {
    Elastic_Section_Curves(m, s);
    return;
  }
  const std::string sk = Fmt_I(s, 0);
  Write_Text_Line(m.RunMsg, "Start of computing elastic-plastic stiffness and moment capacity of Section " + sk);
  Set_Node_Capacities(m, s, true);

  const double scale = Table_Scale(m);
  const double ei_top = sec.ElasticModulus * sec.InertiaTop;
  const double d = mp_top / ei_top / k_Elastic_Points;
  Curve_Points pts;
  for (int j = 1; j <= k_Elastic_Points; ++j) {
    const double phi = j * d;
    pts.Curvature[j] = phi;
    pts.EI[j] = ei_top / scale;
    pts.Moment[j] = Flush_Tiny(ei_top * phi / scale);
  }
  for (int j = k_Elastic_Points + 1; j <= k_Max_Curve_Points; ++j) {
    const int beyond = j - k_Elastic_Points;
    const double phi = k_Elastic_Points * d + k_Yield_Step_Factor * beyond * d;
    const double moment = (1.0 + k_Yield_Moment_Rise * beyond) * mp_top;
    pts.Curvature[j] = phi;
    pts.Moment[j] = moment / scale;
    pts.EI[j] = moment / phi / scale;
  }
  Store_Curves(m, s, pts, Is_SI(m) ? k_Plastic_SI : k_Plastic_US);
  Write_Text_Line(m.RunMsg, "Completed computing elastic-plastic stiffness of Section " + sk);
}

void Update_Node_Capacities(ProblemModel& m) {
  for (int s = 1; s <= m.i_Number_of_Sections && s <= k_Max_Sections; ++s) {
    const PileSection& sec = m.Sections[s];
    if (sec.SectionTypeCode == k_Section_Elastic_Plastic && Has_Plastic_Moment(sec)) Set_Node_Capacities(m, s, false);
  }
}

}  // namespace tulvo
