/* problem_model.h - the single in-memory description of one analysis run.
** Exports ProblemModel: unit system, options, pile and sections, soil profile,
** loads, controls of the additional analyses, nodes with their solution arrays,
** and the run state (error number, warnings, open files).
** One instance per run, owned by the run driver and passed by reference to
** every routine; nothing of a run lives outside it.
** Conventions: flags hold -1 for true and 0 for false; arrays are numbered
** from 1 (index 0 only where stated); node 1 is the pile head; depths are
** positive downwards from the pile head. */
#ifndef TULVO_MODEL_PROBLEM_MODEL_H
#define TULVO_MODEL_PROBLEM_MODEL_H

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/output.h"
#include "model/controls.h"
#include "model/criteria.h"
#include "model/limits.h"
#include "model/loading.h"
#include "model/lrfd_state.h"
#include "model/py_state.h"
#include "model/section_tables.h"
#include "model/solver_state.h"
#include "model/sections.h"
#include "model/soil.h"
#include "model/units.h"

namespace tulvo {

constexpr int k_True = -1;
constexpr int k_False = 0;

// Analysis options of the OPTIONS section. Every option is zero until the
// input sets it, except the full-report flag, which starts on.
struct AnalysisOptions {
  int IUNITS = 0;             // 1 US customary, 2 SI, 3 generic
  int UseLRFD = 0;
  int i_Analysis_Type = 0;    // 2 bending stiffness only, 3 lateral analysis
  int Loading = 0;            // 0 static, -1 cyclic
  double NumberOfCycles = 0.0;
  int UsePYModifiers = 0;
  int i_PYModifierSwitch = 0; // 1 with UsePYModifiers YES, else 0
  int UseTipShear = 0;
  int UseDistributedLoadingOne = 0;
  int UseDistributedLoadingAll = 0;
  int UseSoilMovementOne = 0;
  int UseSoilMovementAll = 0;
  int ComputeKmatrix = 0;
  int ComputePushover = 0;
  int ComputePileBuckling = 0;
  int NumberPileIncrements = 0;
  int IterationsLimit = 0;
  double MaxDeflectionLimit = 0.0;
  double ConvergenceTolerance = 0.0;
  int PrintPYCurves = 0;
  int PrintSummaryOnly = 0;
  int PrintFullReport = k_True;
  int PrintIncrement = 0;
  int PrintNarrowReport = 0;
  int ComputeShearCapacity = 0;
  int ComputeInteraction = 0;
  int InteractionCode = 0;    // 1 AASHTO, 2 ACI318, 3 Eurocode2 (stored only)
  // Which options the input set, so that options a run cannot do without are
  // checked at the end of the input.
  bool UnitsGiven = false, AnalysisTypeGiven = false, IncrementsGiven = false,
       IterationsGiven = false, DeflectionLimitGiven = false;
};

// Input data file being read: the current line and where it stands.
struct InputFile {
  std::ifstream Stream;
  // An input given as text (a run in memory) is read from Text instead.
  std::istringstream Text;
  bool FromText = false;
  std::istream& Source() { return FromText ? static_cast<std::istream&>(Text) : Stream; }
  bool IsOpen = false;
  int LineNumber = 0;        // number of the current line (1 = the format token line)
  std::string Line;          // current line without trailing blanks
  std::string SectionName;   // section being read, for error messages
  // Lines of the last OPTIONS section: its header and its "END OPTIONS"
  // line (0 when there was none), named when a needed option is missing.
  int OptionsFirstLine = 0;
  int OptionsLastLine = 0;
  // Warning blocks about count lines holding more values than the count,
  // kept for the report (which is started anew after the input is read).
  std::vector<std::vector<std::string>> CountLineWarnings;
};

// Per-node arrays of the discretised pile (rebuilt for every load case),
// sized by Size_Node_Storage to the nodes of the run and the image node
// below the tip.
struct NodeArrays {
  RunArray1<double, k_Node_Storage> X;          // depth along the pile from the head
  RunArray1<double, k_Node_Storage> XVertical;  // X cos(batter), used for the soil
  RunArray1<double, k_Node_Storage> Width;
  RunArray1<double, k_Node_Storage> Inertia;
  RunArray1<double, k_Node_Storage> Area;
  RunArray1<double, k_Node_Storage> EIElastic;
  RunArray1<double, k_Node_Storage> EI;         // bending stiffness in use
  RunArray1<int, k_Node_Storage> Section;
  RunArray1<int, k_Node_Storage> Layer;
  RunArray1<double, k_Node_Storage> QDistributed;
  RunArray1<double, k_Node_Storage> YSoil;
  RunArray1<double, k_Node_Storage> Es;
  RunArray1<double, k_Node_Storage> P;
  RunArray1<double, k_Node_Storage> Y;
  RunArray1<double, k_Node_Storage> Slope;
  RunArray1<double, k_Node_Storage> M;
  RunArray1<double, k_Node_Storage> V;
  RunArray1<double, k_Node_Storage> Stress;
  void Resize(int n) {
    for (auto* a : {&X, &XVertical, &Width, &Inertia, &Area, &EIElastic, &EI, &QDistributed, &YSoil, &Es, &P, &Y,
                    &Slope, &M, &V, &Stress})
      a->Resize(n);
    Section.Resize(n);
    Layer.Resize(n);
  }
};

// Pile-head condition of the case being solved.
struct PileHeadCondition {
  int Type = 0;
  double Deflection = 0.0, Shear = 0.0, Moment = 0.0, Slope = 0.0, RotationalStiffness = 0.0;
  double AxialLoad = 0.0;
  double TipShear = 0.0;
};

struct IterationState {
  int Iteration = 0;
  double YTop = 0.0;
  double dYmax = 0.0;
  int NodeOf_dYmax = 0;
  double Change_dYmax = 0.0;
  double Smallest_dYmax = 0.0;
};

struct ProblemModel {
  // ---- run state ----
  int ErrorNumber = 0;
  Array1<int, k_Max_Warning_Code> WarningCounts;
  Array1<bool, k_Max_Warning_Code> WarningPrinted;
  int WarningTotal = 0;
  // Warnings recorded before the first load case (reading, echo, section
  // analysis) as (code, count): the counts start every load case from these
  // rather than from zero, so a doubt about the input is never dropped from
  // the summary and the run code by the clearing at each load case.
  std::vector<std::pair<int, int>> PreCaseWarnings;
  bool PreCaseWarningsTaken = false;
  int CurrentLoadCase = 0;
  int NumberOfLoadCasesRun = 0;
  int DistributedLoadProfileInUse = 0;
  bool b_KmatrixRun = false;
  bool b_OutputCurves = false;
  bool b_InputConverted = false;
  int SavedPrintPYCurves = 0;

  // ---- files of the run ----
  InputFile In;
  OutputFile Report;
  OutputFile Plot;
  OutputFile RunMsg;
  std::vector<std::string> MEI_FileNames;  // "M_vs_EI_report_names.txt", one name per entry
  std::string InputFileName, ReportFileName, PlotFileName, RunMessageFileName;
  std::string UserName, UserCompany;
  std::filesystem::path RunDirectory;  // where the names of NAMES.DAT are resolved
  // A run in memory: no file is read or written, the moment-curvature files
  // included (their curves are in the plot records all the same).
  bool b_NoFiles = false;
  bool b_InputRead = false;            // the input data file began with "TULVOP9" and was read
  int DecimalMode = 1;  // 2: decimal comma in the report and the run message file
  // Test settings that make a whole report repeatable (see RunHooks in
  // engine/driver.h): a fixed date-and-time line and a fixed directory of
  // the input data file in the report header. Empty means the real ones.
  std::string FixedDateTime;
  std::string FixedInputDirectory;

  // ---- units and options ----
  AnalysisOptions Opt;
  const Unit_Labels* Labels = &Labels_For_Units(k_Units_US);
  std::array<std::string, 5> Title;

  // ---- pile ----
  double PileLength = 0.0;
  double XGS = 0.0;            // depth of the ground surface below the pile head
  double BatterAngle = 0.0;    // radians after reading
  double SlopeAngle = 0.0;     // radians after reading
  double EffectiveSlope = 0.0; // slope angle - batter angle
  int SlopeLine = 0;           // lines of the input data file holding the ground slope
  int BatterLine = 0;          // and the pile batter angle (0 when not given)
  int i_Number_of_Sections = 0;
  Array1<PileSection, k_Max_Sections> Sections;
  SectionInputData SectionInput;  // everything else the SECTIONS block gives (sections.h)

  // Axial thrusts of the bending-stiffness tables (kips or kN), ascending.
  int NumberOfThrusts = 0;
  Array1<double, k_Max_Thrusts> AxialThrustList;
  bool ThrustsFromInput = false;  // the list holds the AXIAL THRUST LOADS values

  // ---- soil ----
  int i_Number_of_Layers = 0;
  Array1<SoilLayer, k_Max_Layers> Layers;
  Array1<SoilPropertyPoint, k_Max_Property_Points> SoilPoints;
  SoilInputData SoilInput;  // everything else the SOIL LAYERS block gives (soil.h)

  // ---- loads ----
  int i_Number_of_Load_Cases = 0;
  Array1<LoadCase, k_Max_Load_Cases> LoadCases;
  Array1<DistributedLoadProfile, k_Max_Load_Cases> DistributedLoads;  // 0: profile of ONE
  Array1<SoilMovementProfile, k_Max_Load_Cases> SoilMovements;        // 0: profile of ONE
  LoadingInputData LoadInput;  // LRFD groups and combinations and the rest of the loading input (loading.h)
  LRFDState LRFD;              // factored loads, thrusts and evaluation of an LRFD run (lrfd_state.h)
  int NumberOfOutputDepths = 0;
  Array1<OutputDepth, k_Max_Output_Depths> OutputDepths;

  TipShearCurve TipShear;
  PYModifierTable PYModifiers;
  // AXIAL THRUST LOADS (for ComputeInteraction and runs of bending stiffness
  // only), ascending; counted apart from the pile-head load cases.
  int NumberOfThrustLoads = 0;
  Array1<double, k_Max_Thrusts> ThrustLoads;

  // ---- additional analyses ----
  StiffnessMatrixControls Kmatrix;
  PushoverControls Pushover;
  BucklingControls Buckling;

  // ---- nodes and the case being solved ----
  int NumberOfNodes = 0;
  double Increment = 0.0;  // h
  NodeArrays Nodes;
  PileHeadCondition Head;
  IterationState Iter;

  // ---- state of the subsystems ----
  PYState PY;              // p-y pass, printed curves, layering correction (py_state.h)
  SolverState Solver;      // finite-difference solution and iteration (solver_state.h)
  SectionTables SectionResults;  // bending-stiffness tables and capacities (section_tables.h)
};

// Sizes the node arrays of the model and of the solver, and the banded
// system, for a pile of `nodes` nodes (1 = head) and the image node below
// the tip; called by the discretisation once the number of nodes is known.
inline void Size_Node_Storage(ProblemModel& m, int nodes) {
  m.Nodes.Resize(nodes + 1);
  m.Solver.Resize_Nodes(nodes + 1, 2 * nodes + 2);
}

}  // namespace tulvo

#endif
