/* html_browser_test.cpp - the HTML page of a US and an SI example run opened
** in headless Chromium. After drawing, the page writes into each chart's
** element how many series and points Chart.js placed; the test reads the DOM
** that Chromium dumps and checks every chart against the series and points
** of the run's plot tables. A screenshot of each page is kept in the build
** tree (tests/browser_artefacts/DECK/page.png) with the DOM and the logs.
** Skipped only when Chromium is not installed (scripts/install_deps.sh
** installs it). */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_util.h"
#include "view/view.h"

namespace tulvo {
namespace {

namespace fs = std::filesystem;

std::string Chromium() {
  for (const char* p : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (fs::exists(p)) return p;
  return "";
}

// Runs Chromium on the page with the flags it needs on a closed network and
// a new empty profile (removed afterwards); `what` is "--dump-dom" or
// "--screenshot=FILE". Returns the exit status of the shell.
int Run_Chromium(const std::string& chromium, const fs::path& dir, const fs::path& page, const std::string& what,
                 const fs::path& out, const fs::path& log) {
  const fs::path profile = dir / "chromium_profile";
  fs::remove_all(profile);
  fs::create_directories(profile);
  const std::string cmd = "timeout 240 '" + chromium +
                          "' --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
                          "--disable-background-networking --disable-component-update --disable-sync "
                          "--hide-scrollbars --window-size=1200,2600 --virtual-time-budget=10000 "
                          "--user-data-dir='" +
                          profile.string() + "' " + what + " 'file://" + page.string() + "' > '" + out.string() +
                          "' 2> '" + log.string() + "'";
  const int status = std::system(cmd.c_str());
  fs::remove_all(profile);
  return status;
}

// The value of attribute `name` in the start tag that holds `marker`; "" when absent.
std::string Attribute(const std::string& dom, const std::string& marker, const std::string& name) {
  const size_t at = dom.find(marker);
  if (at == std::string::npos) return "";
  const size_t open = dom.rfind('<', at), close = dom.find('>', at);
  const std::string tag = dom.substr(open, close - open);
  const size_t a = tag.find(" " + name + "=\"");
  if (a == std::string::npos) return "";
  const size_t b = a + name.size() + 3;
  return tag.substr(b, tag.find('"', b) - b);
}

struct Deck_Row {
  const char* Deck;
  const char* Units;  // text the page's units line holds
};

class Html_In_Browser : public testing::TestWithParam<Deck_Row> {};

TEST_P(Html_In_Browser, EveryChartDrawsAllItsSeriesAndPoints) {
  const std::string chromium = Chromium();
  if (chromium.empty()) GTEST_SKIP() << "Chromium is not installed (Debian package chromium, see scripts/install_deps.sh)";
  const fs::path dir = fs::path(TULVO_ARTEFACT_DIR) / GetParam().Deck;
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_LE(test::Run_Input(dir, test::Read_File(test::Source_Path(std::string("examples/") + GetParam().Deck + ".dat"))),
            0);
  RunDirectory run;
  ASSERT_EQ(Read_Run_Directory(dir, run), "");
  ASSERT_EQ(Write_Html_Page(run, k_Chart_Js_Path), "");
  const fs::path page = Html_Page_Path(run);

  ASSERT_EQ(Run_Chromium(chromium, dir, page, "--dump-dom", dir / "dom.html", dir / "chromium_dom.log"), 0)
      << test::Read_File(dir / "chromium_dom.log");
  const std::string dom = test::Read_File(dir / "dom.html");
  EXPECT_TRUE(test::Contains_Text(dom, GetParam().Units));
  const std::vector<Chart> charts = Build_Charts(run.Plot);
  ASSERT_FALSE(charts.empty());
  EXPECT_EQ(Attribute(dom, "id=\"render-status\"", "data-error"), "");
  EXPECT_EQ(Attribute(dom, "id=\"render-status\"", "data-drawn-charts"), std::to_string(charts.size()));
  for (const Chart& c : charts) {
    size_t points = 0;
    for (const ChartSeries& s : c.Series) points += s.X.size();
    ASSERT_GT(points, 0u) << c.Id;
    const std::string marker = "id=\"chart-" + c.Id + "\"";
    EXPECT_EQ(Attribute(dom, marker, "data-drawn-series"), std::to_string(c.Series.size())) << c.Id;
    EXPECT_EQ(Attribute(dom, marker, "data-drawn-points"), std::to_string(points)) << c.Id;
  }

  const fs::path shot = dir / "page.png";
  ASSERT_EQ(Run_Chromium(chromium, dir, page, "--screenshot='" + shot.string() + "'", dir / "chromium_shot.out",
                         dir / "chromium_shot.log"),
            0)
      << test::Read_File(dir / "chromium_shot.log");
  const std::string png = test::Read_File(shot);
  EXPECT_GT(png.size(), 10000u) << "a page of charts is more than a blank image";
  EXPECT_EQ(png.substr(0, 4), "\x89PNG");
}

const Deck_Row k_Deck_Rows[] = {
    {"pipe_pile_soft_clay_us", "Units: US customary"},
    {"drilled_shaft_sand_si", "Units: SI"},
};

INSTANTIATE_TEST_SUITE_P(Examples, Html_In_Browser, testing::ValuesIn(k_Deck_Rows),
                         [](const testing::TestParamInfo<Deck_Row>& i) { return std::string(i.param.Deck); });

}  // namespace
}  // namespace tulvo
