/* echo_input.cpp - the report header and the echo of the input.
** Exports Echo_Input_Data (the whole echo, called once by the run driver
** after the unit labels are selected and before the unit conversion) and
** Write_Wrapped_Text. Everything else is static: the header, the date and
** time, the program options, the controls of the stiffness-matrix, pushover
** and buckling analyses, ground slope and batter, p-y modifiers, soil
** movements, loading type, distributed loads, pile-head loads (or, in LRFD
** runs, the factored loads of analyses.h), the tip shear
** curve, the output depths of printed p-y curves and the closing checks.
** Units: every value is shown as stored before the conversion, so lengths
** along the pile are in feet or meters; the unit labels are those selected
** from IUNITS.
** Side effects on the model: a non-positive ConvergenceTolerance is replaced;
** the output depths of printed p-y curves are filtered and PrintPYCurves is
** switched off when none remains; in LRFD runs the factored loads and the
** axial thrust list of the combinations (m.LRFD, AxialThrustList).
** Errors: input errors 17 to 22 and 43 (closing checks; the first that fails
** ends the echo), 28 (cycles of loading; the echo goes on), 29 and 30
** (output depths) and 50 (tip shear curve), which end only their block;
** input error 80 (LRFD without loading groups or combinations, raised by
** the factored-load computation), which ends the echo.
** Every input-error block goes to the run message file first, then to the
** report. */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "report/report.h"

namespace tulvo {

namespace {

namespace fs = std::filesystem;

constexpr const char* k_Version_Text = "2016-09.002";
constexpr double k_Pi = 3.141592653589793;
constexpr double k_Default_Tolerance_US = 1e-6;   // in
constexpr double k_Default_Tolerance_SI = 2.54e-8;  // m, the same length as 1e-6 in
constexpr double k_Min_Cycles = 2.0;
constexpr double k_Max_Cycles = 5000.0;
constexpr int k_Min_Property_Points = 2;
constexpr int k_Max_Property_Points_Allowed = 40;

constexpr const char* k_Month_Names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

// ---------------------------------------------------------------- helpers

bool Is_EI_Only(const ProblemModel& m) { return m.Opt.i_Analysis_Type == 2; }

char Dp(const ProblemModel& m) { return m.Report.DecimalSeparator; }

// Unit labels of the echo, without trailing blanks, and the compound labels
// built from them.
struct Echo_Units {
  std::string Length;          // "in" / "m": deflections, dimensions, tolerances
  std::string LongLength;      // "ft" / "m": depths along the pile
  std::string Force;           // "lbs" / "kN"
  std::string Moment;          // "in-lbs" / "m-kN" (length, "-", force)
  std::string Slope;           // "in/in" / "m/m"
  std::string ForcePerLength;  // "lb/in" / "kN/m"
  std::string RotStiffness;    // "in-lb/radian" / "kN-m/radian"
};

Echo_Units Units_Of(const ProblemModel& m) {
  const Unit_Labels& l = *m.Labels;
  Echo_Units u;
  u.Length = std::string(Trim_Right(l.ResultLength));
  u.LongLength = std::string(Trim_Right(l.LongLength));
  u.Force = std::string(Trim_Right(l.Force));
  u.Moment = u.Length + "-" + u.Force;
  u.Slope = u.Length + "/" + u.Length;
  u.ForcePerLength = std::string(Trim_Right(l.ForcePerLength));
  u.RotStiffness = std::string(Trim_Right(l.Moment)) + "/radian";
  return u;
}

// The text padded with blanks to `column - 1` characters, so that what
// follows starts in `column`.
std::string Pad_To_Column(std::string text, int column) {
  if (static_cast<int>(text.size()) < column - 1) text.resize(static_cast<size_t>(column - 1), ' ');
  return text;
}

// A labelled line: the label, "= " at column 56, the value text, and a blank
// and the unit when there is one.
void Label_Line(OutputFile& f, std::string_view label, std::string_view value, std::string_view unit = "") {
  Write_Label(f, label);
  Put_Text(f, value);
  if (!unit.empty()) {
    Put_Text(f, " ");
    Put_Text(f, unit);
  }
  End_Report_Line(f);
}

// The same with the value written by Write_Real_Field in 12 columns.
void Real_Line(OutputFile& f, std::string_view label, double value, std::string_view unit) {
  Label_Line(f, label, Real_Field_Text(value, 12, f.DecimalSeparator), unit);
}

// An input-error block of the echo: to the run message file, then the same
// lines to the report; then the run stops with that input error.
void Echo_Error(ProblemModel& m, int input_error, std::initializer_list<std::string> lines) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.RunMsg, &m.Report})
    for (const std::string& l : lines) Write_Text_Line(*f, l);
  Stop_Input_Error(m, input_error);
}

std::string Error_Title(int n) { return "**** Input Data Error No. " + Fmt_I(n, 0) + " ****"; }

// The number of cycles truncated to a whole number, as echoed. The reader
// takes any number; values beyond the range of the integer are held at its
// ends rather than converted past them.
long long Whole_Cycles(double cycles) {
  constexpr double k_Largest_Shown = 9.0e18;
  return static_cast<long long>(std::clamp(cycles, -k_Largest_Shown, k_Largest_Shown));
}

// ---------------------------------------------------------------- header

// Drive, directory (with its leading and trailing separators) and name with
// extension of a full path.
struct Path_Parts {
  std::string Drive;
  std::string Directory;
  std::string Name;
};

Path_Parts Split_Path(const fs::path& full) {
  Path_Parts p;
  p.Drive = full.root_name().string();
  const fs::path parent = full.parent_path();
  p.Directory = (parent.root_directory() / parent.relative_path()).string();
  if (p.Directory.empty() || p.Directory.back() != fs::path::preferred_separator)
    p.Directory.push_back(fs::path::preferred_separator);
  p.Name = full.filename().string();
  return p;
}

// The directory against which the driver resolved the names of NAMES.DAT
// (the process's working directory when the model was not set up by a run).
fs::path Run_Directory(const ProblemModel& m) {
  if (!m.RunDirectory.empty()) return m.RunDirectory;
  std::error_code ec;
  return fs::current_path(ec);
}

fs::path Full_Path(const fs::path& run_dir, const std::string& name) {
  const fs::path p(name);
  return (p.is_absolute() ? p : run_dir / p).lexically_normal();
}

// Write_Report_Header
//   Reads : the four file names, PrintNarrowReport, FixedInputDirectory
//   Writes: the title lines of the report and the files of the run to the
//           report and to the run message file
void Write_Report_Header(ProblemModel& m) {
  OutputFile& r = m.Report;
  const std::string rule(80, '=');
  Write_Text_Line(r, rule);
  Write_Empty_Lines(r, 1);
  const std::string version(Trim_Right(k_Version_Text));
  const int version_column = 41 - (27 + static_cast<int>(version.size())) / 2;
  Write_Text_Line(r, Pad_To_Column("", version_column) + "Tulvo for Windows, Version " + version);
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, Pad_To_Column("", 18) + "Analysis of Individual Piles and Drilled Shafts");
  Write_Text_Line(r, Pad_To_Column("", 17) + "Subjected to Lateral Loading Using the p-y Method");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, rule);
  Write_Empty_Lines(r, 1);

  const fs::path run_dir = Run_Directory(m);
  const std::string* names[4] = {&m.InputFileName, &m.ReportFileName, &m.PlotFileName, &m.RunMessageFileName};
  Path_Parts parts[4];
  for (int k = 0; k < 4; ++k) parts[k] = Split_Path(Full_Path(run_dir, *names[k]));
  std::string directory = parts[0].Directory;
  std::string drive_and_directory = parts[0].Drive + parts[0].Directory;
  if (!m.FixedInputDirectory.empty()) directory = drive_and_directory = m.FixedInputDirectory;

  OutputFile& msg = m.RunMsg;
  if (m.Opt.PrintNarrowReport == 0) {
    static constexpr const char* k_Report_Labels[4] = {
        "Name of input data file:      ", "Name of output report file:   ", "Name of plot output file:     ",
        "Name of runtime message file: "};
    static constexpr const char* k_Message_Labels[4] = {
        "Name of input data file:      ", "Name of output report file:  ", "Name of plot output file:     ",
        "Name of runtime message file: "};
    Write_Heading(r, "Files Used for Analysis");
    Write_Text_Line(r, "Path to file locations:");
    Write_Text_Line(r, directory);
    for (int k = 0; k < 4; ++k) {
      Write_Empty_Lines(r, 1);
      Write_Text_Line(r, k_Report_Labels[k]);
      Write_Text_Line(r, parts[k].Name);
    }
    Write_Empty_Lines(r, 2);
    Write_Text_Line(msg, "File Path and Names Used for Analysis:");
    Write_Empty_Lines(msg, 1);
    Write_Text_Line(msg, "Path to file locations:       ");
    Write_Text_Line(msg, drive_and_directory);
    for (int k = 0; k < 4; ++k) {
      Write_Empty_Lines(msg, 1);
      Write_Text_Line(msg, k_Message_Labels[k]);
      Write_Text_Line(msg, parts[k].Name);
    }
    Write_Empty_Lines(msg, 2);
    return;
  }
  static constexpr const char* k_Report_Labels[4] = {
      "Name of the input data file:      ", "Name of the output report file:   ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  static constexpr const char* k_Message_Labels[4] = {
      "Name of the input data file:      ", "Name of the output report file:  ",
      "Name of the plot output file:     ", "Name of the runtime message file: "};
  Write_Heading(r, "Files Used for Analysis");
  Write_Text_Line(msg, "File Path and Names Used for Analysis:");
  Write_Text_Line(r, "Path to file locations on this computer:");
  Write_Wrapped_Text(r, directory);
  Write_Empty_Lines(r, 1);
  for (int k = 0; k < 4; ++k) {
    Write_Text_Line(r, k_Report_Labels[k]);
    Write_Wrapped_Text(r, parts[k].Name);
    if (k < 3) Write_Empty_Lines(r, 1);
  }
  Write_Empty_Lines(msg, 1);
  Write_Text_Line(msg, "Path to file locations on this computer:       ");
  Write_Text_Line(msg, drive_and_directory);
  for (int k = 0; k < 4; ++k) {
    Write_Empty_Lines(msg, 1);
    Write_Text_Line(msg, k_Message_Labels[k]);
    Write_Text_Line(msg, parts[k].Name);
  }
  Write_Empty_Lines(msg, 2);
}

// Write_Date_And_Time
//   Reads : FixedDateTime (when not empty it is the whole line), else the
//           local date and time of the machine
//   Writes: the heading and the date-and-time line
void Write_Date_And_Time(ProblemModel& m) {
  OutputFile& r = m.Report;
  Write_Heading(r, "Date and Time of Analysis");
  if (!m.FixedDateTime.empty()) {
    Write_Text_Line(r, m.FixedDateTime);
  } else {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm t{};
    const bool known = localtime_r(&now, &t) != nullptr;
    const int month = t.tm_mon + 1;
    if (known && month >= 1 && month <= 12) {
      std::string line = std::string(15, ' ') + "Date:  " + k_Month_Names[month - 1] + " " + Fmt_I(t.tm_mday, 0) +
                         ", " + Fmt_I(t.tm_year + 1900, 4);
      line = Pad_To_Column(line, 51) + "Time:  " + Fmt_I(t.tm_hour, 2) + ":" + Fmt_I_Zero(t.tm_min, 2) + ":" +
             Fmt_I_Zero(t.tm_sec, 2);
      Write_Text_Line(r, line);
    }
  }
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- options

// Echo_Program_Options
//   Reads : the options, the decimal mode and the unit system
//   Writes: the options block; a ConvergenceTolerance <= 0 is replaced by
//           1e-6 in (US customary) or 2.54e-8 m, with a line saying so
void Echo_Program_Options(ProblemModel& m) {
  OutputFile& r = m.Report;
  const AnalysisOptions& o = m.Opt;
  const bool ei_only = Is_EI_Only(m);
  const Echo_Units u = Units_Of(m);
  Write_Heading(r, "Program Options and Settings");
  Write_Text_Line(r, "Computational Options:");
  if (o.UseLRFD == 0 && !ei_only) Write_Text_Line(r, " - Use unfactored loads in computations (conventional analysis)");
  if (o.UseLRFD != 0) Write_Text_Line(r, " - Use Load and Resistance Factors (LRFD) in computations");
  if (ei_only) Write_Text_Line(r, " - Compute nonlinear bending properties of pile only");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Engineering Units Used for Data Input and Computations:");
  if (o.IUNITS == k_Units_US) {
    Write_Text_Line(r, " - US Customary System Units (pounds, feet, inches)");
    Write_Empty_Lines(r, 1);
  } else if (o.IUNITS == k_Units_SI) {
    Write_Text_Line(r, " - International System Units (kilonewtons, meters, millimeters)");
    Write_Empty_Lines(r, 1);
  }

  if (!ei_only) {
    Write_Text_Line(r, "Analysis Control Options:");
    Label_Line(r, " - Maximum number of iterations allowed", Fmt_I(o.IterationsLimit, 12));
    Label_Line(r, " - Deflection tolerance for convergence", Fmt_E(o.ConvergenceTolerance, 12, 4, Dp(m)), u.Length);
    Label_Line(r, " - Maximum allowable deflection", Fmt_F(o.MaxDeflectionLimit, 12, 4, Dp(m)), u.Length);
    Label_Line(r, " - Number of pile increments", Fmt_I(o.NumberPileIncrements, 12));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Loading Type and Number of Cycles of Loading:");
    if (o.Loading != 0) {
      Write_Text_Line(r, " - Cyclic loading specified");
      Label_Line(r, " - Number of cycles of loading", Fmt_I(Whole_Cycles(o.NumberOfCycles), 12) + " cycles ");
    } else {
      Write_Text_Line(r, " - Static loading specified");
    }
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, o.UsePYModifiers != 0 ? " - Analysis uses p-y modification factors for p-y curves"
                                             : " - Use of p-y modification factors for p-y curves not selected");
    if (o.UseDistributedLoadingOne != 0)
      Write_Text_Line(r, " - Analysis includes loading by one distributed lateral load acting on pile");
    else if (o.UseDistributedLoadingAll != 0)
      Write_Text_Line(r, " - Analysis includes loading by multiple distributed lateral loads acting on pile");
    else
      Write_Text_Line(r, " - No distributed lateral loads are entered");
    if (o.UseSoilMovementOne != 0)
      Write_Text_Line(r, " - Analysis includes loading by one lateral soil movement profile acting on pile");
    else if (o.UseSoilMovementAll != 0)
      Write_Text_Line(r, " - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
    else
      Write_Text_Line(r, " - Loading by lateral soil movements acting on pile not selected");
    Write_Text_Line(r, o.UseTipShear != 0 ? " - Analysis includes tip shear resistance for short pile or shaft"
                                          : " - Input of shear resistance at the pile tip not selected");
    Write_Text_Line(r, o.ComputeKmatrix != 0 ? " - Compute pile-head foundation stiffness matrix  "
                                             : " - Computation of pile-head foundation stiffness matrix not selected");
    Write_Text_Line(r, o.ComputePushover != 0 ? " - Compute push-over analysis of pile for specified deflections"
                                              : " - Push-over analysis of pile not selected");
    Write_Text_Line(r, o.ComputePileBuckling != 0 ? " - Compute buckling analysis of pile for specified loading"
                                                  : " - Buckling analysis of pile not selected");
    Write_Empty_Lines(r, 1);
  }

  Write_Text_Line(r, "Output Options:");
  Write_Text_Line(r, m.DecimalMode == 2 ? " - Output files use decimal commas to denote decimal symbols."
                                        : " - Output files use decimal points to denote decimal symbols.");
  if (!ei_only) {
    if (o.PrintSummaryOnly != 0) {
      Write_Text_Line(r, " - Report only summary tables of pile-head deflection, maximum bending moment,");
      Write_Text_Line(r, "   and maximum shear force in output report file.");
    } else {
      Write_Text_Line(r, " - Values of pile-head deflection, bending moment, shear force, and ");
      Write_Text_Line(r, "   soil reaction are printed for full length of pile.");
      Label_Line(r, " - Printing Increment (nodal spacing of output points)", Fmt_I(o.PrintIncrement, 0));
    }
    Write_Text_Line(r, o.PrintPYCurves != 0 ? " - p-y curves computed and reported at user-specified depths"
                                            : " - No p-y curves to be computed and reported for user-specified depths");
  }
  if (o.PrintNarrowReport != 0) {
    Write_Text_Line(r, " - Print using narrow report formats");
    Write_Text_Line(r, "   (Note: Some output information is omitted from the narrow report formats)");
  } else {
    Write_Text_Line(r, " - Print using wide report formats");
  }
  if (m.Opt.ConvergenceTolerance <= 0.0) {
    Write_Empty_Lines(r, 1);
    if (o.IUNITS == k_Units_US) {
      m.Opt.ConvergenceTolerance = k_Default_Tolerance_US;
      Write_Text_Line(r, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
    } else {
      m.Opt.ConvergenceTolerance = k_Default_Tolerance_SI;
      Write_Text_Line(r, "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)");
    }
    Write_Empty_Lines(r, 1);
  }
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- controls

void Echo_Stiffness_Matrix_Controls(ProblemModel& m) {
  OutputFile& r = m.Report;
  const StiffnessMatrixControls& k = m.Kmatrix;
  Write_Heading(r, "Control Data for Pile-head Stiffness Computations");
  if (k.KmatrixMethod == 0) {
    Write_Text_Line(r, "  Computation Method 0 - Use loads from Load Case 1");
    Write_Empty_Lines(r, 1);
  } else if (k.KmatrixMethod == 1) {
    Write_Text_Line(r, "  Computation Method 1 - Use maximum displacements computed for Load Case 1");
    Write_Empty_Lines(r, 1);
  } else if (k.KmatrixMethod == 2) {
    Write_Text_Line(r, "  Computation Method 2 - Use user-specified maximum pile-head displacements");
    Write_Empty_Lines(r, 1);
    Real_Line(r, "  - Maximum pile-head displacement", k.MaxDeflection, Units_Of(m).Length);
    Real_Line(r, "  - Maximum pile-head rotation    ", k.MaxRotation, "radians");
    Write_Empty_Lines(r, 1);
  }
  Label_Line(r, "  Number of K-matrix points to generate", Fmt_I(k.NumberOfPoints, 12));
  if (k.DistributionMethod == 0)
    Label_Line(r, "  Point distribution method", "logarithmic distribution");
  else if (k.DistributionMethod == 1)
    Label_Line(r, "  Point distribution method", "arithmetic distribution");
  Write_Empty_Lines(r, 2);
}

void Echo_Pushover_Controls(ProblemModel& m) {
  OutputFile& r = m.Report;
  const PushoverControls& p = m.Pushover;
  const std::string length = Units_Of(m).Length;
  Write_Heading(r, "Control Data for Pushover Analysis");
  static constexpr const char* k_Fixity[3] = {"free head", "fixed head", "free and fixed head"};
  if (p.PushoverFixity >= 0 && p.PushoverFixity <= 2)
    Label_Line(r, "Pile-head fixity condition", k_Fixity[p.PushoverFixity]);
  if (p.DistributionMethod == 0 || p.DistributionMethod == 1) {
    Label_Line(r, "Number of pushover points to generate", Fmt_I(p.NumberOfSteps, 12));
    Label_Line(r, "Pushover point distribution method", p.DistributionMethod == 0 ? " logarithmic" : "  arithmetic");
    Write_Empty_Lines(r, 1);
    Real_Line(r, "Minimum pushover pile-head deflection", p.MinDeflection, length);
    Real_Line(r, "Maximum pushover pile-head deflection", p.MaxDeflection, length);
  } else if (p.DistributionMethod == 2) {
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "  Number of user-defined pushover displacement values = " + Fmt_I(p.NumberOfSteps, 0));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "     Point          Displacement");
    Write_Text_Line(r, Pad_To_Column("      No.", 26) + length);
    Write_Text_Line(r, "  ------------      ------------");
    for (int i = 1; i <= p.NumberOfSteps && i <= k_Max_Control_Points; ++i)
      Write_Text_Line(r, Fmt_I(i, 9) + std::string(11, ' ') + Real_Field_Text(p.UserDeflections[i], 12, Dp(m)));
  }
  Write_Empty_Lines(r, 2);
}

// Echo_Buckling_Controls
//   Reads : BucklingHeadCondition, the number of axial loads and the five
//           values (shear, moment, slope, rotational stiffness, maximum
//           compression load)
//   Writes: the buckling control block; another condition code writes only
//           the heading and the empty lines
void Echo_Buckling_Controls(ProblemModel& m) {
  OutputFile& r = m.Report;
  const BucklingControls& b = m.Buckling;
  const Echo_Units u = Units_Of(m);
  Write_Heading(r, "Control Data for Pile Buckling Analysis");
  const int c = b.BucklingHeadCondition;
  if (c >= 0 && c <= 2) {
    static constexpr const char* k_Condition[3] = {"shear and moment", "shear and slope",
                                                   "shear and rotational stiffness"};
    auto value = [&](double x) { return Real_Field_Text(x, 12, Dp(m)); };
    Write_Text_Line(r, std::string("Pile-head fixity condition for pile buckling analysis  = ") + k_Condition[c]);
    Write_Text_Line(r, "Number of axial loads for buckling analysis            = " + Fmt_I(b.NumberOfSteps, 12));
    Write_Text_Line(r, "Pile-head shear force for buckling analysis            = " + value(b.Values[1]) + " " + u.Force);
    if (c == 0)
      Write_Text_Line(r, "Pile-head moment for buckling analysis                 = " + value(b.Values[2]) + " " + u.Moment);
    else if (c == 1)
      Write_Text_Line(r, "Pile-head slope for buckling analysis                  = " + value(b.Values[3]) + " radians");
    else
      Write_Text_Line(r, "Pile-head rotational stiffness for buckling analysis   = " + value(b.Values[4]) + " " +
                             u.RotStiffness);
    Write_Text_Line(r, "Maximum compression load for buckling analysis         = " + value(b.Values[5]) + " " + u.Force);
  }
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- soil-side blocks

void Echo_Slope_And_Batter(ProblemModel& m) {
  OutputFile& r = m.Report;
  Write_Heading(r, "Ground Slope and Pile Batter Angles");
  const struct {
    const char* Label;
    double Radians;
  } angles[2] = {{"Ground Slope Angle", m.SlopeAngle}, {"Pile Batter Angle", m.BatterAngle}};
  for (int k = 0; k < 2; ++k) {
    Label_Line(r, angles[k].Label, Fmt_F(angles[k].Radians * 180.0 / k_Pi, 12, 3, Dp(m)), "degrees");
    Label_Line(r, "", Fmt_F(angles[k].Radians, 12, 3, Dp(m)), "radians");
    Write_Empty_Lines(r, k == 0 ? 1 : 2);
  }
}

void Echo_PY_Modifiers(ProblemModel& m) {
  OutputFile& r = m.Report;
  const PYModifierTable& t = m.PYModifiers;
  Write_Heading(r, "p-y Modification Factors for Group Action");
  Write_Text_Line(r, "Distribution of p-y modifiers with depth defined using " + Fmt_I(t.Count, 0) + " points");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Point      Depth X         p-mult         y-mult");
  Write_Text_Line(r, " No.          " + Units_Of(m).LongLength);
  Write_Text_Line(r, "-----     ----------     ----------     ----------");
  for (int i = 1; i <= t.Count; ++i)
    Write_Text_Line(r, Fmt_I(i, 3) + Fmt_F(t.Depth[i], 17, 3, Dp(m)) + Fmt_F(t.PMultiplier[i], 15, 4, Dp(m)) +
                           Fmt_F(t.YMultiplier[i], 15, 4, Dp(m)));
  Write_Empty_Lines(r, 2);
}

void Soil_Movement_Table(ProblemModel& m, const SoilMovementProfile& p) {
  OutputFile& r = m.Report;
  const Echo_Units u = Units_Of(m);
  Write_Text_Line(r, "Point       Depth X     Soil Movement");
  Write_Text_Line(r, Pad_To_Column(Pad_To_Column(" No.", 16) + u.LongLength, 31) + u.Length);
  Write_Text_Line(r, "-----     ----------    -------------");
  for (int i = 1; i <= p.Count; ++i)
    Write_Text_Line(r, Fmt_I(i, 3) + "  " + Fmt_F(p.Depth[i], 15, 5, Dp(m)) + Fmt_F(p.Movement[i], 15, 5, Dp(m)));
}

void Echo_Soil_Movements(ProblemModel& m) {
  OutputFile& r = m.Report;
  if (m.Opt.UseSoilMovementOne != 0) {
    const SoilMovementProfile& p = m.SoilMovements[0];
    Write_Heading(r, "Lateral Soil Movements Applied to All Load Cases");
    Write_Text_Line(r, "Profile of soil movement with depth defined using " + Fmt_I(p.Count, 0) + " points");
    Write_Empty_Lines(r, 1);
    Soil_Movement_Table(m, p);
    Write_Empty_Lines(r, 2);
    return;
  }
  Write_Heading(r, "Lateral Soil Movements Applied to Individual Load Cases");
  const int cases = std::min(m.i_Number_of_Load_Cases, k_Max_Load_Cases);
  for (int c = 1; c <= cases; ++c) {
    const SoilMovementProfile& p = m.SoilMovements[c];
    Write_Text_Line(r, "Profile of soil movement with depth for load case " + Fmt_I(c, 0) + " defined using " +
                           Fmt_I(p.Count, 0) + " points");
    Write_Empty_Lines(r, 1);
    Soil_Movement_Table(m, p);
    Write_Empty_Lines(r, 1);
  }
  Write_Empty_Lines(r, 1);
}

// The cyclic block raises input error 28 for a number of cycles outside 2 to
// 5000 and then goes on: the closing check of input error 22 may replace it.
void Echo_Loading_Type(ProblemModel& m) {
  OutputFile& r = m.Report;
  if (m.Opt.Loading == 0) {
    Write_Heading(r, "Static Loading Type");
    Write_Text_Line(r, "Static loading criteria were used when computing p-y curves for all analyses.");
    Write_Empty_Lines(r, 2);
    return;
  }
  const double cycles = m.Opt.NumberOfCycles;
  const std::string whole_cycles = Fmt_I(Whole_Cycles(cycles), 0);
  Write_Heading(r, "Cyclic Loading Type");
  Write_Text_Line(r, "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Number of cycles of loading = " + whole_cycles);
  Write_Empty_Lines(r, 1);
  if (cycles < k_Min_Cycles || cycles > k_Max_Cycles) {
    Echo_Error(m, 28,
               {"", "", Error_Title(28), "",
                "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                "are outside the valid range of 2 to 5,000.", "",
                "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                "or specify static loading.", "Number of cycles of loading = " + whole_cycles, "", ""});
  }
}

void Distributed_Load_Table(ProblemModel& m, const DistributedLoadProfile& p) {
  OutputFile& r = m.Report;
  const Echo_Units u = Units_Of(m);
  Write_Text_Line(r, "Point           Depth X            Dist. Load");
  Write_Text_Line(r, Pad_To_Column(Pad_To_Column(" No.", 20) + u.Length, 38) + u.ForcePerLength);
  Write_Text_Line(r, "-----          ----------          ----------");
  for (int i = 1; i <= p.Count; ++i)
    Write_Text_Line(r, Fmt_I(i, 3) + Fmt_F(p.Depth[i], 20, 3, Dp(m)) + Fmt_F(p.Load[i], 20, 3, Dp(m)));
}

void Echo_Distributed_Loads(ProblemModel& m) {
  OutputFile& r = m.Report;
  if (m.Opt.UseDistributedLoadingOne != 0) {
    const DistributedLoadProfile& p = m.DistributedLoads[0];
    Write_Heading(r, "Distributed Lateral Loading Used For All Load Cases");
    Write_Text_Line(r, "Distributed lateral load intensity defined using " + Fmt_I(p.Count, 0) + " points");
    Write_Empty_Lines(r, 1);
    Distributed_Load_Table(m, p);
    Write_Empty_Lines(r, 2);
    return;
  }
  Write_Heading(r, "Distributed Lateral Loading for Individual Load Cases");
  const int cases = std::min(m.i_Number_of_Load_Cases, k_Max_Load_Cases);
  for (int c = 1; c <= cases; ++c) {
    const DistributedLoadProfile& p = m.DistributedLoads[c];
    Write_Text_Line(r, "Distributed lateral load intensity for Load Case " + Fmt_I(c, 0) + " defined using " +
                           Fmt_I(p.Count, 0) + " points");
    Write_Empty_Lines(r, 1);
    // A profile of one or two points shows only its count.
    if (p.Count > 2) {
      Distributed_Load_Table(m, p);
      Write_Empty_Lines(r, 1);
    }
  }
  Write_Empty_Lines(r, 1);
}

// ---------------------------------------------------------------- loads

// Echo_Pile_Head_Loads
//   Reads : the pile-head load cases, the unit system and the report layout
//   Writes: the table of load cases and its legend
void Echo_Pile_Head_Loads(ProblemModel& m) {
  OutputFile& r = m.Report;
  const Echo_Units u = Units_Of(m);
  const bool wide = m.Opt.PrintNarrowReport == 0;
  const int n = m.i_Number_of_Load_Cases;
  Write_Heading(r, "Pile-head Loading and Pile-head Fixity Conditions");
  Write_Text_Line(r, "Number of loads specified = " + Fmt_I(n, 0));
  Write_Empty_Lines(r, 1);
  if (wide) {
    Write_Text_Line(r, "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
    if (m.Opt.IUNITS == k_Units_US)
      Write_Text_Line(r, " No.    Type             1                       2                 Force, lbs      vs. Pile Length");
    else if (m.Opt.IUNITS == k_Units_SI)
      Write_Text_Line(r, " No.    Type             1                       2                 Force, kN       vs. Pile Length");
    Write_Text_Line(r, "-----   ----   --------------------   -----------------------   ----------------   ---------------");
  } else {
    Write_Text_Line(r, "Load    Load         Condition               Condition            Axial Thrust  ");
    if (m.Opt.IUNITS == k_Units_US)
      Write_Text_Line(r, " No.    Type             1                       2                 Force, lbs   ");
    else if (m.Opt.IUNITS == k_Units_SI)
      Write_Text_Line(r, " No.    Type             1                       2                 Force, kN    ");
    Write_Text_Line(r, "-----   ----   --------------------   -----------------------   ----------------");
  }
  auto padded = [](std::string text, size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
  };
  for (int c = 1; c <= std::min(n, k_Max_Load_Cases); ++c) {
    const LoadCase& lc = m.LoadCases[c];
    const int type = lc.i_Type_BC;
    std::string line = Fmt_I(c, 4);
    if (type >= 1 && type <= 5) {
      static constexpr const char* k_Type_Text[6] = {"", "     1     V = ", "     2     V = ", "     3     V = ",
                                                     "     4     y = ", "     5     y = "};
      line += k_Type_Text[type];
      line += Real_Field_Text(lc.Condition1, 12, Dp(m));
      line += padded(" " + (type <= 3 ? u.Force : u.Length), 7);
      const bool moment = type == 1 || type == 4;
      const bool slope = type == 2 || type == 5;
      line += moment ? "M = " : slope ? "S = " : "R = ";
      line += Real_Field_Text(lc.Condition2, 12, Dp(m));
      line += padded(" " + (slope ? u.Slope : u.Moment), 9) + " ";
      line += Real_Field_Text(lc.AxialThrust, 15, Dp(m));
      if (wide) {
        line += std::string(9, ' ');
        if (type <= 3) line += lc.ib_YtopVsLength != 0 ? " Yes" : " No";
        else line += " N.A.";
      }
    }
    Write_Text_Line(r, line);
  }
  Write_Empty_Lines(r, 1);
  for (const char* l : {"V = shear force applied normal to pile axis", "M = bending moment applied to pile head",
                        "y = lateral deflection normal to pile axis",
                        "S = pile slope relative to original pile batter angle",
                        "R = rotational stiffness applied to pile head",
                        "Values of top y vs. pile lengths can be computed only for load types with",
                        "specified shear loading (Load Types 1, 2, and 3).",
                        "Thrust force is assumed to be acting axially for all pile batter angles."})
    Write_Text_Line(r, l);
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- tip shear

// Echo_Tip_Shear_Curve
//   Reads : the tip shear curve
//   Writes: its table
//   Errors: input error 50 when the first displacement is not zero or the
//           displacements do not increase (the first such point is named)
void Echo_Tip_Shear_Curve(ProblemModel& m) {
  OutputFile& r = m.Report;
  const TipShearCurve& t = m.TipShear;
  const Echo_Units u = Units_Of(m);
  Write_Heading(r, "Shear Resistance Curve at Pile Tip");
  Write_Text_Line(r, "Point     Displacement     Tip Shear Force");
  Write_Text_Line(r, Pad_To_Column(Pad_To_Column(" No.", 16) + u.Length, 36) + u.Force);
  Write_Text_Line(r, "-----     ------------     ---------------");
  const int n = std::min(t.Count, k_Max_Tip_Shear_Points);
  for (int i = 1; i <= n; ++i)
    Write_Text_Line(r, Fmt_I(i, 4) + std::string(5, ' ') + Fmt_F(t.Deflection[i], 10, 3, Dp(m)) +
                           std::string(10, ' ') + Fmt_F(t.Shear[i], 10, 3, Dp(m)));
  int bad_point = 0;
  if (n >= 1 && t.Deflection[1] != 0.0) bad_point = 1;
  for (int i = 2; i <= n && bad_point == 0; ++i)
    if (!(t.Deflection[i] > t.Deflection[i - 1])) bad_point = i;
  if (bad_point != 0) {
    Echo_Error(m, 50,
               {Error_Title(50), "", "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                "           error at point " + Fmt_I(bad_point, 0) + ".", "",
                "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                "           increase in deflection and magnitude."});
    return;
  }
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- output depths

// Echo_PY_Output_Depths
//   Reads : the output depths (below the pile head), XGS, the pile length
//   Writes: the depth list filtered in order: a depth from the ground surface
//           to the pile tip (both included) is kept; PrintPYCurves is on
//           only when a depth is kept. Then the table of the kept depths.
//   Errors: input error 29 (depth above the ground surface or negative) or
//           30 (below the pile tip) for the first such entry; the block ends
//           there with the depths kept so far.
void Echo_PY_Output_Depths(ProblemModel& m) {
  OutputFile& r = m.Report;
  const std::string long_length = Units_Of(m).LongLength;
  Write_Heading(r, "Specified Depths for Output of p-y Curves");
  const int n = std::min(m.NumberOfOutputDepths, k_Max_Output_Depths);
  m.Opt.PrintPYCurves = k_False;
  m.NumberOfOutputDepths = 0;
  int kept = 0;
  for (int i = 1; i <= n; ++i) {
    const OutputDepth entry = m.OutputDepths[i];
    const double d = entry.Depth;
    if (m.XGS <= d && d >= 0.0 && d <= m.PileLength) {
      m.OutputDepths[++kept] = entry;
      m.NumberOfOutputDepths = kept;
      m.Opt.PrintPYCurves = k_True;
    } else if (d > m.PileLength) {
      Echo_Error(m, 30,
                 {Error_Title(30), "", "", "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
                  "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
                  "Input Point " + Fmt_I(i, 0) + " at " + Fmt_F(d, 0, 2, Dp(m)) + " " + long_length +
                      " was not printed because it is below the pile tip."});
      return;
    } else {
      Begin_Error_Block(m);
      for (const char* l : {"**** Input Data Error No. 29 ****", "",
                            "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.",
                            "", "Solution:  Specify a depth between the ground surface and pile tip.", ""})
        Write_Text_Line(m.RunMsg, l);
      for (const char* l : {"**** Input Data Error No. 29 ****", "",
                            "Problem:  A depth above the ground surface was specified for the printing ",
                            "          of a p-y curve.", "", "Solution: Specify a depth between the ground surface and pile tip.",
                            ""})
        Write_Text_Line(r, l);
      Stop_Input_Error(m, 29);
      return;
    }
  }
  Write_Text_Line(r, "Lateral load-transfer (p-y) curves are computed and output at " + Fmt_I(kept, 0) + " depths.");
  Write_Text_Line(r, "(Note that load-transfer values are computeded at the specified depths and ");
  Write_Text_Line(r, "may differ from values computed at nodal points )");
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Depth      Depth Below Pile Head      Depth Below Ground Surface");
  Write_Text_Line(r, Pad_To_Column(Pad_To_Column(" No.", 22) + long_length, 49) + long_length);
  Write_Text_Line(r, "-----      ---------------------      --------------------------");
  for (int i = 1; i <= kept; ++i) {
    const double d = m.OutputDepths[i].Depth;
    Write_Text_Line(r, Fmt_I(i, 3) + Fmt_F(d, 22, 3, Dp(m)) + Fmt_F(d - m.XGS, 27, 3, Dp(m)));
  }
  Write_Empty_Lines(r, 1);
  const std::string xgs = Fmt_F(m.XGS, 15, 4, Dp(m));
  Write_Text_Line(r, "Depth of ground surface below top of pile = " + std::string(Trim_Left(xgs)) + " " + long_length);
  Write_Empty_Lines(r, 2);
}

// ---------------------------------------------------------------- closing checks

// Closing checks: input error 17 in every run; unless EI-only, 43 for a run
// without soil layers, then 18 to 22. The first check that fails writes its
// block and returns false.
bool Closing_Checks_Pass(ProblemModel& m) {
  const int points = m.SectionInput.PropertyEnds.NumPoints;
  if (points < k_Min_Property_Points || points > k_Max_Property_Points_Allowed) {
    Echo_Error(m, 17,
               {"", "", Error_Title(17), "",
                "The number of points to define the pile properties is 2 to 40, not the input value of " +
                    Fmt_I(points, 0),
                ""});
    return false;
  }
  if (Is_EI_Only(m)) return true;
  const char dp = Dp(m);
  // The soil checks below read the last layer and the first property point:
  // without layers there is nothing to check them against.
  if (m.i_Number_of_Layers < 1) {
    Echo_Error(m, k_Inp_No_Soil_Layers,
               {Error_Title(k_Inp_No_Soil_Layers), "",
                "Problem:  No soil layers are defined. The lateral analysis of the pile needs a soil",
                "          profile from the ground surface to below the pile tip.",
                "Solution: Add the section SOIL LAYERS with at least one soil layer to the input data.", ""});
    return false;
  }
  const double bottom = m.Layers[std::min(m.i_Number_of_Layers, k_Max_Layers)].XLayerBottom;
  if (m.PileLength > bottom) {
    Echo_Error(m, 18,
               {Error_Title(18), "",
                "Problem: The depth at the bottom of the lowermost soil layer is " + Fmt_E(bottom, 12, 4, dp),
                "         This depth is higher than the tip of the pile at " + Fmt_E(m.PileLength, 12, 4, dp) + ".",
                "Solution: Increase the depth of the soil profile or shorten the pile length.", ""});
    return false;
  }
  const double first_depth = m.SoilPoints[1].XSoil;
  if (first_depth > m.XGS) {
    Echo_Error(m, 19,
               {Error_Title(19), "", "The depth of the first point of the data for effective unit",
                "is located at " + Fmt_F(first_depth, 12, 4, dp) + " below the top of the pile.",
                "The ground surface is located at " + Fmt_F(m.XGS, 12, 4, dp) + ".",
                "The first point for the effective unit weight should be located",
                "at the same elevation as the ground surface.", ""});
    return false;
  }
  if (first_depth < m.XGS) {
    Echo_Error(m, 20,
               {Error_Title(20), "",
                "Problem:  The first depth of the soil profile is located at " + Fmt_F(first_depth, 0, 4, dp),
                "          below the top of the pile.",
                "          The ground surface is elevation is located at " + Fmt_F(m.XGS, 0, 4, dp) + ".",
                "Solution: Correct the input data so that the first depth of the soil profile ",
                "          data is be located at the same elevation as the ground surface.", ""});
    return false;
  }
  if (m.Opt.UsePYModifiers != 0 && m.PYModifiers.Count >= 1 && m.XGS > m.PYModifiers.Depth[1]) {
    Echo_Error(m, 21,
               {Error_Title(21), "", "Problem:  The depth for the first data for p-multipliers is ",
                "          located at " + Fmt_E(m.PYModifiers.Depth[1], 12, 4, dp) + " below the top of the pile.",
                "          The ground surface is located at " + Fmt_E(m.XGS, 12, 4, dp) + ".",
                "Solution: Correct the input data so that the first depth for ",
                "          the p-multiplier data is the same as the elevation as the ",
                "          ground surface.", ""});
    return false;
  }
  if (m.Opt.Loading != 0 && m.Opt.NumberOfCycles < k_Min_Cycles) {
    Echo_Error(m, 22,
               {Error_Title(22), "", "Loading was specified as cyclic, but the number of cycles of ",
                "loading was specified as " + Fmt_I(Whole_Cycles(m.Opt.NumberOfCycles), 12) +
                    " (must range from 2 to 5000).",
                ""});
    return false;
  }
  return true;
}

}  // namespace

// Write_Wrapped_Text
//   Writes the text without trailing blanks as lines of 80 characters: the
//   first 80 always (one line of 80 columns), characters 81-160 and 161-240
//   when not blank, and characters 241-256 when not blank.
void Write_Wrapped_Text(OutputFile& f, std::string_view text) {
  const std::string_view t = Trim_Right(text);
  auto part = [&](size_t from, size_t count) {
    return from < t.size() ? Trim_Right(t.substr(from, count)) : std::string_view();
  };
  std::string first(t.substr(0, std::min<size_t>(80, t.size())));
  first.resize(80, ' ');
  Write_Text_Line(f, first);
  for (size_t from : {size_t{80}, size_t{160}}) {
    const std::string_view p = part(from, 80);
    if (!p.empty()) Write_Text_Line(f, p);
  }
  const std::string_view last = part(240, 16);
  if (!last.empty()) Write_Text_Line(f, last);
}

// Echo_Input_Data
//   Reads : the whole problem model as read (before the unit conversion),
//           with the unit labels selected
//   Writes: the report header and the echo of the input; the run message
//           lines "Output of input data begun" / "... completed"; the side
//           effects listed at the top of this file
//   Errors: see the top of this file. A failing closing check ends the echo
//           at once without the "completed" line; an error inside a block
//           ends only that block (28 not even that) and the echo goes on, a
//           later failing check replacing the error number.
void Echo_Input_Data(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Output of input data begun");
  Write_Empty_Lines(m.RunMsg, 1);
  Write_Report_Header(m);
  Write_Date_And_Time(m);
  Write_Heading(m.Report, "Problem Title");
  for (const std::string& t : m.Title) {
    std::string line = t;
    if (line.size() < static_cast<size_t>(k_Name_Length)) line.resize(k_Name_Length, ' ');
    Write_Text_Line(m.Report, line);
  }
  Write_Empty_Lines(m.Report, 2);
  Echo_Program_Options(m);
  Echo_Pile_Sections(m);

  const AnalysisOptions& o = m.Opt;
  if (Is_EI_Only(m)) {
    // Bending stiffness at the axial thrusts of LRFD combinations needs
    // their factored loads (not printed in this kind of run); thrusts given
    // as input do not.
    if (o.UseLRFD != 0 && !m.ThrustsFromInput) {
      Form_Factored_Loads(m);
      if (m.ErrorNumber > 0) return;
    }
  } else {
    if (o.ComputeKmatrix != 0) Echo_Stiffness_Matrix_Controls(m);
    if (o.ComputePushover != 0) Echo_Pushover_Controls(m);
    if (o.ComputePileBuckling != 0) Echo_Buckling_Controls(m);
    Echo_Slope_And_Batter(m);
    Echo_Soil_Layers(m);
    if (o.UsePYModifiers != 0) Echo_PY_Modifiers(m);
    if (o.UseSoilMovementOne != 0 || o.UseSoilMovementAll != 0) Echo_Soil_Movements(m);
    Echo_Loading_Type(m);
    if ((o.UseDistributedLoadingOne != 0 && m.DistributedLoads[0].Count >= 1) || o.UseDistributedLoadingAll != 0)
      Echo_Distributed_Loads(m);
    if (o.UseLRFD != 0) {
      Compute_Factored_Loads(m);
      if (m.ErrorNumber > 0) return;
    } else {
      Echo_Pile_Head_Loads(m);
    }
    if (o.UseTipShear != 0) Echo_Tip_Shear_Curve(m);
    if (o.PrintPYCurves != 0) Echo_PY_Output_Depths(m);
  }
  if (!Closing_Checks_Pass(m)) return;
  End_Error_Block(m.RunMsg);  // a progress line, not part of an error block written above
  Write_Text_Line(m.RunMsg, "Output of input data completed");
  Write_Empty_Lines(m.RunMsg, 1);
}

}  // namespace tulvo
