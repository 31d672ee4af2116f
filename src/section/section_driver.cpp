/* section_driver.cpp - the section analysis of a run: every pile section in
** order, its bending-stiffness curves handed over to the lateral solver.
** Exports Analyze_Pile_Sections and Analyze_Section (section.h).
** Order for one section: working variables, dimension and property block
** with the axial capacities, the moment-curvature curves of its thrusts (or
** the elastic, elastic-plastic or user-defined curves), the hand-over into
** SectionBendingTables with the plot records and the moment-curvature
** files, and the capacity summary.
** Units: the tables hold in-kip, kip-in^2 and rad/in (US customary) or kN-m,
** kN-m^2 and rad/m (SI); user curves come in in-lb and lb-in^2 (US).
** Errors: runtime 53, 54 and 63 (a moment-curvature file that would
** overwrite a file of the run, that cannot be created, or that could not be
** written in full), 60 (micropile section), and
** those of the routines called. */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/run_files.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

// Kip-based table values to the pound-based values of the input and files (US customary).
double To_Pounds(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_US ? 1000.0 : 1.0; }

// True when the path names one of the files the run reads or has opened.
bool Is_Run_File(const ProblemModel& m, const std::filesystem::path& p) {
  const std::string names[] = {m.InputFileName,  k_Run_Control_File, k_Name_List_File,      k_Error_Block_File,
                               m.ReportFileName, m.PlotFileName,     m.RunMessageFileName};
  for (const std::string& n : names)
    if (Same_File(p, Resolve_Run_Path(m.RunDirectory, n))) return true;
  return false;
}

// The moment-curvature file of the curve of thrust k of section s, entry
// `index` of the name list: one line per point with the moment (in-lb or
// kN-m) and the curvature; a point that is not a number is written as two
// zeros. A missing or blank entry writes no file (the curve is still in the
// report and the plot file) and says so in the run message file.
void Write_Moment_Curvature_File(ProblemModel& m, int s, int k, int index) {
  const BendingCurve* b = m.SectionResults.Tables.Find(s, k);
  if (b == nullptr || m.b_NoFiles) return;
  const std::string which = "section " + Fmt_I(s, 0) + ", thrust " + Fmt_I(k, 0);
  std::string name;
  if (index >= 1 && static_cast<size_t>(index) <= m.MEI_FileNames.size())
    name = std::string(Trim_Right(m.MEI_FileNames[static_cast<size_t>(index - 1)]));
  if (name.find_first_not_of(' ') == std::string::npos) {
    Write_Text_Line(m.RunMsg, "No moment-curvature file name is listed for " + which + " (entry " +
                                  Fmt_I(index, 0) + " of " + k_Name_List_File + "); no file was written.");
    return;
  }
  const std::filesystem::path path = Resolve_Run_Path(m.RunDirectory, name);
  if (Is_Run_File(m, path)) {
    Runtime_Error_Block(m, k_Run_File_Names_Collide,
                        {"The moment-curvature file of " + which + " is a file this run reads or writes:",
                         path.string()},
                        "Give every moment-curvature file a name of its own in " + std::string(k_Name_List_File) + ".");
    return;
  }
  OutputFile f;
  if (!Open_Output(f, path, '.')) {
    Runtime_Error_Block(m, k_Run_Output_Not_Opened,
                        {"The moment-curvature file of " + which + " cannot be created:", path.string()},
                        "Check that its folder exists and can be written to.");
    return;
  }
  const double to_pounds = To_Pounds(m);
  for (int j = 1; j <= b->NumPoints; ++j) {
    double moment = b->Moment[j] * to_pounds, phi = b->Curvature[j];
    if (std::isnan(moment) || std::isnan(phi)) moment = phi = 0.0;
    Write_Text_Line(f, Fmt_E(moment, 15, 8) + Fmt_E(phi, 15, 8));
  }
  if (!Close_Output(f))
    Runtime_Error_Block(m, k_Run_Output_Write_Failed,
                        {"The moment-curvature file of " + which + " could not be written in full:", path.string()},
                        "Check that the disk is not full and that the file can be written to.");
}

// Sliced sections (types 0 to 10): curves of every thrust, hand-over, files
// and the capacity summary.
void Sliced_Section(ProblemModel& m, int s) {
  Load_Section_Working_Variables(m, s);
  if (m.ErrorNumber > 0) return;
  Write_Section_Properties(m, s);
  if (m.ErrorNumber > 0) return;
  Compute_Moment_Curvature(m, s);
  if (m.ErrorNumber > 0) return;
  SectionTables& t = m.SectionResults;
  const int n = t.Work.NumThrusts;
  for (int k = 1; k <= n; ++k) {
    Store_Bending_Curve(m, s, k);
    Write_Moment_Curvature_File(m, s, k, t.CurveFileIndex + k);
    if (m.ErrorNumber > 0) return;
  }
  t.Tables.ThrustCount[s] = n;
  Write_Capacity_Summary(m, s);
}

// One point of a user curve (moment and EI in table units).
struct Curve_Point {
  double Moment, EI;
};

// User-defined bending curves (type 13): every curve of the section is
// refined to up to 150 points by linear interpolation of moment and EI
// along its segments. The section keeps its own thrust list in the tables,
// so the thrusts of other sections are not relabelled.
void User_Bending_Curves(ProblemModel& m, int s) {
  const PileSection& p = m.Sections[s];
  const bool si = m.Opt.IUNITS == k_Units_SI;
  const double scale = To_Pounds(m);
  const int n = std::min(p.NumThrusts, k_Max_Thrusts);
  if (s == 1) {
    Plot_Int(m.Plot, n);
    End_Plot_Record(m.Plot, "Line 3b : Number of axial thrusts for input M-EI section");
  }
  const std::string sk = Fmt_I(s, 0);
  m.SectionResults.Tables.Size_Thrusts(s, n);
  for (int k = 1; k <= n && static_cast<size_t>(k) < p.UserCurves.size(); ++k) {
    const UserBendingCurve& in = p.UserCurves[static_cast<size_t>(k)];
    const int n_in = std::min(in.NumCurvePoints, k_Max_Curve_Points);
    std::vector<Curve_Point> work;
    if (n_in >= 1 && in.CurveMoment[1] != 0.0) work.push_back({0.0, in.CurveEI[1] / scale});
    for (int j = 1; j <= n_in; ++j) work.push_back({in.CurveMoment[j] / scale, in.CurveEI[j] / scale});
    const int segments = static_cast<int>(work.size()) - 1;
    const int q = segments > 0 ? (k_Max_Curve_Points - n_in) / segments : 0;

    BendingCurve& b = m.SectionResults.Tables.At(s, k);
    b = BendingCurve{};
    b.Resize_Points(q <= 0 ? n_in : segments * q + 1);
    b.Thrust = in.Thrust / scale;
    int P = 0;
    auto add = [&](double moment, double ei) {
      ++P;
      b.Moment[P] = moment;
      b.EI[P] = ei;
      b.Curvature[P] = moment / ei;
    };
    if (q <= 0) {
      for (int j = 1; j <= n_in; ++j) add(in.CurveMoment[j] / scale, in.CurveEI[j] / scale);
    } else {
      for (int g = 0; g < segments; ++g) {
        const Curve_Point& a = work[static_cast<size_t>(g)];
        const Curve_Point& c = work[static_cast<size_t>(g) + 1];
        for (int r = 0; r < q; ++r) {
          const double f = static_cast<double>(r) / q;
          add(a.Moment + f * (c.Moment - a.Moment), a.EI + f * (c.EI - a.EI));
        }
      }
      add(work.back().Moment, work.back().EI);
    }
    b.NumPoints = P;
    double mn = 0.0;
    for (int j = 1; j <= P; ++j) mn = j == 1 ? b.Moment[j] : std::max(mn, b.Moment[j]);
    b.NominalMoment = mn * scale;

    if (k == 1) {
      OutputFile& r = m.Report;
      Write_Text_Line(r, "Moment-Curvature properties for Section " + sk + " were determined from input nonlinear ");
      Write_Text_Line(r, "M-EI properties. Bending stiffness values for computations will be determined by ");
      Write_Text_Line(r, "interpolation along and in between curves using curvature and axial thrust values. ");
      Write_Empty_Lines(r, 1);
    }
    Plot_Bending_Curve(m.Plot, b, mn,
                       (si ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                             "Cap. (kN-m), Section "
                           : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                             "Cap. (in-kips), Section ") +
                           sk,
                       (si ? "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#="
                           : "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=") +
                           sk + ", AxLd#=" + Fmt_I(k, 0) + ", CurvPnt#=");
  }
  m.SectionResults.Tables.ThrustCount[s] = n;
}

}  // namespace

void Analyze_Section(ProblemModel& m, int s) {
  if (m.ErrorNumber > 0 || s < 1 || s > m.i_Number_of_Sections) return;
  SectionTables& t = m.SectionResults;
  const int type = m.Sections[s].SectionTypeCode;
  if (type <= k_Section_Octagonal_Prestressed_Void) {
    Sliced_Section(m, s);
  } else if (type == k_Section_Elastic) {
    Elastic_Section_Curves(m, s);
  } else if (type == k_Section_Elastic_Plastic) {
    Elastic_Plastic_Section_Curves(m, s);
  } else if (type == k_Section_User_Curves) {
    User_Bending_Curves(m, s);
  } else {
    // A micropile section carries no geometry or material input, so there is
    // nothing to compute its bending stiffness from: the run ends rather
    // than analyse the pile with an invented stiffness.
    Runtime_Error_Block(m, k_Run_Micropile_Section,
                        {"Pile section " + Fmt_I(s, 0) + " is a micropile section, which has no geometry or",
                         "material properties to compute its bending stiffness from."},
                        "Describe the section as one of the other section types.");
    return;
  }
  // The moment-curvature files are numbered with a running counter over the
  // curves of all sections in order: with equal thrust counts this is entry
  // (s - 1) n + k of the name list, and sections with different counts (a
  // user-defined section with its own thrusts) do not share entries.
  t.CurveFileIndex += t.Tables.ThrustCount[s];
}

void Analyze_Pile_Sections(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  const bool ei_only = m.Opt.i_Analysis_Type == 2;
  const int n = m.i_Number_of_Sections;
  OutputFile& r = m.Report;
  Write_Heading(r, "Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  Write_Empty_Lines(r, 1);
  if (m.Opt.ComputeInteraction != 0 || m.ThrustsFromInput)
    Write_Text_Line(r, "Axial thrust force values were determined from input values");
  else if (m.Opt.UseLRFD != 0)
    Write_Text_Line(r, "Axial thrust force values were determined from LRFD load combinations");
  else
    Write_Text_Line(r, "Axial thrust force values were determined from pile-head loading conditions");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Number of Pile Sections Analyzed = " + Fmt_I(n, 0));
  for (int s = 1; s <= n; ++s) {
    const std::string ss = Fmt_I(s, 0);
    Write_Text_Line(m.RunMsg, ei_only ? "Start computing nonlinear bending stiffness of EI only section " + ss
                                      : "Starting computation of nonlinear bending stiffness for section " + ss);
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Pile Section No. " + ss + ":");
    Write_Text_Line(r, std::string(19, '-'));
    Analyze_Section(m, s);
    if (m.ErrorNumber > 0) return;
    Write_Text_Line(m.RunMsg, ei_only ? "Completed computing nonlinear bending stiffness of EI only section " + ss
                                      : "Completed computation of nonlinear bending stiffness for section " + ss);
  }
}

}  // namespace tulvo
