/* echo_sections.cpp - the pile-section block of the input echo: pile length,
** ground surface, the pile widths along the pile and the structural input of
** every section.
** Exports Echo_Pile_Sections; the line writers are file-local.
** Units: those of the input file (the echo runs before the conversion):
** lengths along the pile in ft or m, section dimensions in in or m, areas,
** inertias, stresses and forces as the section reader stores them.
** The missing column of a user-defined bending curve is computed once, by the
** section reader; this block prints the completed curve and refuses a point
** whose completed values could not be used by the section analysis. */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "report/report.h"

namespace tulvo {

namespace {

constexpr int k_Inp_Zero_Pile_Width = 27;  // a pile width of zero or less at a property point
constexpr double k_Mm_Per_M = 1000.0;      // SI widths are printed in millimetres

std::string Trimmed(const char* label) { return std::string(Trim_Right(label)); }

// The unit labels of the block, composed from the run's label table.
struct Section_Units {
  std::string Long;       // lengths along the pile: "ft" / "m"
  std::string Length;     // cross-section dimensions: "in" / "m"
  std::string Thickness;  // flange and web thickness of H-piles, kept as input: "in" / "mm"
  std::string Area;       // "sq. in" / "sq. m"
  std::string Inertia;    // "in^4" / "m^4"
  std::string Stress;     // "psi" / "kPa"
  std::string Force;      // "lbs" / "kN"
  std::string Moment;     // "in-lbs" / "m-kN"
  std::string Stiffness;  // "lbs-in^2" / "kN-m^2"
};

Section_Units Units_Of(const ProblemModel& m) {
  const Unit_Labels& u = *m.Labels;
  Section_Units s;
  s.Long = Trimmed(u.LongLength);
  s.Length = Trimmed(u.ResultLength);
  s.Thickness = Trimmed(u.ShortLength);
  s.Area = "sq. " + s.Length;
  s.Inertia = s.Length + "^4";
  s.Stress = Trimmed(u.Stress);
  s.Force = Trimmed(u.Force);
  s.Moment = s.Length + "-" + s.Force;
  s.Stiffness = s.Force + "-" + s.Length + "^2";
  return s;
}

// A labelled line whose value is a fixed text after "= ".
void Text_Line(OutputFile& f, std::string_view label, std::string_view text) {
  Write_Label(f, label);
  Put_Text(f, text);
  End_Report_Line(f);
}

std::string Section_Text(int s) { return "   Section " + Fmt_I(s, 0); }

double Shear_Capacity_Of(const PileSection& s) { return s.HasShearCapacity ? s.ShearCapacityTop : 0.0; }

// Header lines, the count of property points and the width table.
void Write_Pile_Geometry(ProblemModel& m) {
  OutputFile& f = m.Report;
  const char dp = f.DecimalSeparator;
  const std::string lng = Trimmed(m.Labels->LongLength);
  const bool si = m.Opt.IUNITS == k_Units_SI;
  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;

  Write_Label(f, "Number of pile sections defined ");
  Put_Text(f, Fmt_I(m.i_Number_of_Sections, 12));
  End_Report_Line(f);
  Write_Label(f, "Total length of pile ");
  Put_Text(f, Fmt_F(m.PileLength, 12, 3, dp) + " " + lng);
  End_Report_Line(f);
  Write_Label(f, "Depth of ground surface below top of pile");
  Put_Text(f, Fmt_F(m.XGS, 12, 4, dp) + " " + lng);
  End_Report_Line(f);
  Write_Empty_Lines(f, 1);

  Write_Text_Line(f, "Pile diameters used for p-y curve computations are defined using " + Fmt_I(e.NumPoints, 0) +
                         " points.");
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "p-y curves are computed using pile diameter values interpolated with depth over ");
  Write_Text_Line(f, "the length of the pile. A summary of values of pile diameter vs. depth follows.");
  Write_Empty_Lines(f, 1);

  Write_Text_Line(f, "            Depth Below           Pile    ");
  Write_Text_Line(f, "Point        Pile Head          Diameter  ");
  Write_Text_Line(f, si ? "               meters         millimeters " : " No.            feet             inches   ");
  Write_Text_Line(f, "-----      -------------     -------------");
  for (int k = 1; k <= e.NumPoints; ++k) {
    const std::string width = si ? Fmt_F(e.Width[k] * k_Mm_Per_M, 13, 2, dp) : Fmt_F(e.Width[k], 13, 4, dp);
    Write_Text_Line(f, Fmt_I(k, 5) + std::string(9, ' ') + Fmt_F(e.X[k], 10, 3, dp) + std::string(5, ' ') + width);
  }
  Write_Empty_Lines(f, 2);
}

// Rows of an elastic (code 11) or elastic-plastic (code 12) section.
void Write_Elastic_Section(OutputFile& f, const PileSection& s, const Section_Units& u) {
  const bool plastic = s.SectionTypeCode == k_Section_Elastic_Plastic;
  const int shape = s.ElasticShapeCode;
  const char* label = plastic ? "   Cross-sectional Shape" : "   Cross-sectional shape";
  const double ei_top = s.ElasticModulus * s.InertiaTop;
  const double ei_bottom = s.ElasticModulus * s.InertiaBottom;

  switch (shape) {
    case k_Shape_Rectangular:
    case k_Shape_Circular:
    case k_Shape_Pipe: {
      const char* name = shape == k_Shape_Rectangular ? "    rectangular"
                         : shape == k_Shape_Pipe      ? "  Circular Pipe"
                         : plastic                    ? "       Circular"
                                                      : "  Circular Pile";
      Text_Line(f, label, name);
      Write_Value_Line(f, "   Length of section", s.Length, u.Long);
      Write_Value_Line(f, "   Width of top of section", s.WidthTop, u.Length);
      Write_Value_Line(f, "   Width of bottom of section", s.WidthBottom, u.Length);
      if (shape == k_Shape_Pipe) {
        Write_Value_Line(f, "   Wall Thickness at Top", s.DepthTop, u.Length);
        Write_Value_Line(f, "   Wall Thickness at Bottom", s.DepthBottom, u.Length);
      } else if (shape == k_Shape_Rectangular) {
        Write_Value_Line(f, "   Top Section Depth", s.DepthTop, u.Length);
        Write_Value_Line(f, "   Bottom Section Depth", s.DepthBottom, u.Length);
      }
      Write_Value_Line(f, "   Top Area", s.AreaTop, u.Area);
      Write_Value_Line(f, "   Bottom Area", s.AreaBottom, u.Area);
      Write_Value_Line(f, "   Moment of Inertia at Top", s.InertiaTop, u.Inertia);
      Write_Value_Line(f, "   Moment of Inertia at Bottom", s.InertiaBottom, u.Inertia);
      Write_Value_Line(f, "   Elastic Modulus", s.ElasticModulus, u.Stress);
      if (plastic) {
        Write_Value_Line(f, "   Plastic Moment Capacity at Top", s.PlasticMomentTop, u.Moment);
        Write_Value_Line(f, "   Plastic Moment Capacity at Bottom", s.PlasticMomentBottom, u.Moment);
        Write_Value_Line(f, "   Top Elastic Bending Stiffness", ei_top, u.Stiffness);
        Write_Value_Line(f, "   Bot Elastic Bending Stiffness", ei_bottom, u.Stiffness);
      }
      return;
    }
    case k_Shape_Strong_H:
    case k_Shape_Weak_H: {
      const bool strong = shape == k_Shape_Strong_H;
      Text_Line(f, label, strong ? (plastic ? "  Strong H-Pile" : "Strong H-Pile")
                                 : (plastic ? "    Weak H-Pile" : "  Weak H-Pile"));
      Write_Value_Line(f, "   Length of section", s.Length, u.Long);
      Write_Value_Line(f, "   Flange Width", s.WidthTop, u.Length);
      Write_Value_Line(f, "   Section Depth", s.DepthTop, u.Length);
      Write_Value_Line(f, "   Flange Thickness", s.FlangeThickness, u.Thickness);
      Write_Value_Line(f, "   Web Thickness", s.WebThickness, u.Thickness);
      Write_Value_Line(f, "   Section Area", s.AreaTop, u.Area);
      Write_Value_Line(f, "   Moment of Inertia", s.InertiaTop, u.Inertia);
      Write_Value_Line(f, "   Elastic Modulus", s.ElasticModulus, u.Stress);
      if (plastic) {
        Write_Value_Line(f, "   Plastic Moment Capacity", s.PlasticMomentTop, u.Moment);
        Write_Value_Line(f, "   Top Elastic Bending Stiffness", ei_top, u.Stiffness);
        Write_Value_Line(f, "   Bot Elastic Bending Stiffness", ei_bottom, u.Stiffness);
      }
      return;
    }
    case k_Shape_Embedded_Pole:
      Text_Line(f, label, plastic ? "  Embedded Pole" : "Embedded Pole");
      Write_Value_Line(f, "   Length of section", s.Length, u.Long);
      Write_Value_Line(f, "   Diameter of drilled hole", s.Diameter, u.Length);
      Write_Value_Line(f, "   Diameter of pole at top of section", s.WidthTop, u.Length);
      Write_Value_Line(f, "   Diameter of pole at bottom of section", s.WidthBottom, u.Length);
      Write_Value_Line(f, "   Area of pole at top of section", s.AreaTop, u.Area);
      Write_Value_Line(f, "   Area of pole area at bottom of section", s.AreaBottom, u.Area);
      Write_Value_Line(f, "   Moment of inertia of pole at top of section", s.InertiaTop, u.Inertia);
      Write_Value_Line(f, "   Moment of inertia of pole at bottom of section", s.InertiaBottom, u.Inertia);
      Write_Value_Line(f, "   Elastic modulus of pole", s.ElasticModulus, u.Stress);
      Write_Value_Line(f, "   Computed EI at top of section", ei_top, u.Stiffness);
      Write_Value_Line(f, "   Computed EI at bottom of section", ei_bottom, u.Stiffness);
      if (plastic) {
        Write_Value_Line(f, "   Plastic moment capacity at top of section", s.PlasticMomentTop, u.Moment);
        Write_Value_Line(f, "   Plastic moment capacity at bottom of section", s.PlasticMomentBottom, u.Moment);
      }
      break;
    default:  // refused by the reader; nothing but the shear rows below
      break;
  }
  if (plastic) {
    const bool given = s.ShearCapacityTop > 0.0;
    Write_Value_Line(f, "   Shear Capacity at top of section", given ? s.ShearCapacityTop : 0.0, u.Force);
    Write_Value_Line(f, "   Shear Capacity at bottom of section", given ? s.ShearCapacityBottom : 0.0, u.Force);
  }
}

// The user-defined bending curves of section i (code 13), as completed by
// the section reader, which refuses points that would give a zero or
// unbounded EI or curvature.
bool Write_User_Curves(ProblemModel& m, const PileSection& s, const Section_Units& u) {
  OutputFile& f = m.Report;
  const bool si = m.Opt.IUNITS == k_Units_SI;
  Write_Label(f, "   Number of axial thrust force values");
  Put_Text(f, Fmt_I(s.NumThrusts, 12));
  End_Report_Line(f);
  for (int k = 1; k <= s.NumThrusts && k < static_cast<int>(s.UserCurves.size()); ++k) {
    const UserBendingCurve& c = s.UserCurves[static_cast<size_t>(k)];
    Write_Empty_Lines(f, 1);
    Write_Value_Line(f, "   Axial Thrust Force No. (" + Fmt_I(k, 0) + ")", c.Thrust, u.Force);
    if (s.InputIsMomentEI) {
      Write_Label(f, "   Number of Moment-vs.-EI Points on Curve " + Fmt_I(k, 0));
      Put_Text(f, Fmt_I(c.NumCurvePoints, 15));
      End_Report_Line(f);
      Write_Empty_Lines(f, 1);
      Write_Text_Line(f, "   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
      Write_Text_Line(f, si ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                            : "    No.              in-lbs                  lb-in2                  radians/inch   ");
    } else {
      Write_Label(f, "   Number of Moment-vs.-Curvature Points on Curve " + Fmt_I(k, 0));
      Put_Text(f, Fmt_I(c.NumCurvePoints, 15));
      End_Report_Line(f);
      Write_Empty_Lines(f, 1);
      Write_Text_Line(f, "   Point         Bending Moment            Computed EI            Bending Curvature ");
      Write_Text_Line(f, si ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                            : "    No.              in-lbs                   lb-in2                 radians/inch   ");
    }
    Write_Text_Line(f, "   -----      --------------------     --------------------     --------------------");
    for (int j = 1; j <= c.NumCurvePoints; ++j) {
      Put_Text(f, Fmt_I(j, 8) + std::string(10, ' '));
      Write_Real_Field(f, c.CurveMoment[j], 12);
      Put_Text(f, std::string(13, ' '));
      Write_Real_Field(f, c.CurveEI[j], 12);
      Put_Text(f, std::string(13, ' '));
      Write_Real_Field(f, c.CurveCurvature[j], 12);
      End_Report_Line(f);
    }
  }
  return true;
}

// The lines of section i. Returns false after an input error.
bool Write_Section(ProblemModel& m, int i, const Section_Units& u) {
  OutputFile& f = m.Report;
  const PileSection& s = m.Sections[i];
  const std::string sec = Section_Text(i);
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "Pile Section No. " + Fmt_I(i, 0) + ":");
  Write_Empty_Lines(f, 1);

  // Kinds whose rows are the length, one or more dimensions and the shear capacity.
  struct Dimension {
    const char* Label;
    double Value;
  };
  auto plain = [&](std::string_view first, std::initializer_list<Dimension> dims) {
    Write_Text_Line(f, sec + std::string(first));
    Write_Value_Line(f, "   Length of section", s.Length, u.Long);
    for (const Dimension& d : dims) Write_Value_Line(f, d.Label, d.Value, u.Length);
    Write_Value_Line(f, "   Shear capacity of section", Shear_Capacity_Of(s), u.Force);
  };

  switch (s.SectionTypeCode) {
    case k_Section_Rectangular:
      plain(" is a rectangular concrete pile", {});
      break;
    case k_Section_Drilled_Shaft:
      plain(" is a round drilled shaft, bored pile, or CIDH pile", {{"   Shaft Diameter", s.Diameter}});
      break;
    case k_Section_Cased_Shaft:
      plain(" is a drilled shaft with permanent casing", {{"   Casing outside diameter", s.Diameter}});
      break;
    case k_Section_Cased_Shaft_Core:
      plain(s.CoreIsFilled ? " is a drilled shaft with casing and concrete-filled core"
                           : " is a drilled shaft with casing and void core",
            {{"   Section Diameter", s.Diameter}});
      break;
    case k_Section_Steel_Pipe:
      plain(" is a steel pipe pile", {{"   Pile diameter", s.Diameter}});
      break;
    case k_Section_Round_Prestressed:
      plain(" is a round prestressed concrete pile", {{"   Pile Diameter", s.Diameter}});
      break;
    case k_Section_Round_Prestressed_Void:
      plain(" is a circular prestressed concrete pile with void",
            {{"   Pile Diameter", s.Diameter}, {"   Void Diameter", s.VoidDiameter}});
      break;
    case k_Section_Square_Prestressed:
      plain(" is a square prestressed concrete pile",
            {{"   Pile Width", s.Diameter}, {"   Corner Chamfer", s.ChamferWidth}});
      break;
    case k_Section_Square_Prestressed_Void:
      plain(" is a square prestressed concrete pile with void",
            {{"   Pile Width", s.Diameter}, {"   Void Diameter", s.VoidDiameter}, {"   Corner Chamfer", s.ChamferWidth}});
      break;
    case k_Section_Octagonal_Prestressed:
      plain(" is an octagonal prestressed concrete pile", {{"   Pile Width", s.Diameter}});
      break;
    case k_Section_Octagonal_Prestressed_Void:
      plain(" is an octagonal prestressed concrete pile with void",
            {{"   Pile Width", s.Diameter}, {"   Void Diameter", s.VoidDiameter}});
      break;
    case k_Section_Elastic:
      Write_Text_Line(f, sec + " is an elastic pile");
      Write_Elastic_Section(f, s, u);
      break;
    case k_Section_Elastic_Plastic:
      Write_Text_Line(f, sec + " is an elastic pile with a specified moment capacity");
      Write_Elastic_Section(f, s, u);
      break;
    case k_Section_User_Curves:
      plain(" is a pile with user-defined nonlinear bending properties", {{"   Section diameter", s.Diameter}});
      return Write_User_Curves(m, s, u);
    case k_Section_Micropile:
      Text_Line(f, "   Section type", "Micropile");
      Write_Value_Line(f, "   Length of section", s.Length, u.Long);
      Write_Value_Line(f, "   Section Width", m.SectionInput.PropertyEnds.Width[2 * i - 1], u.Length);
      break;
    default:  // refused by the reader
      break;
  }
  return true;
}

// Input error 27: a pile width of zero or less at a property point. The
// block goes to the report and then to the run message file. A micropile
// section is given without a width or any other property, so it always
// fails this check; the block then says so in plain words, and what the
// section lacks for the run asked for.
void Zero_Width_Error(ProblemModel& m) {
  std::vector<int> micropiles;
  for (int i = 1; i <= std::min(m.i_Number_of_Sections, k_Max_Sections); ++i)
    if (m.Sections[i].SectionTypeCode == k_Section_Micropile) micropiles.push_back(i);
  std::string numbers;
  for (size_t k = 0; k < micropiles.size(); ++k)
    numbers += (k == 0 ? "" : k + 1 == micropiles.size() ? " and " : ", ") + Fmt_I(micropiles[k], 0);
  const bool several = micropiles.size() > 1;
  const std::string sections = (several ? "Pile sections " : "Pile section ") + numbers;
  const std::string lacks = m.Opt.i_Analysis_Type == 2 ? "no properties to compute its bending stiffness from."
                                                       : "no properties for a lateral analysis.";
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. 27 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  Zero values for one of the following values were entered for ");
    Write_Text_Line(*f, "          one or more values of pile diameter.");
    if (!micropiles.empty()) {
      Write_Text_Line(*f, "          " + sections + (several ? " are micropile sections." : " is a micropile section."));
      Write_Text_Line(*f, "          A micropile section is given without a diameter or any other property,");
      Write_Text_Line(*f, "          so it has " + lacks);
    }
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: NONE of these values may be zero. Correct the pile property ");
    Write_Text_Line(*f, "          data in your input data.");
    if (!micropiles.empty())
      Write_Text_Line(*f, "          Describe " + std::string(several ? "these sections" : "the section") +
                              " as one of the other section types.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Zero_Pile_Width);
}

}  // namespace

// Echo_Pile_Sections
//   Reads : i_Number_of_Sections, Sections[1..n] (user curves as completed by
//           the section reader), SectionInput.PropertyEnds, PileLength, XGS,
//           IUNITS and the unit labels (m.Labels)
//   Writes: the pile-section block of the report; nothing in the model
//           except ErrorNumber
//   Errors: input error 38 when a point of a user-defined bending curve has
//           a non-finite moment, EI or curvature, or an EI of zero (the block
//           ends after that curve's table); input error 27 when a pile width
//           at a property point is zero or negative (after the whole block).
//           Both write their block to the report and the run message file.
void Echo_Pile_Sections(ProblemModel& m) {
  OutputFile& f = m.Report;
  const Section_Units u = Units_Of(m);
  Write_Heading(f, "Pile Structural Properties and Geometry");
  Write_Pile_Geometry(m);
  Write_Text_Line(f, "Input Structural Properties for Pile Sections:");
  Write_Text_Line(f, "----------------------------------------------");
  const int n = m.i_Number_of_Sections < k_Max_Sections ? m.i_Number_of_Sections : k_Max_Sections;
  for (int i = 1; i <= n; ++i)
    if (!Write_Section(m, i, u)) return;

  const SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  for (int k = 1; k <= e.NumPoints && k <= 2 * k_Max_Sections; ++k) {
    if (!(e.Width[k] > 0.0)) {
      Zero_Width_Error(m);
      return;
    }
  }
  Write_Empty_Lines(f, 2);
}

}  // namespace tulvo
