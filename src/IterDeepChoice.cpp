// Choosing the move from a game tree.
#include <utility>
#include <vector>

#include "IterDeep.h"
#include "Utils.h"

namespace veltrik {
namespace {

/// Minimax by reference, so that only the winner is turned into an item. Null if there is no leaf.
const GameLeaf* bestLeaf(bool player, const GameTree& tree) {
  if (const auto* leaf = std::get_if<GameLeaf>(&tree)) return leaf;

  const std::span<const GameTree> children = std::get<GameNode>(tree).children();
  std::vector<const GameLeaf*> outcomes;
  outcomes.reserve(children.size());
  for (const GameTree& child : children) {
    if (const GameLeaf* outcome = bestLeaf(!player, child)) outcomes.push_back(outcome);
  }
  const auto scoreOf = [=](const GameLeaf* leaf) { return negUnless(player, leaf->value()); };
  return maybeMaxBy(scoreOf, outcomes).value_or(nullptr);
}

}  // namespace

std::optional<Item> pickBestFromTree(bool player, const GameTree& tree) {
  const GameLeaf* best = bestLeaf(player, tree);
  return best != nullptr ? std::optional(best->item()) : std::nullopt;
}

std::optional<Move> pickAnyMoveFromTree(const GameTree& tree) {
  if (const auto* leaf = std::get_if<GameLeaf>(&tree)) return leaf->startingMove();
  return pickAnyMoveFromTreePrime(std::get<GameNode>(tree).children());
}

std::optional<Move> pickAnyMoveFromTreePrime(std::span<const GameTree> trees) {
  for (const GameTree& tree : trees) {
    if (const std::optional<Move> move = pickAnyMoveFromTree(tree)) return move;
  }
  return std::nullopt;
}

std::optional<Move> pickBestMoveFromTree(bool player, const GameTree& tree) {
  const auto* root = std::get_if<GameNode>(&tree);
  if (root == nullptr || root->children().size() <= 1) return pickAnyMoveFromTree(tree);
  const std::optional<Item> best = pickBestFromTree(player, tree);
  return best ? std::optional(best->startingMove) : std::nullopt;
}

std::optional<Move> pickMove(std::int32_t depth, const Board& board) {
  if (depth < 0) throw FatalError("the search depth is negative");
  GameTree tree = createInitialTree(board);
  if (treeSize(tree) <= 1) return pickAnyMoveFromTree(tree);
  tree = applyTimes([](const GameTree& last) { return searchIteration(last); }, depth, tree);

  // The last ply is by far the widest. Adding it to one root move at a time, and keeping only the
  // leaf that the move comes down to, gives the same choice in a fraction of the memory.
  const bool player = board.whoseTurn;
  std::vector<GameTree> outcomes;
  for (const GameTree& rootMove : std::get<GameNode>(tree).children()) {
    if (const auto outcome = pickBestFromTree(!player, deepenToPlayer(player, rootMove))) {
      outcomes.emplace_back(GameLeaf(*outcome));
    }
  }
  return pickBestMoveFromTree(player, makeNode(player, std::move(outcomes)));
}

}  // namespace veltrik
