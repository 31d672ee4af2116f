/* plot_file.h - the plot file of a run read back into typed tables.
** Exports Read_Plot_File (plot_file.cpp) and the tables it fills. The view
** (HTML page, CSV tables) reads a finished run's plot file with it, and the
** in-memory run reads the plot text it kept, so both see one layout.
** Units: every table holds the values as the plot file gives them (internal
** units of the run: in, lb or m, kN; section curves in the units of their
** record labels). */
#ifndef TULVO_BASE_PLOT_FILE_H
#define TULVO_BASE_PLOT_FILE_H

#include <string>
#include <string_view>
#include <vector>

namespace tulvo {

// One point of a section's moment-curvature table (Line 5 records).
struct SectionCurvePoint {
  double Moment = 0, EI = 0, Curvature = 0;
};

// One section at one axial thrust (a Line 4 record and its Line 5 records).
// Kind is the suffix of the record: "acd" (moment-curvature analysis), "b"
// (input M-EI curves), "e" (elastic), "f" (elastic-plastic).
struct SectionCurve {
  std::string Kind;
  int Section = 0, Thrust = 0;  // from the labels; 0 when a label does not say
  int SectionInFile = 0;        // the number of Line 3 records before it (from 1)
  std::string Label;            // its Line 4 label as written
  double AxialThrust = 0, MomentCapacity = 0;
  std::vector<SectionCurvePoint> Points;
};

// A printed p-y curve (a Line 7 record and its Line 8 records).
struct PrintedPYCurve {
  double Depth = 0;       // below the pile head, internal length units
  std::string Criterion;  // the curve name of its Line 8 labels ("soft clay")
  std::string Label;      // its Line 7 label as written
  std::vector<double> Y, P;
};

struct NodeResult {
  double Depth = 0, Y = 0, M = 0, V = 0, P = 0, EI = 0;
};

// One point of pile-head deflection against pile length (Line 12).
struct LengthPoint {
  double Length = 0, Ytop = 0, MaxMoment = 0, MaxShear = 0;
};

struct LoadCaseResult {
  int Case = 0;
  bool Lrfd = false;  // its Line 11 names an LRFD load case
  std::vector<NodeResult> Nodes;
  std::vector<LengthPoint> DeflectionVsLength;  // empty unless Line 11a gave points
};

// Line 13: the pile-head summary of one load case.
struct HeadSummary {
  double TopV = 0, TopY = 0, MaxMoment = 0, MaxShear = 0, Rotation = 0;
};

// Line 15: one stiffness-matrix point.
struct StiffnessPoint {
  double V = 0, M = 0, K22 = 0, K23 = 0, K32 = 0, K33 = 0, Ytop = 0, Theta = 0;
};

// Line 17: one pushover step. HeadType is 4 (free head) or 5 (fixed head).
struct PushoverPoint {
  int Step = 0, HeadType = 0;
  double Ytop = 0, TopShear = 0, MaxMoment = 0, MaxShear = 0, DepthMaxMoment = 0, DepthMaxShear = 0;
};

// Line 18 after Line 17a: one buckling trial that the fit kept.
struct BucklingPoint {
  double Thrust = 0, Ytop = 0, MaxMoment = 0, MaxShear = 0;
};

// One record: its key ("Line 16", "Line 17a"), its numbers in order
// (integers as reals) and its label as written.
struct PlotRecord {
  std::string Key;
  std::vector<double> Values;
  std::string Label;
};

struct PlotFile {
  int AnalysisType = 0;  // 2 bending stiffness only, 3 lateral analysis
  int Units = 1;         // 1 US customary, 2 SI
  bool StiffnessRequested = false;
  int SectionCount = 0;
  std::vector<int> ThrustCounts;       // the Line 3 records, in order
  std::vector<SectionCurve> Sections;  // in file order
  int PYCurveCount = 0;                // Line 6
  std::vector<PrintedPYCurve> PYCurves;
  int NodeCount = 0;  // Line 9
  std::vector<LoadCaseResult> Cases;
  std::vector<HeadSummary> Summary;  // empty when no Line 13 was written
  bool HasStiffness = false;         // a Line 14 was read
  std::vector<StiffnessPoint> Stiffness;
  int PushoverFixity = 0, PushoverFree = 0, PushoverFixed = 0;
  std::vector<PushoverPoint> Pushover;
  bool HasBuckling = false;  // a Line 17a was read
  int BucklingSuccesses = 0;
  double BucklingCapacity = 0, BucklingA = 0, BucklingB = 0;
  std::vector<std::vector<double>> BucklingExtra;  // Line 17b records, values as read
  std::vector<BucklingPoint> Buckling;
  // The records of the additional analyses as read (Lines 11a, 11b, 12 and
  // 14 to 18), for callers that pass them on untyped.
  std::vector<PlotRecord> Additional;
};

// Reads the text of a plot file into `out`. Returns "" when the file follows
// the layout, else why not: "plot file line N: expected ..., found ...".
// `out` is left partly filled after a refusal.
std::string Read_Plot_File(std::string_view text, PlotFile& out);

}  // namespace tulvo

#endif
