#include "MainSearch.h"

#include <exception>
#include <new>
#include <string_view>
#include <utility>

#include "Diagnostics.h"

namespace veltrik {
namespace {

void reportEndOfSearch(std::string_view reason) {
  writeDiagnostic("veltrik: search ended: ", reason, WhenFull::wait);
}

SearchResult resultOf(const Board& board, const GameTree& tree) {
  return {board, tree, pickBestMoveFromTree(board.whoseTurn, tree)};
}

/// Iterates until something ends the search. `latest` is always what was stored last.
void aiLoop(SearchResultCell& cell, SearchResult& latest, const SearchControl& control) {
  try {
    for (;;) {
      SearchResult next = resultOf(latest.board, searchIteration(latest.tree, control));
      cell.store(next, control.cancellation);
      latest = std::move(next);
    }
  } catch (const SearchCancelled&) {
    return;
  } catch (const std::bad_alloc&) {
    reportEndOfSearch("out of memory");
  } catch (const std::exception& error) {
    reportEndOfSearch(error.what());
  }
}

}  // namespace

std::optional<SearchResult> SearchResultCell::load() const {
  const std::lock_guard lock(mutex_);
  return content_;
}

void SearchResultCell::store(const SearchResult& result, const std::stop_token& cancellation) {
  const std::lock_guard lock(mutex_);
  // Tested under the lock, so that no store can follow a load that follows the cancellation.
  if (cancellation.stop_requested()) throw SearchCancelled();
  content_ = result;
}

void SearchThread::start(const Board& board, SearchResultCell& cell) {
  cancel();
  cancellation_ = {};

  // Stored by the caller's thread, so that a "stop" right behind finds it.
  const SearchResult initial = resultOf(board, createInitialTree(board));
  cell.store(initial);

  const SearchControl control{cancellation_.get_token(), maxTreeBytes_, WhenFull::wait};
  {
    const std::lock_guard lock(mutex_);
    nextSearch_ = Search{initial, &cell, control};
  }
  hasNextSearch_.notify_one();
  if (!thread_.joinable()) {
    thread_ = std::jthread([this](const std::stop_token& shutdown) { runSearches(shutdown); });
  }
}

void SearchThread::cancel() { cancellation_.request_stop(); }

void SearchThread::runSearches(const std::stop_token& shutdown) {
  // A search keeps its last tree until the next search has replaced it in the cell. So the last
  // owner, who pays for freeing it, is always this thread.
  std::optional<Search> search;
  while ((search = awaitNextSearch(shutdown))) {
    aiLoop(*search->cell, search->latest, search->control);
  }
}

std::optional<SearchThread::Search> SearchThread::awaitNextSearch(const std::stop_token& shutdown) {
  std::unique_lock lock(mutex_);
  hasNextSearch_.wait(lock, shutdown, [this] { return nextSearch_.has_value(); });
  return std::exchange(nextSearch_, std::nullopt);
}

}  // namespace veltrik
