// IterDeep: grows a game tree where play is sharpest, culls weak root moves and picks the move.
// The tree itself is declared in IterDeepTree.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <span>
#include <stop_token>

#include "Chess.h"
#include "Diagnostics.h"
#include "IterDeepTree.h"

namespace veltrik {

// ---- Growing

/// Growing a tree past this many plies is a fatal error. Trees are walked and freed by recursion,
/// and a line of forced moves would otherwise grow until that overflows the stack. This depth fits
/// a stack of 512 KiB even in an unoptimised build.
inline constexpr int maxTreeDepth = 256;

/// What may cut an iteration short. Its work is then dropped; the tree it began with is unharmed.
struct SearchControl {
  /// Raises `SearchCancelled`.
  std::stop_token cancellation{};

  /// The room for the old and the new tree together. Needing more is a fatal error.
  std::size_t maxTreeBytes = std::numeric_limits<std::size_t>::max();

  /// For the iteration's diagnostic line.
  WhenFull whenStandardErrorIsFull = WhenFull::giveUp;
};

struct SearchCancelled : std::exception {};

/// A node with one leaf for each legal move.
GameTree createInitialTree(const Board& board);

/// Expands by one ply each leaf whose `interesting` reaches the threshold. A leaf without a legal
/// move stays a leaf. The result shares every subtree in which nothing was expanded.
GameTree deepenPrime(double threshold, const GameTree& tree, const SearchControl& control = {});

/// Reports the tree's size on standard error, then expands the leaves whose `interesting` is at
/// least `margin` above the mean.
GameTree deepen(double margin, const GameTree& tree, const SearchControl& control = {});

/// Expands each leaf at which the player's opponent is to move.
GameTree deepenToPlayer(bool player, const GameTree& tree);

/// Drops the root moves that score more than 1 + 6 log2(1 + 1/n) below the mean of all n.
GameTree cull(const GameTree& tree);

inline constexpr double deepenMargin = 0.0;

/// `deepen` with `deepenMargin`, then `cull`.
GameTree searchIteration(const GameTree& tree, const SearchControl& control = {});

// ---- Choosing

/// The leaf that minimax ends on when `player` chooses first. The earliest of equals wins.
std::optional<Item> pickBestFromTree(bool player, const GameTree& tree);

/// The starting move of the first leaf.
std::optional<Move> pickAnyMoveFromTree(const GameTree& tree);
std::optional<Move> pickAnyMoveFromTreePrime(std::span<const GameTree> trees);

/// The starting move of `pickBestFromTree`; a lone root move is taken without looking further.
std::optional<Move> pickBestMoveFromTree(bool player, const GameTree& tree);

/// A whole search: `depth` iterations, `deepenToPlayer`, then minimax. A forced move is returned
/// without searching, and none when there is no legal move. A negative depth is a fatal error.
std::optional<Move> pickMove(std::int32_t depth, const Board& board);

}  // namespace veltrik
