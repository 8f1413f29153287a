// The values of the unit IterDeep: the game tree and its measures. Include IterDeep.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "Chess.h"
#include "Evaluators.h"

namespace veltrik {

/// A position at the edge of the tree, with its static evaluation.
struct Item {
  Move startingMove;  ///< The move at the root that it descends from.
  double interesting;
  double value;
  Board board;
};

/// A position that has not been expanded.
///
/// Nearly all of a tree is leaves, and nearly all of an `Item` is its board. So sibling leaves
/// share their parent's item, and each keeps only its scores and the move that leads to it.
class GameLeaf {
 public:
  explicit GameLeaf(const Item& item);

  /// The leaf that `move` leads to from `parent`, whose starting move it inherits.
  GameLeaf(std::shared_ptr<const Item> parent, Move move, Evaluation evaluation);

  Move startingMove() const { return origin_->startingMove; }
  double interesting() const { return evaluation_.interesting; }
  double value() const { return evaluation_.value; }

  /// The whole record, at the cost of playing one move.
  Item item() const;

 private:
  std::shared_ptr<const Item> origin_;
  std::optional<Move> moveFromOrigin_;  ///< None when `origin_` is this leaf's own item.
  Evaluation evaluation_;
};

class GameNode;

/// An immutable tree, one ply a level. A copy is cheap: it shares everything below its root.
using GameTree = std::variant<GameLeaf, GameNode>;

/// An expanded position. `makeNode` builds one with the right value.
class GameNode {
 public:
  GameNode(bool whoseTurn, double value, std::vector<GameTree> children);

  bool whoseTurn() const { return whoseTurn_; }
  double value() const { return value_; }

  /// In the order of the legal moves.
  std::span<const GameTree> children() const;

 private:
  bool whoseTurn_;
  double value_;
  std::shared_ptr<const std::vector<GameTree>> children_;
};

inline std::span<const GameTree> GameNode::children() const { return *children_; }

/// A leaf's static value, or a node's minimax value. Positive in favour of white.
double treeValue(const GameTree& tree);

/// A node worth the best of its children for the side to move, or 0.0 if it has none.
GameTree makeNode(bool whoseTurn, std::vector<GameTree> children);

/// Calls `visit(leaf)` for every leaf, depth first and left to right.
template <class Visitor>
void forEachLeaf(const GameTree& tree, const Visitor& visit) {
  if (const auto* leaf = std::get_if<GameLeaf>(&tree)) return visit(*leaf);
  for (const GameTree& child : std::get<GameNode>(tree).children()) forEachLeaf(child, visit);
}

/// The items of all leaves, in the order of `forEachLeaf`.
std::vector<Item> flatTree(const GameTree& tree);

/// The number of leaves.
std::uint64_t treeSize(const GameTree& tree);

/// Text forms, for debugging. `showList` writes a list of either.
std::string show(const Item& item);
std::string show(const GameTree& tree);

}  // namespace veltrik
