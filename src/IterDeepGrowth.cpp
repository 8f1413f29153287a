// Growing and culling the game tree.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Evaluators.h"
#include "IterDeep.h"
#include "Utils.h"

namespace veltrik {
namespace {

/// Below the `interesting` of any position.
constexpr double expandAllThreshold = -1.0e8;

constexpr double leastCullMargin = 1.0;
constexpr double cullMarginScale = 6.0;

/// An upper bound on the heap that one node takes: its list of children, and the item that its
/// leaves share.
constexpr std::size_t nodeBytes(std::size_t childCount) {
  constexpr std::size_t bookkeeping = 128;  // Reference counts and the allocator's headers.
  return childCount * sizeof(GameTree) + sizeof(Item) + bookkeeping;
}

std::size_t treeBytes(const GameTree& tree) {
  const auto* node = std::get_if<GameNode>(&tree);
  if (node == nullptr) return 0;
  std::size_t bytes = nodeBytes(node->children().size());
  for (const GameTree& child : node->children()) bytes += treeBytes(child);
  return bytes;
}

void throwIfCancelled(const SearchControl& control) {
  if (control.cancellation.stop_requested()) throw SearchCancelled();
}

/// One pass over a tree that expands the leaves that `isChosen` accepts.
template <class IsChosen>
class Expansion {
 public:
  Expansion(IsChosen isChosen, SearchControl control)
      : isChosen_(isChosen), control_(std::move(control)) {}

  GameTree applyTo(const GameTree& tree) {
    bytesInUse_ = treeBytes(tree);
    return grow(tree, 0).value_or(tree);
  }

 private:
  // These three give none for "unchanged", so that the caller shares what it already has.

  std::optional<GameTree> grow(const GameTree& tree, int depth) {
    if (const auto* node = std::get_if<GameNode>(&tree)) return growChildren(*node, depth);
    const auto& leaf = std::get<GameLeaf>(tree);
    return isChosen_(leaf) ? expand(leaf, depth) : std::nullopt;
  }

  std::optional<GameTree> growChildren(const GameNode& node, int depth) {
    throwIfCancelled(control_);
    const std::span<const GameTree> oldChildren = node.children();
    std::vector<GameTree> newChildren;
    for (std::size_t index = 0; index < oldChildren.size(); ++index) {
      std::optional<GameTree> grown = grow(oldChildren[index], depth + 1);
      if (!grown) continue;
      if (newChildren.empty()) {
        claimRoomForNode(oldChildren.size());
        newChildren.assign(oldChildren.begin(), oldChildren.end());
      }
      newChildren[index] = std::move(*grown);
    }
    if (newChildren.empty()) return std::nullopt;
    return makeNode(node.whoseTurn(), std::move(newChildren));
  }

  // Kept out of the recursion above, so that its boards don't weigh on the stack at every ply.
  [[gnu::noinline]] std::optional<GameTree> expand(const GameLeaf& leaf, int depth) {
    const auto parent = std::make_shared<const Item>(leaf.item());
    newLeaves_.clear();
    walkLegalMoves(parent->board, [&](Move move, const Board& after) {
      newLeaves_.emplace_back(GameLeaf(parent, move, evaluateBoard(after)));
      return true;
    });
    if (newLeaves_.empty()) return std::nullopt;
    if (depth >= maxTreeDepth) {
      throw FatalError("the tree would grow deeper than " + std::to_string(maxTreeDepth) +
                       " plies");
    }
    claimRoomForNode(newLeaves_.size());
    return makeNode(parent->board.whoseTurn,
                    {std::move_iterator(newLeaves_.begin()), std::move_iterator(newLeaves_.end())});
  }

  void claimRoomForNode(std::size_t childCount) {
    bytesInUse_ += nodeBytes(childCount);
    if (bytesInUse_ > control_.maxTreeBytes) {
      throw FatalError("the tree would pass its memory bound of " +
                       std::to_string(control_.maxTreeBytes) + " bytes");
    }
  }

  IsChosen isChosen_;
  SearchControl control_;
  std::size_t bytesInUse_ = 0;

  /// Leaves gather here first, so that each node can be given a list of exactly their number.
  std::vector<GameTree> newLeaves_;
};

double expansionThreshold(double margin, const GameTree& tree) {
  Tally tally;
  double greatest = -std::numeric_limits<double>::infinity();
  forEachLeaf(tree, [&](const GameLeaf& leaf) {
    tally.add(leaf.interesting());
    greatest = std::max(greatest, leaf.interesting());
  });
  // Rounding can lift the mean of equal leaves above them all, and the tree would never grow again.
  return std::min(tally.mean(), greatest) + margin;
}

double cullThreshold(std::span<const double> scores) {
  const Tally tally = avgPrime(scores, 0.0, 0.0);
  return (tally.mean() - leastCullMargin) -
         (std::log(1.0 + 1.0 / tally.count) / std::numbers::ln2) * cullMarginScale;
}

}  // namespace

GameTree createInitialTree(const Board& board) {
  std::vector<GameTree> leaves;
  walkLegalMoves(board, [&](Move move, const Board& after) {
    const auto [interesting, value] = evaluateBoard(after);
    leaves.emplace_back(GameLeaf(Item{move, interesting, value, after}));
    return true;
  });
  return makeNode(board.whoseTurn, std::move(leaves));
}

GameTree deepenPrime(double threshold, const GameTree& tree, const SearchControl& control) {
  const auto isChosen = [=](const GameLeaf& leaf) { return leaf.interesting() >= threshold; };
  return Expansion(isChosen, control).applyTo(tree);
}

GameTree deepen(double margin, const GameTree& tree, const SearchControl& control) {
  const std::uint64_t size = treeSize(tree);
  throwIfCancelled(control);
  writeDiagnostic("info string tree size: ", std::to_string(size), control.whenStandardErrorIsFull);
  return deepenPrime(expansionThreshold(margin, tree), tree, control);
}

GameTree deepenToPlayer(bool player, const GameTree& tree) {
  const auto isChosen = [=](const GameLeaf& leaf) {
    return leaf.item().board.whoseTurn != player && leaf.interesting() >= expandAllThreshold;
  };
  return Expansion(isChosen, SearchControl{}).applyTo(tree);
}

GameTree cull(const GameTree& tree) {
  const auto* root = std::get_if<GameNode>(&tree);
  if (root == nullptr || root->children().empty()) return tree;

  const auto scoreOf = [&](const GameTree& child) {
    return negUnless(root->whoseTurn(), treeValue(child));
  };
  std::vector<double> scores;
  std::ranges::transform(root->children(), std::back_inserter(scores), scoreOf);
  const double threshold = cullThreshold(scores);

  std::vector<GameTree> kept;
  std::ranges::copy_if(root->children(), std::back_inserter(kept),
                       [&](const GameTree& child) { return scoreOf(child) >= threshold; });
  return makeNode(root->whoseTurn(), std::move(kept));
}

GameTree searchIteration(const GameTree& tree, const SearchControl& control) {
  return cull(deepen(deepenMargin, tree, control));
}

}  // namespace veltrik
