// The background search of the unit Main: its thread, and the cell in which it leaves its trees.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "Chess.h"
#include "IterDeep.h"

namespace veltrik {

/// The room for a background search's trees. It keeps the process within 2 GiB, with a wide margin
/// for a fragmented heap and for a plain "go" at the same time.
inline constexpr std::size_t maxSearchBytes = std::size_t{1} << 30U;

/// A tree and the board that it was grown from.
struct SearchResult {
  Board board;
  GameTree tree;

  /// The tree's choice, made in advance: walking millions of leaves would hold up a "stop".
  std::optional<Move> bestMove;
};

/// The latest finished tree of any background search. It is empty until the first one starts.
class SearchResultCell {
 public:
  std::optional<SearchResult> load() const;

  /// Replaces the content in one step. A search that has been cancelled can't: for it this raises
  /// `SearchCancelled`.
  void store(const SearchResult& result, const std::stop_token& cancellation = {});

 private:
  mutable std::mutex mutex_;
  std::optional<SearchResult> content_;
};

/// Runs one background search after another on a single thread, which starts with the first.
///
/// Neither `start` nor `cancel` waits for that thread: it may be freeing a huge tree, or be stuck
/// on a standard error that nobody reads. Since searches take turns on it, stuck threads can't
/// pile up, and one search's trees are gone before the next one's grow.
class SearchThread {
 public:
  explicit SearchThread(std::size_t maxTreeBytes = maxSearchBytes) : maxTreeBytes_(maxTreeBytes) {}

  /// Cancels, and does wait for the thread.
  ~SearchThread() { cancel(); }

  /// Cancels the running search, stores the board's initial tree, and has the thread deepen it.
  /// A search that fails or reaches a bound says why on standard error and leaves its last tree.
  /// The cell must outlive this object.
  void start(const Board& board, SearchResultCell& cell);

  /// Once this returns, the running search, if any, stores nothing more.
  void cancel();

 private:
  struct Search {
    SearchResult latest;
    SearchResultCell* cell;
    SearchControl control;
  };

  void runSearches(const std::stop_token& shutdown);
  std::optional<Search> awaitNextSearch(const std::stop_token& shutdown);

  std::size_t maxTreeBytes_;
  std::stop_source cancellation_;

  std::mutex mutex_;
  std::condition_variable_any hasNextSearch_;
  std::optional<Search> nextSearch_;  ///< Guarded by `mutex_`.

  std::jthread thread_;  ///< Last, so that it is joined while the rest still exists.
};

}  // namespace veltrik
