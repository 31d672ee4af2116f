/* discretise_test.cpp - nodes of the pile, section properties at a depth,
** and the assignment of nodes to pile sections and soil layers.
** Models are built directly (no input file): a pile of sections given by
** their lengths, layers given by their tops and bottoms. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {
namespace {

// Property arithmetic is closed-form: only round-off separates it from the
// hand value.
constexpr double k_Tol_Exact = 1e-12;

std::unique_ptr<ProblemModel> New_Model() { return std::make_unique<ProblemModel>(); }

// A pile of elastic sections (type 11, rectangular shape) of the given
// lengths; section s has width s so that sections can be told apart, depth 1,
// inertia 2s and modulus 1000. The pile length is the sum of the lengths.
void Stack_Sections(ProblemModel& m, const std::vector<double>& lengths, int N) {
  m.i_Number_of_Sections = static_cast<int>(lengths.size());
  SectionPropertyEnds& e = m.SectionInput.PropertyEnds;
  double top = 0.0;
  for (int s = 1; s <= m.i_Number_of_Sections; ++s) {
    PileSection& sec = m.Sections[s];
    sec.SectionTypeCode = k_Section_Elastic;
    sec.ElasticShapeCode = k_Shape_Rectangular;
    sec.ElasticModulus = 1000.0;
    sec.WidthTop = sec.WidthBottom = s;
    sec.DepthTop = sec.DepthBottom = 1.0;
    sec.InertiaTop = sec.InertiaBottom = 2.0 * s;
    sec.AreaTop = sec.AreaBottom = s;
    sec.TopDepth = top;
    sec.BottomDepth = top + lengths[static_cast<size_t>(s - 1)];
    for (int k : {2 * s - 1, 2 * s}) {
      e.X[k] = k % 2 == 1 ? sec.TopDepth : sec.BottomDepth;
      e.Width[k] = s;
      e.Inertia[k] = 2.0 * s;
      e.Modulus[k] = 1000.0;
      e.Area[k] = s;
    }
    top = sec.BottomDepth;
  }
  e.NumPoints = 2 * m.i_Number_of_Sections;
  m.PileLength = top;
  m.Opt.NumberPileIncrements = N;
}

// Layers from the ground surface down, given by their bottoms.
void Set_Layers(ProblemModel& m, double ground, const std::vector<double>& bottoms) {
  m.i_Number_of_Layers = static_cast<int>(bottoms.size());
  double top = ground;
  for (int k = 1; k <= m.i_Number_of_Layers; ++k) {
    m.Layers[k].XLayerTop = top;
    m.Layers[k].XLayerBottom = bottoms[static_cast<size_t>(k - 1)];
    top = m.Layers[k].XLayerBottom;
  }
}

TEST(BuildNodes, NodesAreEquallySpacedFromTheHeadAndTheTipLiesExactlyAtThePileLength) {
  auto m = New_Model();
  Stack_Sections(*m, {50.0}, 100);
  Build_Nodes(*m);
  EXPECT_EQ(m->NumberOfNodes, 101);
  EXPECT_EQ(m->Increment, 0.5);
  for (int i = 1; i <= 101; ++i) EXPECT_EQ(m->Nodes.X[i], 0.5 * (i - 1)) << "node " << i;

  // 100 * (13.7 / 100) is 13.699999999999998 in floating point.
  Stack_Sections(*m, {13.7}, 100);
  Build_Nodes(*m);
  ASSERT_NE(100 * m->Increment, 13.7);
  EXPECT_EQ(m->Nodes.X[101], 13.7);
}

TEST(BuildNodes, VerticalDepthFollowsThePileBatter) {
  auto m = New_Model();
  Stack_Sections(*m, {50.0}, 100);
  m->BatterAngle = 20.0 * std::numbers::pi / 180.0;
  Build_Nodes(*m);
  const double c = std::cos(m->BatterAngle);
  for (int i : {1, 2, 57, 101}) EXPECT_NEAR(m->Nodes.XVertical[i], m->Nodes.X[i] * c, k_Tol_Exact) << "node " << i;

  // A layer whose top lies at vertical depth 10 starts at the first node with
  // X cos(20 deg) >= 10: X = 10.5 (9.867) is short of it, X = 11 (10.337) is not.
  Set_Layers(*m, 0.0, {10.0, 60.0});
  Assign_Nodes_To_Layers(*m);
  EXPECT_EQ(m->Layers[2].i_TopNodeInLayer, 23);
  EXPECT_EQ(m->Layers[1].i_BottomNodeInLayer, 22);
}

TEST(BuildNodes, NodesTakeTheElasticPropertiesOfTheirSection) {
  auto m = New_Model();
  Stack_Sections(*m, {10.0, 40.0}, 100);
  Build_Nodes(*m);
  EXPECT_EQ(m->Nodes.Width[21], 1.0);  // X = 10, the bottom of section 1
  EXPECT_EQ(m->Nodes.Width[22], 2.0);
  EXPECT_EQ(m->Nodes.EIElastic[22], 4000.0);
  EXPECT_EQ(m->Nodes.EI[22], 4000.0);
  EXPECT_EQ(m->Nodes.Inertia[101], 4.0);
}

// ------------------------------------------------- section assignment ----

struct Section_Row {
  const char* name;
  std::vector<double> lengths;
  double pile_length;  // 0: the sum of the section lengths
  std::vector<int> first, last;               // per section
  std::vector<std::pair<int, int>> node_section;  // (node, expected section)
};

class AssignNodesToSections : public testing::TestWithParam<Section_Row> {};

TEST_P(AssignNodesToSections, GivesEveryNodeItsSectionAndEverySectionItsNodes) {
  const Section_Row& r = GetParam();
  auto m = New_Model();
  Stack_Sections(*m, r.lengths, 100);
  if (r.pile_length > 0.0) m->PileLength = r.pile_length;
  Build_Nodes(*m);
  Assign_Nodes_To_Sections(*m);
  for (size_t s = 1; s <= r.first.size(); ++s) {
    EXPECT_EQ(m->Solver.SectionFirstNode[static_cast<int>(s)], r.first[s - 1]) << "section " << s;
    EXPECT_EQ(m->Solver.SectionLastNode[static_cast<int>(s)], r.last[s - 1]) << "section " << s;
  }
  for (auto [node, section] : r.node_section) EXPECT_EQ(m->Nodes.Section[node], section) << "node " << node;
}

const Section_Row k_Section_Rows[] = {
    // The node storage ends at the image node below the tip (102).
    {"one_section_fills_every_stored_entry", {50.0}, 0.0, {1}, {101}, {{1, 1}, {101, 1}, {102, 1}}},
    // h = 0.5: X = 10 is node 21 and X = 15 node 31.
    {"node_on_a_boundary_belongs_to_the_upper_section",
     {10.0, 5.0, 35.0},
     0.0,
     {1, 22, 32},
     {21, 31, 101},
     {{1, 1}, {21, 1}, {22, 2}, {31, 2}, {32, 3}, {101, 3}}},
    {"section_shorter_than_an_increment_holds_no_node",
     {10.0, 0.2, 39.8},
     0.0,
     {1, 0, 22},
     {21, 0, 101},
     {{21, 1}, {22, 3}}},
    // The pile was lengthened beyond its sections (h = 0.55): the nodes
    // below X = 50 belong to the last section.
    {"nodes_below_the_last_section_belong_to_it",
     {10.0, 40.0},
     55.0,
     {1, 20},
     {19, 101},
     {{19, 1}, {20, 2}, {92, 2}, {101, 2}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AssignNodesToSections, testing::ValuesIn(k_Section_Rows),
                         [](const testing::TestParamInfo<Section_Row>& p) { return std::string(p.param.name); });

// ----------------------------------------------- properties at a depth ----

TEST(PilePropertiesAtDepth, TaperedElasticRectangleIsRecomputedFromItsInterpolatedDimensions) {
  auto m = New_Model();
  Stack_Sections(*m, {20.0}, 40);
  PileSection& s = m->Sections[1];
  SectionPropertyEnds& e = m->SectionInput.PropertyEnds;
  s.WidthTop = 2.0, s.WidthBottom = 4.0;  // width 3 at mid-depth
  s.DepthTop = 1.0, s.DepthBottom = 3.0;  // depth 2 at mid-depth
  s.InertiaTop = 2.0 * 1.0 / 12.0, s.InertiaBottom = 4.0 * 27.0 / 12.0;
  e.Width[1] = 2.0, e.Width[2] = 4.0;
  e.Inertia[1] = s.InertiaTop, e.Inertia[2] = s.InertiaBottom;
  const PileProperties p = Pile_Properties_At_Depth(*m, 10.0);
  EXPECT_NEAR(p.Width, 3.0, k_Tol_Exact);
  EXPECT_NEAR(p.Area, 6.0, k_Tol_Exact);
  EXPECT_NEAR(p.Inertia, 3.0 * 8.0 / 12.0, k_Tol_Exact);  // not the mean of the end inertias
  EXPECT_NEAR(p.EI, 1000.0 * 2.0, k_Tol_Exact);
}

TEST(PilePropertiesAtDepth, UniformCircularSectionKeepsItsInputInertia) {
  auto m = New_Model();
  Stack_Sections(*m, {20.0}, 40);
  PileSection& s = m->Sections[1];
  s.ElasticShapeCode = k_Shape_Circular;
  s.WidthTop = s.WidthBottom = 0.6;  // pi/64 D^4 would be 0.00636, the input says 2
  m->SectionInput.PropertyEnds.Width[1] = m->SectionInput.PropertyEnds.Width[2] = 0.6;
  const PileProperties p = Pile_Properties_At_Depth(*m, 7.0);
  EXPECT_EQ(p.Width, 0.6);
  EXPECT_EQ(p.Inertia, 2.0);
  EXPECT_EQ(p.EI, 2000.0);
}

TEST(PilePropertiesAtDepth, SteelPipeTakesItsPropertyEndsAndADepthOnABoundaryTheUpperSection) {
  auto m = New_Model();
  Stack_Sections(*m, {10.0, 10.0}, 40);
  m->Sections[1].SectionTypeCode = k_Section_Steel_Pipe;
  SectionPropertyEnds& e = m->SectionInput.PropertyEnds;
  e.Inertia[1] = e.Inertia[2] = 300.0;
  e.Modulus[1] = e.Modulus[2] = 29e6;
  e.Width[1] = e.Width[2] = 12.0;
  const PileProperties top = Pile_Properties_At_Depth(*m, 0.0);
  const PileProperties boundary = Pile_Properties_At_Depth(*m, 10.0);
  const PileProperties below = Pile_Properties_At_Depth(*m, 10.25);
  EXPECT_EQ(top.EI, 300.0 * 29e6);
  EXPECT_EQ(boundary.Width, 12.0);
  EXPECT_EQ(boundary.EI, 300.0 * 29e6);
  EXPECT_EQ(below.Width, 2.0);
  EXPECT_EQ(below.EI, 4000.0);
}

// ---------------------------------------------------- layer assignment ----

struct Layer_Row {
  const char* name;
  double ground;
  std::vector<double> bottoms;
  std::vector<int> first, last;  // per layer
};

class AssignNodesToLayers : public testing::TestWithParam<Layer_Row> {};

// Pile of 50 with 100 increments: node i lies at 0.5 (i - 1).
TEST_P(AssignNodesToLayers, GivesEveryLayerItsRunOfNodes) {
  const Layer_Row& r = GetParam();
  auto m = New_Model();
  Stack_Sections(*m, {50.0}, 100);
  Build_Nodes(*m);
  Set_Layers(*m, r.ground, r.bottoms);
  // Stale assignments of an earlier case must not survive.
  for (int k = 1; k <= k_Max_Layers; ++k) m->Layers[k].i_TopNodeInLayer = m->Layers[k].i_BottomNodeInLayer = 7;
  Assign_Nodes_To_Layers(*m);
  for (size_t k = 1; k <= r.first.size(); ++k) {
    const SoilLayer& layer = m->Layers[static_cast<int>(k)];
    EXPECT_EQ(layer.i_TopNodeInLayer, r.first[k - 1]) << "layer " << k;
    EXPECT_EQ(layer.i_BottomNodeInLayer, r.last[k - 1]) << "layer " << k;
    for (int i = layer.i_TopNodeInLayer; i >= 1 && i <= layer.i_BottomNodeInLayer; ++i)
      EXPECT_EQ(m->Nodes.Layer[i], static_cast<int>(k)) << "node " << i;
  }
  const int first_in_soil = r.first[0] > 0 ? r.first[0] : r.first[1];
  for (int i = 1; i < first_in_soil; ++i) EXPECT_EQ(m->Nodes.Layer[i], 0) << "node above ground " << i;
  EXPECT_EQ(m->Layers[static_cast<int>(r.first.size()) + 1].i_TopNodeInLayer, 0);
}

const Layer_Row k_Layer_Rows[] = {
    // The boundary at 10 falls on node 21, which goes to the lower layer.
    {"boundary_on_a_node_goes_to_the_lower_layer", 0.0, {10.0, 60.0}, {1, 21}, {20, 101}},
    {"nodes_above_the_ground_surface_are_in_no_layer", 2.2, {10.0, 60.0}, {6, 21}, {20, 101}},
    // Layer 2 (10.1 to 10.3) lies between nodes 21 and 22.
    {"layer_between_two_nodes_holds_none", 0.0, {10.1, 10.3, 60.0}, {1, 0, 22}, {21, 0, 101}},
    // Layer 2 (10.2 to 10.5) ends exactly on node 22, which belongs to
    // layer 3; layer 2 holds no node (its first node would follow its last).
    {"thin_layer_ending_on_a_node_holds_none", 0.0, {10.2, 10.5, 60.0}, {1, 0, 22}, {21, 0, 101}},
    {"layer_below_the_tip_holds_none", 0.0, {30.0, 55.0, 70.0}, {1, 61, 0}, {60, 101, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AssignNodesToLayers, testing::ValuesIn(k_Layer_Rows),
                         [](const testing::TestParamInfo<Layer_Row>& p) { return std::string(p.param.name); });

TEST(FindNodeAtDepth, FindsANodeWithinAThousandthOfAnIncrementAndOnlyAmongTheNodesOfThePile) {
  auto m = New_Model();
  Stack_Sections(*m, {50.0}, 100);
  Build_Nodes(*m);
  EXPECT_EQ(Find_Node_At_Depth(*m, 49.5), 100);
  EXPECT_EQ(Find_Node_At_Depth(*m, 10.0004), 21);
  EXPECT_EQ(Find_Node_At_Depth(*m, 10.001), 0);
  // Rebuilt with 40 increments (h = 1.25): node 100 of the earlier build
  // still holds X = 49.5 in storage, but it is no node of this pile.
  m->Opt.NumberPileIncrements = 40;
  Build_Nodes(*m);
  EXPECT_EQ(Find_Node_At_Depth(*m, 49.5), 0);
  EXPECT_EQ(Find_Node_At_Depth(*m, 50.0), 41);
}

}  // namespace
}  // namespace tulvo
