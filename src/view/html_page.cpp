/* html_page.cpp - one self-contained HTML page of a finished run.
** Exports Read_Run_Directory, Build_Charts, Html_Page_Text, Html_Page_Path
** and Write_Html_Page (view.h).
** The page holds the run title, the units, the outcome of the run and charts
** drawn by Chart.js, which is inlined, so the page works offline and opened
** from disk: deflection, slope, moment, shear, soil reaction and bending
** stiffness against depth for every load case, the printed p-y curves, the
** moment-curvature and M-EI curves of every section and thrust, the
** pile-head summary, and the deflection-versus-length, stiffness-matrix,
** pushover and buckling curves and the LRFD tables when the run has them.
** Slope is not a plot record: it is the central difference of the nodal
** deflections (one-sided at the tip), and at the pile head the rotation of
** the pile-head summary when the run wrote one.
** After drawing, the page writes into every chart's element the number of
** series and of points Chart.js placed (data-drawn-series, data-drawn-points),
** and into #render-status how many charts were drawn, so that a browser run
** can check the drawing without looking at pixels. */
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "base/format.h"
#include "view/view.h"

namespace tulvo {

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. Returns false when the file cannot be opened or a read error
// occurred; on a failed open, text is left as it was.
bool Read_Text(const fs::path& p, std::string& text) {
  std::ifstream in(p, std::ios::in | std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Splits on \n and drops one trailing \r, so CRLF files give the same lines. A final newline adds
// no empty line, and a last line without one is still kept.
std::vector<std::string> Lines_Of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

// The title of the input data file: the five lines after the line "TITLE",
// without trailing blanks; the blank ones dropped.
std::vector<std::string> Title_Of(const std::string& input) {
  std::vector<std::string> title;
  const std::vector<std::string> lines = Lines_Of(input);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Only the first line that reads TITLE, blanks around it ignored, counts; the title lines keep
    // their leading blanks.
    if (Trim_Right(Trim_Left(lines[i])) != "TITLE") continue;
    // k <= i + 5 takes at most the five lines after TITLE, and fewer near the end of the file.
    for (size_t k = i + 1; k < lines.size() && k <= i + 5; ++k) {
      const std::string t(Trim_Right(lines[k]));
      if (!t.empty()) title.push_back(t);
    }
    break;
  }
  return title;
}

// Escaping both kinds of quote lets the result go inside attribute values as well as element text.
std::string Html_Escape(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r.push_back(c);
    }
  }
  return r;
}

// A JSON string; "</" is written "<\/" so that no text closes the script.
std::string Json_String(std::string_view s) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\\') {
      r.push_back('\\');
      r.push_back(c);
    } else if (c == '/' && i > 0 && s[i - 1] == '<') {
      r += "\\/";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      r += "\\u00" + Fmt_I_Zero(static_cast<unsigned char>(c) / 16, 1) + "0123456789abcdef"[c % 16];
    } else {
      r.push_back(c);
    }
  }
  return r + "\"";
}

// A finite number as JSON (the plot file's seven digits after the point).
std::string Json_Number(double x) {
  std::string s(Trim_Left(Fmt_E(x, 15, 7)));
  // A three-digit exponent is written without its "E" (0.1234567+100).
  if (s.find('E') == std::string::npos) {
    // The exponent's sign is the last + or -; sign > 0 skips a leading minus of the mantissa, as
    // in Csv_Number.
    const size_t sign = s.find_last_of("+-");
    if (sign != std::string::npos && sign > 0) s.insert(sign, "E");
  }
  return s;
}

// Unit names for node results. Depth is the chart unit for depths and lengths, and Length is the
// internal length unit used in the stiffness units.
struct UnitNames {
  std::string Depth, Length, Y, Slope, M, V, P, EI, Force;
  double DepthScale;  // internal length to chart depth (inches to feet)
};

UnitNames Units_Of(int units) {
  // In US units, depths are charted in feet while deflections stay in inches: a node at 240 in is
  // drawn at 20 ft.
  if (units == 2) return {"m", "m", "m", "rad", "kN-m", "kN", "kN/m", "kN-m\u00b2", "kN", 1.0};
  return {"ft", "in", "in", "rad", "in-lbs", "lbs", "lb/in", "lb-in\u00b2", "lbs", 1.0 / 12.0};
}

// Units of the section curve records of a kind: moment, EI, curvature, thrust.
struct CurveUnits {
  std::string M, EI, Curvature, Thrust;
};
// These units are for section curves; in US units they use kips, where the node results use lbs.
CurveUnits Curve_Units_Of(int units) {
  if (units == 2) return {"kN-m", "kN-m\u00b2", "rad/m", "kN"};
  return {"in-kips", "kip-in\u00b2", "rad/in", "kips"};
}

// Drops the pair when either value is NaN or infinite, so X and Y stay the same length and the
// JSON holds only finite numbers.
void Add_Point(ChartSeries& s, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  s.X.push_back(x);
  s.Y.push_back(y);
}

// Slope at every node: central differences of the deflections, one-sided at
// the tip; at the head the summary's rotation, or a one-sided second-order
// difference when the run wrote no summary.
std::vector<double> Node_Slopes(const LoadCaseResult& c, const HeadSummary* head) {
  // The depths used here are internal ones, not scaled to chart units, so the slope is deflection
  // per internal length.
  const std::vector<NodeResult>& n = c.Nodes;
  std::vector<double> s(n.size(), 0.0);
  // The case must hold at least two nodes, because n[last - 1] is read.
  const size_t last = n.size() - 1;
  // Example: deflections of 1.0, 0.8 and 0.6 at depths 0, 12 and 24 give s[1] = (0.6 - 1.0) / 24 =
  // -0.01667.
  for (size_t i = 1; i < last; ++i) s[i] = (n[i + 1].Y - n[i - 1].Y) / (n[i + 1].Depth - n[i - 1].Depth);
  s[last] = (n[last].Y - n[last - 1].Y) / (n[last].Depth - n[last - 1].Depth);
  // The summary's rotation is used at the head as it stands, in place of a difference.
  if (head != nullptr) s[0] = head->Rotation;
  else if (n.size() >= 3) s[0] = (-3 * n[0].Y + 4 * n[1].Y - n[2].Y) / (n[2].Depth - n[0].Depth);
  else s[0] = s[last];
  return s;
}

std::string Case_Label(const LoadCaseResult& c) {
  return (c.Lrfd ? "LRFD load case " : "Load case ") + Fmt_I(c.Case, 0);
}

}  // namespace

// Resets run, then reads NAMES.DAT, whose first four lines name the input, report, plot and
// message files in that order, all relative to dir. Only NAMES.DAT and the plot file are required.
// A missing input file leaves the title empty, and a missing report or message file leaves that
// text empty. Returns the empty string on success.
std::string Read_Run_Directory(const fs::path& dir, RunDirectory& run) {
  run = RunDirectory{};
  run.Dir = dir;
  std::string names;
  if (!Read_Text(dir / "NAMES.DAT", names))
    return "cannot read " + (dir / "NAMES.DAT").string() + ": is " + dir.string() + " the run directory of a run?";
  const std::vector<std::string> lines = Lines_Of(names);
  if (lines.size() < 4) return (dir / "NAMES.DAT").string() + " names fewer than four files";
  run.InputName = Trim_Right(lines[0]);
  run.ReportName = Trim_Right(lines[1]);
  run.PlotName = Trim_Right(lines[2]);
  run.MessageName = Trim_Right(lines[3]);
  std::string input, plot;
  if (!Read_Text(dir / run.PlotName, plot)) return "cannot read the plot file " + (dir / run.PlotName).string();
  if (Read_Text(dir / run.InputName, input)) run.Title = Title_Of(input);
  Read_Text(dir / run.ReportName, run.Report);
  Read_Text(dir / run.MessageName, run.Messages);
  const std::string problem = Read_Plot_File(plot, run.Plot);
  // The problem from Read_Plot_File is prefixed with the plot file's path.
  if (!problem.empty()) return (dir / run.PlotName).string() + ": " + problem;
  return "";
}

// Each Chart is built as id, title, x-axis title, y-axis title, depth flag and series.
// Html_Page_Text places charts by their Id prefix or depth flag, so the ids chosen here decide
// which page section shows each chart.
std::vector<Chart> Build_Charts(const PlotFile& plot) {
  std::vector<Chart> charts;
  const UnitNames u = Units_Of(plot.Units);
  const std::string depth_title = "Depth below pile head (" + u.Depth + ")";

  // The depth charts exist only when the plot file has load cases.
  if (!plot.Cases.empty()) {
    struct Quantity {
      const char* Id;
      std::string Title, Axis;
    };
    const Quantity q[] = {{"deflection", "Deflection", "Deflection y (" + u.Y + ")"},
                          {"slope", "Slope", "Slope S (" + u.Slope + ")"},
                          {"moment", "Bending moment", "Bending moment M (" + u.M + ")"},
                          {"shear", "Shear force", "Shear force V (" + u.V + ")"},
                          {"soil-reaction", "Soil reaction", "Soil reaction p (" + u.P + ")"},
                          {"bending-stiffness", "Bending stiffness", "Bending stiffness EI (" + u.EI + ")"}};
    // Builds six charts, one per entry of q, each with one series per load case; k picks the same
    // quantity from v below.
    for (int k = 0; k < 6; ++k) {
      Chart ch{q[k].Id, q[k].Title + " against depth", q[k].Axis, depth_title, true, {}};
      for (size_t c = 0; c < plot.Cases.size(); ++c) {
        const LoadCaseResult& lc = plot.Cases[c];
        // The summary entry at the same position, when there is one, supplies the head rotation.
        const std::vector<double> slope =
            Node_Slopes(lc, c < plot.Summary.size() ? &plot.Summary[c] : nullptr);
        ChartSeries s{Case_Label(lc), {}, {}};
        for (size_t i = 0; i < lc.Nodes.size(); ++i) {
          const NodeResult& n = lc.Nodes[i];
          const double v[] = {n.Y, slope[i], n.M, n.V, n.P, n.EI};
          // The quantity goes on x and the scaled depth on y; the script reverses the y axis of
          // depth charts so that depth grows downwards.
          Add_Point(s, v[k], n.Depth * u.DepthScale);
        }
        ch.Series.push_back(std::move(s));
      }
      charts.push_back(std::move(ch));
    }
  }

  if (!plot.PYCurves.empty()) {
    Chart ch{"py-curves", "p-y curves at the printed depths", "Deflection y (" + u.Y + ")",
             "Soil reaction p (" + u.P + ")", false, {}};
    for (const PrintedPYCurve& c : plot.PYCurves) {
      // The label gives the depth in chart units with two decimals; deflection and soil reaction
      // are plotted unscaled.
      ChartSeries s{"depth " + Fmt_F(c.Depth * u.DepthScale, 0, 2) + " " + u.Depth +
                        (c.Criterion.empty() ? "" : " (" + c.Criterion + ")"),
                    {},
                    {}};
      for (size_t j = 0; j < c.Y.size(); ++j) Add_Point(s, c.Y[j], c.P[j]);
      ch.Series.push_back(std::move(s));
    }
    charts.push_back(std::move(ch));
  }

  // Section curves: one moment-curvature and one M-EI chart per section.
  const CurveUnits cu = Curve_Units_Of(plot.Units);
  // Collects the distinct section numbers in the order they first appear.
  std::vector<int> sections;
  for (const SectionCurve& c : plot.Sections) {
    bool seen = false;
    for (int s : sections) seen = seen || s == c.Section;
    if (!seen) sections.push_back(c.Section);
  }
  for (int s : sections) {
    const std::string name = "Section " + Fmt_I(s, 0);
    Chart mc{"moment-curvature-" + Fmt_I(s, 0), name + ": moment against curvature",
             "Curvature (" + cu.Curvature + ")", "Moment (" + cu.M + ")", false, {}};
    Chart mei{"m-ei-" + Fmt_I(s, 0), name + ": bending stiffness against moment", "Moment (" + cu.M + ")",
              "Bending stiffness EI (" + cu.EI + ")", false, {}};
    // Every curve of this section, one per axial thrust, becomes a series in both charts.
    for (const SectionCurve& c : plot.Sections) {
      if (c.Section != s) continue;
      const std::string label = "axial thrust " + Fmt_List_Real(c.AxialThrust) + " " + cu.Thrust;
      ChartSeries a{label, {}, {}}, b{label, {}, {}};
      for (const SectionCurvePoint& p : c.Points) {
        Add_Point(a, p.Curvature, p.Moment);
        Add_Point(b, p.Moment, p.EI);
      }
      mc.Series.push_back(std::move(a));
      mei.Series.push_back(std::move(b));
    }
    charts.push_back(std::move(mc));
    charts.push_back(std::move(mei));
  }

  Chart dl{"deflection-vs-length", "Pile-head deflection against pile length",
           "Pile length (" + u.Depth + ")", "Pile-head deflection (" + u.Y + ")", false, {}};
  for (const LoadCaseResult& lc : plot.Cases) {
    if (lc.DeflectionVsLength.empty()) continue;
    ChartSeries s{Case_Label(lc), {}, {}};
    // Lengths are scaled to the depth unit; deflections are not.
    for (const LengthPoint& p : lc.DeflectionVsLength) Add_Point(s, p.Length * u.DepthScale, p.Ytop);
    dl.Series.push_back(std::move(s));
  }
  // The chart is added only when at least one case has such points.
  if (!dl.Series.empty()) charts.push_back(std::move(dl));

  if (!plot.Stiffness.empty()) {
    struct K {
      const char* Id;
      const char* Name;
      bool ByRotation;
      std::string Unit;
    };
    const K ks[] = {{"k22", "K[2,2] = V/y", false, u.Force + "/" + u.Length},
                    {"k32", "K[3,2] = M/y", false, u.M + "/" + u.Length},
                    {"k23", "K[2,3] = V/rotation", true, u.Force + "/rad"},
                    {"k33", "K[3,3] = M/rotation", true, u.M + "/rad"}};
    for (const K& k : ks) {
      Chart ch{std::string("stiffness-") + k.Id, std::string("Pile-head stiffness ") + k.Name,
               k.ByRotation ? "Pile-head rotation (rad)" : "Pile-head deflection (" + u.Y + ")",
               std::string(k.Name).substr(0, 6) + " (" + k.Unit + ")", false, {}};
      ChartSeries s{std::string(k.Name).substr(0, 6), {}, {}};
      for (const StiffnessPoint& p : plot.Stiffness) {
        // The Id's second and third characters pick the entry: k32 has '3' then '2', so it reads
        // K32.
        const double v = k.Id[1] == '2' ? (k.Id[2] == '2' ? p.K22 : p.K23) : (k.Id[2] == '2' ? p.K32 : p.K33);
        Add_Point(s, k.ByRotation ? p.Theta : p.Ytop, v);
      }
      ch.Series.push_back(std::move(s));
      charts.push_back(std::move(ch));
    }
  }

  if (!plot.Pushover.empty()) {
    Chart shear{"pushover-shear", "Pushover: pile-head shear against pile-head deflection",
                "Pile-head deflection (" + u.Y + ")", "Pile-head shear (" + u.V + ")", false, {}};
    Chart moment{"pushover-moment", "Pushover: maximum moment against pile-head deflection",
                 "Pile-head deflection (" + u.Y + ")", "Maximum moment in pile (" + u.M + ")", false, {}};
    // Head type 4 is the free head and 5 the fixed head. A type with no points adds no series, but
    // both charts are still added.
    for (int type : {4, 5}) {
      const std::string label = type == 4 ? "Free head" : "Fixed head";
      ChartSeries a{label, {}, {}}, b{label, {}, {}};
      for (const PushoverPoint& p : plot.Pushover) {
        if (p.HeadType != type) continue;
        Add_Point(a, p.Ytop, p.TopShear);
        Add_Point(b, p.Ytop, p.MaxMoment);
      }
      if (a.X.empty()) continue;
      shear.Series.push_back(std::move(a));
      moment.Series.push_back(std::move(b));
    }
    charts.push_back(std::move(shear));
    charts.push_back(std::move(moment));
  }

  if (!plot.Buckling.empty()) {
    Chart ch{"buckling", "Buckling: axial thrust against pile-head deflection", "Pile-head deflection (" + u.Y + ")",
             "Axial thrust (" + u.Force + ")", false, {}};
    ChartSeries s{"Trials kept by the fit", {}, {}};
    // Each kept trial puts its thrust on y against its pile-head deflection on x.
    for (const BucklingPoint& p : plot.Buckling) Add_Point(s, p.Ytop, p.Thrust);
    ch.Series.push_back(std::move(s));
    charts.push_back(std::move(ch));
  }
  return charts;
}

// The page goes in the run directory and is named after the input file's stem: an input named
// pile.inp gives pile.html.
fs::path Html_Page_Path(const RunDirectory& run) {
  return run.Dir / (fs::path(run.InputName).stem().string() + ".html");
}

namespace {

// The report's block that begins with the heading `heading`, up to the next
// heading (a row of 80 dashes with another within the next four lines) or
// the closing lines of the run; empty when the report has no such heading.
std::string Report_Block(const std::vector<std::string>& lines, std::string_view heading) {
  const std::string dashes(80, '-');
  // A line of exactly 80 dashes is the upper rule of a heading when another such line follows two
  // to four lines later.
  auto is_heading = [&](size_t i) {
    if (lines[i] != dashes) return false;
    for (size_t k = i + 2; k <= i + 4 && k < lines.size(); ++k)
      if (lines[k] == dashes) return true;
    return false;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Trim_Right(Trim_Left(lines[i])) != heading) continue;
    size_t b = i;
    while (b > 0 && lines[b] != dashes) --b;
    std::string block;
    for (size_t k = b; k < lines.size(); ++k) {
      // k > i + 1 lets the heading's own lower rule through. For example, rules at 10 and 12
      // around a heading at 11 are copied, and the next pair of rules at 40 and 42 ends the block
      // at 40.
      if (k > i + 1 && is_heading(k)) break;
      if (lines[k].rfind("The analysis ended", 0) == 0) break;
      block += std::string(Trim_Right(lines[k])) + "\n";
    }
    // Only the first matching heading is used.
    return block;
  }
  return "";
}

// Gives a table cell the same number format as the chart data.
std::string Number_Cell(double x) { return "<td>" + Html_Escape(Json_Number(x)) + "</td>"; }

// The drawing code: one Chart.js scatter chart with lines per chart description.
constexpr const char* k_Page_Script = R"JS(
(function () {
  const status = document.getElementById('render-status');
  const palette = ['#1f77b4', '#d62728', '#2ca02c', '#ff7f0e', '#9467bd', '#8c564b',
                   '#e377c2', '#7f7f7f', '#bcbd22', '#17becf'];
  let drawn = 0;
  try {
    for (const def of TULVO_CHARTS) {
      const box = document.getElementById('chart-' + def.id);
      const canvas = box.querySelector('canvas');
      const datasets = def.series.map((s, i) => ({
        label: s.label,
        data: s.x.map((x, k) => ({x: x, y: s.y[k]})),
        showLine: true,
        borderColor: palette[i % palette.length],
        backgroundColor: palette[i % palette.length],
        borderWidth: 1.5,
        pointRadius: def.depth ? 0 : 2,
        pointHoverRadius: 4
      }));
      const chart = new Chart(canvas.getContext('2d'), {
        type: 'scatter',
        data: {datasets: datasets},
        options: {
          animation: false,
          maintainAspectRatio: false,
          interaction: {mode: 'nearest', axis: def.depth ? 'y' : 'xy', intersect: false},
          scales: {
            // Bending stiffness from zero: a constant EI then reads as one.
            x: {type: 'linear', beginAtZero: def.id === 'bending-stiffness',
                title: {display: true, text: def.xTitle}},
            y: {type: 'linear', reverse: def.depth, title: {display: true, text: def.yTitle}}
          },
          plugins: {
            title: {display: true, text: def.title},
            tooltip: {callbacks: {label: (c) => c.dataset.label + ': ' +
              def.yTitle + ' = ' + c.parsed.y.toPrecision(6) + ', ' +
              def.xTitle + ' = ' + c.parsed.x.toPrecision(6)}}
          }
        }
      });
      let points = 0;
      chart.data.datasets.forEach((d, i) => {
        for (const el of chart.getDatasetMeta(i).data)
          if (Number.isFinite(el.x) && Number.isFinite(el.y)) points += 1;
      });
      box.setAttribute('data-drawn-series', String(chart.data.datasets.length));
      box.setAttribute('data-drawn-points', String(points));
      box.querySelector('button').addEventListener('click', () => {
        const a = document.createElement('a');
        a.href = chart.toBase64Image();
        a.download = 'tulvo-' + def.id + '.png';
        a.click();
      });
      drawn += 1;
    }
  } catch (e) {
    status.setAttribute('data-error', String(e));
  }
  status.setAttribute('data-drawn-charts', String(drawn));
  status.textContent = drawn + ' of ' + TULVO_CHARTS.length + ' charts drawn';
})();
)JS";

// The .chart .plot rule gives each canvas box a fixed height; the script turns off
// maintainAspectRatio, so Chart.js fills that box.
constexpr const char* k_Page_Style = R"CSS(
body { font-family: sans-serif; margin: 1.5em; color: #222; max-width: 1200px; }
h1 { font-size: 1.5em; } h2 { border-bottom: 1px solid #ccc; margin-top: 2em; }
.title { margin: 0; } .outcome { font-weight: bold; }
.charts { display: grid; grid-template-columns: repeat(auto-fill, minmax(360px, 1fr)); gap: 1em; }
.chart { border: 1px solid #ddd; padding: 0.5em; }
.chart .plot { position: relative; height: 420px; }
table { border-collapse: collapse; } td, th { border: 1px solid #ccc; padding: 0.2em 0.6em; text-align: right; }
pre { background: #f6f6f6; padding: 0.5em; overflow-x: auto; font-size: 0.8em; }
)CSS";

// Writes one box per chart whose Id starts with prefix, or every chart for an empty prefix. The
// script finds each box by the id chart- plus the chart's Id, then its canvas and button, so each
// chart in TULVO_CHARTS needs its box on the page.
void Chart_Boxes(std::string& h, const std::vector<Chart>& charts, std::string_view prefix) {
  h += "<div class=\"charts\">\n";
  for (const Chart& c : charts) {
    if (c.Id.rfind(prefix, 0) != 0) continue;
    h += "<div class=\"chart\" id=\"chart-" + Html_Escape(c.Id) + "\"><div class=\"plot\"><canvas></canvas></div>" +
         "<button type=\"button\">Save image</button></div>\n";
  }
  h += "</div>\n";
}

bool Any_With_Prefix(const std::vector<Chart>& charts, std::string_view prefix) {
  for (const Chart& c : charts)
    if (c.Id.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

// Builds the whole page as one string, in this order: head and title, units, outcome lines, chart
// boxes and tables by section, LRFD report text, then the inlined Chart.js, the chart data as
// TULVO_CHARTS and the drawing script. The script comes last because it looks up boxes and data
// that must already be on the page.
std::string Html_Page_Text(const RunDirectory& run, const std::string& chart_js) {
  const PlotFile& p = run.Plot;
  const UnitNames u = Units_Of(p.Units);
  const std::vector<Chart> charts = Build_Charts(p);
  const std::string name = fs::path(run.InputName).filename().string();
  std::string h;
  h += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
       Html_Escape(name) + " - Tulvo results</title>\n<style>" + k_Page_Style + "</style>\n</head>\n<body>\n";
  h += "<h1>Tulvo results: " + Html_Escape(name) + "</h1>\n";
  for (const std::string& t : run.Title) h += "<p class=\"title\">" + Html_Escape(t) + "</p>\n";
  // An AnalysisType of 0 takes precedence over the unit code.
  h += "<p>Units: " +
       std::string(p.AnalysisType == 0 ? "none (no input was read)"
                   : p.Units == 2      ? "SI (depth m; deflection m; moment kN-m; shear kN; soil reaction kN/m)"
                                       : "US customary (depth ft; deflection in; moment in-lbs; shear lbs; soil "
                                         "reaction lb/in)") +
       "</p>\n";
  bool outcome = false;
  // Every message line that starts with The analysis ended is shown, not only the first.
  for (const std::string& l : Lines_Of(run.Messages)) {
    if (l.rfind("The analysis ended", 0) != 0) continue;
    h += "<p class=\"outcome\">" + Html_Escape(Trim_Right(l)) + "</p>\n";
    outcome = true;
  }
  if (!outcome) h += "<p class=\"outcome\">The run message file holds no outcome line.</p>\n";
  // data-charts holds the number of charts handed to the script; the script replaces the text when
  // it runs.
  h += "<p id=\"render-status\" data-charts=\"" + Fmt_I(static_cast<long long>(charts.size()), 0) +
       "\">Charts need JavaScript.</p>\n";

  if (!p.Cases.empty()) {
    h += "<h2>Pile response against depth</h2>\n<p>Click a legend entry to show or hide a load case; hover for "
         "values. Slope is computed from the nodal deflections.</p>\n";
    std::vector<Chart> depth;
    // The six depth charts are the only ones with DepthAxis set, and their ids share no prefix, so
    // they are picked by that flag.
    for (const Chart& c : charts)
      if (c.DepthAxis) depth.push_back(c);
    Chart_Boxes(h, depth, "");
  }
  if (Any_With_Prefix(charts, "py-curves")) {
    h += "<h2>p-y curves</h2>\n";
    Chart_Boxes(h, charts, "py-curves");
  }
  if (!p.Sections.empty()) {
    h += "<h2>Moment-curvature and M-EI curves</h2>\n";
    std::vector<Chart> sec;
    for (const Chart& c : charts)
      if (c.Id.rfind("moment-curvature-", 0) == 0 || c.Id.rfind("m-ei-", 0) == 0) sec.push_back(c);
    Chart_Boxes(h, sec, "");
  }
  if (!p.Summary.empty()) {
    h += "<h2>Pile-head summary</h2>\n<table>\n<tr><th>Load case</th><th>Pile-head shear (" + u.V +
         ")</th><th>Pile-head deflection (" + u.Y + ")</th><th>Maximum moment (" + u.M +
         ")</th><th>Maximum shear (" + u.V + ")</th><th>Pile-head rotation (rad)</th></tr>\n";
    for (size_t c = 0; c < p.Summary.size(); ++c) {
      const HeadSummary& s = p.Summary[c];
      // A summary row is marked LRFD from the load case at the same position, when there is one.
      const bool lrfd = c < p.Cases.size() && p.Cases[c].Lrfd;
      h += "<tr><td>" + std::string(lrfd ? "LRFD " : "") + Fmt_I(static_cast<long long>(c + 1), 0) + "</td>" +
           Number_Cell(s.TopV) + Number_Cell(s.TopY) + Number_Cell(s.MaxMoment) + Number_Cell(s.MaxShear) +
           Number_Cell(s.Rotation) + "</tr>\n";
    }
    h += "</table>\n";
  }
  if (Any_With_Prefix(charts, "deflection-vs-length")) {
    h += "<h2>Pile-head deflection against pile length</h2>\n";
    Chart_Boxes(h, charts, "deflection-vs-length");
  }
  if (Any_With_Prefix(charts, "stiffness-")) {
    h += "<h2>Pile-head stiffness matrix</h2>\n";
    Chart_Boxes(h, charts, "stiffness-");
  }
  if (Any_With_Prefix(charts, "pushover-")) {
    h += "<h2>Pushover analysis</h2>\n";
    Chart_Boxes(h, charts, "pushover-");
  }
  if (p.HasBuckling) {
    h += "<h2>Pile buckling</h2>\n<table>\n<tr><th>Successful trials</th><th>Buckling capacity (" + u.Force +
         ")</th><th>Fit slope a</th><th>Fit intercept b</th></tr>\n<tr><td>" + Fmt_I(p.BucklingSuccesses, 0) +
         "</td>" + Number_Cell(p.BucklingCapacity) + Number_Cell(p.BucklingA) + Number_Cell(p.BucklingB) +
         "</tr>\n</table>\n";
    Chart_Boxes(h, charts, "buckling");
  }
  const std::vector<std::string> report = Lines_Of(run.Report);
  std::string lrfd;
  // The two LRFD report blocks are joined; each is empty when the report lacks it, and the section
  // appears when either one is present.
  for (const char* heading : {"Summary of Pile Responses for LRFD Analyses", "LRFD Performance by Load Case Combination"})
    lrfd += Report_Block(report, heading);
  if (!lrfd.empty()) h += "<h2>LRFD tables</h2>\n<pre>" + Html_Escape(lrfd) + "</pre>\n";

  // Chart.js, then the data, then the drawing code.
  std::string js = chart_js;
  // Each </script in the library becomes <\/script, so the inlined code cannot end its own script
  // element; the search resumes two characters on, past the inserted backslash.
  for (size_t at = js.find("</script"); at != std::string::npos; at = js.find("</script", at + 2))
    js.replace(at, 2, "<\\/");
  // The library has its own script element ahead of the data, so Chart is defined when the drawing
  // code runs.
  h += "<script>\n" + js + "\n</script>\n<script>\nconst TULVO_CHARTS = [\n";
  for (const Chart& c : charts) {
    h += "{\"id\":" + Json_String(c.Id) + ",\"title\":" + Json_String(c.Title) + ",\"xTitle\":" +
         Json_String(c.XTitle) + ",\"yTitle\":" + Json_String(c.YTitle) + ",\"depth\":" +
         (c.DepthAxis ? "true" : "false") + ",\"series\":[";
    for (size_t k = 0; k < c.Series.size(); ++k) {
      const ChartSeries& s = c.Series[k];
      h += std::string(k ? "," : "") + "{\"label\":" + Json_String(s.Label) + ",\"x\":[";
      for (size_t i = 0; i < s.X.size(); ++i) h += (i ? "," : "") + Json_Number(s.X[i]);
      h += "],\"y\":[";
      for (size_t i = 0; i < s.Y.size(); ++i) h += (i ? "," : "") + Json_Number(s.Y[i]);
      h += "]}";
    }
    // Every chart object ends with a comma, which a JavaScript array literal accepts after its
    // last element.
    h += "]},\n";
  }
  h += "];\n" + std::string(k_Page_Script) + "</script>\n</body>\n</html>\n";
  return h;
}

// Returns the empty string on success. An unreadable or empty Chart.js file stops the function
// before the page is opened, so an existing page stays as it was.
std::string Write_Html_Page(const RunDirectory& run, const fs::path& chart_js_path) {
  std::string chart_js;
  if (!Read_Text(chart_js_path, chart_js) || chart_js.empty())
    return "cannot read the Chart.js library " + chart_js_path.string() +
           "; install the Debian package libjs-chart.js (apt-get install libjs-chart.js)";
  const fs::path page = Html_Page_Path(run);
  std::ofstream out(page, std::ios::out | std::ios::binary | std::ios::trunc);
  out << Html_Page_Text(run, chart_js);
  out.close();
  // The stream state after close covers a failed open, a failed write or a failed flush.
  if (!out) return "cannot write " + page.string();
  return "";
}

}  // namespace tulvo
