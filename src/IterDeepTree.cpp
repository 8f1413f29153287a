/*
 * Builds leaves and nodes, keeps each node's minimax value, and turns trees into flat lists or
 * text. A leaf made during growth holds its parent's item plus one move, and its own board is
 * worked out only when the item is asked for. `makeNode` reads the values already stored in the
 * children, so a tree has to be built from the bottom up.
 */
#include "IterDeepTree.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "Text.h"

namespace veltrik {

GameLeaf::GameLeaf(const Item& item)
    : origin_(std::make_shared<const Item>(item)), evaluation_{item.interesting, item.value} {}

GameLeaf::GameLeaf(std::shared_ptr<const Item> parent, Move move, Evaluation evaluation)
    : origin_(std::move(parent)), moveFromOrigin_(move), evaluation_(evaluation) {}

Item GameLeaf::item() const {
  if (!moveFromOrigin_) return *origin_;
  // Replays the move on the parent's board. Scores come from this leaf, but the starting move is
  // still the parent's, since that names the root move.
  return {startingMove(), interesting(), value(), doMove(*moveFromOrigin_, origin_->board)};
}

GameNode::GameNode(bool whoseTurn, double value, std::vector<GameTree> children)
    : whoseTurn_(whoseTurn),
      value_(value),
      children_(std::make_shared<const std::vector<GameTree>>(std::move(children))) {}

double treeValue(const GameTree& tree) {
  return std::visit([](const auto& root) { return root.value(); }, tree);
}

GameTree makeNode(bool whoseTurn, std::vector<GameTree> children) {
  double best = children.empty() ? 0.0 : treeValue(children.front());
  for (const GameTree& child : children) {
    const double value = treeValue(child);
    // White takes a value when `best <= value`, black when `best > value`. With children 0.5 and
    // -1.0, black starts at 0.5, finds `isHigher` false for -1.0, and ends on -1.0.
    if (const bool isHigher = best <= value; isHigher == whoseTurn) best = value;
  }
  return GameNode(whoseTurn, best, std::move(children));
}

std::vector<Item> flatTree(const GameTree& tree) {
  std::vector<Item> items;
  forEachLeaf(tree, [&](const GameLeaf& leaf) { items.push_back(leaf.item()); });
  return items;
}

std::uint64_t treeSize(const GameTree& tree) {
  std::uint64_t size = 0;
  forEachLeaf(tree, [&](const GameLeaf& /*leaf*/) { ++size; });
  return size;
}

// ---- Text forms

namespace {

/// The fewest digits that read back as the same number.
std::string showNumber(double number) {
  // The longest shortest form of a double has 24 characters, as in -2.2250738585072014e-308, so 32
  // always suffice.
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  return {digits.data(), written.ptr};
}

std::string showPair(Coord coord) {
  return '(' + std::to_string(coord.x) + ',' + std::to_string(coord.y) + ')';
}

std::string showTriple(Move move) {
  return '(' + std::to_string(move.piece) + ',' + showPair(move.from) + ',' + showPair(move.to) +
         ')';
}

}  // namespace

std::string show(const Item& item) {
  return "Item {startingMove = " + showTriple(item.startingMove) +
         ", interesting = " + showNumber(item.interesting) + ", value = " + showNumber(item.value) +
         ", board = " + show(item.board) + '}';
}

std::string show(const GameTree& tree) {
  if (const auto* leaf = std::get_if<GameLeaf>(&tree)) {
    return "GameLeaf (" + show(leaf->item()) + ')';
  }
  const auto& node = std::get<GameNode>(tree);
  const std::string value = showNumber(node.value());
  // `std::signbit` also catches -0.0, which is written "-0" and which a test for `< 0` would leave
  // without parentheses.
  return "GameNode " + showBool(node.whoseTurn()) + ' ' +
         (std::signbit(node.value()) ? '(' + value + ')' : value) + ' ' + showList(node.children());
}

}  // namespace veltrik
