/* read_loading.cpp - the loading sections of the input data file.
** Exports Read_Loading ("LOADING"), Read_LRFD_Loads ("LRFD LOADS"),
** Read_LRFD_Factors ("LRFD FACTORS AND CASES"), Read_Soil_Movements
** ("SOIL MOVEMENTS") and Convert_Loading_Units; each reader is called right
** after its header line and reads exactly the lines of its section.
** Units: load-case and LRFD forces, moments, slopes, stiffnesses and
** deflections are read in internal units. Distributed-load depths of the
** pile-head cases are given in feet or meters and multiplied by 12 here in
** US customary units (so they are never converted again); soil-movement
** depths stay in feet until Convert_Loading_Units; SI soil movements are given
** in millimeters and divided by 1000 here; LRFD group depths stay as read.
** Errors: input errors 53, 72, 94, 95, 96, 97 and 98 with their own blocks
** (report only, except 53: run message file first, then the report); 35 for a
** count beyond storage; 73 for a pile-head condition type outside 1 to 5;
** 32 to 35 and 76 (a value out of range) from the line reader.
** Storage limits: the model holds 100 pile-head load cases, 50 points per
** distributed-load profile and 100 lines per soil-movement profile. A larger
** count is refused with input error 35 (53 for soil movements), never cut
** short: the lines after it could not be read in step with a shortened count.
** A distributed-load point count below 1 means "no points" and is stored as 0.
** LRFD groups keep all of their 0 or 2 to 100 points (k_Max_LRFD_Group_Points),
** so no accepted group loses a point. */
#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

constexpr double k_Feet_To_Inches = 12.0;
constexpr double k_Millimeters_Per_Meter = 1000.0;
constexpr int k_Min_Soil_Movement_Lines = 2;
constexpr int k_Min_LRFD_Group_Points = 2;

// An error block of the loading sections, line by line ("" is an empty line),
// written to the report (to the run message file first when asked); then the
// run stops with input error n.
void Loading_Error(ProblemModel& m, int n, std::initializer_list<std::string> lines, bool run_messages_first) {
  Begin_Error_Block(m);
  if (run_messages_first)
    for (const std::string& l : lines) Write_Text_Line(m.RunMsg, l);
  for (const std::string& l : lines) Write_Text_Line(m.Report, l);
  Stop_Input_Error(m, n);
}

// Reads n >= 1 points (point number, depth, load) into a distributed-load
// profile; depths in feet become inches in US customary units.
bool Read_Distributed_Profile(ProblemModel& m, DistributedLoadProfile& p, int n) {
  p = DistributedLoadProfile{};
  for (int k = 1; k <= n; ++k) {
    int point = 0;
    if (!Read_Fields(m, {point, Field(p.Depth[k], k_Max_Length_Input), p.Load[k]},
                     "point number, depth and distributed lateral load"))
      return false;
    if (m.Opt.IUNITS == k_Units_US) p.Depth[k] *= k_Feet_To_Inches;
  }
  p.Count = n;
  return true;
}

// Reads one soil-movement profile: its line count (2 to 100, else input
// error 53) and its lines (point number, depth, movement).
bool Read_Soil_Movement_Profile(ProblemModel& m, SoilMovementProfile& p) {
  int n = 0;
  if (!Read_Fields(m, {n}, "number of lines of soil movement data")) return false;
  Warn_If_Count_Line_Holds_More(m, "number of lines of soil movement data");
  if (n < k_Min_Soil_Movement_Lines || n > k_Max_Soil_Movement_Lines) {
    Loading_Error(m, 53,
                  {"**** Input Data Error No. 53 ****", "",
                   "Number of lines specified for soil movement data = " + Fmt_I(n, 0),
                   "The number of lines of soil movement data cannot be less than 2 or exceed 100.", ""},
                  true);
    return false;
  }
  p = SoilMovementProfile{};
  for (int k = 1; k <= n; ++k) {
    int point = 0;
    if (!Read_Fields(m, {point, Field(p.Depth[k], k_Max_Length_Input), p.Movement[k]},
                     "point number, depth and lateral soil movement"))
      return false;
    if (m.Opt.IUNITS == k_Units_SI) p.Movement[k] /= k_Millimeters_Per_Meter;
  }
  p.Count = n;
  return true;
}

}  // namespace

// Read_Loading
//   Reads : the load-case count and lines; with UseDistributedLoading ONE the
//           common profile, with ALL one profile per load case
//   Writes: i_Number_of_Load_Cases, LoadCases[1..n], DistributedLoads[0..n]
//           (depths x12 in US customary units); a common count below 1 clears
//           every profile
//   Errors: 35 (more than 100 load cases or 50 points, or a negative number
//           of load cases), 73 (a pile-head condition type outside 1 to 5),
//           32 to 34; the model is left partly filled
void Read_Loading(ProblemModel& m) {
  m.In.SectionName = "LOADING";
  Write_Text_Line(m.RunMsg, "Reading pile head loading data");
  int n = 0;
  if (!Read_Count(m, n, k_Max_Load_Cases, "number of pile-head load cases")) return;
  m.i_Number_of_Load_Cases = n;
  for (int c = 1; c <= n; ++c) {
    LoadCase& lc = m.LoadCases[c];
    lc = LoadCase{};
    int number = 0, flag = 0;
    if (!Read_Fields(m, {number, lc.i_Type_BC, lc.Condition1, lc.Condition2, lc.AxialThrust, flag},
                     "load case number, pile-head condition type, condition 1, condition 2, axial thrust "
                     "force and top deflection versus length flag"))
      return;
    if (lc.i_Type_BC < 1 || lc.i_Type_BC > 5) {
      // The solver has no head conditions for another type: its head system
      // would be singular and end in a misleading runtime error.
      Input_Error_Block(m, k_Inp_Bad_Head_Condition,
                        {"The pile-head condition type = " + Fmt_I(lc.i_Type_BC, 0) + " of load case " + Fmt_I(c, 0) +
                             " in " + Where(m),
                         "is not a pile-head condition. Expected: 1 (shear and moment), 2 (shear and slope),",
                         "3 (shear and rotational stiffness), 4 (deflection and moment) or 5 (deflection and slope)."},
                        "Enter a pile-head condition type from 1 to 5.");
      return;
    }
    lc.ib_YtopVsLength = flag == 1 ? k_False : k_True;
  }

  if (m.Opt.UseDistributedLoadingOne != 0) {
    int n0 = 0;
    if (!Read_Upper_Bounded_Count(m, n0, k_Max_Distributed_Points, "number of points of the distributed load"))
      return;
    if (n0 == 0) {
      for (int p = 0; p <= k_Max_Load_Cases; ++p) m.DistributedLoads[p] = DistributedLoadProfile{};
    } else if (!Read_Distributed_Profile(m, m.DistributedLoads[0], n0)) {
      return;
    }
  }
  if (m.Opt.UseDistributedLoadingAll != 0) {
    for (int c = 1; c <= n; ++c) {
      int nc = 0;
      if (!Read_Upper_Bounded_Count(m, nc, k_Max_Distributed_Points,
                                    "number of points of the distributed load of load case " + Fmt_I(c, 0)))
        return;
      if (nc == 0) {
        m.DistributedLoads[c] = DistributedLoadProfile{};
      } else if (!Read_Distributed_Profile(m, m.DistributedLoads[c], nc)) {
        return;
      }
    }
  }
}

// Read_LRFD_Loads
//   Reads : the number of loading groups and, per group, its line and its
//           distributed-load points
//   Writes: LoadInput.i_Number_of_LRFD_Groups and Groups[1..n] (depths as read)
//   Errors: 98 (count outside 1 to 100), 97 (group out of order), 95 (point
//           count not 0 or 2 to 100), 96 (point out of order), 32 to 34; the
//           groups are left partly filled, a refused point count stored as 0
void Read_LRFD_Loads(ProblemModel& m) {
  m.In.SectionName = "LRFD LOADS";
  Write_Text_Line(m.RunMsg, "Reading LRFD unfactored load data");
  int n = 0;
  if (!Read_Fields(m, {n}, "number of LRFD loading groups")) return;
  Warn_If_Count_Line_Holds_More(m, "number of LRFD loading groups");
  if (n < 1 || n > k_Max_LRFD_Groups) {
    Loading_Error(m, 98,
                  {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is " + Fmt_I(n, 0),
                   "This is outside of the valid range to 1 to 100", "", ""},
                  false);
    return;
  }
  m.LoadInput.i_Number_of_LRFD_Groups = n;
  for (int j = 1; j <= n; ++j) {
    LoadingGroup& g = m.LoadInput.Groups[j];
    g = LoadingGroup{};
    int number = 0, points = 0;
    if (!Read_Fields(m, {number, g.i_Load_Type, g.H, g.M, g.P, points},
                     "load group number, load type, horizontal force, moment, vertical force and number of "
                     "distributed load points"))
      return;
    if (number != j) {
      Loading_Error(m, 97,
                    {"", "", "***** Input Data Error No. 97 *****", "",
                     "Input appears to be out-of-order for LRFD loading", "",
                     "Input load number is " + Fmt_I(number, 0) + " and the expected load number is " + Fmt_I(j, 0),
                     "", ""},
                    false);
      return;
    }
    if (points == 0) continue;
    if (points < k_Min_LRFD_Group_Points || points > k_Max_LRFD_Group_Points) {
      Loading_Error(m, 95,
                    {"", "", "***** Input Data Error No. 95 *****", "",
                     "Number of distributed load points for LRFD load number " + Fmt_I(j, 0) +
                         " is outside of the valid range of 0 or 2 to 100.",
                     "", "The input number of distributed load points is " + Fmt_I(points, 0), "", ""},
                    false);
      return;
    }
    for (int k = 1; k <= points; ++k) {
      int point = 0;
      if (!Read_Fields(m, {point, Field(g.Depth[k], k_Max_Length_Input), g.Load[k]},
                       "point number, depth and distributed load"))
        return;
      if (point != k) {
        Loading_Error(m, 96,
                      {"", "", "***** Input Data Error No. 96 *****", "",
                       "Input appears to be out-of-order for LRFD distributed load " + Fmt_I(j, 0),
                       "Input distributed load point is " + Fmt_I(point, 0),
                       " and the expected point number is " + Fmt_I(k, 0), "", ""},
                      false);
        return;
      }
    }
    g.i_Number_of_Points = points;
  }
}

// Read_LRFD_Factors
//   Reads : the number of combinations and, per combination, a line of its
//           number, 13 load factors, phi_M and phi_V, then its name line
//   Writes: LoadInput.i_Number_of_LRFD_Combinations and Combinations[1..k];
//           a resistance factor <= 0 becomes 0.75
//   Errors: 94 (count outside 1 to 100), 72 (sum of the load factors <= 0),
//           32 to 34; the combinations are left partly filled
void Read_LRFD_Factors(ProblemModel& m) {
  m.In.SectionName = "LRFD FACTORS AND CASES";
  Write_Text_Line(m.RunMsg, "Reading LRFD load and resistance factor data ");
  int k = 0;
  if (!Read_Fields(m, {k}, "number of LRFD load combinations")) return;
  Warn_If_Count_Line_Holds_More(m, "number of LRFD load combinations");
  if (k < 1 || k > k_Max_LRFD_Combinations) {
    Loading_Error(m, 94,
                  {"", "", "***** Input Data Error No. 94 *****", "",
                   "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                   "Number of LRFD load combinations input is " + Fmt_I(k, 0), "", ""},
                  false);
    return;
  }
  m.LoadInput.i_Number_of_LRFD_Combinations = k;
  for (int i = 1; i <= k; ++i) {
    LoadCombination& c = m.LoadInput.Combinations[i];
    c = LoadCombination{};
    Array1<double, k_Number_of_LRFD_Load_Types>& f = c.LoadFactor;
    int number = 0;
    if (!Read_Fields(m,
                     {number, f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12], f[13],
                      c.PhiM, c.PhiV},
                     "combination number, 13 load factors and the resistance factors for moment and shear"))
      return;
    if (!Next_Line(m, "name of the LRFD load combination")) return;
    c.Name = m.In.Line;
    if (c.PhiM <= 0.0) c.PhiM = k_Default_Resistance_Factor;
    if (c.PhiV <= 0.0) c.PhiV = k_Default_Resistance_Factor;
    double sum = 0.0;
    for (int t = 1; t <= k_Number_of_LRFD_Load_Types; ++t) sum += f[t];
    if (sum <= 0.0) {
      Loading_Error(m, 72,
                    {"", "", "***** Input Data Error No. 72 *****", "",
                     "All input load factors for LRFD analysis are zero.", "",
                     "The number of the LRFD load combination in error is " + Fmt_I(i, 0), "", ""},
                    false);
      return;
    }
  }
}

// Read_Soil_Movements
//   Reads : with UseSoilMovement ONE the common profile; with ALL one profile
//           for each pile-head load case read so far (none when LOADING has
//           not been read yet)
//   Writes: SoilMovements[0] and/or SoilMovements[1..i_Number_of_Load_Cases];
//           SI movements in meters
//   Errors: 53 (line count outside 2 to 100), 35 (more load cases than
//           profiles the model holds), 32 to 34; profiles left partly filled
void Read_Soil_Movements(ProblemModel& m) {
  m.In.SectionName = "SOIL MOVEMENTS";
  if (m.Opt.UseSoilMovementOne != 0) {
    Write_Text_Line(m.RunMsg, "Reading soil movement data");
    if (!Read_Soil_Movement_Profile(m, m.SoilMovements[0])) return;
  }
  if (m.Opt.UseSoilMovementAll != 0) {
    Write_Text_Line(m.RunMsg, "Reading multiple soil movement profile data");
    const int n = m.i_Number_of_Load_Cases;
    if (n > k_Max_Load_Cases) {
      Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                        {"The soil movement profiles of " + Fmt_I(n, 0) + " load cases cannot be stored",
                         "at " + Where(m) + "; at most " + Fmt_I(k_Max_Load_Cases, 0) + " profiles are held."},
                        "Reduce the number of load cases to " + Fmt_I(k_Max_Load_Cases, 0) + " or less.");
      return;
    }
    for (int c = 1; c <= n; ++c)
      if (!Read_Soil_Movement_Profile(m, m.SoilMovements[c])) return;
  }
}

// Convert_Loading_Units
//   Reads : IUNITS, b_InputConverted, the soil-movement profiles
//   Writes: soil-movement depths feet -> inches (US customary only, once)
//   Needs : called by Convert_Input_Units before it marks the input converted
void Convert_Loading_Units(ProblemModel& m) {
  if (m.b_InputConverted || m.Opt.IUNITS != k_Units_US) return;
  for (int p = 0; p <= k_Max_Load_Cases; ++p) {
    SoilMovementProfile& s = m.SoilMovements[p];
    const int n = std::min(s.Count, k_Max_Soil_Movement_Lines);
    for (int k = 1; k <= n; ++k) s.Depth[k] *= k_Feet_To_Inches;
  }
}

}  // namespace tulvo
