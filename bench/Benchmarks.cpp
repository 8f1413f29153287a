// How many leaves a second the engine generates, evaluates and searches.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Evaluators.h"
#include "IterDeep.h"
#include "Main.h"
#include "Positions.h"
#include "Utils.h"

namespace veltrik {
namespace {

void reportLeaves(benchmark::State& state, std::uint64_t leavesPerRun) {
  const auto leaves = static_cast<double>(leavesPerRun);
  state.counters["leaves"] = leaves;
  state.counters["leaves/s"] = {leaves, benchmark::Counter::kIsIterationInvariantRate};
}

/// The leaves that were evaluated to grow one tree into the other, which must not be culled yet.
std::uint64_t newLeaves(const GameTree& before, const GameTree& after) {
  if (std::holds_alternative<GameLeaf>(after)) return 0;
  if (std::holds_alternative<GameLeaf>(before)) return treeSize(after);
  const auto oldChildren = std::get<GameNode>(before).children();
  const auto newChildren = std::get<GameNode>(after).children();
  std::uint64_t count = 0;
  for (std::size_t index = 0; index < oldChildren.size(); ++index) {
    count += newLeaves(oldChildren[index], newChildren[index]);
  }
  return count;
}

/// Retraces `pickMove` to count the leaves that it evaluates.
std::uint64_t leavesOfPickMove(const Board& board) {
  GameTree tree = createInitialTree(board);
  std::uint64_t count = treeSize(tree);
  for (int iteration = 0; iteration < searchDepth; ++iteration) {
    const GameTree deeper = deepen(deepenMargin, tree);
    count += newLeaves(tree, deeper);
    tree = cull(deeper);
  }
  return count + newLeaves(tree, deepenToPlayer(board.whoseTurn, tree));
}

void movePaths(benchmark::State& state, const char* position) {
  const Board board = fen(position);
  std::uint64_t paths = 0;
  while (state.KeepRunning()) paths = perft(board, 4);
  reportLeaves(state, paths);
}

/// Evaluates many different boards, so that the processor can't learn the branches of one.
void evaluation(benchmark::State& state, const char* position) {
  const Board board = fen(position);
  const std::vector<Item> items =
      flatTree(deepenToPlayer(board.whoseTurn, createInitialTree(board)));
  while (state.KeepRunning()) {
    for (const Item& item : items) benchmark::DoNotOptimize(evaluateBoard(item.board));
  }
  reportLeaves(state, items.size());
}

void wholeSearch(benchmark::State& state, const char* position) {
  const Board board = fen(position);
  while (state.KeepRunning()) benchmark::DoNotOptimize(pickMove(searchDepth, board));
  reportLeaves(state, leavesOfPickMove(board));
}

/// The nth iteration from the starting position, with the freeing of what it built.
void iteration(benchmark::State& state) {
  const GameTree tree =
      applyTimes([](const GameTree& last) { return searchIteration(last); },
                 static_cast<std::int32_t>(state.range(0)) - 1, createInitialTree(startingBoard));
  while (state.KeepRunning()) benchmark::DoNotOptimize(searchIteration(tree));
  reportLeaves(state, newLeaves(tree, deepen(deepenMargin, tree)));
}

BENCHMARK_CAPTURE(movePaths, start, positions::start);
BENCHMARK_CAPTURE(movePaths, melee, positions::melee);
BENCHMARK_CAPTURE(evaluation, middlegame, positions::middlegame);
BENCHMARK_CAPTURE(evaluation, rookEnding, positions::rookEnding);
BENCHMARK_CAPTURE(wholeSearch, start, positions::start);
BENCHMARK_CAPTURE(wholeSearch, middlegame, positions::middlegame);
BENCHMARK(iteration)->DenseRange(1, 6);

}  // namespace
}  // namespace veltrik
