/* csv_tables.cpp - the tables of a run's plot file as CSV files.
** Exports Write_Csv_Tables (view.h).
** One file per table in RUN_DIR/csv: the node results of every load case,
** every printed p-y curve, every section curve (one section at one axial
** thrust), every deflection-versus-length curve, the pile-head summary and
** the stiffness-matrix, pushover and buckling points when the run has them,
** and index.csv listing the files with what each holds. The first row of a
** file names each column's quantity and unit; the values are those of the
** plot file, in its units, with its seven digits after the point. */
#include <fstream>

#include "base/format.h"
#include "view/view.h"

namespace tulvo {

namespace fs = std::filesystem;

namespace {

// A value as the plot file writes it, with the "E" always present so that a
// spreadsheet reads a three-digit exponent as a number.
std::string Csv_Number(double x) {
  // Leading blanks are trimmed so that every cell starts with its digit or sign.
  std::string s(Trim_Left(Fmt_E(x, 15, 7)));
  // Text that already holds an E, or holds an N or an I, is left as Fmt_E gave it; otherwise the
  // exponent's sign is the last + or - in the text.
  if (s.find('E') == std::string::npos && s.find('N') == std::string::npos && s.find('I') == std::string::npos) {
    const size_t sign = s.find_last_of("+-");
    // sign > 0 keeps a leading minus of the mantissa from being taken for the exponent sign:
    // 0.1234567+100 becomes 0.1234567E+100, and -0.1234567-100 becomes -0.1234567E-100.
    if (sign != std::string::npos && sign > 0) s.insert(sign, "E");
  }
  return s;
}

// Quotes a field only when it holds a comma, a double quote or a newline, and doubles each inner
// quote as CSV requires: a"b,c becomes "a""b,c".
std::string Csv_Text(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string r = "\"";
  for (char c : s) {
    if (c == '"') r.push_back('"');
    r.push_back(c);
  }
  return r + "\"";
}

// Writes the tables of one directory and remembers each one for index.csv. The first failed write
// is kept in problem_ and turns every later Table call into a no-op, so Finish reports that first
// failure.
class CsvWriter {
 public:
  CsvWriter(const fs::path& dir, std::vector<fs::path>& written) : dir_(dir), written_(written) {}

  // Writes one table; rows hold the values in header order.
  void Table(const std::string& name, const std::string& contents, const std::vector<std::string>& header,
             const std::vector<std::vector<double>>& rows) {
    // After a failure nothing more is written or indexed.
    if (!problem_.empty()) return;
    std::string text;
    // Header cells are quoted where needed; data cells are numbers and go through Csv_Number
    // instead.
    for (size_t k = 0; k < header.size(); ++k) text += (k ? "," : "") + Csv_Text(header[k]);
    text += "\n";
    for (const std::vector<double>& r : rows) {
      for (size_t k = 0; k < r.size(); ++k) text += (k ? "," : "") + Csv_Number(r[k]);
      text += "\n";
    }
    Write(name, text);
    // The index keeps the order in which the tables were written.
    index_.push_back({name, contents});
  }

  // Call it once, after the last Table. It writes index.csv last, so the index is only written
  // when every table was, and it returns the empty string on success or else the first failure.
  std::string Finish() {
    if (!problem_.empty()) return problem_;
    std::string text = "File,Contents\n";
    for (const auto& [name, contents] : index_) text += Csv_Text(name) + "," + Csv_Text(contents) + "\n";
    Write("index.csv", text);
    return problem_;
  }

 private:
  // Any file of the same name is truncated; binary mode keeps the \n line ends exactly as they
  // were built.
  void Write(const std::string& name, const std::string& text) {
    const fs::path p = dir_ / name;
    std::ofstream out(p, std::ios::out | std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The stream state after close covers a failed open, a failed write and a failed flush; only
    // files that got through are added to the caller's list.
    if (!out) problem_ = "cannot write " + p.string();
    else written_.push_back(p);
  }

  fs::path dir_;
  // Refers to the caller's vector, so that vector must outlive the writer; Write_Csv_Tables clears
  // it before use.
  std::vector<fs::path>& written_;
  // Holds the file name and its description, one pair per table, in writing order.
  std::vector<std::pair<std::string, std::string>> index_;
  std::string problem_;
};

}  // namespace

// Returns the empty string on success, otherwise one message; written then lists only the files
// completed before the failure.
std::string Write_Csv_Tables(const RunDirectory& run, std::vector<fs::path>& written) {
  written.clear();
  const PlotFile& p = run.Plot;
  // Units 2 is SI; any other value gets the US customary unit names.
  const bool si = p.Units == 2;
  const std::string L = si ? "m" : "in", F = si ? "kN" : "lbs", M = si ? "kN-m" : "in-lbs",
                    Q = si ? "kN/m" : "lb/in", EI = si ? "kN-m2" : "lb-in2";
  const fs::path dir = run.Dir / "csv";
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Both the error code and the directory check must pass before any table is written.
  if (ec || !fs::is_directory(dir)) return "cannot create " + dir.string();
  CsvWriter w(dir, written);

  // Each load case gets a node table, and gets a deflection-versus-length table only when it has
  // those points; the file names use the case's own number, not its position.
  for (const LoadCaseResult& c : p.Cases) {
    std::vector<std::vector<double>> rows;
    for (const NodeResult& n : c.Nodes) rows.push_back({n.Depth, n.Y, n.M, n.V, n.P, n.EI});
    const std::string what = (c.Lrfd ? "LRFD load case " : "load case ") + Fmt_I(c.Case, 0);
    w.Table("nodes_case_" + Fmt_I(c.Case, 0) + ".csv", "node results of " + what,
            {"Depth (" + L + ")", "Deflection y (" + L + ")", "Bending moment M (" + M + ")",
             "Shear force V (" + F + ")", "Soil reaction p (" + Q + ")", "Bending stiffness EI (" + EI + ")"},
            rows);
    if (c.DeflectionVsLength.empty()) continue;
    rows.clear();
    for (const LengthPoint& q : c.DeflectionVsLength) rows.push_back({q.Length, q.Ytop, q.MaxMoment, q.MaxShear});
    w.Table("deflection_vs_length_case_" + Fmt_I(c.Case, 0) + ".csv", "pile-head deflection against pile length, " + what,
            {"Pile length (" + L + ")", "Pile-head deflection (" + L + ")", "Maximum moment (" + M + ")",
             "Maximum shear (" + F + ")"},
            rows);
  }
  // p-y curves have no number of their own, so they are numbered by their position in the plot
  // file, starting from 1.
  for (size_t k = 0; k < p.PYCurves.size(); ++k) {
    const PrintedPYCurve& c = p.PYCurves[k];
    std::vector<std::vector<double>> rows;
    for (size_t j = 0; j < c.Y.size(); ++j) rows.push_back({c.Y[j], c.P[j]});
    w.Table("py_curve_" + Fmt_I(static_cast<long long>(k + 1), 0) + ".csv",
            "p-y curve " + Fmt_I(static_cast<long long>(k + 1), 0) + " at depth " + Csv_Number(c.Depth) + " " + L +
                (c.Criterion.empty() ? "" : " (" + c.Criterion + ")"),
            {"Deflection y (" + L + ")", "Soil reaction p (" + Q + ")"}, rows);
  }
  // Section curves have their own units: kips and in-kips, where the node results use lbs and
  // in-lbs.
  const std::string cm = si ? "kN-m" : "in-kips", cei = si ? "kN-m2" : "kip-in2", cc = si ? "rad/m" : "rad/in",
                    ct = si ? "kN" : "kips";
  for (size_t k = 0; k < p.Sections.size(); ++k) {
    const SectionCurve& c = p.Sections[k];
    std::vector<std::vector<double>> rows;
    for (const SectionCurvePoint& q : c.Points) rows.push_back({q.Moment, q.EI, q.Curvature});
    // The file name holds the Section and Thrust numbers, while the contents text gives the
    // AxialThrust value and the moment capacity.
    w.Table("section_" + Fmt_I(c.Section, 0) + "_thrust_" + Fmt_I(c.Thrust, 0) + ".csv",
            "moment-curvature curve of section " + Fmt_I(c.Section, 0) + " at axial thrust " +
                Csv_Number(c.AxialThrust) + " " + ct + " (nominal moment capacity " + Csv_Number(c.MomentCapacity) +
                " " + cm + ")",
            {"Moment (" + cm + ")", "Bending stiffness EI (" + cei + ")", "Curvature (" + cc + ")"}, rows);
  }
  if (!p.Summary.empty()) {
    std::vector<std::vector<double>> rows;
    for (size_t c = 0; c < p.Summary.size(); ++c) {
      const HeadSummary& s = p.Summary[c];
      // The load case column is the summary's position plus one, written as a number like the
      // other cells.
      rows.push_back({static_cast<double>(c + 1), s.TopV, s.TopY, s.MaxMoment, s.MaxShear, s.Rotation});
    }
    w.Table("pile_head_summary.csv", "pile-head summary of every load case",
            {"Load case", "Pile-head shear (" + F + ")", "Pile-head deflection (" + L + ")",
             "Maximum moment (" + M + ")", "Maximum shear (" + F + ")", "Pile-head rotation (rad)"},
            rows);
  }
  if (!p.Stiffness.empty()) {
    std::vector<std::vector<double>> rows;
    for (const StiffnessPoint& s : p.Stiffness) rows.push_back({s.V, s.M, s.K22, s.K23, s.K32, s.K33, s.Ytop, s.Theta});
    w.Table("stiffness_matrix.csv", "pile-head stiffness matrix values",
            {"Pile-head shear V (" + F + ")", "Pile-head moment M (" + M + ")", "K22 (" + F + "/" + L + ")",
             "K23 (" + F + "/rad)", "K32 (" + M + "/" + L + ")", "K33 (" + M + "/rad)", "Pile-head deflection (" + L + ")",
             "Pile-head rotation (rad)"},
            rows);
  }
  if (!p.Pushover.empty()) {
    std::vector<std::vector<double>> rows;
    // Step and HeadType become doubles, so they are written in the same number format as every
    // other cell.
    for (const PushoverPoint& s : p.Pushover)
      rows.push_back({static_cast<double>(s.Step), static_cast<double>(s.HeadType), s.Ytop, s.TopShear, s.MaxMoment,
                      s.MaxShear, s.DepthMaxMoment, s.DepthMaxShear});
    w.Table("pushover.csv", "pushover steps (pile-head type 4 free head, 5 fixed head)",
            {"Step", "Pile-head type", "Pile-head deflection (" + L + ")", "Pile-head shear (" + F + ")",
             "Maximum moment (" + M + ")", "Maximum shear (" + F + ")", "Depth of maximum moment (" + L + ")",
             "Depth of maximum shear (" + L + ")"},
            rows);
  }
  if (!p.Buckling.empty()) {
    std::vector<std::vector<double>> rows;
    for (const BucklingPoint& s : p.Buckling) rows.push_back({s.Thrust, s.Ytop, s.MaxMoment, s.MaxShear});
    w.Table("buckling.csv",
            "buckling trials kept by the fit (buckling capacity " + Csv_Number(p.BucklingCapacity) + " " + F + ")",
            {"Axial thrust (" + F + ")", "Pile-head deflection (" + L + ")", "Maximum moment (" + M + ")",
             "Maximum shear (" + F + ")"},
            rows);
  }
  // index.csv is written only here, after every table, and this result is the function's result.
  return w.Finish();
}

}  // namespace tulvo
