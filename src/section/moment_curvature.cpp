/* moment_curvature.cpp - moment-curvature analysis of a sliced pile section.
** Exports Section_Labels, Load_Section_Working_Variables,
** Compute_Axial_Capacity_Values, Initialize_EI_Vars, Curvature_At_Point,
** First_Curvature_Increment, Compute_Total_Force, Find_Neutral_Axis,
** Compute_Section_Moment, Compute_Thrust_Curve, Compute_Moment_Curvature and
** Store_Bending_Curve.
** Units: US sections in in, kips, ksi, in-kip, rad/in; SI in m, kN, kPa,
** kN-m, rad/m. Thrusts are positive in compression.
** Method: for each thrust the curvature grows in steps from d0; at every
** step the neutral-axis depth is found by Newton's method on the total slice
** force (central differences), and, when Newton stalls on a flat force
** function or runs out of iterations, by bracketing and bisection; a depth
** is accepted only when the force residual is small against the sum of the
** slice force magnitudes; the Cracked and Yielded flags come from the
** accepted depth only. The moment of the slice forces about mid-depth is
** the computed moment; the bending curve holds it from falling (EI = M /
** curvature on that curve), while the nominal moment Mn is interpolated on
** the computed moments, so a section whose cracked capacity is below its
** cracking moment gets the cracked capacity (and warning 357).
** Limits: 150 points per curve, 100 thrusts, 1,000 iterations per point.
** Choices where the behaviour is open:
** - The largest concrete, steel, casing and core stresses of a point are
**   taken over the slices that hold that component (the laws themselves run
**   on every slice).
** - Unit systems other than SI step the curvature as US customary.
** - The section's thrust list (w.Thrust) starts as the run's list; the
**   driver replaces it by the LRFD list before Compute_Moment_Curvature. */
#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Psi_To_Kpa_Per_1000 = 6894.75729 / 1000.0;  // strand fpu: psi to kPa
constexpr double k_Inch_In_M = 0.0254;
constexpr double k_First_Increment_US = 1.25e-6;                 // rad/in for a pile of up to 36 in
constexpr double k_First_Increment_SI = 4.9212598425196856e-05;  // the same in rad/m
constexpr int k_Newton_Limit = 1000;
// Newton steps and their convergence test (in; m for SI).
constexpr double k_Delta_US = 1e-7, k_Tol_US = 1e-6;
constexpr double k_Delta_SI = 2.54e-9, k_Tol_SI = 2.54e-8;
constexpr double k_Flat_Step = 1e-8;  // Newton step when the force does not change with the depth
// A depth is an equilibrium when the force residual is below this fraction of
// the sum of the slice force magnitudes (or of the thrust). A converged Newton
// step leaves about tol / depth of that sum (some 1e-7); a flat force
// function that misses the thrust leaves a residual of the order of the sum.
constexpr double k_Residual_Fraction = 1e-5;
constexpr int k_Bracket_Expansions = 80;  // step h/100 doubled: reaches 1e22 h
constexpr int k_Bisection_Steps = 200;
constexpr double k_Strain_0003 = 0.003;
constexpr double k_Crushing_Strain = 0.0038;
constexpr double k_Tension_Controlled = -0.005;
constexpr double k_Small_Depth_Fraction = 0.1;  // prestressed: neutral axis within 10 percent of the depth

constexpr Section_Unit_Labels k_US_Labels = {"in",   "ksi", "kips", "rad/in", "sq. in.",
                                             "in^4", "lbs", "psi",  "in-kip", "kip-in^2"};
constexpr Section_Unit_Labels k_SI_Labels = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4", "kN", "kPa", "kN-m", "kN-m^2"};

bool Is_Strand_Model(int model) { return model >= k_Steel_PCI_250 && model <= k_Steel_Deformed_Bars; }

// ---- report columns of the curve table ----------------------------------

struct Column_Labels {
  const char* Row1;
  const char* Row2;
  const char* US;
  const char* SI;
};

// Column codes 1 to 12 (index 0 unused; code 9 is the run message).
constexpr Column_Labels k_Columns[13] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
};

struct Layout {
  int Codes[12];
  int Count;
  int Width;
  int Gap;
};

Layout Table_Layout(const ProblemModel& m) {
  const int kind = m.SectionResults.Work.GeometryKind;
  if (m.Opt.PrintNarrowReport != 0) return {{1, 2, 3, 4, 9}, 5, 16, 3};
  switch (kind) {
    case k_Kind_Cased:
      return {{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, 10, 13, 1};
    case k_Kind_Cased_Core:
      return {{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, 11, 13, 1};
    case k_Kind_Pipe:
      return {{1, 2, 3, 4, 12, 9}, 6, 13, 1};
    default:
      return {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 9, 13, 1};
  }
}

double Column_Value(const ThrustCurve& c, int code, int j) {
  switch (code) {
    case 1:
      return c.Curvature[j];
    case 2:
      return c.Moment[j];
    case 3:
      return c.EI[j];
    case 4:
      return c.NeutralAxis[j];
    case 5:
      return c.MaxCompStrain[j];
    case 6:
      return c.MaxTensStrain[j];
    case 7:
      return c.MaxConcreteStress[j];
    case 8:
      return c.MaxSteelStress[j];
    case 10:
      return c.MaxCasingStress[j];
    case 11:
      return c.MaxCoreStress[j];
    case 12:
      return c.MaxCasingStress[j];
    default:
      return 0.0;
  }
}

void Write_Curve_Heading(ProblemModel& m, double T) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Axial Thrust Force = " + Fmt_F(T, 10, 3, r.DecimalSeparator) + " " + u.Force);
  Write_Empty_Lines(r, 1);
  const Layout lay = Table_Layout(m);
  const std::string gap(static_cast<size_t>(lay.Gap), ' ');
  for (int row = 1; row <= 3; ++row) {
    for (int i = 0; i < lay.Count; ++i) {
      const Column_Labels& c = k_Columns[lay.Codes[i]];
      const char* text = row == 1 ? c.Row1 : row == 2 ? c.Row2 : (w.IsSI ? c.SI : c.US);
      if (lay.Codes[i] == 9) {
        Put_Text(r, text);
      } else {
        Write_Text_Field(r, text, lay.Width);
        Put_Text(r, gap);
      }
    }
    End_Report_Line(r);
  }
  for (int i = 0; i < lay.Count; ++i) {
    if (lay.Codes[i] == 9) {
      Put_Text(r, "---");
    } else {
      Put_Text(r, std::string(static_cast<size_t>(lay.Width), '-'));
      Put_Text(r, gap);
    }
  }
  End_Report_Line(r);
}

void Write_Curve_Rows(ProblemModel& m, const ThrustCurve& c) {
  OutputFile& r = m.Report;
  const Layout lay = Table_Layout(m);
  const std::string gap(static_cast<size_t>(lay.Gap), ' ');
  for (int j = 1; j <= c.NumPoints; ++j) {
    for (int i = 0; i < lay.Count; ++i) {
      if (lay.Codes[i] == 9) {
        Put_Text(r, std::string_view(c.Message[j].data(), 3));
      } else {
        Write_Real_Field(r, Column_Value(c, lay.Codes[i], j), lay.Width);
        Put_Text(r, gap);
      }
    }
    End_Report_Line(r);
  }
}

void Write_Definitions(ProblemModel& m) {
  OutputFile& r = m.Report;
  if (m.SectionResults.Work.GeometryKind == k_Kind_Pipe) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Definition of Run Messages:");
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "   Y = part of pipe section has yielded.");
    return;
  }
  Write_Empty_Lines(r, 2);
  for (std::string_view line :
       {"Definitions of Run Messages and Notes:", "--------------------------------------", "",
        "  C = concrete in section has cracked in tension.",
        "  Y = stress in reinforcing steel has reached yield stress.",
        "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
        "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
        "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
        "  Z = depth of tensile zone in concrete section is less than 10 percent of ", "      section depth.", "",
        "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
        "Position of neutral axis is measured from edge of compression side of pile.",
        "Compressive stresses and strains are positive in sign.", "Tensile stresses and strains are negative in sign."})
    Write_Text_Line(r, line);
}

// ---- thrust list ----------------------------------------------------------

void Thrust_Error(ProblemModel& m, int n, double T, double limit, std::string_view problem, std::string_view load_label,
                  std::string_view limit_label) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const std::string force = Section_Labels(m.SectionResults.Work.IsSI).Force;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, std::string(problem));
  Write_Text_Line(r, std::string(load_label) + Fmt_F(T, 15, 3, dp) + " " + force);
  Write_Text_Line(r, std::string(limit_label) + Fmt_F(limit, 15, 3, dp) + " " + force);
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Solution: Change the properties of the section to increase the axial structural capacity.");
  Write_Empty_Lines(r, 1);
  Stop_Runtime_Error(m, n);
}

void Check_Thrusts(ProblemModel& m, bool lrfd) {
  SectionWork& w = m.SectionResults.Work;
  for (int k = 1; k <= w.NumThrusts; ++k) {
    const double T = w.Thrust[k];
    const std::string kk = Fmt_I(k, 0);
    if (T > w.Pn) {
      if (lrfd)
        Thrust_Error(
            m, k_Run_LRFD_Thrust_Above_Pn, T, w.Pn,
            "Problem:  The axial thrust loading for LRFD load case no. " + kk +
                " exceeds the nominal axial compression capacity.",
            "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = ");
      else
        Thrust_Error(
            m, k_Run_Thrust_Above_Pn, T, w.Pn,
            "Problem:  The axial thrust load for load case no. " + kk +
                " exceeds the axial structural capacity in compression.",
            "          Axial thrust load                  = ", "          Nominal axial compressive capacity = ");
      return;
    }
    if (T < w.Nt) {
      if (lrfd)
        Thrust_Error(m, k_Run_LRFD_Thrust_Below_Nt, T, w.Nt,
                     "Problem:  The axial thrust load for LRFD load case no. " + kk +
                         " exceeds the nominal axial tension capacity.",
                     "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = ");
      else
        Thrust_Error(m, k_Run_Thrust_Below_Nt, T, w.Nt,
                     "Problem:  The axial thrust load for load case no. " + kk +
                         " exceeds the axial structural capacity in tension.",
                     "          Axial thrust load              = ", "          Nominal axial tensile capacity = ");
      return;
    }
  }
}

void Prepare_Thrust_List(ProblemModel& m, int s) {
  SectionWork& w = m.SectionResults.Work;
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const int n_in = w.NumThrusts;
  if (m.Opt.i_Analysis_Type == 2) {
    int n = 0;
    for (int k = 1; k <= n_in; ++k)
      if (w.Nt < w.Thrust[k] && w.Thrust[k] < w.Pn) w.Thrust[++n] = w.Thrust[k];
    w.NumThrusts = n;
    if (n == 0) {
      // No thrust can be carried by the section: there is no curve to compute.
      const std::string force = Section_Labels(w.IsSI).Force;
      Runtime_Error_Block(
          m, k_Run_No_Valid_Thrust,
          {"None of the " + Fmt_I(n_in, 0) + " axial thrust values lies between the nominal tensile capacity",
           "(" + std::string(Trim_Left(Fmt_F(w.Nt, 15, 3, dp))) + " " + force + ") and the nominal compressive capacity (" +
               std::string(Trim_Left(Fmt_F(w.Pn, 15, 3, dp))) + " " + force + ") of pile section " + Fmt_I(s, 0) + "."},
          "Enter axial thrust loads within the axial capacities of the section.");
      return;
    }
    if (n != n_in) {
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r,
                      "The following computations were performed only for the axial thrust values in the valid range.");
    }
    m.NumberOfThrusts = n;
    for (int k = 1; k <= n; ++k) m.AxialThrustList[k] = w.Thrust[k];
    Write_Empty_Lines(r, 2);
    Write_Text_Line(r, "Input Axial Thrust Forces:");
    Write_Text_Line(r, "--------------------------");
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Number of Axial Thrust Force Values Determined from Input Data = " + Fmt_I(n, 0));
    Write_Empty_Lines(r, 1);
    if (s == 1) {
      Plot_Int(m.Plot, n);
      End_Plot_Record(m.Plot, "Line 3d : Number of axial thrusts for EI-only computations");
    }
  } else {
    const bool lrfd = m.Opt.UseLRFD != 0;
    Check_Thrusts(m, lrfd);
    if (m.ErrorNumber > 0) return;
    Write_Empty_Lines(r, 2);
    Write_Text_Line(r,
                    std::string(lrfd ? "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                                     : "Number of Axial Thrust Force Values Determined from Pile-head Loadings = ") +
                        Fmt_I(n_in, 0));
    Write_Empty_Lines(r, 1);
    if (s == 1) {
      Plot_Int(m.Plot, n_in);
      End_Plot_Record(m.Plot, lrfd ? "Line 3c : Number of axial thrusts for LRFD analyses"
                                   : "Line 3a : Number of axial thrusts for conventional analysis");
    }
  }
  Write_Text_Line(r, "   Number     Axial Thrust Force");
  Write_Text_Line(r, std::string(19, ' ') + Section_Labels(w.IsSI).Force);
  Write_Text_Line(r, "   ------     ------------------");
  for (int k = 1; k <= w.NumThrusts; ++k)
    Write_Text_Line(r, Fmt_I(k, 7) + std::string(9, ' ') + Fmt_F(w.Thrust[k], 12, 3, dp));
}

// ---- neutral axis -------------------------------------------------------------

bool Residual_Small(double f, double abs_force, double T) {
  return std::fabs(f) <= k_Residual_Fraction * std::fmax(abs_force, std::fabs(T));
}

// Bracketing search from c0: the nearest sign change of F(c) - T, found by
// steps from h/100 doubling outwards, then bisection down to tol. Returns
// false when no sign change is found or the bisected depth is not an
// equilibrium (a jump of the force function instead of a root).
bool Bracket_Neutral_Axis(ProblemModel& m, double T, double c0, double tol, double& root) {
  SectionWork& w = m.SectionResults.Work;
  const double g0 = Compute_Total_Force(m, c0) - T;
  if (!std::isfinite(g0)) return false;
  double lo = c0, hi = c0, g_lo = g0;
  bool found = g0 == 0.0;
  double step = w.dy > 0.0 ? w.dy : 1.0;
  double prev_c[2] = {c0, c0};
  for (int i = 0; i < k_Bracket_Expansions && !found; ++i, step *= 2.0) {
    for (int d = 0; d < 2 && !found; ++d) {
      const double c1 = c0 + (d == 0 ? step : -step);
      const double g1 = Compute_Total_Force(m, c1) - T;
      if (!std::isfinite(g1)) continue;
      if (g1 == 0.0 || (g1 > 0.0) != (g0 > 0.0)) {
        lo = prev_c[d];
        hi = c1;
        g_lo = g0;  // every earlier sample had the sign of g0
        found = true;
        if (g1 == 0.0) lo = hi = c1;
      }
      prev_c[d] = c1;
    }
  }
  if (!found) return false;
  for (int i = 0; i < k_Bisection_Steps && std::fabs(hi - lo) > tol; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double g = Compute_Total_Force(m, mid) - T;
    if (g == 0.0) {
      lo = hi = mid;
      break;
    }
    if ((g > 0.0) == (g_lo > 0.0)) {
      lo = mid;
      g_lo = g;
    } else {
      hi = mid;
    }
  }
  root = 0.5 * (lo + hi);
  const double f = Compute_Total_Force(m, root) - T;
  return Residual_Small(f, w.AbsForce, T);
}

void Neutral_Axis_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  Write_Text_Line(r, "**** Runtime Error No. 16 ****");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Location of neutral axis was not found within 1,000 iterations.");
  Write_Text_Line(r, "Convergence for location of neutral axis is not possible.");
  Stop_Runtime_Error(m, k_Run_Neutral_Axis);
}

// ---- stress records, messages, stop rules ------------------------------------------

double Largest_Magnitude(const Slice_Array& stress, const Slice_Array& area) {
  double best = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k)
    if (area[k] > 0.0 && std::fabs(stress[k]) > std::fabs(best)) best = stress[k];
  return best;
}

void Record_Stresses(ProblemModel& m, ThrustCurve& c, int j) {
  const SectionWork& w = m.SectionResults.Work;
  double conc = 0.0;
  bool any = false;
  for (int k = 1; k <= k_Num_Slices; ++k)
    if (w.SliceConcreteArea[k] > 0.0 && (!any || w.ConcreteStress[k] > conc)) {
      conc = w.ConcreteStress[k];
      any = true;
    }
  c.MaxConcreteStress[j] = w.GeometryKind == k_Kind_Pipe ? 0.0 : conc;
  c.MaxSteelStress[j] = Largest_Magnitude(w.BarStress, w.SliceBarArea);
  c.MaxCasingStress[j] = 0.0;
  c.MaxCoreStress[j] = 0.0;
  if (w.GeometryKind == k_Kind_Cased || w.GeometryKind == k_Kind_Cased_Core || w.GeometryKind == k_Kind_Pipe)
    c.MaxCasingStress[j] = Largest_Magnitude(w.CasingStress, w.SliceCasingArea);
  if (w.GeometryKind == k_Kind_Cased_Core) c.MaxCoreStress[j] = Largest_Magnitude(w.CoreStress, w.SliceCoreArea);
}

void Set_Run_Message(ProblemModel& m, ThrustCurve& c, int j) {
  const SectionWork& w = m.SectionResults.Work;
  std::array<char, 3>& msg = c.Message[j];
  msg = {' ', ' ', ' '};
  if (w.Cracked) msg[0] = 'C';
  if (w.GeometryKind == k_Kind_Round && w.SteelModel == k_Steel_Rebar && w.NumBars > 0) {
    double smallest = 0.0;
    const int n = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
    for (int i = 1; i <= n; ++i) {
      const double e = (c.NeutralAxis[j] - (w.h / 2.0 - w.RotBarY[i])) * c.Curvature[j];
      if (i == 1 || e < smallest) smallest = e;
    }
    if (smallest < k_Tension_Controlled && c.MaxCompStrain[j] >= k_Strain_0003) msg[1] = 'T';
  }
  if (w.Yielded) msg[2] = 'Y';
  if (Is_Strand_Model(w.SteelModel) && c.NeutralAxis[j] < k_Small_Depth_Fraction * w.h) msg[2] = 'Z';
}

bool Stop_Rule(const ProblemModel& m, const ThrustCurve& c, int j, double T) {
  const SectionWork& w = m.SectionResults.Work;
  if (w.GeometryKind == k_Kind_Pipe) {
    const double limit = 5.0 * w.CasingFy / w.CasingE - T / (w.PipeArea * w.CasingE);
    if (std::fmax(std::fabs(c.MaxCompStrain[j]), std::fabs(c.MaxTensStrain[j])) >= limit) return true;
  } else {
    if (c.MaxCompStrain[j] >= k_Crushing_Strain) return true;
    if (Is_Strand_Model(w.SteelModel) && c.NeutralAxis[j] < k_Small_Depth_Fraction * w.h) return true;
  }
  return c.Moment[j] <= 0.0;
}

// The capacity is read from the moments of the slice stresses, not from the
// never-decreasing bending curve: a lightly reinforced section cracks at a
// moment its cracked section cannot carry, and the curve would hold that
// cracking moment as a plateau up to 0.003.
void Nominal_Moment(ProblemModel& m, ThrustCurve& c, double T) {
  const int P = c.NumPoints;
  if (P < 1) return;
  if (m.SectionResults.Work.GeometryKind == k_Kind_Pipe) {
    c.NominalMoment = c.ComputedMoment[P];
    c.NominalStrain = c.MaxCompStrain[P];
    return;
  }
  // A single point, or a first point already at 0.003: the curve holds no
  // point below the strain to interpolate from.
  if (P == 1 || c.MaxCompStrain[1] >= k_Strain_0003) {
    c.NominalMoment = c.ComputedMoment[1];
    c.NominalStrain = c.MaxCompStrain[1];
  } else {
    int i = P - 1;
    for (int q = 1; q <= P - 1; ++q)
      if (c.MaxCompStrain[q + 1] >= k_Strain_0003) {
        i = q;
        break;
      }
    const double e1 = c.MaxCompStrain[i], e2 = c.MaxCompStrain[i + 1];
    const double M1 = c.ComputedMoment[i], M2 = c.ComputedMoment[i + 1];
    if (e2 > k_Strain_0003 && M2 > 0.0) {
      c.NominalMoment = M1 + (M2 - M1) * (k_Strain_0003 - e1) / (e2 - e1);
      c.NominalStrain = k_Strain_0003;
    } else {
      c.NominalMoment = M1;
      c.NominalStrain = e1;
      if (T > 0.0) Record_Warning(m, k_Warn_Strain_Below_0003);
    }
  }
  // Cracking moment: the bending curve just before the first cracked point
  // (the largest moment the uncracked section reached). A curve cracked from
  // its first point, never cracked, or cracked only beyond the strain of its
  // nominal capacity (a heavily compressed section) has none: its capacity
  // is not that of a cracked section.
  int first_cracked = 0;
  for (int j = 1; j <= P && first_cracked == 0; ++j)
    if (c.Message[j][0] == 'C') first_cracked = j;
  const bool cracked_first = first_cracked > 1 && c.MaxCompStrain[first_cracked] <= c.NominalStrain;
  c.CrackingMoment = cracked_first ? c.Moment[first_cracked - 1] : 0.0;
  c.CapacityBelowCracking = c.CrackingMoment > 0.0 && c.NominalMoment < c.CrackingMoment;
  if (c.CapacityBelowCracking) Record_Warning(m, k_Warn_Cracked_Below_Cracking);
}

}  // namespace

const Section_Unit_Labels& Section_Labels(bool si) { return si ? k_SI_Labels : k_US_Labels; }

// ---- working section --------------------------------------------------------------

namespace {

void Set_Rectangle(SectionWork& w, double b, double h) {
  const double x[4] = {-b / 2.0, b / 2.0, b / 2.0, -b / 2.0};
  const double y[4] = {-h / 2.0, -h / 2.0, h / 2.0, h / 2.0};
  w.NumVertices = 4;
  for (int i = 0; i < 4; ++i) {
    w.VertexX[i + 1] = x[i];
    w.VertexY[i + 1] = y[i];
  }
}

// Square of width B with corner chamfers c (an octagon for c = 0.2929 B).
void Set_Chamfered_Square(SectionWork& w, double B, double c) {
  const double a = B / 2.0;
  const double x[8] = {a - c, a, a, a - c, -a + c, -a, -a, -a + c};
  const double y[8] = {-a, -a + c, a - c, a, a, a - c, -a + c, -a};
  w.NumVertices = 8;
  for (int i = 0; i < 8; ++i) {
    w.VertexX[i + 1] = x[i];
    w.VertexY[i + 1] = y[i];
  }
}

void Set_Octagon(SectionWork& w, double B) {
  const double f = 0.2071 * B, a = 0.5 * B;
  const double x[8] = {f, a, a, f, -f, -a, -a, -f};
  const double y[8] = {-a, -f, f, a, a, f, -f, -a};
  w.NumVertices = 8;
  for (int i = 0; i < 8; ++i) {
    w.VertexX[i + 1] = x[i];
    w.VertexY[i + 1] = y[i];
  }
}

}  // namespace

void Load_Section_Working_Variables(ProblemModel& m, int s) {
  SectionTables& t = m.SectionResults;
  t.Work = SectionWork{};
  SectionWork& w = t.Work;
  PileSection& p = m.Sections[s];
  w.Section = s;
  w.SectionType = p.SectionTypeCode;
  w.IsSI = m.Opt.IUNITS == k_Units_SI;
  const double st = w.IsSI ? 1.0 : 1.0 / 1000.0;  // US psi to ksi
  p.AxialCompressionCapacity = 0.0;
  p.AxialTensionCapacity = 0.0;
  w.Diameter = p.Diameter;
  w.OutlineDiameter = p.Diameter;
  w.fc = p.ConcreteStrength * st;
  w.AggregateSize = p.AggregateSize;
  w.fy = p.RebarYieldStress * st;
  w.Es = p.RebarModulus * st;
  w.Cover = p.CoverThickness;
  w.CageOffset = p.CageOffset;
  const int type = p.SectionTypeCode;
  const bool strands = type >= k_Section_Round_Prestressed && type <= k_Section_Octagonal_Prestressed_Void;
  switch (type) {
    case k_Section_Rectangular:
      w.GeometryKind = k_Kind_Square;
      w.Width = p.Width;
      w.Depth = p.Depth;
      Set_Rectangle(w, p.Width, p.Depth);
      break;
    case k_Section_Drilled_Shaft:
    case k_Section_Round_Prestressed:
      w.GeometryKind = k_Kind_Round;
      break;
    case k_Section_Cased_Shaft:
    case k_Section_Cased_Shaft_Core:
    case k_Section_Steel_Pipe:
      w.GeometryKind = type == k_Section_Cased_Shaft        ? k_Kind_Cased
                       : type == k_Section_Cased_Shaft_Core ? k_Kind_Cased_Core
                                                            : k_Kind_Pipe;
      w.CasingDiameter = p.Diameter;
      w.CasingThickness = p.CasingThickness;
      w.CasingFy = p.CasingYieldStress * st;
      w.CasingE = p.CasingModulus * st;
      if (type == k_Section_Cased_Shaft_Core) {
        w.CoreConcreteModel = 2;
        w.HasCore = true;
        w.CoreIsFilled = p.CoreIsFilled;
        w.CoreDiameter = p.CoreDiameter;
        w.CoreThickness = p.CoreThickness;
        w.CoreFy = p.CoreYieldStress * st;
        w.CoreE = p.CoreModulus * st;
      }
      if (type == k_Section_Steel_Pipe) {
        w.ConcreteModel = k_Concrete_None;
        w.SteelModel = k_Steel_Pipe_Wall;
        const double D = p.Diameter, d = p.Diameter - 2.0 * p.CasingThickness;
        w.PipeArea = k_Pi / 4.0 * (D * D - d * d);
        w.PipeRadius = D / 2.0;
      }
      break;
    case k_Section_Round_Prestressed_Void:
      w.GeometryKind = k_Kind_Round_Core;
      break;
    case k_Section_Square_Prestressed:
    case k_Section_Square_Prestressed_Void:
      w.GeometryKind = p.ChamferWidth > 0.0
                           ? (type == k_Section_Square_Prestressed ? k_Kind_Polygon : k_Kind_Polygon_Core)
                           : (type == k_Section_Square_Prestressed ? k_Kind_Square : k_Kind_Square_Core);
      w.Width = p.Diameter;
      w.ChamferWidth = p.ChamferWidth;
      if (p.ChamferWidth > 0.0)
        Set_Chamfered_Square(w, p.Diameter, p.ChamferWidth);
      else
        Set_Rectangle(w, p.Diameter, p.Diameter);
      break;
    case k_Section_Octagonal_Prestressed:
    case k_Section_Octagonal_Prestressed_Void:
      w.GeometryKind = type == k_Section_Octagonal_Prestressed ? k_Kind_Polygon : k_Kind_Polygon_Core;
      w.Width = p.Diameter;
      Set_Octagon(w, p.Diameter);
      break;
    default:
      break;
  }
  if (type == k_Section_Round_Prestressed_Void || type == k_Section_Square_Prestressed_Void ||
      type == k_Section_Octagonal_Prestressed_Void) {
    w.HasCore = true;  // a void: a core of zero wall that is not filled
    w.CoreDiameter = p.VoidDiameter;
  }
  if (strands) {
    w.SteelModel = k_Steel_PCI_250 + p.StrandTypeCode;
    w.StrandTypeCode = p.StrandTypeCode;
    w.StrandFpuKsi = p.StrandUltimateStress / 1000.0;
    w.fy = w.IsSI ? p.StrandUltimateStress * k_Psi_To_Kpa_Per_1000 : p.StrandUltimateStress / 1000.0;
    w.Es = p.RebarModulus;  // the strand table gives ksi (US) or kPa (SI)
    w.Cover = p.StrandCover;
    w.InitialPrestressForce = p.InitialPrestressForce;
    w.PrestressLossFraction = p.PrestressLossFraction;
  }
  // Bars and strands.
  w.BarDiameter = p.BarDiameter;
  w.BarArea = p.BarArea;
  w.BarsPerBundle = p.BarsPerBundle;
  const bool circle = type >= k_Section_Drilled_Shaft && type <= k_Section_Cased_Shaft_Core && p.RebarInCircle;
  if (circle) {
    w.BarsInCircle = true;
    const int per = p.BarsPerBundle;
    const int bundles = per > 0 ? p.NumBars / per : 0;
    double d = p.BarDiameter;
    if (!BarPlacementInCircle(m, w.Bars, p.Diameter, p.CoverThickness, d, bundles, per)) return;
    w.BarDiameter = d;
    w.NumBars = p.NumBars;
    for (int k = 1; k <= w.NumBars; ++k) {
      w.Bars[k].Diameter = d;
      w.Bars[k].Area = p.BarArea;
      w.Bars[k].Y += p.CageOffset;
    }
  } else if (type != k_Section_Steel_Pipe && type <= k_Section_Octagonal_Prestressed_Void) {
    w.NumBars = p.NumBars < k_Max_Bars ? p.NumBars : k_Max_Bars;
    for (int k = 1; k <= w.NumBars; ++k) w.Bars[k] = p.Bars[k];
  }
  // Thrusts: the run's list; the driver replaces it by the LRFD list.
  w.NumThrusts = m.NumberOfThrusts < k_Max_Thrusts ? m.NumberOfThrusts : k_Max_Thrusts;
  for (int k = 1; k <= w.NumThrusts; ++k) w.Thrust[k] = m.AxialThrustList[k];
}

void Compute_Axial_Capacity_Values(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  if (Is_Strand_Model(w.SteelModel)) return;  // the prestress state gives them
  Compute_Concrete_Constants(m);
  if (m.ErrorNumber > 0) return;
  double As = 0.0;
  for (int k = 1; k <= w.NumBars && k <= k_Max_Bars; ++k) As += w.Bars[k].Area;
  const double D = w.OutlineDiameter;
  const double gross = k_Pi / 4.0 * D * D;
  switch (w.GeometryKind) {
    case k_Kind_Square:
    case k_Kind_Round: {
      const double Ag = w.GeometryKind == k_Kind_Square ? w.Width * w.Depth : gross;
      w.Pn = 0.85 * w.fc * (Ag - As) + w.fy * As;
      w.Ncr = (w.Es * As + w.Ec * (Ag - As)) * w.epst;
      w.Nt = -w.fy * As;
      break;
    }
    case k_Kind_Cased:
    case k_Kind_Cased_Core: {
      const double t = w.CasingThickness;
      const double Ai = k_Pi / 4.0 * (D - 2.0 * t) * (D - 2.0 * t);
      const double Acas = gross - Ai;
      if (w.GeometryKind == k_Kind_Cased) {
        w.Pn = w.CasingFy * Acas + 0.85 * w.fc * (Ai - As) + w.fy * As;
        w.Ncr = (w.CasingE * Acas + w.Es * As + w.Ec * (gross - Acas - As)) * w.epst;
        w.Nt = -(w.CasingFy * Acas + w.fy * As);
        break;
      }
      const double Dc = w.CoreDiameter, dci = w.CoreDiameter - 2.0 * w.CoreThickness;
      const double Acore = k_Pi / 4.0 * (Dc * Dc - dci * dci);
      const double Ac_axial = w.CoreIsFilled ? Ai - Acore - As : Ai - k_Pi / 4.0 * Dc * Dc - As;
      const double Ac_crack =
          w.CoreIsFilled ? gross - Acas - Acore - As : k_Pi / 4.0 * (D * D - dci * dci) - Acas - Acore - As;
      w.Pn = w.CasingFy * Acas + w.CoreFy * Acore + w.fy * As + 0.85 * w.fc * Ac_axial;
      w.Ncr = (w.CasingE * Acas + w.CoreE * Acore + w.Es * As + w.Ec * Ac_crack) * w.epst;
      w.Nt = -(w.CasingFy * Acas + w.CoreFy * Acore + w.fy * As);
      break;
    }
    case k_Kind_Pipe:
      w.Pn = w.CasingFy * w.PipeArea;
      w.Nt = -w.CasingFy * w.PipeArea;
      w.Ncr = 0.0;
      break;
    default:
      break;
  }
}

void Initialize_EI_Vars(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  Build_Section_Slices(m);
  Compute_Concrete_Constants(m);
  if (m.ErrorNumber > 0) return;
  if (Is_Strand_Model(w.SteelModel)) {
    Calc_Bending_Strains_Due_To_Prestressing(m);
  } else {
    w.eps_pe = 0.0;
    w.eps_pc = 0.0;
  }
}

// ---- curvature steps --------------------------------------------------------------

namespace {

// Increment from point j - 1 to point j (j >= 2): d0, doubled at point 40,
// times 4 at point 80 and times 6 at point 120.
double Curvature_Step(double d0, int j) { return j < 40 ? d0 : j < 80 ? 2.0 * d0 : j < 120 ? 8.0 * d0 : 48.0 * d0; }

}  // namespace

double Curvature_At_Point(double d0, int j) {
  double phi = d0;
  for (int i = 2; i <= j; ++i) phi += Curvature_Step(d0, i);
  return phi;
}

double First_Curvature_Increment(const ProblemModel& m, double T) {
  const SectionWork& w = m.SectionResults.Work;
  if (w.GeometryKind == k_Kind_Pipe)
    return ((1.7 * w.CasingFy / w.CasingE - T / (w.PipeArea * w.CasingE)) / w.PipeRadius) / 80.0;
  // Units other than SI are taken as US customary (inches).
  const double inches = w.IsSI ? w.Diameter / k_Inch_In_M : w.Diameter;
  long n = std::lround(inches / 24.0);  // halves away from zero
  if (n < 1) n = 1;
  return (w.IsSI ? k_First_Increment_SI : k_First_Increment_US) / static_cast<double>(n);
}

// ---- forces, neutral axis and moment ----------------------------------------------

double Compute_Total_Force(ProblemModel& m, double c) {
  SectionWork& w = m.SectionResults.Work;
  w.AbsForce = 0.0;
  switch (w.GeometryKind) {
    case k_Kind_Pipe:
      return Compute_Casing_Force(w, c);
    case k_Kind_Square_Core:
      return Compute_Concrete_Force(w, c) + Compute_Rebar_Force(w, c) + Compute_Core_Force(w, c);
    case k_Kind_Round_Core:
      return Compute_Concrete_Force(w, c) + Compute_Rebar_Force(w, c) + Compute_Core_Force(w, c) +
             Compute_Concrete_Force_Inside_Core(w, c);
    case k_Kind_Cased:
      return Compute_Concrete_Force(w, c) + Compute_Rebar_Force(w, c) + Compute_Casing_Force(w, c);
    case k_Kind_Cased_Core:
      return Compute_Concrete_Force(w, c) + Compute_Rebar_Force(w, c) + Compute_Casing_Force(w, c) +
             Compute_Core_Force(w, c) + Compute_Concrete_Force_Inside_Core(w, c);
    default:  // 1, 3, 10, 11
      return Compute_Concrete_Force(w, c) + Compute_Rebar_Force(w, c);
  }
}

void Find_Neutral_Axis(ProblemModel& m, int k, int j) {
  SectionWork& w = m.SectionResults.Work;
  const double T = w.Thrust[k];
  const double delta = w.IsSI ? k_Delta_SI : k_Delta_US;
  const double tol = w.IsSI ? k_Tol_SI : k_Tol_US;
  // The trial depths of the search are no states of the section: a depth far
  // from equilibrium can crack the concrete of a fully compressed section or
  // yield its steel. The flags carried in from the earlier points are kept
  // here and raised again only by the accepted state.
  const bool cracked = w.Cracked, yielded = w.Yielded;
  double c = w.c;
  if (std::fabs(c) > w.h) c = w.h / 2.0;
  double f_best = 0.0, c_best = c;
  double c_state = c;  // depth of the last evaluation of the last iteration
  bool converged = false;
  for (int n = 1; n < k_Newton_Limit; ++n) {
    const double f = Compute_Total_Force(m, c) - T;
    const double abs_force = w.AbsForce;
    const double F_minus = Compute_Total_Force(m, c - delta);
    const double F_plus = Compute_Total_Force(m, c + delta);
    c_state = c + delta;
    const double slope = (F_plus - F_minus) / (2.0 * delta);
    if (n == 1 || std::fabs(f) < std::fabs(f_best)) {
      f_best = f;
      c_best = c;
    }
    const double dc = slope == 0.0 ? k_Flat_Step : -f / slope;
    if (!std::isfinite(dc)) break;
    c += dc;
    if (std::fabs(dc) <= tol) {
      if (std::fabs(f) <= std::fabs(f_best)) {
        // A flat force function gives the step k_Flat_Step whatever the
        // residual: only a small residual is an equilibrium.
        converged = Residual_Small(f, abs_force, T);
        break;
      }
      c = c_best;
    }
  }
  if (!converged) {
    double root = c_best;
    const bool ok = Bracket_Neutral_Axis(m, T, c_best, tol, root);
    if (!ok) {
      w.Cracked = cracked;
      w.Yielded = yielded;
      Neutral_Axis_Error(m);
      return;
    }
    c = root;
    c_state = c + delta;
  }
  // The accepted state: the slice stresses that the point's moment and
  // stress records use, one difference step beyond the depth found.
  w.Cracked = cracked;
  w.Yielded = yielded;
  Compute_Total_Force(m, c_state);
  w.c = c;
  m.SectionResults.Curves[static_cast<size_t>(k)].NeutralAxis[j] = c;
}

void Compute_Section_Moment(ProblemModel& m, int k, int j) {
  SectionWork& w = m.SectionResults.Work;
  ThrustCurve& cv = m.SectionResults.Curves[static_cast<size_t>(k)];
  auto moment = [&w](const Slice_Array& stress, const Slice_Array& area) {
    double sum = 0.0;
    for (int q = 1; q <= k_Num_Slices; ++q) sum += stress[q] * area[q] * (w.h / 2.0 - w.SliceDepth[q]);
    return sum;
  };
  double M = 0.0;
  switch (w.GeometryKind) {
    case k_Kind_Pipe:
      M = moment(w.CasingStress, w.SliceCasingArea);
      break;
    case k_Kind_Square_Core:
      M = moment(w.ConcreteStress, w.SliceConcreteArea) + moment(w.BarStress, w.SliceBarArea) +
          moment(w.CoreStress, w.SliceCoreArea);
      break;
    case k_Kind_Round_Core:
      M = moment(w.ConcreteStress, w.SliceConcreteArea) + moment(w.BarStress, w.SliceBarArea) +
          moment(w.CoreStress, w.SliceCoreArea) + moment(w.CoreConcreteStress, w.SliceCoreConcreteArea);
      break;
    case k_Kind_Cased:
      M = moment(w.ConcreteStress, w.SliceConcreteArea) + moment(w.BarStress, w.SliceBarArea) +
          moment(w.CasingStress, w.SliceCasingArea);
      break;
    case k_Kind_Cased_Core:
      M = moment(w.ConcreteStress, w.SliceConcreteArea) + moment(w.BarStress, w.SliceBarArea) +
          moment(w.CasingStress, w.SliceCasingArea) + moment(w.CoreStress, w.SliceCoreArea) +
          moment(w.CoreConcreteStress, w.SliceCoreConcreteArea);
      break;
    default:
      M = moment(w.ConcreteStress, w.SliceConcreteArea) + moment(w.BarStress, w.SliceBarArea);
      break;
  }
  cv.ComputedMoment[j] = M;
  if (w.GeometryKind != k_Kind_Pipe && j >= 2 && cv.Moment[j - 1] > M) M = cv.Moment[j - 1];
  const double phi = cv.Curvature[j], c = cv.NeutralAxis[j];
  cv.Moment[j] = M;
  cv.EI[j] = M / phi;
  cv.MaxCompStrain[j] = phi * c + (w.GeometryKind == k_Kind_Pipe ? 0.0 : w.eps_pc);
  cv.MaxTensStrain[j] = phi * (c - w.h);
}

// ---- one curve, one section ----------------------------------------------------------

void Compute_Thrust_Curve(ProblemModel& m, int k) {
  SectionTables& t = m.SectionResults;
  SectionWork& w = t.Work;
  if (t.Curves.size() < static_cast<size_t>(k) + 1) t.Curves.resize(static_cast<size_t>(k) + 1);
  ThrustCurve& cv = t.Curves[static_cast<size_t>(k)];
  cv = ThrustCurve{};
  const double T = w.Thrust[k];
  w.Stop = false;
  w.Yielded = false;
  if (w.GeometryKind != k_Kind_Pipe && T < 0.0 && T < w.Ncr) {
    w.Cracked = true;
    w.StartedCracked = true;
    if (w.TotalBarArea > 0.0) w.eps_pe = T / (w.TotalBarArea * w.Es);
  } else {
    w.Cracked = false;
    w.StartedCracked = false;
  }
  w.c = w.h / 2.0;
  const bool full = m.Opt.PrintSummaryOnly == 0;
  if (full) Write_Curve_Heading(m, T);
  double phi = 0.0;
  for (int j = 1; j <= k_Max_Curve_Points; ++j) {
    phi = j == 1 ? w.FirstIncrement : phi + Curvature_Step(w.FirstIncrement, j);
    w.phi = phi;
    cv.Curvature[j] = phi;
    Find_Neutral_Axis(m, k, j);
    if (m.ErrorNumber > 0) return;
    Record_Stresses(m, cv, j);
    Compute_Section_Moment(m, k, j);
    Set_Run_Message(m, cv, j);
    cv.NumPoints = j;
    if (Stop_Rule(m, cv, j, T)) w.Stop = true;
    if (w.Stop) break;
  }
  if (full) {
    Write_Curve_Rows(m, cv);
    if (w.GeometryKind != k_Kind_Pipe && cv.NumPoints == k_Max_Curve_Points && T >= 0.0) {
      OutputFile& r = m.Report;
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r, "Warning: " + Fmt_I(k_Max_Curve_Points, 0) +
                             " values were calculated for moment-curvature for axial thrust " + Fmt_I(k, 0) + ".");
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r, "This usually indicates that the pile is too weak or is under-reinforced,");
      Write_Text_Line(r, "where all reinforcing steel has yielded.");
      Write_Text_Line(r, "The input data should be examined and the amount of steel reinforcement ");
      Write_Text_Line(r, "should be increased if necessary.");
      Write_Empty_Lines(r, 1);
      Record_Warning(m, k_Warn_Too_Many_Points);
    }
  }
  Nominal_Moment(m, cv, T);
}

void Compute_Moment_Curvature(ProblemModel& m, int s) {
  if (m.ErrorNumber > 0) return;
  SectionTables& t = m.SectionResults;
  SectionWork& w = t.Work;
  Initialize_EI_Vars(m);
  if (m.ErrorNumber > 0) return;
  if (Is_Strand_Model(w.SteelModel)) {
    const double to_pounds = w.IsSI ? 1.0 : 1000.0;
    m.Sections[s].AxialCompressionCapacity = w.Pn * to_pounds;
    m.Sections[s].AxialTensionCapacity = w.Nt * to_pounds;
  }
  if (w.GeometryKind != k_Kind_Pipe) Write_Concrete_Properties_Report(m);
  Prepare_Thrust_List(m, s);
  if (m.ErrorNumber > 0) return;
  if (m.Opt.PrintSummaryOnly == 0) Write_Definitions(m);
  t.Curves.assign(static_cast<size_t>(w.NumThrusts) + 1, ThrustCurve{});
  w.FirstIncrement = First_Curvature_Increment(m, 0.0);
  for (int k = 1; k <= w.NumThrusts; ++k) {
    if (k >= 2 && w.Thrust[k] != w.Thrust[k - 1]) {
      Initialize_EI_Vars(m);
      if (m.ErrorNumber > 0) return;
    }
    if (w.GeometryKind == k_Kind_Pipe) w.FirstIncrement = First_Curvature_Increment(m, w.Thrust[k]);
    Compute_Thrust_Curve(m, k);
    if (m.ErrorNumber > 0) return;
  }
}

void Plot_Bending_Curve(OutputFile& plot, const BendingCurve& b, double nominal_moment, std::string_view head,
                        const std::string& point_label) {
  Plot_Int(plot, b.NumPoints);
  Put_Text(plot, std::string(10, ' '));
  Plot_Real(plot, b.Thrust);
  Plot_Real(plot, nominal_moment);
  End_Plot_Record(plot, head);
  for (int j = 1; j <= b.NumPoints; ++j) {
    Plot_Real(plot, b.Moment[j]);
    Plot_Real(plot, b.EI[j]);
    Plot_Real(plot, b.Curvature[j]);
    End_Plot_Record(plot, point_label + Fmt_I(j, 0));
  }
}

void Store_Bending_Curve(ProblemModel& m, int s, int k) {
  SectionTables& t = m.SectionResults;
  const SectionWork& w = t.Work;
  if (k < 1 || static_cast<size_t>(k) >= t.Curves.size() || s < 1 || s > k_Max_Sections) return;
  const ThrustCurve& cv = t.Curves[static_cast<size_t>(k)];
  const double T = w.Thrust[k];
  // The first curve handed over for the section sizes its list to the
  // section's thrusts.
  if (t.Tables.Find(s, k) == nullptr) t.Tables.Size_Thrusts(s, w.NumThrusts);
  BendingCurve& b = t.Tables.At(s, k);
  b.Resize_Points(cv.NumPoints);
  b.Thrust = T;
  b.NominalMoment = cv.NominalMoment * (w.IsSI ? 1.0 : 1000.0);
  m.AxialThrustList[k] = T;
  for (int j = 1; j <= cv.NumPoints; ++j) {
    b.Moment[j] = cv.Moment[j];
    b.EI[j] = cv.EI[j];
    b.Curvature[j] = cv.Curvature[j];
  }
  const std::string sk = Fmt_I(s, 0), kk = Fmt_I(k, 0);
  Plot_Bending_Curve(
      m.Plot, b, cv.NominalMoment,
      (w.IsSI ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section "
              : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section ") +
          sk + ", Thrust " + kk,
      (w.IsSI ? "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="
              : "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=") +
          sk + ", AxLd#=" + kk + ", CurvPnt#=");
}

}  // namespace tulvo
