// "go infinite" and "stop". Every wait is for a line of output or a full pipe.
#include <unistd.h>

#include "MainSearch.h"
#include "Notation.h"
#include "Process.h"

namespace veltrik {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr bool isSanitized = VELTRIK_IS_SANITIZED;
const std::string searchEnded = "veltrik: search ended: ";

// Reads one line per size, in order. The sizes are the leaf counts of successive iterations, so
// reading them also waits until the search has got that far.
void expectSizes(Pipe& errors, std::initializer_list<int> sizes) {
  for (const int size : sizes) EXPECT_EQ(errors.readLine(), sizeLine(size));
}

// The empty output shows that no reply was left unread, so a command that should have been silent
// is caught here.
void expectCleanQuit(Engine& engine) {
  engine.send("quit\n");
  const Ending ending = engine.finish();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.output, "");
}

/// Starts a search whose tree stays at one leaf, and lets its lines fill standard error.
void getSearchStuck(Engine& engine) {
  engine.send(positionLine(positions::mateInOne) + "go infinite\n");
  // The lines are equally long because the tree keeps one leaf. sizeLine leaves out the newline,
  // hence the 1.
  engine.errors.awaitFull(static_cast<int>(sizeLine(1).size()) + 1);
}

/// Leads this process's standard error into a pipe.
class StandardErrorPipe : public Pipe {
 public:
  StandardErrorPipe() { ::dup2(writeEnd(), STDERR_FILENO); }
  ~StandardErrorPipe() {
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
  }

 private:
  // Default member initialisers run before the constructor's body, so this copy is made while the
  // descriptor still leads to its old target. The destructor needs it to put that back.
  int original_ = ::dup(STDERR_FILENO);
};

TEST(BackgroundSearch, DeepensWhileCommandsAreAnsweredAndStopDoesNotPlayTheMove) {
  Engine engine;
  engine.send("goinfinite\n");
  // Waiting for two iterations makes sure that the search is under way when isready is sent.
  expectSizes(engine.errors, {20, 267});
  EXPECT_EQ(engine.ask("isready\n"), "readyok");
  expectSizes(engine.errors, {1432, 5771, 79233});
  EXPECT_EQ(engine.ask("stop\n"), "bestmove e2e4");
  // The repeated stop gets the same answer, so the first neither played the move nor discarded the
  // result.
  EXPECT_EQ(engine.ask("stop\n"), "bestmove e2e4");
  EXPECT_EQ(engine.ask("go\n"), "bestmove e2e3");
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, StopAnswersFromTheLatestTree) {
  Engine engine;
  engine.send(positionLine(positions::poisonedPawn) + "go infinite\n");
  // Four iterations are awaited so that the answer comes from a tree deep enough to reject d1d5.
  for (int iteration = 0; iteration < 4; ++iteration) engine.errors.readLine();
  EXPECT_THAT(engine.ask("stop\n"), testing::AllOf(StartsWith("bestmove "), Not(EndsWith("d1d5"))));
}

TEST(BackgroundSearch, AStopRightBehindTheStartIsAlwaysAnswered) {
  // The lines have 0, 1, 2 and 3 moves, so the side to move changes with each round, also when the
  // list starts over. A late answer from the round before would be a move of the wrong side and
  // fail the legality check.
  const std::string lines[] = {"", "e2e4", "d2d4 g8f6", "g1f3 c7c5 c2c4"};
  constexpr std::size_t rounds = 1000;
  std::string commands;
  for (std::size_t round = 0; round < rounds; ++round) {
    commands += "position startpos " + lines[round % std::size(lines)] + "\ngo infinite\nstop\n";
  }
  Engine engine;
  // The commands go out in one piece, so that each stop can be read straight after its start,
  // before an iteration is reported.
  engine.send(commands);
  for (std::size_t round = 0; round < rounds; ++round) {
    const Board board = play(startingBoard, lines[round % std::size(lines)]);
    const std::string reply = engine.output.readLine();
    ASSERT_THAT(reply, testing::MatchesRegex("bestmove ...."));
    ASSERT_THAT(spell(getAllLegalMoves(board), board), HasSubstr(reply.substr(reply.size() - 4)));
  }
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, StopAnswersOnlyForTheBoardThatWasSearched) {
  Engine engine;
  // The position has changed since the search began, so stop stays silent and the first line to
  // arrive is the answer to isready.
  EXPECT_EQ(engine.ask("go infinite\nposition startpos moves e2e4 e7e5\nstop\nisready\n"),
            "readyok");
  // No new search is started here: returning to the searched board is enough for its result to
  // count again.
  EXPECT_EQ(engine.ask("position startpos\nstop\n"), "bestmove e2e4");
  EXPECT_EQ(engine.ask("go infinite\ngo\n"), "bestmove e2e3");
  EXPECT_EQ(engine.ask("stop\nisready\n"), "readyok");
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, WithoutALegalMoveItIteratesAndStopIsSilent) {
  Engine engine;
  engine.send(positionLine(positions::stalemated) + "go infinite\n");
  // A stalemate has no moves, so each iteration reports a tree with 0 leaves.
  expectSizes(engine.errors, {0, 0, 0});
  engine.send("stop\n");
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, NoCommandWaitsForASearchThatIsStuckOnStandardError) {
  Engine engine;
  getSearchStuck(engine);
  // The search thread now hangs in a write to the full pipe. The commands below must be answered
  // without waiting for that write to finish.
  EXPECT_EQ(engine.ask("isready\n"), "readyok");
  EXPECT_EQ(engine.ask("stop\n"), "bestmove a1a8");
  EXPECT_EQ(engine.ask("position startpos\ngo infinite\nstop\n"), "bestmove e2e4");
  EXPECT_EQ(engine.ask("go\n"), "bestmove e2e3");

  // Once somebody reads again, the search that was started last takes up its work.
  EXPECT_EQ(engine.ask(positionLine(positions::rookEnding) + "go infinite\nisready\n"), "readyok");
  // Lines of the earlier searches are still in the pipe and come out first. 14 is the first size
  // of the rook ending, and 48 follows it.
  while (engine.errors.readLine() != sizeLine(14)) {
  }
  expectSizes(engine.errors, {48});
  expectCleanQuit(engine);
}

// Each way to end is tried on a search that is computing and on one that hangs in a write. The
// null move ends the engine through the fatal error of convertMove.
TEST(BackgroundSearch, TheProcessCanEndWhileItIsBusyOrStuck) {
  const struct {
    const char* lastWords;
    int status;
  } cases[] = {{"quit\n", 0}, {"", 1}, {"position startpos moves 0000\n", 1}};
  for (const auto& [lastWords, status] : cases) {
    Engine busy;
    busy.send("go infinite\n");
    // After 5771 the engine is at work on the iteration of 79233 leaves, so the last words reach
    // it while it is busy.
    expectSizes(busy.errors, {20, 267, 1432, 5771});
    busy.send(lastWords);
    EXPECT_EQ(busy.finish().status, status) << lastWords;

    Engine stuck;
    getSearchStuck(stuck);
    stuck.send(lastWords);
    EXPECT_EQ(stuck.finish().status, status) << lastWords;
  }
}

// The shell limits the stack to 512 KiB, and the search must stop at its bound of 256 plies before
// using that up. The shell command ":" does nothing and leaves the stack as it is.
TEST(BackgroundSearch, ALineOfForcedMovesEndsBeforeTheStackDoes) {
  // ThreadSanitizer keeps most of so small a stack for itself.
  Engine engine(isSanitized ? ":" : "ulimit -s 512");
  for (int search = 0; search < 2; ++search) {  // The second frees the tree of the first.
    engine.send(positionLine(positions::forcedForEver) + "go infinite\n");
    EXPECT_EQ(readPastDiagnostics(engine.errors),
              searchEnded + "the tree would grow deeper than 256 plies");
    // The last tree that was finished still gives the answer.
    EXPECT_EQ(engine.ask("stop\n"), "bestmove h1g1");
  }
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, AnIterationThatWouldPassTheMemoryBoundIsDropped) {
  // The search runs within this process here, so its lines must be caught from the process's own
  // standard error. Locals are destroyed in reverse order, so the thread goes before the cell it
  // stores into and before the pipe.
  StandardErrorPipe errors;
  SearchResultCell cell;
  SearchThread thread(1'000'000);
  for (int search = 0; search < 2; ++search) {  // Each has the whole bound to itself.
    thread.start(startingBoard, cell);
    expectSizes(errors, {20, 267, 1432, 5771});
    EXPECT_EQ(errors.readLine(),
              searchEnded + "the tree would pass its memory bound of 1000000 bytes");
    // The iteration that hit the bound must leave the stored result alone, so the cell still has
    // the tree of 5771 leaves.
    EXPECT_EQ(treeSize(cell.load().value().tree), 5771U);
  }
}

TEST(BackgroundSearch, ACancelledSearchCannotStore) {
  std::stop_source cancellation;
  // The stop is requested before the store, so the token is already cancelled and the cell must
  // stay empty.
  cancellation.request_stop();
  SearchResultCell cell;
  EXPECT_THROW(cell.store({startingBoard, makeNode(true, {}), {}}, cancellation.get_token()),
               SearchCancelled);
  EXPECT_FALSE(cell.load().has_value());
}

TEST(BackgroundSearch, AnIterationWhoseAllocationFailsIsDropped) {
  if (isSanitized) GTEST_SKIP() << "A sanitizer can't start under an address space limit.";
  // The address space is limited to 250000 KiB, so that an allocation fails before the search
  // reaches its own memory bound.
  Engine engine("ulimit -v 250000");
  engine.send("go infinite\n");
  EXPECT_EQ(readPastDiagnostics(engine.errors), searchEnded + "out of memory");
  EXPECT_EQ(engine.ask("stop\n"), "bestmove e2e4");
  expectCleanQuit(engine);
}

TEST(BackgroundSearch, ReachesTenMillionLeavesAndEndsWithinTwoGibibytes) {
  if (isSanitized) GTEST_SKIP() << "A sanitizer multiplies the memory that a tree takes.";
  Engine engine;
  engine.send("go infinite\n");
  expectSizes(engine.errors, {20, 267, 1432, 5771, 79233, 974108, 10098248});
  EXPECT_THAT(engine.errors.readLine(), StartsWith(searchEnded + "the tree would pass its memory"));
  EXPECT_EQ(engine.ask("stop\n"), "bestmove e2e4");
  engine.send("quit\n");
  // The peak is in KiB, so the limit is 2097152, or 2 GiB. It covers the whole run, including the
  // iteration that was dropped.
  EXPECT_LT(engine.finish().peakKibibytes, 2 * 1024 * 1024);
}

}  // namespace
}  // namespace veltrik
