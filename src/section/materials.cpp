/* materials.cpp - stress-strain laws of the section analysis, the concrete
** constants, the prestress state and their report blocks.
** Exports Compute_Concrete_Constants, Calc_Bending_Strains_Due_To_Prestressing,
** the stress laws (Concrete_Stress_Compression, Core_Concrete_Stress_Compression,
** Strand_Stress, Elastic_Plastic_Stress), the component force routines
** (Compute_Concrete_Force, Compute_Concrete_Force_Inside_Core,
** Compute_Rebar_Force, Compute_Casing_Force, Compute_Core_Force) and the
** reports Write_Concrete_Properties_Report and Write_Prestressing_Strand_Report.
** Units: the empirical laws are written in ksi; US sections work in ksi, SI
** sections convert kPa to ksi for the constants and the strand laws and the
** results back to kPa. Compression is positive.
** Method: concrete is a parabola to the strain at peak stress eps0 = 1.7 f'c/Ec,
** then a line dropping by 0.15 f'c at 0.0038, then a small residual stress;
** in tension the mirrored parabola up to the modulus of rupture, with cracking
** decided at the tension face. Bars and walls are elastic-perfectly plastic;
** strands follow the PCI power-formula hyperbolas or a plateau.
** Side effects: the concrete routines set Cracked, the bar and wall routines
** set Yielded (strand laws set neither). Every law runs on all 100 slices, so
** a bar law that limits the stress in any slice of a section with bars sets
** Yielded, as does a wall law that limits it.
** Choices: the crushed-concrete residual 0.001 is in the stress unit of the
** section (ksi or kPa). */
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

constexpr double k_Kpa_Per_Ksi = 6894.757291;
constexpr double k_Crushing_Strain = 0.0038;
constexpr double k_Residual_Stress = 0.001;  // crushed concrete keeps a small stress, not zero
constexpr double k_Descending_Drop = 0.15;   // fraction of f'c lost between eps0 and crushing

bool Is_Strand_Model(int model) { return model >= k_Steel_PCI_250 && model <= k_Steel_Deformed_Bars; }

void Block_Heading(OutputFile& r, std::string_view heading) {
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, heading);
  Write_Text_Line(r, std::string(heading.size(), '-'));
  Write_Empty_Lines(r, 1);
}

// Stresses of the concrete slices of one region (outer concrete or the
// concrete inside a filled core) for depth c; returns the force.
double Concrete_Slices(SectionWork& w, double c, const Slice_Array& area, Slice_Array& stress, bool core) {
  const double phi = w.phi;
  const bool cracked_now = (c - w.h) * phi + w.eps_pc < w.epst;
  if (cracked_now) w.Cracked = true;
  const bool zero_tension = cracked_now || w.StartedCracked;
  bool broken = false;  // a tension slice has passed the modulus of rupture
  double force = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    const double e = (c - w.SliceDepth[k]) * phi;
    double s;
    if (e > 0.0) {
      s = core ? Core_Concrete_Stress_Compression(w, e) : Concrete_Stress_Compression(w, e);
    } else if (zero_tension || broken) {
      s = 0.0;
    } else {
      const double x = std::fabs(e / w.eps0);
      s = -w.fc * (2.0 * x - x * x);
      if (s < w.fr) {
        broken = true;
        s = 0.0;
      }
    }
    stress[k] = s;
    force += s * area[k];
    w.AbsForce += std::fabs(s * area[k]);
  }
  return force;
}

double Wall_Slices(SectionWork& w, double c, double E, double Fy, const Slice_Array& area, Slice_Array& stress) {
  double force = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    bool limited = false;
    const double s = Elastic_Plastic_Stress((c - w.SliceDepth[k]) * w.phi, E, Fy, limited);
    if (limited) w.Yielded = true;
    stress[k] = s;
    force += s * area[k];
    w.AbsForce += std::fabs(s * area[k]);
  }
  return force;
}

void Input_Error_64(ProblemModel& m, bool not_positive) {
  const SectionWork& w = m.SectionResults.Work;
  const double shown = w.IsSI ? w.fc : w.fc * 1000.0;  // psi or kPa, as input
  const std::string unit = w.IsSI ? " kPa" : " psi";
  const char dp = m.Report.DecimalSeparator;
  const double coef = Is_Strand_Model(w.SteelModel) ? 0.004 : 0.0075;
  // Smallest f'c whose modulus of rupture does not exceed it: coef^2 x 1000 ksi.
  const double least_ksi = coef * coef * 1000.0;
  const double least = w.IsSI ? least_ksi * k_Kpa_Per_Ksi : least_ksi * 1000.0;
  const std::string value = "The compressive strength of concrete of pile section " + Fmt_I(w.Section, 0) + " = " +
                            Fmt_List_Real(shown, dp) + unit;
  // The line the value was read from; a section made without the reader has none.
  const int line = w.Section >= 1 && w.Section <= k_Max_Sections ? m.Sections[w.Section].ConcreteStrengthLine : 0;
  const std::string read_from = line > 0 ? "It is read from " + Where_In(line, "SECTIONS") + "." : "";
  const std::string fault =
      not_positive ? "is zero or negative." : "is smaller than its modulus of rupture; the tensile strain at fracture";
  // The problem lines after the fault, without empty ones.
  const std::string more = not_positive ? read_from : "of the concrete cannot be computed.";
  const std::string last = not_positive ? "" : read_from;
  if (more.empty())
    Input_Error_Block(m, k_Inp_Bad_Concrete_Strength, {value, fault},
                      "Enter a compressive strength of concrete of at least " + Fmt_F(least, 0, 2, dp) + unit + ".");
  else if (last.empty())
    Input_Error_Block(m, k_Inp_Bad_Concrete_Strength, {value, fault, more},
                      "Enter a compressive strength of concrete of at least " + Fmt_F(least, 0, 2, dp) + unit + ".");
  else
    Input_Error_Block(m, k_Inp_Bad_Concrete_Strength, {value, fault, more, last},
                      "Enter a compressive strength of concrete of at least " + Fmt_F(least, 0, 2, dp) + unit + ".");
}

}  // namespace

// ---- constants ---------------------------------------------------------------

void Compute_Concrete_Constants(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  w.Ec = w.fr = w.eps0 = w.epst = 0.0;
  if (w.ConcreteModel != k_Concrete_Law) return;
  const double to_ksi = w.IsSI ? 1.0 / k_Kpa_Per_Ksi : 1.0;
  const double fc = w.fc * to_ksi;
  if (!(fc > 0.0)) {
    Input_Error_64(m, true);
    return;
  }
  const double coef = Is_Strand_Model(w.SteelModel) ? 0.004 : 0.0075;
  const double Ec = 57.0 * std::sqrt(1000.0 * fc);
  const double fr = -coef * std::sqrt(1000.0 * fc);
  const double q = fr / fc + 1.0;
  if (q < 0.0) {
    Input_Error_64(m, false);
    return;
  }
  w.eps0 = 1.7 * fc / Ec;
  w.epst = -(1.0 - std::sqrt(q)) * w.eps0;
  w.Ec = Ec / to_ksi;
  w.fr = fr / to_ksi;
}

// ---- stress laws ---------------------------------------------------------------

double Concrete_Stress_Compression(const SectionWork& w, double e) {
  if (e > k_Crushing_Strain) return k_Residual_Stress;
  const double x = e / w.eps0;
  if (x < 1.0) return w.fc * (2.0 * x - x * x);
  if (w.eps0 >= k_Crushing_Strain) return w.fc;  // no descending branch left
  return w.fc - k_Descending_Drop * w.fc * (e - w.eps0) / (k_Crushing_Strain - w.eps0);
}

double Core_Concrete_Stress_Compression(const SectionWork& w, double e) {
  if (e > k_Crushing_Strain) return k_Residual_Stress;
  const double x = e / w.eps0;
  return w.fc * (2.0 * x - x * x);
}

double Strand_Stress(const SectionWork& w, double ep) {
  const double a = std::fabs(ep);
  double s = 0.0;
  switch (w.SteelModel) {
    case 4:  // PCI 250
      if (ep > 0.0076)
        s = std::fmin(250.0 - 0.04 / (ep - 0.0064), 250.0);
      else if (ep <= -0.0076)
        s = -250.0 + 0.04 / (a - 0.0064);
      else
        s = 28500.0 * ep;
      break;
    case 5:  // PCI 270
      if (ep > 0.0086)
        s = std::fmin(270.0 - 0.04 / (ep - 0.007), 270.0);
      else if (ep < -0.0086)
        s = -270.0 + 0.04 / (a - 0.007);
      else
        s = 28500.0 * ep;
      break;
    case 6:  // PCI 300
      if (ep > 0.0088846)
        s = std::fmin(300.0 - 0.0835 / (ep - 0.0071), 300.0);
      else if (ep <= -0.0088846)
        s = -300.0 + 0.0835 / (a - 0.0071);
      else
        s = 28500.0 * ep;
      break;
    case 7:  // smooth 145 ksi bars
      s = a <= 0.005 ? 29000.0 * ep : std::copysign(145.0, ep);
      break;
    case 8:  // smooth 160 ksi bars
      s = a <= 0.005517241379310344 ? 29000.0 * ep : std::copysign(160.0, ep);
      break;
    case 9: {  // deformed bars, fpu of the size code
      const double fpu = w.StrandFpuKsi;
      s = a <= fpu / 29000.0 ? 29000.0 * ep : std::copysign(fpu, ep);
      break;
    }
    default:
      s = 0.0;
      break;
  }
  return w.IsSI ? s * k_Kpa_Per_Ksi : s;
}

double Elastic_Plastic_Stress(double e, double E, double Fy, bool& limited) {
  const double s = E * e;
  limited = false;
  if (s > Fy) {
    limited = true;
    return Fy;
  }
  if (s < -Fy) {
    limited = true;
    return -Fy;
  }
  return s;
}

// ---- component forces ----------------------------------------------------------

double Compute_Concrete_Force(SectionWork& w, double c) {
  return Concrete_Slices(w, c, w.SliceConcreteArea, w.ConcreteStress, false);
}

double Compute_Concrete_Force_Inside_Core(SectionWork& w, double c) {
  if (!w.CoreIsFilled) {
    for (int k = 1; k <= k_Num_Slices; ++k) w.CoreConcreteStress[k] = 0.0;
    return 0.0;
  }
  return Concrete_Slices(w, c, w.SliceCoreConcreteArea, w.CoreConcreteStress, w.CoreConcreteModel == 2);
}

double Compute_Rebar_Force(SectionWork& w, double c) {
  double force = 0.0;
  const bool strands = Is_Strand_Model(w.SteelModel);
  for (int k = 1; k <= k_Num_Slices; ++k) {
    const double e = (c - w.SliceDepth[k]) * w.phi;
    double s;
    if (strands) {
      s = Strand_Stress(w, e + w.eps_pe);
    } else {
      bool limited = false;
      s = Elastic_Plastic_Stress(e, w.Es, w.fy, limited);
      if (limited && w.NumBars > 0) w.Yielded = true;
    }
    w.BarStress[k] = s;
    force += s * w.SliceBarArea[k];
    w.AbsForce += std::fabs(s * w.SliceBarArea[k]);
  }
  return force;
}

double Compute_Casing_Force(SectionWork& w, double c) {
  return Wall_Slices(w, c, w.CasingE, w.CasingFy, w.SliceCasingArea, w.CasingStress);
}

double Compute_Core_Force(SectionWork& w, double c) {
  return Wall_Slices(w, c, w.CoreE, w.CoreFy, w.SliceCoreArea, w.CoreStress);
}

// ---- prestress state -------------------------------------------------------------

namespace {

void Prestress_Area_Error(ProblemModel& m, int n, std::string_view what, double value) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  Write_Text_Line(r, "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  Write_Text_Line(r, "An error occurred in the computation of stresses due to prestressing.");
  Write_Text_Line(r, what);
  Write_Text_Line(r, "The computed value is " + Fmt_List_Real(value, r.DecimalSeparator));
  Stop_Runtime_Error(m, n);
}

struct PCI_Moment_Row {
  double Coefficient;
  const char* Label;
};

PCI_Moment_Row PCI_Moment_Coefficient(int section_type) {
  switch (section_type) {
    case k_Section_Round_Prestressed_Void:
    case k_Section_Octagonal_Prestressed_Void:
      return {0.34, "Mn = 0.34 D As fpu"};
    case k_Section_Square_Prestressed:
      return {0.37, "Mn = 0.37 D As fpu"};
    case k_Section_Square_Prestressed_Void:
      return {0.38, "Mn = 0.38 D As fpu"};
    case k_Section_Octagonal_Prestressed:
      return {0.32, "Mn = 0.32 D As fpu"};
    default:
      return {0.32, "Mn = 0.32 D As fpu "};
  }
}

void Write_Prestress_Report(ProblemModel& m) {
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  OutputFile& r = m.Report;
  const double force_scale = w.IsSI ? 1.0 : 1.0 / 1000.0;  // lb to kips
  const std::string area = std::string("sq. ") + u.Length;
  Block_Heading(r, "Computation of Loss of Prestress:");
  Write_Value_Line(r, "Initial Prestressing Force", w.InitialPrestressForce * force_scale, u.Force);
  Write_Value_Line(r, "Fraction of Loss of Prestress", w.PrestressLossFraction, "");
  Write_Value_Line(r, "Effective Prestressing Force After Losses", w.EffectivePrestress, u.Force);
  Write_Value_Line(r, "Area of Concrete, Ac      ", w.ConcreteAreaTotal, area);
  Write_Value_Line(r, "Area of Steel, As         ", w.StrandAreaTotal, area);
  Write_Value_Line(r, "Stress in Concrete After Losses, f_pc", w.f_pc, u.Stress);
  Write_Value_Line(r, "Stress in Steel After Losses", w.EffectivePrestress / w.StrandAreaTotal, u.Stress);
  Write_Value_Line(r, "Compressive Strain in Concrete After Losses", w.eps_pc, "");
  Write_Value_Line(r, "Tensile Strain in Steel After Losses", w.eps_pe, "");
  Write_Value_Line(r, "Axial Tension Load for Cracking of Concrete", w.Ncr, u.Force);
  Block_Heading(r, "Estimated Structural Capacities Computed Using PCI Equations:");
  Write_Value_Line(r, "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", w.Pn, u.Force);
  Write_Value_Line(r, "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", w.UnfactoredAxialCapacity, u.Force);
  Write_Value_Line(r, "Axial Capacity in Tension, Nt = As fpu", w.Nt, u.Force);
  Write_Value_Line(r, std::string("Nom. Moment Capacity, ") + PCI_Moment_Coefficient(w.SectionType).Label,
             w.EstimatedMomentCapacity, u.Moment);
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Note:  The estimate of nominal moment capacity is based on equations that    ");
  Write_Text_Line(r, "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
  Write_Text_Line(r, "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
  Write_Text_Line(r, "zero. When input values for these factors are different, the estimated value ");
  Write_Text_Line(r, "of nominal moment capacity will differ from the capacity computed by Tulvo   ");
  Write_Text_Line(r, "and should be considered only as an approximate check.");
  Write_Empty_Lines(r, 1);
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  double Ac = 0.0, As = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    Ac += w.SliceConcreteArea[k];
    As += w.SliceBarArea[k];
  }
  w.ConcreteAreaTotal = Ac;
  w.StrandAreaTotal = As;
  if (Ac <= 0.0) {
    Prestress_Area_Error(m, k_Run_Prestress_Concrete_Area,
                         "The computed area of concrete in the section is less than 0.0.", Ac);
    return;
  }
  if (As <= 0.0) {
    Prestress_Area_Error(m, k_Run_Prestress_Steel_Area, "The computed area of steel in the section is less than 0.0.",
                         As);
    return;
  }
  // Strains from the force in its input unit: lb against psi, or kN against kPa.
  const double stress_to_force_unit = w.IsSI ? 1.0 : 1000.0;
  const double P = (1.0 - w.PrestressLossFraction) * w.InitialPrestressForce;
  w.eps_pc = P / (Ac * w.Ec * stress_to_force_unit);
  w.eps_pe = -P / (As * w.Es * stress_to_force_unit);
  w.EffectivePrestress = P / stress_to_force_unit;
  w.f_pc = w.eps_pc * w.Ec;
  w.Pn = (0.85 * w.fc - 0.6 * w.f_pc) * (Ac + As);
  w.Ncr = Ac * w.Ec * w.epst + (w.epst + w.eps_pe) * As * w.Es;
  w.UnfactoredAxialCapacity = (0.33 * w.fc - 0.27 * w.f_pc) * (Ac + As);
  w.Nt = -As * w.fy;
  w.EstimatedMomentCapacity = PCI_Moment_Coefficient(w.SectionType).Coefficient * w.h * As * w.fy;
  if (!w.PrestressReportWritten) {
    Write_Prestress_Report(m);
    w.PrestressReportWritten = true;
  }
}

// ---- reports ---------------------------------------------------------------------

void Write_Concrete_Properties_Report(ProblemModel& m) {
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  OutputFile& r = m.Report;
  const double to_shown = w.IsSI ? 1.0 : 1000.0;  // US stresses in psi
  Block_Heading(r, "Concrete Properties:");
  Write_Value_Line(r, "Compressive Strength of Concrete", w.fc * to_shown, u.SmallStress);
  Write_Value_Line(r, "Modulus of Elasticity of Concrete", w.Ec * to_shown, u.SmallStress);
  Write_Value_Line(
      r,
      Is_Strand_Model(w.SteelModel) ? "Modulus of Rupture of Prestressed Concrete" : "Modulus of Rupture of Concrete",
      w.fr * to_shown, u.SmallStress);
  Write_Value_Line(r, "Compression Strain at Peak Stress", w.eps0, "");
  Write_Value_Line(r, "Tensile Strain at Fracture of Concrete", w.epst, "");
  Write_Value_Line(r, "Maximum Coarse Aggregate Size", w.AggregateSize, u.Length);
}

void Write_Prestressing_Strand_Report(ProblemModel& m) {
  const SectionWork& w = m.SectionResults.Work;
  if (!Is_Strand_Model(w.SteelModel)) return;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  OutputFile& r = m.Report;
  static constexpr const char* k_Type_Names[] = {"=    PCI 250",          "=    PCI 270",
                                                 "=    PCI 300",          "= Smooth 145 ksi bars",
                                                 "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};
  const int type = w.SteelModel - k_Steel_PCI_250;
  Block_Heading(r, "Prestressing Strand Details:");
  std::string label = "Strand Type";
  label.resize(55, ' ');
  Write_Text_Line(r, label + k_Type_Names[type]);
  Write_Value_Line(r, "Yield Stress, fpu", w.fy, u.Stress);
  if (type == 0) {
    Write_Text_Line(r, "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
    Write_Text_Line(r, "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
  } else if (type == 1) {
    Write_Text_Line(r, "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
    Write_Text_Line(r, "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
  } else if (type == 2) {
    Write_Text_Line(r, "Stress-strain curve defined using grade 300 equation");
    Write_Text_Line(r, "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
  }
  Write_Label(r, "Number of Reinforcing Strands");
  Write_Int_Field(r, w.NumBars, 12);
  End_Report_Line(r);
  Write_Value_Line(r, "Cross-sectional Area of Single Strand", w.BarArea, std::string("sq. ") + u.Length);
  Write_Value_Line(r, "Concrete Cover Thickness Over Strands", w.Cover, u.Length);
  Block_Heading(r, "Prestressing Strand Geometry:");
  Write_Text_Line(r, "Strand     Diameter       Area            X             Y");
  const int n = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
  for (int i = 1; i <= n; ++i) {
    Put_Text(r, Fmt_I(i, 6));
    Write_Real_Field(r, w.Bars[i].Diameter, 13);
    Write_Real_Field(r, w.Bars[i].Area, 13);
    Write_Real_Field(r, w.Bars[i].X, 14);
    Write_Real_Field(r, w.Bars[i].Y, 14);
    End_Report_Line(r);
  }
}

}  // namespace tulvo
