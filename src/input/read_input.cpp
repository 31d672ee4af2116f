/* read_input.cpp - the input data file: its sections, the analysis options,
** the analysis-control sections, the axial thrust list and the conversion of
** US customary input to internal units.
** Exports Read_Input_Data, Read_Analysis_Options and Convert_Input_Units.
** Units: values are stored as read; Convert_Input_Units turns feet, psf and
** pcf into inches, psi and pci once, after the input echo.
** Values that follow a keyword line are read free-format and may run on over
** following lines (blank lines are passed over); a tab separates words like a
** blank.
** Errors: input errors 55, 56, 65 to 68, 75, 81 and 99 of the options and
** section lines (99 names the line and the section); 32 to 35 and 76 (a
** value out of range) from the line reader; 39 for an option the run cannot
** do without (naming the lines of the OPTIONS section); 41 for a
** stiffness-matrix, pushover or buckling count above 101; 90 for a
** pile-head stiffness matrix asked for with no points. The number of
** cycles of cyclic loading is checked by the input echo (input errors 28 and
** 22). Warning -358 for a count line holding more values. */
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

constexpr double k_Degrees_To_Radians = 3.141592653589793 / 180.0;
constexpr double k_Output_Depth_Resolution = 1e-6;
// A ground slope or pile batter is an angle from the horizontal or the
// vertical: beyond a right angle it describes no slope.
constexpr double k_Max_Angle = 90.0;
// The number of cycles is printed as a whole number in a 12-column field.
constexpr double k_Max_Cycles_Input = 1e9;
// The node table's next row is the current node plus the increment: a bound
// far above any node count keeps that sum a valid integer.
constexpr double k_Max_Print_Increment = 1e6;

// Writes an error block to the report and the run message file and stops.
void Option_Error(ProblemModel& m, int n, std::initializer_list<std::string_view> lines, bool report_only = false) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.RunMsg, &m.Report}) {
    if (report_only && f == &m.RunMsg) continue;
    for (std::string_view l : lines) Write_Text_Line(*f, l);
  }
  Stop_Input_Error(m, n);
}

// The input error 99 block, with the line and, on a line of its own after it,
// where the line stands in the file.
void Unrecognized_Line(ProblemModel& m, const std::string& location) {
  Begin_Error_Block(m);
  std::string line = m.In.Line;
  if (line.size() < static_cast<size_t>(k_Name_Length)) line.resize(k_Name_Length, ' ');
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "***** Input Error No. 99 *****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "The following line is unrecognized or is out-of-order");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, line);
    Write_Text_Line(*f, location);
    Write_Empty_Lines(*f, 2);
  }
  Stop_Input_Error(m, 99);
}

// A count of stiffness-matrix points, pushover or buckling steps: above 101 it
// is reported as such and then refused, since the lines that follow it could
// not be read correctly with a shortened count.
bool Control_Count_Ok(ProblemModel& m, int n, std::string_view problem) {
  if (n < 0) {
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The count " + Fmt_I(n, 0) + " in " + Where(m) + " is negative."},
                      "Enter a count of 0 to 101.");
    return false;
  }
  if (n <= k_Max_Control_Points) return true;
  Write_Text_Line(m.Report, "**** INPUT ERROR ****");
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, std::string(problem) + Fmt_I(n, 0) + " and exceeds the maximum of 101");
  Input_Error_Block(m, k_Inp_Control_Count,
                    {"The count " + Fmt_I(n, 0) + " in " + Where(m) + " exceeds the maximum of 101."},
                    "Enter a count of 101 or less.");
  return false;
}

void Read_Title(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Reading title data");
  for (std::string& t : m.Title) {
    if (!Next_Line(m, "a line of the title")) return;
    t = m.In.Line;
  }
}

void Read_Axial_Thrust_Loads(ProblemModel& m) {
  int n = 0;
  if (!Read_Upper_Bounded_Count(m, n, k_Max_Thrusts, "number of axial thrust loads", true)) return;
  if (n < 1) {
    m.NumberOfThrustLoads = 1;
    m.ThrustLoads[1] = 0.0;
    return;
  }
  Write_Text_Line(m.RunMsg, "Reading axial thrust force data for EI-only computations");
  for (int i = 1; i <= n; ++i)
    if (!Read_Fields(m, {m.ThrustLoads[i]}, "an axial thrust force", true)) return;
  m.NumberOfThrustLoads = n;
  std::sort(&m.ThrustLoads[1], &m.ThrustLoads[1] + n);
}

void Read_Tip_Shear(ProblemModel& m) {
  int n = 0;
  if (!Read_Upper_Bounded_Count(m, n, k_Max_Tip_Shear_Points, "number of points of the tip shear curve", true)) return;
  m.TipShear.Count = n;
  if (n < 1) return;
  Write_Text_Line(m.RunMsg, "Reading tip shear data");
  for (int i = 1; i <= n; ++i)
    if (!Read_Fields(m, {m.TipShear.Deflection[i], m.TipShear.Shear[i]}, "tip deflection and tip shear force", true))
      return;
}

void Read_Batter_And_Slope(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Reading pile batter and ground slope angles");
  double slope = 0.0, batter = 0.0;
  if (!Read_Fields(m, {Field(slope, k_Max_Angle)}, "ground slope angle in degrees", true)) return;
  m.SlopeLine = m.In.LineNumber;
  if (!Read_Fields(m, {Field(batter, k_Max_Angle)}, "pile batter angle in degrees", true)) return;
  m.BatterLine = m.In.LineNumber;
  m.SlopeAngle = slope * k_Degrees_To_Radians;
  m.BatterAngle = batter * k_Degrees_To_Radians;
  m.EffectiveSlope = m.SlopeAngle - m.BatterAngle;
}

void Read_PY_Modifiers(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Reading p-y multiplier data");
  int n = 0;
  if (!Read_Upper_Bounded_Count(m, n, k_Max_PY_Modifiers, "number of p-y modifier points", true)) return;
  if (m.Opt.UsePYModifiers == 0) return;
  m.PYModifiers.Count = n;
  for (int i = 1; i <= n; ++i)
    if (!Read_Fields(m,
                     {Field(m.PYModifiers.Depth[i], k_Max_Length_Input), m.PYModifiers.PMultiplier[i],
                      m.PYModifiers.YMultiplier[i]},
                     "depth, p-multiplier and y-multiplier", true))
      return;
}

void Read_Output_Depths(ProblemModel& m) {
  if (m.Opt.PrintPYCurves == 0) return;
  Write_Text_Line(m.RunMsg, "Reading p-y output depths and optional y-values data");
  for (int i = 1; i <= k_Max_Output_Depths; ++i) m.OutputDepths[i] = OutputDepth{};
  int n = 0;
  if (!Read_Upper_Bounded_Count(m, n, k_Max_Output_Depths, "number of depths of printed p-y curves", true)) return;
  for (int i = 1; i <= n; ++i) {
    int sequence = 0;
    if (!Read_Fields(m, {sequence, Field(m.OutputDepths[i].Depth, k_Max_Length_Input)},
                     "sequence number and depth of a printed p-y curve", true))
      return;
  }
  // Sorted by depth; a depth within the resolution of an earlier one is dropped.
  std::stable_sort(&m.OutputDepths[1], &m.OutputDepths[1] + n,
                   [](const OutputDepth& a, const OutputDepth& b) { return a.Depth < b.Depth; });
  int kept = 0;
  for (int i = 1; i <= n; ++i) {
    bool duplicate = false;
    for (int j = 1; j <= kept; ++j)
      if (std::fabs(m.OutputDepths[i].Depth - m.OutputDepths[j].Depth) < k_Output_Depth_Resolution) duplicate = true;
    if (!duplicate) m.OutputDepths[++kept] = m.OutputDepths[i];
  }
  for (int i = kept + 1; i <= n; ++i) m.OutputDepths[i] = OutputDepth{};
  m.NumberOfOutputDepths = kept;
}

void Read_Foundation_Stiffness(ProblemModel& m) {
  StiffnessMatrixControls& k = m.Kmatrix;
  if (!Read_Fields(m, {k.KmatrixMethod}, "method of the stiffness-matrix series", true)) return;
  if (!Read_Fields(m, {k.NumberOfPoints}, "number of stiffness-matrix points", true)) return;
  k.NumberOfPointsLine = m.In.LineNumber;
  Warn_If_Count_Line_Holds_More(m, "number of stiffness-matrix points");
  if (!Control_Count_Ok(m, k.NumberOfPoints, "Problem:  The number of point for K matrix  = ")) return;
  if (!Read_Fields(m, {k.DistributionMethod}, "distribution of the stiffness-matrix points", true)) return;
  if (k.KmatrixMethod == 2) {
    if (!Read_Fields(m, {k.MaxDeflection}, "maximum pile-head deflection", true)) return;
    if (!Read_Fields(m, {k.MaxRotation}, "maximum pile-head rotation", true)) return;
  }
}

void Read_Pushover_Data(ProblemModel& m) {
  if (m.Opt.ComputePushover == 0) return;
  PushoverControls& p = m.Pushover;
  if (!Read_Fields(m, {p.PushoverFixity}, "pile-head fixity of the pushover analysis", true)) return;
  if (!Read_Fields(m, {p.DistributionMethod}, "distribution of the pushover deflections", true)) return;
  if (!Read_Fields(m, {p.NumberOfSteps}, "number of pushover steps", true)) return;
  Warn_If_Count_Line_Holds_More(m, "number of pushover steps");
  if (!Control_Count_Ok(m, p.NumberOfSteps, "Problem:  The number of pushover steps = ")) return;
  if (p.DistributionMethod < 2) {
    if (!Read_Fields(m, {p.MinDeflection}, "minimum pushover deflection", true)) return;
    if (!Read_Fields(m, {p.MaxDeflection}, "maximum pushover deflection", true)) return;
  } else if (p.DistributionMethod == 2) {
    for (int i = 1; i <= p.NumberOfSteps; ++i)
      if (!Read_Fields(m, {p.UserDeflections[i]}, "a pushover pile-head deflection", true)) return;
  }
  Read_Fields(m, {p.AxialThrust}, "axial thrust force of the pushover analysis", true);
}

void Read_Buckling_Data(ProblemModel& m) {
  if (m.Opt.ComputePileBuckling == 0) return;
  BucklingControls& b = m.Buckling;
  if (!Read_Fields(m, {b.BucklingHeadCondition}, "pile-head condition of the buckling analysis", true)) return;
  if (!Read_Fields(m, {b.NumberOfSteps}, "number of pile buckling steps", true)) return;
  Warn_If_Count_Line_Holds_More(m, "number of pile buckling steps");
  if (!Control_Count_Ok(m, b.NumberOfSteps, "Problem:  The number of pile buckling steps = ")) return;
  for (int i = 1; i <= 5; ++i)
    if (!Read_Fields(m, {b.Values[i]}, "a value of the buckling analysis", true)) return;
}

// A lateral run that asks for the pile-head stiffness matrix needs at least
// one point of it: the series divides its maxima by the number of points.
void Check_Stiffness_Matrix_Points(ProblemModel& m) {
  const StiffnessMatrixControls& k = m.Kmatrix;
  if (m.Opt.ComputeKmatrix == 0 || m.Opt.i_Analysis_Type != 3 || k.NumberOfPoints >= 1) return;
  const std::string where =
      k.NumberOfPointsLine == 0
          ? std::string("The input data file has no FOUNDATION STIFFNESS section, so the pile-head stiffness matrix has "
                        "no points.")
          : "The number of pile-head stiffness matrix points in " + Where_In(k.NumberOfPointsLine, "FOUNDATION STIFFNESS") +
                " is 0.";
  Input_Error_Block(m, k_Inp_No_Kmatrix_Points, {where, "The option ComputeKmatrix YES needs at least one point."},
                    "Enter a number of points from 1 to 101, or set ComputeKmatrix NO.");
}

// Options a run cannot do without: without them it would divide by zero or
// select no unit system.
void Check_Required_Options(ProblemModel& m) {
  struct Need {
    bool Given;
    bool Lateral_Only;
    const char* Keyword;
  };
  const Need needs[] = {{m.Opt.UnitsGiven, false, "Units"},
                        {m.Opt.AnalysisTypeGiven, false, "ComputeEIOnly"},
                        {m.Opt.IncrementsGiven, true, "NumberPileIncrements"},
                        {m.Opt.IterationsGiven, true, "IterationsLimit"},
                        {m.Opt.DeflectionLimitGiven, true, "MaxDeflectionLimit"}};
  for (const Need& n : needs) {
    if (n.Given || (n.Lateral_Only && m.Opt.i_Analysis_Type != 3)) continue;
    const std::string option = std::string("The option \"") + n.Keyword + "\" is not given";
    const std::string where =
        m.In.OptionsFirstLine == 0
            ? option + ": the input data file has no OPTIONS section."
            : option + " in the OPTIONS section (lines " + Fmt_I(m.In.OptionsFirstLine, 0) + " to " +
                  Fmt_I(m.In.OptionsLastLine, 0) + " of the input data file).";
    Input_Error_Block(m, k_Inp_Missing_Option, {where, "The analysis cannot be performed without it."},
                      std::string("Add the option line \"") + n.Keyword + "\" with its value to the OPTIONS section.");
    return;
  }
}

// The axial thrusts (kips or kN) for which the bending-stiffness tables are
// computed, ascending and without duplicates. They are the values of AXIAL
// THRUST LOADS (input in lb or kN, like every force of the input) when the
// interaction option asks for them, and in a run of bending stiffness only
// that gives them (such a run has no pile-head load cases to take them
// from); otherwise the axial loads of the pile-head load cases. With LRFD
// the factored axial forces of the combinations are used, which the LRFD
// computation provides.
void Build_Axial_Thrust_List(ProblemModel& m) {
  if (m.i_Number_of_Sections < 1) return;
  const bool from_input =
      m.Opt.ComputeInteraction != 0 || (m.Opt.i_Analysis_Type == 2 && m.NumberOfThrustLoads >= 1);
  if (m.Opt.UseLRFD != 0 && !from_input) return;
  std::vector<double> values;
  if (from_input) {
    if (m.NumberOfThrustLoads < 1) values.push_back(0.0);  // no AXIAL THRUST LOADS: one thrust of 0
    for (int i = 1; i <= std::min(m.NumberOfThrustLoads, k_Max_Thrusts); ++i) values.push_back(m.ThrustLoads[i]);
  } else {
    for (int c = 1; c <= std::min(m.i_Number_of_Load_Cases, k_Max_Load_Cases); ++c)
      values.push_back(m.LoadCases[c].AxialThrust);
  }
  if (m.Opt.IUNITS == k_Units_US)
    for (double& v : values) v /= 1000.0;
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  m.ThrustsFromInput = from_input;
  m.NumberOfThrusts = std::min(static_cast<int>(values.size()), k_Max_Thrusts);
  for (int i = 1; i <= m.NumberOfThrusts; ++i) m.AxialThrustList[i] = values[static_cast<size_t>(i - 1)];
}

}  // namespace

void Read_Analysis_Options(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Reading analysis options");
  AnalysisOptions& o = m.Opt;
  m.In.OptionsFirstLine = m.In.LineNumber;  // the header line
  for (;;) {
    if (!Next_Line(m, "an option line or \"END OPTIONS\"")) return;
    if (Line_Is(m, "END OPTIONS")) {
      m.In.OptionsLastLine = m.In.LineNumber;
      return;
    }
    if (Line_Is(m, "Units USCS")) {
      o.IUNITS = k_Units_US;
      o.UnitsGiven = true;
    } else if (Line_Is(m, "Units SI")) {
      o.IUNITS = k_Units_SI;
      o.UnitsGiven = true;
    } else if (Line_Is(m, "UseLRFD YES")) {
      o.UseLRFD = k_True;
    } else if (Line_Is(m, "UseLRFD NO")) {
      o.UseLRFD = k_False;
    } else if (Line_Is(m, "ComputeEIOnly YES")) {
      o.i_Analysis_Type = 2;
      o.AnalysisTypeGiven = true;
    } else if (Line_Is(m, "ComputeEIOnly NO")) {
      o.i_Analysis_Type = 3;
      o.AnalysisTypeGiven = true;
    } else if (Line_Is(m, "Loading STATIC")) {
      o.Loading = 0;
    } else if (Line_Is(m, "Loading CYCLIC")) {
      o.Loading = -1;
      // A number below 2 (the cyclic criteria take its logarithm) is refused
      // by the input echo, input errors 28 and 22, before any curve is made.
      if (!Read_Fields(m, {Field(o.NumberOfCycles, k_Max_Cycles_Input)}, "number of cycles of loading", true)) return;
    } else if (Line_Is(m, "UsePYModifiers YES")) {
      o.UsePYModifiers = k_True;
      o.i_PYModifierSwitch = 1;
    } else if (Line_Is(m, "UsePYModifiers NO")) {
      o.UsePYModifiers = k_False;
      o.i_PYModifierSwitch = 0;
    } else if (Line_Is(m, "UseTipShear YES")) {
      o.UseTipShear = k_True;
    } else if (Line_Is(m, "UseTipShear NO")) {
      o.UseTipShear = k_False;
    } else if (Line_Is(m, "UseDistributedLoading ONE")) {
      o.UseDistributedLoadingOne = k_True;
      o.UseDistributedLoadingAll = k_False;
    } else if (Line_Is(m, "UseDistributedLoading ALL")) {
      o.UseDistributedLoadingOne = k_False;
      o.UseDistributedLoadingAll = k_True;
    } else if (Line_Is(m, "UseDistributedLoading NO")) {
      o.UseDistributedLoadingOne = k_False;
      o.UseDistributedLoadingAll = k_False;
    } else if (Line_Is(m, "UseSoilMovement ONE")) {
      o.UseSoilMovementOne = k_True;
      o.UseSoilMovementAll = k_False;
    } else if (Line_Is(m, "UseSoilMovement ALL")) {
      o.UseSoilMovementOne = k_False;
      o.UseSoilMovementAll = k_True;
    } else if (Line_Is(m, "UseSoilMovement NO")) {
      o.UseSoilMovementOne = k_False;
      o.UseSoilMovementAll = k_False;
    } else if (Line_Is(m, "ComputeKmatrix YES")) {
      o.ComputeKmatrix = k_True;
    } else if (Line_Is(m, "ComputeKmatrix NO")) {
      o.ComputeKmatrix = k_False;
    } else if (Line_Is(m, "ComputePushover YES")) {
      o.ComputePushover = k_True;
    } else if (Line_Is(m, "ComputePushover NO")) {
      o.ComputePushover = k_False;
    } else if (Line_Is(m, "ComputePileBuckling YES")) {
      o.ComputePileBuckling = k_True;
    } else if (Line_Is(m, "ComputePileBuckling NO")) {
      o.ComputePileBuckling = k_False;
    } else if (Line_Is(m, "NumberPileIncrements")) {
      if (!Read_Fields(m, {o.NumberPileIncrements}, "number of pile increments", true)) return;
      o.IncrementsGiven = true;
      const int n = o.NumberPileIncrements;
      if (n < 40) {
        Option_Error(m, 55,
                     {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
                      "",
                      "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                      "increments."});
        return;
      }
      if (n > 500) {
        Option_Error(m, 56,
                     {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
                      "", "Solution: Limit the number of pile increments to 500 or less."});
        return;
      }
    } else if (Line_Is(m, "IterationsLimit")) {
      if (!Read_Fields(m, {o.IterationsLimit}, "iterations limit", true)) return;
      o.IterationsGiven = true;
      const int n = o.IterationsLimit;
      if (n < 30 || n > 1000) {
        Option_Error(m, 81,
                     {"***** Input Data Error No. 81 *****", "",
                      "Problem: Input value for iterations limit = " + Fmt_I(n, 0) +
                          (n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions"),
                      "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                     true);
        return;
      }
    } else if (Line_Is(m, "MaxDeflectionLimit")) {
      if (!Read_Fields(m, {o.MaxDeflectionLimit}, "maximum deflection limit", true)) return;
      o.DeflectionLimitGiven = true;
      if (o.MaxDeflectionLimit <= 0.0) {
        Option_Error(m, 75,
                     {"", "**** Input Data Error No. 75 ****", "",
                      "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                      "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                      ""});
        return;
      }
    } else if (Line_Is(m, "ConvergenceTolerance")) {
      if (!Read_Fields(m, {o.ConvergenceTolerance}, "convergence tolerance", true)) return;
      const double t = o.ConvergenceTolerance;
      const char* us = "The recommended value for convergence tolerance is 0.00001 inches.";
      const char* si = "The recommended value for convergence tolerance is 2.54E-7 meters.";
      if (o.IUNITS == k_Units_US && t < 1e-20) {
        Option_Error(m, 65, {"", "**** Input Data Error No. 65 ****", "",
                             "Input value for convergence tolerance is too small (less than 1E-10 inches).", us, ""});
        return;
      }
      if (o.IUNITS == k_Units_US && t > 0.1) {
        Option_Error(m, 66, {"", "**** Input Data Error No. 66 ****", "",
                             "Input value for convergence tolerance is too large (more than 0.1 inches). ", us, ""});
        return;
      }
      if (o.IUNITS == k_Units_SI && t < 2.54e-22) {
        Option_Error(m, 67, {"", "**** Input Data Error No. 67 ****", "",
                             "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", si, ""});
        return;
      }
      if (o.IUNITS == k_Units_SI && t > 0.00254) {
        Option_Error(m, 68, {"", "**** Input Data Error No. 68 ****", "",
                             "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", si, ""});
        return;
      }
    } else if (Line_Is(m, "PrintPYCurves YES")) {
      o.PrintPYCurves = k_True;
    } else if (Line_Is(m, "PrintPYCurves NO")) {
      o.PrintPYCurves = k_False;
    } else if (Line_Is(m, "PrintSummaryOnly YES")) {
      o.PrintSummaryOnly = k_True;
      o.PrintFullReport = k_False;
    } else if (Line_Is(m, "PrintSummaryOnly NO")) {
      o.PrintSummaryOnly = k_False;
      o.PrintFullReport = k_True;
      if (!Read_Fields(m, {Field(o.PrintIncrement, k_Max_Print_Increment)}, "print increment of the node table", true))
        return;
    } else if (Line_Is(m, "PrintNarrowReport YES")) {
      o.PrintNarrowReport = k_True;
    } else if (Line_Is(m, "PrintNarrowReport NO")) {
      o.PrintNarrowReport = k_False;
    } else if (Line_Is(m, "ComputeShearCapacity YES")) {
      o.ComputeShearCapacity = k_True;
    } else if (Line_Is(m, "ComputeShearCapacity NO")) {
      o.ComputeShearCapacity = k_False;
    } else if (Line_Is(m, "ComputeInteraction YES")) {
      o.ComputeInteraction = k_True;
      std::string code;
      if (!Read_Fields(m, {code}, "design code of the interaction option (AASHTO, ACI318 or Eurocode2)", true)) return;
      if (code.size() > 11) code.resize(11);
      if (code == "AASHTO") o.InteractionCode = 1;
      else if (code == "ACI318") o.InteractionCode = 2;
      else if (code == "Eurocode2") o.InteractionCode = 3;
      else {
        Write_Text_Line(m.Report, "INPUT ERROR - Unrecognized command for interaction code option");
        Unrecognized_Line(m, "It is " + Where(m) + ".");
        return;
      }
    } else if (Line_Is(m, "ComputeInteraction NO")) {
      o.ComputeInteraction = k_False;
    }
    // Any other line is not an option of this engine and is passed over.
  }
}

void Read_Input_Data(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Input of data begun");
  using Reader = void (*)(ProblemModel&);
  struct Section_Entry {
    const char* Header;
    Reader Read;
  };
  // Compared in this order; the first match reads its section.
  static constexpr Section_Entry k_Sections[] = {
      {"TITLE", Read_Title},
      {"OPTIONS", Read_Analysis_Options},
      {"SECTIONS", Read_Pile_Sections},
      {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
      {"SOIL LAYERS", Read_Soil_Layers},
      {"TIP SHEAR", Read_Tip_Shear},
      {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
      {"GROUPEFF", Read_PY_Modifiers},
      {"LRFD LOADS", Read_LRFD_Loads},
      {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
      {"LOADING", Read_Loading},
      {"SOIL MOVEMENTS", Read_Soil_Movements},
      {"GROUP EFFECT FACTORS", Read_PY_Modifiers},
      {"DEPTHS OF PRINTED P-Y CURVES", Read_Output_Depths},
      {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
      {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
      {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
  };
  const char* previous = nullptr;  // header of the section read last
  for (;;) {
    m.In.SectionName.clear();
    if (!Next_Line(m, "a section header line or \"END\"")) return;
    if (Line_Is(m, "END")) break;
    const Section_Entry* found = nullptr;
    for (const Section_Entry& s : k_Sections)
      if (Line_Is(m, s.Header)) {
        found = &s;
        break;
      }
    if (found == nullptr) {
      Unrecognized_Line(m, "It is " + Where(m) + ", where a section header line or \"END\" was expected" +
                               (previous == nullptr ? std::string(" (no section has been read yet).")
                                                    : std::string(" after the section ") + previous + "."));
      return;
    }
    previous = found->Header;
    m.In.SectionName = found->Header;
    found->Read(m);
    if (m.ErrorNumber > 0) return;
  }
  m.In.SectionName.clear();
  Check_Required_Options(m);
  if (m.ErrorNumber > 0) return;
  Check_Stiffness_Matrix_Points(m);
  if (m.ErrorNumber > 0) return;
  Build_Axial_Thrust_List(m);
}

void Convert_Input_Units(ProblemModel& m) {
  if (m.b_InputConverted) return;
  if (m.Opt.IUNITS == k_Units_US) {
    for (int i = 1; i <= m.NumberOfOutputDepths; ++i) m.OutputDepths[i].Depth *= 12.0;
    for (int i = 1; i <= m.PYModifiers.Count; ++i) m.PYModifiers.Depth[i] *= 12.0;
    // The pile length converts with the sections, the ground surface with the soil layers.
    Convert_Section_Units(m);
    Convert_Soil_Units(m);
    Convert_Loading_Units(m);
  }
  m.b_InputConverted = true;
}

}  // namespace tulvo
