/* view.h - results a person can look at: the plot file read back into typed
** tables, a self-contained HTML page of charts, and CSV tables.
** Exports Read_Run_Directory and Write_Html_Page (html_page.cpp),
** Write_Csv_Tables (csv_tables.cpp); the plot tables and their reader come
** from base/plot_file.h.
** This folder reads the files a finished run left in its run directory; it
** needs nothing of the engine but the formatting module and the plot-file
** reader, and it runs after the engine, never inside it.
** Units: every table holds the values as the plot file gives them (internal
** units of the run: in, lb or m, kN; section curves in the units of their
** record labels). Only the charts convert depths to feet in US units. */
#ifndef TULVO_VIEW_VIEW_H
#define TULVO_VIEW_VIEW_H

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/plot_file.h"

// The Chart.js library that the page inlines (Debian package libjs-chart.js);
// the build may name another file.
#ifndef TULVO_CHART_JS_PATH
#define TULVO_CHART_JS_PATH "/usr/share/javascript/chart.js/chart.min.js"
#endif

namespace tulvo {

inline constexpr const char* k_Chart_Js_Path = TULVO_CHART_JS_PATH;

// What a run directory holds for a person to look at: the names of NAMES.DAT
// and the texts of the files they name.
struct RunDirectory {
  std::filesystem::path Dir;
  std::string InputName, ReportName, PlotName, MessageName;
  std::vector<std::string> Title;  // the title lines of the input data file
  std::string Report, Messages;
  PlotFile Plot;
};

// Reads NAMES.DAT in dir and the files it names, and the plot file into
// typed tables. Returns "" or the problem (a missing file, a plot file that
// does not follow the layout).
std::string Read_Run_Directory(const std::filesystem::path& dir, RunDirectory& run);

// One chart of the page: series of (x, y) points. A depth chart has depth on
// its vertical axis, downward.
struct ChartSeries {
  std::string Label;
  std::vector<double> X, Y;
};
struct Chart {
  std::string Id, Title, XTitle, YTitle;
  bool DepthAxis = false;
  std::vector<ChartSeries> Series;
};

// The charts of a run, in page order (built from its plot tables).
std::vector<Chart> Build_Charts(const PlotFile& plot);

// The page as text; chart_js is the Chart.js library inlined into it.
std::string Html_Page_Text(const RunDirectory& run, const std::string& chart_js);

// Where the page is written: RUN_DIR/<input stem>.html.
std::filesystem::path Html_Page_Path(const RunDirectory& run);

// Writes the page of the run; chart_js_path names the Chart.js library
// (normally k_Chart_Js_Path). Returns "" or the problem.
std::string Write_Html_Page(const RunDirectory& run, const std::filesystem::path& chart_js_path);

// Writes the CSV tables of the run into RUN_DIR/csv/ and their index
// RUN_DIR/csv/index.csv; `written` receives the paths. Returns "" or the problem.
std::string Write_Csv_Tables(const RunDirectory& run, std::vector<std::filesystem::path>& written);

}  // namespace tulvo

#endif
