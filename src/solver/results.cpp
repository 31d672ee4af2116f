/* results.cpp - the results of a converged load case and the printed p-y
** curves at the requested depths.
** Exports Compute_Node_Forces, Write_Load_Case_Results,
** Assign_PY_Output_Depths_To_Layers and Print_PY_Curves_At_Depths
** (solver.h); the layouts and the equilibrium check are static.
** Units: internal units (in, lb or m, kN); the report shows depths in feet
** in US customary units.
** Method: moments, slopes and shears by central differences of the
** converged deflections (one-sided at the ends); the soil reaction from the
** secant modulus; an equilibrium check segment by segment, whose moment
** imbalance vanishes for a solution of the difference equations, so a large
** one flags a stiffness that changes sharply near the head.
** Limits: 100 load cases kept, 501 nodes per case. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/format.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

constexpr double k_Print_Cut_Off = 1e-20;        // smaller printed values show as zero
constexpr double k_Zero_Slope = 1e-10;           // a specified slope below this is a fixed head
// The equilibrium check. Both imbalances vanish for an exact solution of the
// difference equations, so what remains is the round-off of the solution,
// which grows with the number of increments and with the stiffness of the
// pile against its springs, EI / (Es h^4). For an ordinary pile at 100
// increments it is about 1e-12 of the largest moment and shear; for a nearly
// rigid pile (EI / (Es h^4) about 3e11) at 500 increments it reaches 6e-5 of
// the largest moment and 5e-4 of the largest shear, while the head deflection
// still agrees with that at 100 increments to 2e-4: a sound result. Ten times
// stiffer, the force imbalance is a third of the shear and the results are
// not sound. An imbalance is taken as round-off below 0.1 % of the largest
// moment (moment imbalance) and of the largest shear (force imbalance) of the
// case: above the round-off of the sound results, below any difference that
// matters in design, and far below the imbalance of a real fault (a load the
// solution never saw leaves the moment of that load). The fixed floors (1
// in-lb and 1 lb, the same in kN-m and kN) keep a case without loads from
// warning on an imbalance of 1e-20.
constexpr double k_Imbalance_Fraction = 1e-3;
constexpr double k_Moment_Imbalance_US = 1.0;        // in-lb
constexpr double k_Moment_Imbalance_SI = 1.1298e-4;  // kN-m, the same moment
constexpr double k_Force_Imbalance_US = 1.0;         // lb
constexpr double k_Force_Imbalance_SI = 4.4482e-3;   // kN, the same force

bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

bool Is_Elastic_Type(const ProblemModel& m, int s) {
  if (s < 1 || s > m.i_Number_of_Sections) return false;
  const int t = m.Sections[s].SectionTypeCode;
  return t == k_Section_Elastic || t == k_Section_Elastic_Plastic;
}

// ---- node table layout ----

struct Column {
  const char* row1;
  const char* row2;
  const char* row3_us;
  const char* row3_si;
};

// Columns 1 to 10 of the node table.
constexpr Column k_Node_Columns[11] = {
    {"", "", "", ""},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

constexpr int k_Empty_Position = 11;

struct NodeTableLayout {
  int codes[10];
  int cell;
  int separator;
};

constexpr NodeTableLayout k_Wide_Layout = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1};
constexpr NodeTableLayout k_Narrow_Layout = {{1, 2, 3, 4, 8, 7, 11, 11, 11, 11}, 11, 2};

void Write_Node_Table_Heading(ProblemModel& m, const NodeTableLayout& layout) {
  OutputFile& r = m.Report;
  const std::string sep(static_cast<size_t>(layout.separator), ' ');
  for (int row = 1; row <= 4; ++row) {
    for (int code : layout.codes) {
      if (code >= k_Empty_Position) continue;
      const Column& c = k_Node_Columns[code];
      const char* text = row == 1 ? c.row1 : row == 2 ? c.row2 : Is_SI(m) ? c.row3_si : c.row3_us;
      if (row == 4) Put_Text(r, std::string(static_cast<size_t>(layout.cell), '-'));
      else Write_Text_Field(r, text, layout.cell);
      Put_Text(r, sep);
    }
    End_Report_Line(r);
  }
}

double Node_Cell_Value(const ProblemModel& m, int code, int i, double y, double moment, double shear, double p) {
  const NodeArrays& nd = m.Nodes;
  const int n = m.NumberOfNodes;
  switch (code) {
    case 1: return m.Opt.IUNITS == k_Units_US ? nd.X[i] / 12.0 : nd.X[i];
    case 2: return y;
    case 3: return moment;
    case 4: return shear;
    case 5: return nd.Slope[i];
    case 6: return nd.Stress[i];
    case 7: return nd.EI[i];
    case 8: return p;
    case 9: return nd.Es[i] * m.Increment * (i == 1 || i == n ? 0.5 : 1.0);
    default: return m.Solver.QSoil[i];
  }
}

// ---- pile-head block ----

void Head_Line(ProblemModel& m, std::string_view label, const std::string& value, std::string_view unit) {
  Write_Label(m.Report, label);
  Put_Text(m.Report, value);
  Put_Text(m.Report, unit);
  End_Report_Line(m.Report);
}

void Write_Pile_Head_Block(ProblemModel& m, int c) {
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const bool si = Is_SI(m);
  const LoadCase& lc = m.LoadCases[c];
  const double v1 = lc.Condition1, v2 = lc.Condition2, q = lc.AxialThrust;
  auto F = [&](double x, int d) { return Fmt_F(x, 12, d, dp); };
  const std::string force_unit = si ? " kN" : " lbs";
  const std::string moment_unit = si ? " kN-m" : " in-lbs";
  const std::string length_unit = si ? " meters" : " inches";
  switch (lc.i_Type_BC) {
    case 1:
      Write_Text_Line(r, "Pile-head conditions are Shear and Moment (Loading Type 1)");
      Write_Empty_Lines(r, 1);
      Head_Line(m, "Shear force at pile head", F(v1, si ? 3 : 1), force_unit);
      Head_Line(m, "Applied moment at pile head", F(v2, si ? 3 : 1), moment_unit);
      Head_Line(m, "Axial thrust load on pile head", F(q, si ? 3 : 1), force_unit);
      Write_Empty_Lines(r, 1);
      break;
    case 2:
      Write_Text_Line(r, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
      Write_Empty_Lines(r, 1);
      Head_Line(m, "Shear force at pile head", F(v1, 1), force_unit);
      Head_Line(m, "Rotation of pile head", Fmt_E(v2, 12, 3, dp), " radians");
      Head_Line(m, "Axial load at pile head", F(q, 1), force_unit);
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r, std::fabs(v2) < k_Zero_Slope
                             ? "(Zero slope for this load indicates fixed-head conditions)"
                             : "(Non-zero slope for this load does indicates rotated pile-head condition)");
      Write_Empty_Lines(r, 1);
      break;
    case 3:
      Write_Text_Line(r, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
      Head_Line(m, "Shear force at pile head", F(v1, si ? 3 : 1), si ? " kN" : " lb");
      Head_Line(m, "Rotational stiffness", F(v2, si ? 3 : 1), si ? " kN-m/rad" : " in-lb/rad");
      Head_Line(m, "Axial load at pile head", F(q, si ? 3 : 1), force_unit);
      Write_Empty_Lines(r, 1);
      break;
    case 4:
      Write_Text_Line(r, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
      Head_Line(m, "Displacement of pile head", F(v1, 6), length_unit);
      Head_Line(m, "Moment at pile head", F(v2, si ? 3 : 1), moment_unit);
      Head_Line(m, "Axial load at pile head", F(q, si ? 3 : 1), force_unit);
      Write_Empty_Lines(r, 1);
      break;
    case 5:
      Write_Text_Line(r, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
      Head_Line(m, "Displacement of pile head", F(v1, 6), length_unit);
      Head_Line(m, "Rotation of pile head", Fmt_E(v2, 12, 3, dp), " radians");
      Head_Line(m, "Axial load on pile head", F(q, si ? 3 : 1), force_unit);
      Write_Empty_Lines(r, 1);
      break;
    default:
      break;
  }
}

void Write_Case_Header(ProblemModel& m, int c) {
  OutputFile& r = m.Report;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, std::string(80, '-'));
  Write_Text_Line(r, std::string(17, ' ') + "Computed Values of Pile Loading and Deflection");
  if (m.Opt.UseLRFD != 0)
    Write_Text_Line(r, std::string(17, ' ') + "for Lateral Loading for LRFD Load Case Number " + Fmt_I(c, 0));
  else
    Write_Text_Line(r, std::string(19, ' ') + "for Lateral Loading for Load Case Number " + Fmt_I(c, 0));
  Write_Text_Line(r, std::string(80, '-'));
  Write_Empty_Lines(r, 1);
  if (m.Opt.UseLRFD != 0 && c >= 1 && c <= k_Max_LRFD_Combinations) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Load Case No. " + Fmt_I(c, 0) + ":  " + m.LoadInput.Combinations[c].Name);
    Write_Empty_Lines(r, 1);
  }
}

void Write_Stress_Note(ProblemModel& m) {
  OutputFile& r = m.Report;
  bool all_elastic = true;
  for (int s = 1; s <= m.i_Number_of_Sections; ++s)
    if (m.Sections[s].SectionTypeCode != k_Section_Elastic) all_elastic = false;
  Write_Empty_Lines(r, 1);
  if (all_elastic) {
    Write_Text_Line(r, "* The above values of total stress are combined axial and bending stresses.");
  } else {
    Write_Text_Line(r, "* This analysis computed pile response using nonlinear moment-curvature rela-");
    Write_Text_Line(r, "  tionships. Values of total stress due to combined axial and bending stresses");
    Write_Text_Line(r, "  are computed only for elastic sections only and do not equal the actual");
    Write_Text_Line(r, "  stresses in concrete and steel. Stresses in concrete and steel may be inter-");
    Write_Text_Line(r, "  polated from the output for nonlinear bending properties relative to the");
    Write_Text_Line(r, "  magnitude of bending moment developed in the pile.");
  }
  Write_Empty_Lines(r, 1);
}

// ---- equilibrium check ----

// Moment and force imbalance of every segment from node a to a + 1; keeps
// the signed values of largest magnitude and the first node of the segment.
void Check_Equilibrium(ProblemModel& m) {
  const int n = m.NumberOfNodes;
  const double h = m.Increment, Q = m.Head.AxialLoad;
  const NodeArrays& nd = m.Nodes;
  const auto& Y = nd.Y;
  const auto& M = nd.M;
  SolverState& sv = m.Solver;
  sv.MaxMomentImbalance = sv.MaxForceImbalance = 0.0;
  sv.NodeOfMomentImbalance = sv.NodeOfForceImbalance = 0;
  if (n < 3 || h <= 0.0) return;
  auto q = [&](int k) { return sv.QSoil[k] - nd.Es[k] * Y[k]; };
  for (int a = 1; a < n; ++a) {
    const int b = a + 1;
    double m_a, v_a;
    if (a == 1) {
      const double R1 = nd.EI[1];
      v_a = R1 * (Y[3] - 2.0 * Y[2] + 2.0 * sv.Y0 - sv.YMinus1) / (2.0 * h * h * h);
      m_a = m.Head.Moment;
    } else {
      v_a = (M[a + 1] - M[a - 1]) / (2.0 * h);
      m_a = M[a];
    }
    double m_b, v_b;
    if (b == n) {
      m_b = 0.0;
      v_b = 0.0;
    } else {
      m_b = M[b];
      v_b = (M[b + 1] - M[a]) / (2.0 * h) + Q * nd.Slope[b];
    }
    const double moment = (m_a - m_b) + h * (v_a + Q * nd.Slope[a]) + Q * (Y[a] - Y[b]) + h * h * q(a) / 2.0;
    double force = (v_a + Q * nd.Slope[a]) - v_b + h * (q(a) + q(b)) / 2.0;
    if (b == n) force -= m.Head.TipShear;
    if (std::fabs(moment) > std::fabs(sv.MaxMomentImbalance) || sv.NodeOfMomentImbalance == 0) {
      sv.MaxMomentImbalance = moment;
      sv.NodeOfMomentImbalance = a;
    }
    if (std::fabs(force) > std::fabs(sv.MaxForceImbalance) || sv.NodeOfForceImbalance == 0) {
      sv.MaxForceImbalance = force;
      sv.NodeOfForceImbalance = a;
    }
  }
}

void Write_Equilibrium_Lines(ProblemModel& m, const CaseResult& cr) {
  const bool si = Is_SI(m);
  const SolverState& sv = m.Solver;
  const double moment_limit =
      std::max(si ? k_Moment_Imbalance_SI : k_Moment_Imbalance_US, k_Imbalance_Fraction * std::fabs(cr.MaxMoment));
  const double force_limit =
      std::max(si ? k_Force_Imbalance_SI : k_Force_Imbalance_US, k_Imbalance_Fraction * std::fabs(cr.MaxShear));
  const bool within =
      std::fabs(sv.MaxMomentImbalance) <= moment_limit && std::fabs(sv.MaxForceImbalance) <= force_limit;
  OutputFile& r = m.Report;
  if (within) {
    if (m.Opt.PrintSummaryOnly == 0 && m.Opt.ComputeKmatrix == 0) {
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r, "Output Verification: Computed forces and moments are within specified convergence limits.");
      Write_Empty_Lines(r, 1);
    }
    return;
  }
  const std::string moment_unit = si ? "m-kN" : "in-lbs";
  const std::string force_unit = si ? "kN" : "lbs";
  const char* explanation[] = {
      "",
      "Problem: The force and moment imbalances may be too large for a good solution.",
      "",
      "The cause of the imbalance may be due to extreme changes in magnitude",
      "of nonlinear bending stiffness within three nodal points of the top of the pile",
      "which may affect the finite difference computation of shear force.",
      "",
      "Solution: Please examine curves and printed output for deflection, moment,",
      "shear force, and number of iterations to determine if computed values are",
      "reasonable. The imbalance includes the round-off of the solution, which",
      "grows with the number of pile increments: if it grows when the number of",
      "increments is raised, repeat the analysis with fewer pile increments.",
      ""};
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, si ? "**** Warning - Possible Solution Error 5501 ****" : "**** Warning - POSSIBLE Solution ERROR 5501 ****");
  for (const char* line : explanation) Write_Text_Line(r, line);
  Put_Text(r, "Maximum internal moment imbalance for pile        = ");
  Write_Real_Field(r, sv.MaxMomentImbalance, 12);
  Put_Text(r, " " + moment_unit);
  End_Report_Line(r);
  Put_Text(r, "Maximum internal lateral force imbalance for pile = ");
  Write_Real_Field(r, sv.MaxForceImbalance, 12);
  Put_Text(r, " " + force_unit);
  End_Report_Line(r);

  OutputFile& g = m.RunMsg;
  const char dp = g.DecimalSeparator;
  Write_Empty_Lines(g, 2);
  Write_Text_Line(g, si ? "**** Warning - Possible Solution Error 550 ****" : "**** Warning - POSSIBLE Solution ERROR 550 ****");
  for (const char* line : explanation) Write_Text_Line(g, line);
  Write_Text_Line(g, "Maximum internal moment imbalance for pile solution         = " +
                         Fmt_E(sv.MaxMomentImbalance, 12, 5, dp) + " " + moment_unit + " at node " +
                         Fmt_I(sv.NodeOfMomentImbalance, 0));
  Write_Text_Line(g, "Maximum internal lateral force imbalance for pile  solution = " +
                         Fmt_E(sv.MaxForceImbalance, 12, 5, dp) + " " + force_unit + " at node " +
                         Fmt_I(sv.NodeOfForceImbalance, 0));
}

// ---- output summary ----

void Summary_Real(ProblemModel& m, std::string_view label, double value, std::string_view unit) {
  Put_Text(m.Report, label);
  Write_Real_Field(m.Report, value, 14);
  Put_Text(m.Report, unit);
  End_Report_Line(m.Report);
}

void Write_Output_Summary(ProblemModel& m, int c, const CaseResult& cr) {
  OutputFile& r = m.Report;
  const bool si = Is_SI(m);
  const double to_long = m.Opt.IUNITS == k_Units_US ? 1.0 / 12.0 : 1.0;
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Output Summary for Load Case No. " + Fmt_I(c, 0) + ":");
  Write_Empty_Lines(r, 1);
  Summary_Real(m, "Pile-head deflection             = ", cr.HeadDeflection, si ? " meters" : " inches");
  Summary_Real(m, "Computed slope at pile head      = ", cr.HeadSlope, " radians");
  Summary_Real(m, "Maximum bending moment           = ", cr.MaxMoment, si ? " kN-m" : " inch-lbs");
  Summary_Real(m, "Maximum shear force              = ", cr.MaxShear, si ? " kN" : " lbs");
  Summary_Real(m, "Depth of maximum bending moment  = ", cr.DepthOfMaxMoment * to_long,
               si ? " meters below pile head" : " feet below pile head");
  Summary_Real(m, "Depth of maximum shear force     = ", cr.DepthOfMaxShear * to_long,
               si ? " meters below pile head" : " feet below pile head");
  Put_Text(r, "Number of iterations             = ");
  Write_Int_Field(r, cr.Iterations, 14);
  End_Report_Line(r);
  Put_Text(r, "Number of zero deflection points = ");
  Write_Int_Field(r, cr.ZeroDeflectionPoints, 14);
  End_Report_Line(r);
  Write_Empty_Lines(r, 2);
}

double Printed(double x) { return std::fabs(x) < k_Print_Cut_Off ? 0.0 : x; }

}  // namespace

void Compute_Node_Forces(ProblemModel& m, int i) {
  NodeArrays& nd = m.Nodes;
  const int n = m.NumberOfNodes;
  const double h = m.Increment, Q = m.Head.AxialLoad;
  auto& R = nd.EI;
  const auto& Y = nd.Y;
  const double y0 = m.Solver.Y0, y_1 = m.Solver.YMinus1;
  if (i <= 2 && !Is_Elastic_Type(m, nd.Section[i])) R[2] = R[1];
  double M = 0.0, S = 0.0, V = 0.0;
  if (i == 1) {
    const int type = m.Head.Type;
    M = R[1] * (y0 - 2.0 * Y[1] + Y[2]) / (h * h);
    if (type == 5) {
      S = m.Head.Slope;
      const double m2 = R[2] * (Y[1] - 2.0 * Y[2] + Y[3]) / (h * h);
      const double m3 = R[3] * (Y[2] - 2.0 * Y[3] + Y[4]) / (h * h);
      V = Q * S + (4.0 * m2 - 3.0 * M - m3) / (2.0 * h);
    } else {
      S = (Y[2] - y0) / (2.0 * h);
      V = R[1] * (Y[3] - 2.0 * Y[2] + 2.0 * y0 - y_1) / (2.0 * h * h * h) + Q * S;
    }
    if (type == 4 || type == 5) m.Head.Shear = V;
    if (type == 2 || type == 3 || type == 5) m.Head.Moment = M;
  } else if (i < n) {
    M = R[i] * (Y[i - 1] - 2.0 * Y[i] + Y[i + 1]) / (h * h);
    S = (Y[i + 1] - Y[i - 1]) / (2.0 * h);
    const double m_below = R[i + 1] * (Y[i] - 2.0 * Y[i + 1] + Y[i + 2]) / (h * h);
    V = Q * S + (m_below - nd.M[i - 1]) / (2.0 * h);
  } else {
    M = 0.0;
    V = m.Head.TipShear;
    S = (Y[n] - Y[n - 1]) / h;
  }
  // Combined axial and bending stress from the section properties at the node.
  const PileProperties p = Pile_Properties_At_Depth(m, nd.X[i]);
  double stress = 0.0;
  if (p.Inertia != 0.0 && p.Area != 0.0) {
    double c = p.Width / 2.0;
    const int s = Section_At_Depth(m, nd.X[i]);
    if (Is_Elastic_Type(m, s) && m.Sections[s].ElasticShapeCode == k_Shape_Embedded_Pole) {
      const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
      const double top = e.X[2 * s - 1], bottom = e.X[2 * s];
      const double f = bottom > top ? std::clamp((nd.X[i] - top) / (bottom - top), 0.0, 1.0) : 0.0;
      c = (e.PoleDiameter[2 * s - 1] + f * (e.PoleDiameter[2 * s] - e.PoleDiameter[2 * s - 1])) / 2.0;
    }
    stress = std::fabs(Q) / p.Area + std::fabs(M) * c / p.Inertia;
  }
  nd.M[i] = M;
  nd.V[i] = V;
  nd.Slope[i] = S;
  nd.Stress[i] = stress;
  m.Solver.Current = NodeForces{M, V, S, stress};
}

void Write_Load_Case_Results(ProblemModel& m, int c, int iterations) {
  const int n = m.NumberOfNodes;
  const bool report = m.Opt.PrintSummaryOnly == 0;
  const bool si = Is_SI(m);
  OutputFile& r = m.Report;
  NodeArrays& nd = m.Nodes;
  CaseResult& cr = m.Solver.Case(c);
  cr = CaseResult{};
  cr.Stored = true;
  cr.Iterations = iterations;
  cr.NumberOfNodes = n;
  cr.Resize_Nodes(n);

  if (report) Write_Case_Header(m, c);
  if (c == 1) {
    Plot_Int(m.Plot, m.i_Number_of_Load_Cases);
    Plot_Int(m.Plot, n);
    Plot_Int(m.Plot, m.Opt.IUNITS);
    End_Plot_Record(m.Plot, "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
  }
  if (report) Write_Pile_Head_Block(m, c);
  const NodeTableLayout& layout = m.Opt.PrintNarrowReport != 0 ? k_Narrow_Layout : k_Wide_Layout;
  if (report) Write_Node_Table_Heading(m, layout);

  const bool soil_movement = m.Opt.UseSoilMovementOne != 0 || m.Opt.UseSoilMovementAll != 0;
  const std::string line10_units = si ? ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"
                                      : ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
  const std::string sep(static_cast<size_t>(layout.separator), ' ');
  int next_row = 1;
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(m, i);
    const double M = nd.M[i], V = nd.V[i];
    const int s = nd.Section[i];
    if (std::fabs(M) > std::fabs(cr.MaxMoment)) {
      cr.MaxMoment = M;
      cr.DepthOfMaxMoment = nd.X[i];
    }
    if (s >= 1 && s <= k_Max_Sections &&
        (cr.SectionNodeOfMaxMoment[s] == 0 || std::fabs(M) > std::fabs(cr.SectionMaxMoment[s]))) {
      cr.SectionMaxMoment[s] = M;
      cr.SectionNodeOfMaxMoment[s] = i;
    }
    if (std::fabs(V) > std::fabs(cr.MaxShear)) {
      cr.MaxShear = V;
      cr.DepthOfMaxShear = nd.X[i];
    }
    if (s >= 1 && s <= k_Max_Sections &&
        (cr.SectionNodeOfMaxShear[s] == 0 || std::fabs(V) > std::fabs(cr.SectionMaxShear[s]))) {
      cr.SectionMaxShear[s] = V;
      cr.SectionNodeOfMaxShear[s] = i;
    }
    double p = soil_movement ? -(nd.Y[i] - nd.YSoil[i]) * nd.Es[i] - nd.QDistributed[i] : -nd.Es[i] * nd.Y[i];
    if (std::isnan(p) && nd.Y[i] == 0.0) p = 0.0;
    nd.P[i] = p;
    cr.Y[i] = nd.Y[i];
    cr.M[i] = M;
    cr.V[i] = V;
    cr.P[i] = p;
    cr.EI[i] = nd.EI[i];
    const double y_out = Printed(nd.Y[i]), m_out = Printed(M), v_out = Printed(V), p_out = Printed(p);
    if (i == 1) {
      cr.HeadDeflection = nd.Y[1];
      cr.HeadSlope = nd.Slope[1];
      cr.HeadMoment = M;
      cr.HeadShear = V;
    }
    Plot_Real(m.Plot, nd.X[i]);
    Plot_Real(m.Plot, y_out);
    Plot_Real(m.Plot, m_out);
    Plot_Real(m.Plot, v_out);
    Plot_Real(m.Plot, p_out);
    Plot_Real(m.Plot, nd.EI[i]);
    Plot_Int(m.Plot, i);
    End_Plot_Record(m.Plot, "Line 10(" + Fmt_I(i, 3) + line10_units);
    if (i == next_row && report) {
      for (int code : layout.codes) {
        if (code >= k_Empty_Position) continue;
        Write_Real_Field(r, Node_Cell_Value(m, code, i, y_out, m_out, v_out, p_out), layout.cell);
        if (code != 10) Put_Text(r, sep);
      }
      End_Report_Line(r);
      next_row = i + m.Opt.PrintIncrement;
    }
  }
  if (report && m.Opt.PrintNarrowReport == 0) Write_Stress_Note(m);

  // Sign changes of the deflected shape, the last pair reaching the image
  // node below the tip; an exact zero never counts.
  for (int k = 1; k <= n; ++k) {
    const double a = nd.Y[k], b = nd.Y[k + 1];
    if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++cr.ZeroDeflectionPoints;
  }
  Check_Equilibrium(m);
  Write_Equilibrium_Lines(m, cr);
  if (report) Write_Output_Summary(m, c, cr);
}

void Assign_PY_Output_Depths_To_Layers(ProblemModel& m, int count) {
  const int nl = std::min(m.i_Number_of_Layers, k_Max_Layers);
  m.PY.OutputFirst.Fill(0);
  m.PY.OutputLast.Fill(0);
  if (count < 1) return;
  auto depth = [&](int j) { return m.OutputDepths[j].Depth; };
  for (int k = 1; k <= nl; ++k) {
    const SoilLayer& layer = m.Layers[k];
    int j = 1;
    while (j < count && depth(j) < layer.XLayerTop) ++j;
    if (layer.XLayerBottom >= depth(j)) {
      m.PY.OutputFirst[k] = j;
      if (layer.XLayerBottom >= depth(count)) break;
    }
  }
  // Last positions from the deepest layer upward; a layer that shares its
  // first position with the layer below (its bottom on that depth) holds none.
  int next_first = count + 1;
  for (int k = nl; k >= 1; --k) {
    if (m.PY.OutputFirst[k] == 0) continue;
    if (m.PY.OutputFirst[k] >= next_first) {
      m.PY.OutputFirst[k] = 0;
      continue;
    }
    m.PY.OutputLast[k] = next_first - 1;
    next_first = m.PY.OutputFirst[k];
  }
}

void Print_PY_Curves_At_Depths(ProblemModel& m) {
  const int count = m.NumberOfOutputDepths;
  Plot_Int(m.Plot, count);
  End_Plot_Record(m.Plot, "Line 6 : number of output p-y curves");
  Write_Empty_Lines(m.RunMsg, 1);
  Write_Text_Line(m.RunMsg, "Computing p-y curves for output at user-specified depths.");
  Write_Heading(m.Report, "p-y Curves Reported for Specified Depths");
  // The criteria read the output depths themselves in print mode, so the
  // node arrays of the converged case are never overwritten.
  Assign_PY_Output_Depths_To_Layers(m, count);
  Print_PY_Curves_Of_Layers(m);
}

}  // namespace tulvo
