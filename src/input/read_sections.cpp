/* read_sections.cpp - reader of the SECTIONS block: the pile sections from
** the pile head down, and the US customary conversion of their lengths.
** Exports Read_Pile_Sections and Convert_Section_Units; the sub-readers and
** the strand lookup are file-local; bars and strands are placed by the
** section geometry (section/section.h).
** Units: values are stored in the units of the input file, except that SI
** dimensions are converted on input (mm -> m, mm^2 -> m^2, mm^4 -> m^4);
** section lengths stay in ft or m until Convert_Section_Units (US only).
** Layout: one value per line; only the first value of a line is taken.
** Option lines are whole lines compared exactly (case and leading blanks
** matter, trailing blanks do not).
** Limits: 20 sections (a count outside 0 to 20 is input error 17, the error
** of a pile described by more than 40 property points), 300 bars or strands,
** 100 concrete-curve points, 100 user curves of 150 points; larger counts are
** input error 35.
**
** Choices where the input format leaves the behaviour open:
** - A line of values of a bar, strand or concrete-curve point must hold all
**   its values; a short line is input error 33 rather than a read that runs
**   on into the next line.
** - Strand type codes outside 0..5 and size codes outside the row of the type
**   are input error 37; EI = 0 (code 13) or curvature = 0 (code -13) in a user
**   curve is input error 38 (the derived column would divide by zero).
** - A section type code outside 0..14, -3, -13 or an elastic shape code
**   outside 1..6 is input error 57, a strand arrangement code outside 0..2 is
**   input error 58: the lines that follow could not be read as intended.
** - An elastic or elastic-plastic section whose modulus of elasticity is zero
**   or negative is input error 74.
** - A circular bar pattern of more than 300 bars (bundles x bars per bundle)
**   is input error 35 before any bar is placed.
** - The integer after "INPUT ERROR - Unrecognized input for strand no. " is 0:
**   no strand has been read at that point.
** - Type 14 (micropile) reads its length and shear capacity only; its width
**   and properties stay zero.
** - TopDepth and BottomDepth are kept in the record of every section type.
** - Square-perimeter placement of 2 or 3 strands: the two strands sit at the
**   middles of the horizontal sides (arrangement 1) or of the vertical sides
**   (arrangement 2), the third one at the centre. */
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
// SI dimensions of the section block are given in mm, mm^2 and mm^4.
constexpr double k_Mm_Per_M = 1.0e3;
constexpr double k_Mm2_Per_M2 = 1.0e6;
constexpr double k_Mm4_Per_M4 = 1.0e12;
constexpr double k_Inches_Per_Foot = 12.0;
constexpr double k_M_Per_Inch = 0.0254;

// "the length of pile section 3": what a read expects, for error messages.
std::string Of(int i, std::string_view what) { return std::string(what) + " of pile section " + Fmt_I(i, 0); }

bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

bool Read_Int(ProblemModel& m, int& v, int i, std::string_view what) { return Read_Fields(m, {v}, Of(i, what)); }

bool Read_Real(ProblemModel& m, double& v, int i, std::string_view what, double limit = k_Max_Real_Input) {
  return Read_Fields(m, {Field(v, limit)}, Of(i, what));
}

// A value that SI input gives in mm, mm^2 or mm^4 (si_divisor 1e3, 1e6, 1e12).
bool Read_Scaled(ProblemModel& m, double& v, int i, std::string_view what, double si_divisor,
                 double limit = k_Max_Real_Input) {
  if (!Read_Real(m, v, i, what, limit)) return false;
  if (Is_SI(m)) v /= si_divisor;
  return true;
}

bool Read_Dimension(ProblemModel& m, double& v, int i, std::string_view what) {
  return Read_Scaled(m, v, i, what, k_Mm_Per_M, k_Max_Length_Input);
}

// ---- error blocks -------------------------------------------------------

// The Input Error 99 block; with the offending line when `line` is given
// (blank-padded to 256 characters as the line was read); `location` names
// the line and the section on a line of its own.
void Write_Input_Error_99(OutputFile& f, const std::string* line, const std::string& location) {
  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, "***** Input Error No. 99 *****");
  Write_Empty_Lines(f, 2);
  if (line == nullptr) {
    Write_Text_Line(f, "The input line was unrecognized or is out-of-order");
  } else {
    Write_Text_Line(f, "The following line is unrecognized or is out-of-order");
    Write_Empty_Lines(f, 2);
    std::string padded = *line;
    if (padded.size() < static_cast<size_t>(k_Name_Length)) padded.resize(k_Name_Length, ' ');
    Write_Text_Line(f, padded);
  }
  Write_Text_Line(f, location);
  Write_Empty_Lines(f, 2);
}

// Lines to the report (and, when asked, to the run message file), then the
// Input Error 99 block to both files, then Stop_Run with "INP00099".
void Stop_Input_99(ProblemModel& m, std::initializer_list<std::string_view> lines, bool lines_to_run_msg,
                   bool with_line) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    if (f == &m.Report || lines_to_run_msg)
      for (std::string_view l : lines) Write_Text_Line(*f, l);
    Write_Input_Error_99(*f, with_line ? &m.In.Line : nullptr, "It is " + Where(m) + ".");
  }
  Stop_Input_Error(m, 99);
}

// One line to the report only, then Stop_Run with "INP00095".
void Stop_Input_95(ProblemModel& m, std::string_view text) {
  Begin_Error_Block(m);
  Write_Text_Line(m.Report, text);
  Stop_Input_Error(m, 95);
}

// Input error 17 for a section count outside 0 to 20: each section gives the
// pile two property points, and 2 to 40 points can be given. The block is
// the one of the closing check of the input echo, which finds a count of 0,
// with a line naming where the count was read; run message file first.
void Too_Many_Property_Points(ProblemModel& m, int n) {
  Begin_Error_Block(m);
  const long long points = 2LL * n;
  for (OutputFile* f : {&m.RunMsg, &m.Report}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Input Data Error No. 17 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "The number of points to define the pile properties is 2 to 40, not the input value of " +
                            Fmt_I(points, 0));
    Write_Text_Line(*f, "The number of pile sections = " + Fmt_I(n, 0) + " in " + Where(m) +
                            " gives two points per section; 1 to 20 sections can be given.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, 17);
}

// ---- strand table ---------------------------------------------------------

bool Check_Strand_Type(ProblemModel& m, int i, int type) {
  if (type >= 0 && type < k_Num_Strand_Types) return true;
  Input_Error_Block(m, k_Inp_Bad_Strand_Size,
                    {"The strand type code = " + Fmt_I(type, 0) + " of pile section " + Fmt_I(i, 0) + " in " +
                         Where(m),
                     "is not in the strand table. Expected: a strand type code from 0 to 5."},
                    "Enter a strand type code from 0 to 5.");
  return false;
}

// Strand lookup: diameter and area of one size code (converted to m and m^2
// in SI); sets the section's strand fpu and modulus. Input error 37 when the
// size code is not in the row of the section's strand type.
bool Look_Up_Strand(ProblemModel& m, PileSection& s, int i, int size_code, double& diameter, double& area) {
  const StrandSizeRow* row = Strand_Size_Of(s.StrandTypeCode, size_code);
  if (row == nullptr) {
    const int last = StrandSizeTable[s.StrandTypeCode].NumSizes - 1;
    Input_Error_Block(m, k_Inp_Bad_Strand_Size,
                      {"The strand size code = " + Fmt_I(size_code, 0) + " of pile section " + Fmt_I(i, 0) +
                           " in " + Where(m),
                       "is not in the strand table. Expected: a size code from 0 to " + Fmt_I(last, 0) +
                           " for strand type " + Fmt_I(s.StrandTypeCode, 0) + "."},
                      "Enter a size code of the strand table for the strand type.");
    return false;
  }
  diameter = row->Diameter;
  area = row->Area;
  if (Is_SI(m)) {
    diameter *= k_M_Per_Inch;
    area *= k_M_Per_Inch * k_M_Per_Inch;
  }
  s.StrandUltimateStress = row->UltimateStress;
  s.RebarModulus = Is_SI(m) ? StrandSizeTable[s.StrandTypeCode].ModulusSI : StrandSizeTable[s.StrandTypeCode].ModulusUS;
  return true;
}

// ---- sub-readers ----------------------------------------------------------

// Concrete block: f'c, aggregate size, tensile-strength option, stress-strain option.
void Read_Concrete(ProblemModel& m, PileSection& s, int i) {
  Write_Text_Line(m.RunMsg, "Reading concrete property data for Section " + Fmt_I(i, 0));
  if (!Read_Real(m, s.ConcreteStrength, i, "the concrete compressive strength")) return;
  s.ConcreteStrengthLine = m.In.LineNumber;
  if (!Read_Dimension(m, s.AggregateSize, i, "the maximum aggregate size")) return;

  if (!Next_Line(m, Of(i, "the concrete tensile strength option"))) return;
  if (Line_Is(m, "Use default concrete tensile strength")) {
    s.UseDefaultTensileStrength = true;
  } else if (Line_Is(m, "Override concrete tensile strength")) {
    s.UseDefaultTensileStrength = false;
    if (!Read_Real(m, s.TensileStrengthOverride, i, "the concrete tensile strength")) return;
  } else {
    Stop_Input_99(m, {"INPUT ERROR - Unrecognized command for concrete tensile strength option"}, false, true);
    return;
  }

  if (!Next_Line(m, Of(i, "the concrete stress-strain curve option"))) return;
  if (Line_Is(m, "Input stress-strain curve for concrete")) {
    s.UseInputConcreteCurve = true;
    if (!Read_Count(m, s.NumConcretePoints, k_Max_Concrete_Points,
                    Of(i, "number of points of the concrete stress-strain curve")))
      return;
    for (int j = 1; j <= s.NumConcretePoints; ++j) {
      int number = 0;
      ConcreteCurvePoint& p = s.ConcreteCurve[j];
      if (!Read_Fields(m, {number, p.Value1, p.Value2},
                       Of(i, "a point number and two values of the concrete stress-strain curve")))
        return;
      if (number != j) {
        const std::string expect =
            "Expecting line no. " + Fmt_I(j, 0) + " but line no. " + Fmt_I(number, 0) + " was read";
        Stop_Input_99(m, {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", expect},
                      true, true);
        return;
      }
    }
  } else if (Line_Is(m, "Use internal stress-strain curve for concrete")) {
    s.UseInputConcreteCurve = false;
  } else {
    Stop_Input_99(m, {"INPUT ERROR - Unrecognized input for concrete stress-strain option"}, true, true);
  }
}

// Rebar block of types 0 to 3.
void Read_Rebar(ProblemModel& m, PileSection& s, int i) {
  Write_Text_Line(m.RunMsg, "Reading rebar property data for Section " + Fmt_I(i, 0));
  if (!Next_Line(m, Of(i, "the rebar continuation option"))) return;
  if (Line_Is(m, "No rebar")) {
    s.NumBars = 0;
    return;
  }
  if (Line_Is(m, "Rebar Arrangement Same As Section Above")) {
    s.RebarSameAsAbove = true;
  } else if (Line_Is(m, "Rebar Arrangement Not Same As Section Above")) {
    s.RebarSameAsAbove = false;
  } else {
    Stop_Input_95(m, "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
    return;
  }

  if (!Next_Line(m, Of(i, "the rebar pattern option"))) return;
  if (Line_Is(m, "Rebar in circle")) {
    s.RebarInCircle = true;
    if (!Read_Real(m, s.RebarYieldStress, i, "the yield stress of the bars")) return;
    if (!Read_Real(m, s.RebarModulus, i, "the elastic modulus of the bars")) return;
    if (!Read_Int(m, s.NumBundles, i, "the number of bar bundles")) return;
    if (!Read_Int(m, s.BarsPerBundle, i, "the number of bars per bundle")) return;
    const bool ranges_ok = s.NumBundles >= 1 && s.NumBundles <= k_Max_Bars && s.BarsPerBundle >= 1 &&
                           s.BarsPerBundle <= 3;
    // Out-of-range factors are runtime errors 42 and 43 of the placement below.
    s.NumBars = ranges_ok ? s.NumBundles * s.BarsPerBundle : 0;
    if (s.NumBars > k_Max_Bars) {
      Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                        {"The number of bars = " + Fmt_I(s.NumBundles, 0) + " bundles x " + Fmt_I(s.BarsPerBundle, 0) +
                             " bars = " + Fmt_I(s.NumBars, 0) + " of pile section " + Fmt_I(i, 0) + " in " + Where(m),
                         "is outside the range of 0 to " + Fmt_I(k_Max_Bars, 0) + "."},
                        "Reduce the number of bars to " + Fmt_I(k_Max_Bars, 0) + " or less.");
      s.NumBars = 0;
      return;
    }
    if (!Read_Dimension(m, s.BarDiameter, i, "the bar diameter")) return;
    if (!Read_Scaled(m, s.BarArea, i, "the bar area", k_Mm2_Per_M2)) return;
    if (!Read_Dimension(m, s.CoverThickness, i, "the clear cover over the bars")) return;
    if (!Read_Dimension(m, s.CageOffset, i, "the offset of the rebar cage")) return;
    for (int k = 1; k <= s.NumBars; ++k) {
      s.Bars[k].Diameter = s.BarDiameter;
      s.Bars[k].Area = s.BarArea;
    }
    if (!BarPlacementInCircle(m, s.Bars, s.Diameter, s.CoverThickness, s.BarDiameter, s.NumBundles,
                              s.BarsPerBundle))
      return;
    for (int k = 1; k <= s.NumBars; ++k) s.Bars[k].Y += s.CageOffset;
  } else if (Line_Is(m, "Rebar in noncircular pattern")) {
    s.RebarInCircle = false;
    if (!Read_Real(m, s.RebarYieldStress, i, "the yield stress of the bars")) return;
    if (!Read_Real(m, s.RebarModulus, i, "the elastic modulus of the bars")) return;
    if (!Read_Count(m, s.NumBars, k_Max_Bars, Of(i, "number of bars"))) return;
    for (int k = 1; k <= s.NumBars; ++k) {
      int number = 0;
      ReinforcingBar& b = s.Bars[k];
      if (!Read_Fields(m, {number, b.Index, b.Diameter, b.Area, b.X, b.Y},
                       Of(i, "a bar number, bar index, diameter, area, x and y")))
        return;
      if (Is_SI(m)) {
        b.Diameter /= k_Mm_Per_M;
        b.Area /= k_Mm2_Per_M2;
        b.X /= k_Mm_Per_M;
        b.Y /= k_Mm_Per_M;
      }
    }
  }
  // Any other pattern line: the section has no bars.
}

// Strand block of types 5 to 10.
void Read_Strands(ProblemModel& m, PileSection& s, int i) {
  Write_Text_Line(m.RunMsg, "Reading prestressing strand data for Section " + Fmt_I(i, 0));
  if (!Next_Line(m, Of(i, "the strand placement option"))) return;
  if (Line_Is(m, "Autoposition strands")) {
    s.AutopositionStrands = true;
    if (!Read_Int(m, s.StrandTypeCode, i, "the strand type code")) return;
    if (!Check_Strand_Type(m, i, s.StrandTypeCode)) return;
    if (!Read_Int(m, s.StrandSizeCode, i, "the strand size code")) return;
    double diameter = 0.0, area = 0.0;
    if (!Look_Up_Strand(m, s, i, s.StrandSizeCode, diameter, area)) return;
    if (!Read_Count(m, s.NumBars, k_Max_Bars, Of(i, "number of strands"))) return;
    if (!Read_Real(m, s.InitialPrestressForce, i, "the initial prestressing force")) return;
    if (!Read_Real(m, s.PrestressLossFraction, i, "the fraction of prestress lost")) return;
    if (!Read_Dimension(m, s.StrandCover, i, "the clear cover over the strands")) return;
    if (!Read_Int(m, s.StrandArrangementCode, i, "the strand arrangement code")) return;
    if (s.StrandArrangementCode < 0 || s.StrandArrangementCode > 2) {
      Input_Error_Block(m, k_Inp_Bad_Strand_Arrangement,
                        {"The strand arrangement code = " + Fmt_I(s.StrandArrangementCode, 0) + " of pile section " +
                             Fmt_I(i, 0) + " in " + Where(m),
                         "is not a strand arrangement. Expected: 0 (circle), 1 or 2 (square perimeter)."},
                        "Enter a strand arrangement code from 0 to 2.");
      return;
    }
    s.BarDiameter = diameter;
    s.BarArea = area;
    for (int k = 1; k <= s.NumBars; ++k) {
      s.StrandSize[k] = s.StrandSizeCode;
      s.Bars[k].Diameter = diameter;
      s.Bars[k].Area = area;
    }
    if (s.StrandArrangementCode == 0) {
      BarPlacementInCircle(m, s.Bars, s.Diameter, s.StrandCover, s.BarDiameter, s.NumBars, 1);
    } else {
      Strand_Placement_In_Square(s.Bars, s.Diameter, s.StrandCover, s.BarDiameter, s.NumBars,
                                 s.StrandArrangementCode);
    }
  } else if (Line_Is(m, "Manually-positioned strands")) {
    s.AutopositionStrands = false;
    if (!Read_Int(m, s.StrandTypeCode, i, "the strand type code")) return;
    if (!Check_Strand_Type(m, i, s.StrandTypeCode)) return;
    if (!Read_Count(m, s.NumBars, k_Max_Bars, Of(i, "number of strands"))) return;
    if (!Read_Real(m, s.InitialPrestressForce, i, "the initial prestressing force")) return;
    if (!Read_Real(m, s.PrestressLossFraction, i, "the fraction of prestress lost")) return;
    for (int k = 1; k <= s.NumBars; ++k) {
      int number = 0;
      ReinforcingBar& b = s.Bars[k];
      if (!Read_Fields(m, {number, s.StrandSize[k], b.X, b.Y}, Of(i, "a strand number, size code, x and y")))
        return;
      if (number != k) {
        Stop_Input_95(m, "INPUT ERROR - Input lines out-of-order for strand no. " + Fmt_I(k, 0));
        return;
      }
      if (!Look_Up_Strand(m, s, i, s.StrandSize[k], b.Diameter, b.Area)) return;
      if (Is_SI(m)) {
        b.X /= k_Mm_Per_M;
        b.Y /= k_Mm_Per_M;
      }
    }
    if (s.NumBars >= 1) {
      s.BarDiameter = s.Bars[1].Diameter;
      s.BarArea = s.Bars[1].Area;
    }
  } else {
    Stop_Input_95(m, "INPUT ERROR - Unrecognized input for strand no. " + Fmt_I(0, 0));
  }
}

// Elastic (type 11) and elastic-plastic (type 12) shape blocks.
void Read_Elastic_Shape(ProblemModel& m, PileSection& s, int i, bool plastic) {
  Write_Text_Line(m.RunMsg, std::string(plastic ? "Reading elastic-plastic section properties for Section "
                                                 : "Reading elastic section properties for Section ") +
                                Fmt_I(i, 0));
  if (!Read_Int(m, s.ElasticShapeCode, i, "the cross-sectional shape code")) return;
  const int shape = s.ElasticShapeCode;
  if (shape < k_Shape_Rectangular || shape > k_Shape_Embedded_Pole) {
    Input_Error_Block(m, k_Inp_Bad_Section_Kind,
                      {"The cross-sectional shape code = " + Fmt_I(shape, 0) + " of pile section " + Fmt_I(i, 0) +
                           " in " + Where(m),
                       "is not a shape of an elastic section. Expected: a code from 1 to 6."},
                      "Enter a shape code from 1 to 6.");
    return;
  }
  const bool h_pile = shape == k_Shape_Strong_H || shape == k_Shape_Weak_H;
  if (!Read_Real(m, s.ElasticModulus, i, "the elastic modulus")) return;
  if (!(s.ElasticModulus > 0.0)) {
    // A section without bending stiffness gives the pile no resistance at
    // all: the solution would fail with a misleading runtime error.
    Input_Error_Block(m, k_Inp_Zero_Elastic_Modulus,
                      {"The elastic modulus = " + std::string(Trim_Left(Fmt_List_Real(s.ElasticModulus))) +
                           " of pile section " + Fmt_I(i, 0) + " in " + Where(m),
                       "is not positive. Expected: the modulus of elasticity of the pile material, greater than zero."},
                      "Enter the modulus of elasticity of the pile material.");
    return;
  }
  if (plastic) {
    if (!Read_Real(m, s.PlasticMomentTop, i, "the plastic moment at the top")) return;
    if (h_pile) {
      s.PlasticMomentBottom = s.PlasticMomentTop;
    } else if (!Read_Real(m, s.PlasticMomentBottom, i, "the plastic moment at the bottom")) {
      return;
    }
    s.HasPlasticMoment = s.PlasticMomentTop > 0.0;
  }
  if (h_pile) {
    if (!Read_Dimension(m, s.WidthTop, i, "the flange width")) return;
    s.WidthBottom = s.WidthTop;
    if (!Read_Dimension(m, s.DepthTop, i, "the section depth")) return;
    s.DepthBottom = s.DepthTop;
    if (!Read_Real(m, s.FlangeThickness, i, "the flange thickness")) return;
    if (!Read_Real(m, s.WebThickness, i, "the web thickness")) return;
    if (!Read_Scaled(m, s.AreaTop, i, "the section area", k_Mm2_Per_M2)) return;
    s.AreaBottom = s.AreaTop;
    if (!Read_Scaled(m, s.InertiaTop, i, "the moment of inertia", k_Mm4_Per_M4)) return;
    s.InertiaBottom = s.InertiaTop;
    return;
  }
  if (!Read_Dimension(m, s.WidthTop, i, "the width at the top")) return;
  if (!Read_Dimension(m, s.WidthBottom, i, "the width at the bottom")) return;
  if (shape == k_Shape_Rectangular || shape == k_Shape_Pipe) {
    if (!Read_Dimension(m, s.DepthTop, i, "the depth or wall thickness at the top")) return;
    if (!Read_Dimension(m, s.DepthBottom, i, "the depth or wall thickness at the bottom")) return;
  }
  if (!Read_Scaled(m, s.AreaTop, i, "the area at the top", k_Mm2_Per_M2)) return;
  if (!Read_Scaled(m, s.AreaBottom, i, "the area at the bottom", k_Mm2_Per_M2)) return;
  if (!Read_Scaled(m, s.InertiaTop, i, "the moment of inertia at the top", k_Mm4_Per_M4)) return;
  if (!Read_Scaled(m, s.InertiaBottom, i, "the moment of inertia at the bottom", k_Mm4_Per_M4)) return;
  if (shape == k_Shape_Embedded_Pole && !Read_Dimension(m, s.Diameter, i, "the diameter of the drilled hole")) return;
  s.IsTapered = s.InertiaTop != s.InertiaBottom;
}

// User-defined bending curves (type 13).
void Read_User_Curves(ProblemModel& m, PileSection& s, int i) {
  if (!Read_Count(m, s.NumThrusts, k_Max_User_EI_Thrusts, Of(i, "number of axial thrusts of the user curves")))
    return;
  s.UserCurves.assign(static_cast<size_t>(s.NumThrusts) + 1, UserBendingCurve{});
  for (int k = 1; k <= s.NumThrusts; ++k) {
    UserBendingCurve& c = s.UserCurves[static_cast<size_t>(k)];
    const std::string curve = " of user curve " + Fmt_I(k, 0);
    if (!Read_Real(m, c.Thrust, i, "the axial thrust" + curve)) return;
    if (!Read_Count(m, c.NumCurvePoints, k_Max_User_EI_Points, Of(i, "number of points" + curve))) return;
    if (c.NumCurvePoints < 1) {
      Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                        {"User curve " + Fmt_I(k, 0) + " of pile section " + Fmt_I(i, 0) + " has no points in " +
                             Where(m) + ".",
                         "Expected: 1 to " + Fmt_I(k_Max_User_EI_Points, 0) + " points of moment and EI or curvature."},
                        "Enter the points of every user curve.");
      return;
    }
    for (int j = 1; j <= c.NumCurvePoints; ++j) {
      const std::string point = " of point " + Fmt_I(j, 0) + curve;
      if (!Read_Real(m, c.CurveMoment[j], i, "the bending moment" + point)) return;
      if (s.InputIsMomentEI) {
        if (!Read_Real(m, c.CurveEI[j], i, "the bending stiffness EI" + point)) return;
        if (c.CurveEI[j] == 0.0) {
          Input_Error_Block(m, k_Inp_Zero_User_EI,
                            {"The bending stiffness EI" + point + " of pile section " + Fmt_I(i, 0) +
                                 " is zero in " + Where(m) + ".",
                             "Expected: a nonzero EI; the curvature of the point is moment / EI."},
                            "Enter a nonzero bending stiffness for every point of the curve.");
          return;
        }
        c.CurveCurvature[j] = c.CurveMoment[j] / c.CurveEI[j];
      } else {
        if (!Read_Real(m, c.CurveCurvature[j], i, "the curvature" + point)) return;
        if (c.CurveCurvature[j] == 0.0) {
          Input_Error_Block(m, k_Inp_Zero_User_EI,
                            {"The curvature" + point + " of pile section " + Fmt_I(i, 0) + " is zero in " +
                                 Where(m) + ".",
                             "Expected: a nonzero curvature; the EI of the point is moment / curvature."},
                            "Enter a nonzero curvature for every point of the curve.");
          return;
        }
        c.CurveEI[j] = c.CurveMoment[j] / c.CurveCurvature[j];
      }
      // The completed column must be usable: a zero moment with its curvature
      // gives a zero EI, and a quotient of extreme values can overflow.
      if (!std::isfinite(c.CurveCurvature[j]) || !std::isfinite(c.CurveEI[j]) || c.CurveEI[j] == 0.0) {
        Input_Error_Block(m, k_Inp_Zero_User_EI,
                          {"The values" + point + " of pile section " + Fmt_I(i, 0) + " in " + Where(m),
                           "gives a zero or unbounded bending stiffness or curvature."},
                          "Enter a nonzero moment and a finite, nonzero EI or curvature for every point.");
        return;
      }
    }
  }
}

// Shear capacity line of every type that has one.
bool Read_Shear_Capacity(ProblemModel& m, PileSection& s, int i) {
  if (!Read_Real(m, s.ShearCapacityTop, i, "the shear capacity")) return false;
  s.HasShearCapacity = s.ShearCapacityTop > 0.0;
  if (s.HasShearCapacity) m.SectionInput.ShearCapacity[i] = s.ShearCapacityTop;
  return true;
}

// The lines of section i after its type line.
void Read_Section_Body(ProblemModel& m, PileSection& s, int i) {
  const int t = s.SectionTypeCode;
  if (!Read_Real(m, s.Length, i, "the length", k_Max_Length_Input)) return;
  if (t == k_Section_Elastic) {
    Read_Elastic_Shape(m, s, i, false);
    return;
  }
  if (!Read_Shear_Capacity(m, s, i)) return;
  switch (t) {
    case k_Section_Rectangular:
      if (!Read_Dimension(m, s.Depth, i, "the depth")) return;
      if (!Read_Dimension(m, s.Width, i, "the width")) return;
      s.Diameter = s.Depth;
      break;
    case k_Section_Drilled_Shaft:
      if (!Read_Dimension(m, s.Diameter, i, "the diameter")) return;
      break;
    case k_Section_Cased_Shaft:
    case k_Section_Cased_Shaft_Core:
    case k_Section_Steel_Pipe:
      if (!Read_Dimension(m, s.Diameter, i, "the outside diameter")) return;
      if (!Read_Dimension(m, s.CasingThickness, i, "the wall thickness")) return;
      if (!Read_Real(m, s.CasingYieldStress, i, "the yield stress of the steel")) return;
      if (!Read_Real(m, s.CasingModulus, i, "the elastic modulus of the steel")) return;
      if (t == k_Section_Cased_Shaft_Core) {
        if (!Read_Dimension(m, s.CoreDiameter, i, "the core diameter")) return;
        if (!Read_Dimension(m, s.CoreThickness, i, "the core wall thickness")) return;
        if (!Read_Real(m, s.CoreYieldStress, i, "the yield stress of the core")) return;
        if (!Read_Real(m, s.CoreModulus, i, "the elastic modulus of the core")) return;
      }
      break;
    case k_Section_Round_Prestressed:
    case k_Section_Octagonal_Prestressed:
      if (!Read_Dimension(m, s.Diameter, i, "the diameter or pile width")) return;
      break;
    case k_Section_Round_Prestressed_Void:
    case k_Section_Octagonal_Prestressed_Void:
      if (!Read_Dimension(m, s.Diameter, i, "the diameter or pile width")) return;
      if (!Read_Dimension(m, s.VoidDiameter, i, "the void diameter")) return;
      break;
    case k_Section_Square_Prestressed:
      if (!Read_Dimension(m, s.Diameter, i, "the pile width")) return;
      if (!Read_Dimension(m, s.ChamferWidth, i, "the chamfer width")) return;
      break;
    case k_Section_Square_Prestressed_Void:
      if (!Read_Dimension(m, s.Diameter, i, "the pile width")) return;
      if (!Read_Dimension(m, s.VoidDiameter, i, "the void diameter")) return;
      if (!Read_Dimension(m, s.ChamferWidth, i, "the chamfer width")) return;
      break;
    case k_Section_Elastic_Plastic:
      if (!Read_Real(m, s.ShearCapacityBottom, i, "the shear capacity at the bottom")) return;
      Read_Elastic_Shape(m, s, i, true);
      return;
    case k_Section_User_Curves:
      if (!Read_Dimension(m, s.Diameter, i, "the diameter")) return;
      Read_User_Curves(m, s, i);
      return;
    default:  // micropile: length and shear capacity only
      return;
  }
  if (t == k_Section_Steel_Pipe) return;
  Read_Concrete(m, s, i);
  if (m.ErrorNumber > 0) return;
  if (t <= k_Section_Cased_Shaft_Core)
    Read_Rebar(m, s, i);
  else
    Read_Strands(m, s, i);
}

// Top (point 2i-1) and bottom (point 2i) property points of section i.
void Set_Property_Ends(ProblemModel& m, const PileSection& s, int i) {
  SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  const int top = 2 * i - 1, bot = 2 * i;
  e.X[top] = s.TopDepth;
  e.X[bot] = s.BottomDepth;
  const int t = s.SectionTypeCode;
  if (t == k_Section_Rectangular) {
    e.Width[top] = e.Width[bot] = s.Width;
  } else if (t == k_Section_Steel_Pipe) {
    const double D = s.Diameter, d = s.Diameter - 2.0 * s.CasingThickness;
    e.Width[top] = e.Width[bot] = D;
    e.Inertia[top] = e.Inertia[bot] = k_Pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
    e.Modulus[top] = e.Modulus[bot] = s.CasingModulus;
    e.Area[top] = e.Area[bot] = k_Pi / 4.0 * (D * D - d * d);
  } else if (t == k_Section_Elastic || t == k_Section_Elastic_Plastic) {
    switch (s.ElasticShapeCode) {
      case k_Shape_Strong_H:
        e.Width[top] = e.Width[bot] = s.WidthTop;
        break;
      case k_Shape_Weak_H:
        e.Width[top] = e.Width[bot] = s.DepthTop;
        break;
      case k_Shape_Embedded_Pole:
        e.Width[top] = e.Width[bot] = s.Diameter;
        e.PoleDiameter[top] = s.WidthTop;
        e.PoleDiameter[bot] = s.WidthBottom;
        break;
      default:
        e.Width[top] = s.WidthTop;
        e.Width[bot] = s.WidthBottom;
        break;
    }
    e.Inertia[top] = s.InertiaTop;
    e.Inertia[bot] = s.InertiaBottom;
    e.Modulus[top] = e.Modulus[bot] = s.ElasticModulus;
    e.Area[top] = s.AreaTop;
    e.Area[bot] = s.AreaBottom;
  } else if (t != k_Section_Micropile) {
    e.Width[top] = e.Width[bot] = s.Diameter;
  }
}

bool Is_Known_Type_Line(int code) {
  return (code >= 0 && code <= k_Section_Micropile) || code == -k_Section_Cased_Shaft_Core ||
         code == -k_Section_User_Curves;
}

}  // namespace

// Read_Pile_Sections
//   Reads : the lines of the SECTIONS block, after its header line; IUNITS
//           (SI dimensions are converted to m, m^2, m^4 on input)
//   Writes: i_Number_of_Sections, Sections[1..n] (records 1..20 cleared
//           first), PileLength (sum of the section lengths), SectionInput
//           (property ends, 2n points, and the shear capacity list)
//   Errors: input errors 17 (section count outside 0 to 20), 32 to 35, 37,
//           38, 57, 58, 76, 95 and 99; runtime errors
//           39 to 44 of the bar placement. The reader returns at once; the
//           sections read so far keep their values, later ones stay cleared.
void Read_Pile_Sections(ProblemModel& m) {
  m.In.SectionName = "SECTIONS";
  for (int k = 1; k <= k_Max_Sections; ++k) m.Sections[k] = PileSection{};
  m.SectionInput = SectionInputData{};
  m.PileLength = 0.0;
  m.i_Number_of_Sections = 0;

  int n = 0;
  if (!Read_Fields(m, {n}, "number of pile sections")) return;
  Warn_If_Count_Line_Holds_More(m, "number of pile sections");
  if (n < 0 || n > k_Max_Sections) {
    Too_Many_Property_Points(m, n);
    return;
  }
  m.i_Number_of_Sections = n;

  double length_so_far = 0.0;
  for (int i = 1; i <= n; ++i) {
    Write_Text_Line(m.RunMsg, "Reading section properties for Section " + Fmt_I(i, 0));
    int number = 0;
    if (!Read_Int(m, number, i, "the section number")) return;
    if (number != i) {
      Stop_Input_99(m,
                    {"SECTION DATA OUT-OF-ORDER", "", "",
                     "Expecting section number " + Fmt_I(i, 0) + ", but section number " + Fmt_I(number, 0) +
                         " was found"},
                    false, false);
      return;
    }
    PileSection& s = m.Sections[i];
    int code = 0;
    if (!Read_Int(m, code, i, "the section type code")) return;
    if (!Is_Known_Type_Line(code)) {
      Input_Error_Block(m, k_Inp_Bad_Section_Kind,
                        {"The section type code = " + Fmt_I(code, 0) + " of pile section " + Fmt_I(i, 0) + " in " +
                             Where(m),
                         "is not a kind of pile section. Expected: a code from 0 to 14, -3 or -13."},
                        "Enter one of the section type codes.");
      return;
    }
    s.SectionTypeCode = code < 0 ? -code : code;
    s.CoreIsFilled = code == k_Section_Cased_Shaft_Core;
    s.InputIsMomentEI = code == k_Section_User_Curves;
    s.InputIsMomentCurvature = code == -k_Section_User_Curves;

    Read_Section_Body(m, s, i);
    if (m.ErrorNumber > 0) return;

    s.TopDepth = length_so_far;
    length_so_far += s.Length;
    s.BottomDepth = length_so_far;
    m.PileLength = length_so_far;
    Set_Property_Ends(m, s, i);
  }
  m.SectionInput.PropertyEnds.NumPoints = 2 * n;
}

// Convert_Section_Units
//   Reads : the sections and their property ends as read (US customary)
//   Writes: section lengths, top and bottom depths and the property-point
//           depths from ft to in; PileLength = the converted bottom of the
//           last section (the pile length is owned by this block, so the
//           caller must not scale it again)
//   Errors: none. Does nothing unless IUNITS is US customary.
void Convert_Section_Units(ProblemModel& m) {
  if (m.Opt.IUNITS != k_Units_US) return;
  const int n = m.i_Number_of_Sections;
  for (int i = 1; i <= n; ++i) {
    PileSection& s = m.Sections[i];
    s.Length *= k_Inches_Per_Foot;
    s.TopDepth *= k_Inches_Per_Foot;
    s.BottomDepth *= k_Inches_Per_Foot;
  }
  SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  for (int k = 1; k <= e.NumPoints; ++k) e.X[k] *= k_Inches_Per_Foot;
  if (n >= 1) m.PileLength = m.Sections[n].BottomDepth;
}

}  // namespace tulvo
