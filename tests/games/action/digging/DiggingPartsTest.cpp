/*
 * Checks the score pieces of the digging game without playing it. A counter takes its gem type and
 * worth from the name of its layer, a marker name picks a prop type, and the counters together
 * with the seconds left become the tally rows. The fixture builds each counter on its own layer
 * and label, so a test can choose how many gems were found.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "games/action/digging/P006.h"
#include "games/action/digging/P006Prop.h"
#include "support/DrawingTest.h"
#include "widgets/layer/QMLayer.h"

namespace fe::test {
namespace {

class DiggingParts : public DrawingTest {
 protected:
  // A counter layer of that name with its "fnt" label, as the score bar holds them.
  std::unique_ptr<P006PropUIItem> counter(const std::string& name, int found) {
    QMLayer* layer = QMLayer::create();
    layer->setName(name);
    Label* label = Label::create();
    label->setName("fnt");
    layer->addChild(label);
    // The scene takes the layer as its child and the caller owns just the returned item, so the
    // item is for use while the fixture's scene stands.
    scene->addChild(layer);
    auto item = std::make_unique<P006PropUIItem>(layer);
    item->setLabelString(found);
    return item;
  }
};

TEST_F(DiggingParts, CountersKnowTheirGemByName) {
  struct Case {
    const char* name;
    int type, multiple;
  };
  for (const Case& c : {Case{"ui_dia", P006Prop::kDia, 250}, Case{"ui_red", P006Prop::kRed, 150},
                        Case{"ui_bag", P006Prop::kBag, 75}, Case{"score", P006Prop::kNone, 1}}) {
    SCOPED_TRACE(c.name);
    auto item = counter(c.name, 0);
    EXPECT_EQ(item->getType(), c.type);
    EXPECT_EQ(item->getMultiple(), c.multiple);
    EXPECT_EQ(item->getLabel()->getString(), "0");
    item->setLabelString(2);
    item->setLabelString(0);
    item->setLabelString(-3);
    EXPECT_EQ(item->getNumber(), 2) << "nothing but a gain counts";
    EXPECT_EQ(item->getLabel()->getString(), "2");
  }
}

TEST_F(DiggingParts, MarkersNameTheirProps) {
  // Digits, an underscore with a digit, or nothing at all may follow the kind in a marker name.
  EXPECT_EQ(P006Prop::typeOfMarker("dia03"), P006Prop::kDia);
  EXPECT_EQ(P006Prop::typeOfMarker("red_1"), P006Prop::kRed);
  EXPECT_EQ(P006Prop::typeOfMarker("boom02"), P006Prop::kBomb);
  EXPECT_EQ(P006Prop::typeOfMarker("bag"), P006Prop::kBag);
  EXPECT_EQ(P006Prop::typeOfMarker("shell"), P006Prop::kNone);
  // A marker of no known kind gets no prop at all.
  Node* layer = Node::create();
  Node* marker = Node::create();
  scene->addChild(layer);
  layer->addChild(marker);
  // Both nodes are real and in the scene, so the type alone makes create return null. Callers have
  // to check the result.
  EXPECT_EQ(P006Prop::create(layer, marker, P006Prop::kNone), nullptr);
}

// The rows pay the seconds left (rounded up) at 20 and each gem at its worth.
TEST_F(DiggingParts, TallyRows) {
  std::vector<std::unique_ptr<P006PropUIItem>> counters;
  counters.push_back(counter("ui_dia", 2));
  counters.push_back(counter("ui_red", 1));
  counters.push_back(counter("ui_bag", 3));
  // 40.2 s rounds up to 41, which pays 41 x 20 = 820. Then come 2 x 250 = 500, 1 x 150 = 150 and 3
  // x 75 = 225.
  const std::vector<P006::TallyRow> rows = P006::tallyRows(40.2f, counters);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].text, "0'41\"");
  const int gold[] = {820, 500, 150, 225};
  int total = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].gold, gold[i]) << i;
    total += rows[i].gold;
  }
  EXPECT_EQ(total, 1695);
  EXPECT_EQ(rows[1].text, "2");
  EXPECT_EQ(P006::tallyRows(0, counters)[0].text, "0'0\"");
  EXPECT_EQ(P006::tallyRows(5000, counters)[0].text, "59'59\"") << "capped at 3599 s";
  // The gem rows exist even without counters, so index 3 is valid here.
  EXPECT_EQ(P006::tallyRows(0, {})[3].gold, 0) << "no counter, no gold";
}

}  // namespace
}  // namespace fe::test
