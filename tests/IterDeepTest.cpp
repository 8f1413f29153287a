/*
 * Checks the search from its tree up to the chosen move. A tree starts with one leaf per legal
 * move; growth replaces interesting leaves with nodes holding their replies, culling drops poor
 * root moves, and minimax picks a leaf. That leaf still carries the root move it descends from,
 * which is the move played. Small trees built by hand test each step, and pickMove then runs them
 * together on real positions.
 */
#include "IterDeep.h"

#include <cmath>
#include <limits>
#include <stop_token>

#include "Notation.h"

namespace veltrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr bool white = true;
constexpr bool black = false;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Coordinates are file and row, with rows counted down from rank eight: e2 is file 4, row 8 - 2 =
// 6.
constexpr Move e2e4{wP, {4, 6}, {4, 4}};
constexpr Move d2d4{wP, {3, 6}, {3, 4}};

GameTree leaf(double value, Move startingMove = e2e4) {
  return GameLeaf(Item{startingMove, 0.0, value, startingBoard});
}

/// A leaf that expands into twenty.
GameTree leafOfInterest(double interesting) {
  return GameLeaf(Item{e2e4, interesting, 0.0, startingBoard});
}

GameTree nodeOver(bool whoseTurn, const std::vector<double>& values) {
  std::vector<GameTree> leaves;
  leaves.reserve(values.size());
  for (const double value : values) leaves.push_back(leaf(value));
  return makeNode(whoseTurn, leaves);
}

std::vector<double> leafValues(const GameTree& tree) {
  std::vector<double> values;
  for (const Item& item : flatTree(tree)) values.push_back(item.value);
  return values;
}

std::span<const GameTree> childrenOf(const GameTree& tree) {
  // The tree must be a node; std::get throws if it is a leaf.
  return std::get<GameNode>(tree).children();
}

/// The move that `pickMove` plays, and what it writes to standard error on the way.
std::pair<std::string, std::string> search(int depth, const Board& board) {
  // Capturing must begin before pickMove runs, and googletest allows only one capture of standard
  // error at a time.
  testing::internal::CaptureStderr();
  const std::optional<Move> move = pickMove(depth, board);
  return {spell(move, board), testing::internal::GetCapturedStderr()};
}

TEST(GameTree, ANodeIsWorthItsBestChildForTheSideToMove) {
  EXPECT_EQ(treeValue(nodeOver(white, {1, 3, 2})), 3.0);
  EXPECT_EQ(treeValue(nodeOver(black, {2, 1, 3})), 1.0);
  EXPECT_EQ(treeValue(nodeOver(black, {})), 0.0);
  // Each comparison with a NaN is false, so the result depends on the order. White keeps the
  // earlier child when the comparison fails, and Black takes the later one.
  EXPECT_TRUE(std::isnan(treeValue(nodeOver(white, {notANumber, 2}))));
  EXPECT_EQ(treeValue(nodeOver(white, {2, notANumber})), 2.0);
  EXPECT_TRUE(std::isnan(treeValue(nodeOver(black, {2, notANumber}))));
  EXPECT_EQ(treeValue(nodeOver(black, {notANumber, 2})), 2.0);
}

TEST(GameTree, LeavesAreListedDepthFirst) {
  const GameTree tree =
      makeNode(white, {leaf(1), nodeOver(black, {2, 3}), nodeOver(black, {}), leaf(4)});
  EXPECT_THAT(leafValues(tree), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(treeSize(tree), 4U);
}

TEST(GameTree, HasATextForm) {
  // A negative number gets parentheses as an argument of GameNode but not as a record field, and a
  // whole number has no decimal point.
  EXPECT_EQ(show(makeNode(black, {leaf(-1.5), nodeOver(white, {})})),
            "GameNode False (-1.5) [GameLeaf (Item {startingMove = (1,(4,6),(4,4)), "
            "interesting = 0, value = -1.5, board = " +
                show(startingBoard) + "}),GameNode True 0 []]");
}

TEST(Growth, EveryLeafHoldsItsOwnBoardAndScoresAndItsRootMove) {
  const Board root = fen(positions::melee);
  const std::vector<Item> items = flatTree(deepenToPlayer(white, createInitialTree(root)));
  // Stops here on a mismatch, since the loops below step through the items once per pair of moves
  // and could run past the end.
  ASSERT_EQ(items.size(), perft(root, 2));

  auto item = items.begin();
  for (const Move move : getAllLegalMoves(root)) {
    for (const Move reply : getAllLegalMoves(doMove(move, root))) {
      const Board board = doMove(reply, doMove(move, root));
      const Evaluation scores = evaluateBoard(board);
      // The item keeps the root move, not the reply, together with the board and scores after the
      // reply.
      ASSERT_THAT(*item++, testing::FieldsAre(move, scores.interesting, scores.value, board));
    }
  }
}

TEST(Growth, ExpandsTheLeavesThatReachTheMeanPlusTheMargin) {
  const GameTree tree = makeNode(black, {leafOfInterest(1), leafOfInterest(2), leafOfInterest(3)});
  // The mean interest is 2, so the leaves with 2 and 3 each grow into twenty. A margin of 0.5 asks
  // for 2.5 and leaves only the last; a margin of 5 asks for 7 and leaves none. With a NaN the
  // mean is NaN too, and no leaf reaches it.
  EXPECT_EQ(treeSize(deepen(0.0, tree)), 1U + 20U + 20U);
  EXPECT_EQ(treeSize(deepen(0.5, tree)), 1U + 1U + 20U);
  EXPECT_EQ(treeSize(deepen(5.0, tree)), 3U);
  EXPECT_EQ(treeSize(deepen(0.0, makeNode(black, {leafOfInterest(1), leafOfInterest(notANumber)}))),
            2U);
}

TEST(Growth, GoesOnWhenRoundingLiftsTheMeanAboveEveryLeaf) {
  // Leaves of equal interest can have a computed mean slightly above them all: three times 0.1,
  // summed and divided by 3, gives 0.10000000000000002. No leaf would then reach the mean, yet the
  // tree must keep growing.
  GameTree tree = createInitialTree(fen("8/8/5k1K/1P6/8/8/8/8 w - -"));
  for (const std::uint64_t size : {3U, 17U, 86U, 394U}) {
    EXPECT_EQ(treeSize(tree), size);
    tree = searchIteration(tree);
  }
}

TEST(Growth, SharesTheSubtreesThatItLeavesAlone) {
  const GameTree before = makeNode(white, {nodeOver(black, {1, 2}), leafOfInterest(9)});
  const GameTree after = deepenPrime(5.0, before);
  EXPECT_EQ(treeSize(before), 3U);
  EXPECT_EQ(treeSize(after), 22U);
  // Equal addresses prove that both trees hold the same children and not copies, so changing a
  // child through one tree would change the other.
  EXPECT_EQ(childrenOf(childrenOf(after)[0]).data(), childrenOf(childrenOf(before)[0]).data());
}

TEST(Growth, StopsWhenCancelled) {
  std::stop_source cancellation;
  cancellation.request_stop();
  const SearchControl control{.cancellation = cancellation.get_token()};
  EXPECT_THROW(deepenPrime(0.0, createInitialTree(startingBoard), control), SearchCancelled);
}

TEST(Culling, DropsTheRootMovesFarBelowTheMean) {
  // For White the low value goes, for Black the high one.
  EXPECT_THAT(leafValues(cull(nodeOver(white, {1, 0, -5}))), ElementsAre(1, 0));
  EXPECT_THAT(leafValues(cull(nodeOver(black, {-1, 0, 5}))), ElementsAre(-1, 0));
  // Two moves may lie 4.5098 from their mean.
  EXPECT_THAT(leafValues(cull(nodeOver(white, {0, 9.01}))), ElementsAre(0, 9.01));
  // The mean is 4.515, so the move worth 0 lies just beyond the limit; with 9.01 it lay 4.505 away
  // and stayed.
  EXPECT_THAT(leafValues(cull(nodeOver(white, {0, 9.03}))), ElementsAre(9.03));
  // A NaN makes the mean NaN, and no move passes the comparison, so the node is left without
  // children.
  EXPECT_THAT(leafValues(cull(nodeOver(white, {1, notANumber}))), ElementsAre());
}

TEST(Culling, TouchesNothingButTheRootsChildren) {
  EXPECT_THAT(leafValues(cull(makeNode(white, {nodeOver(black, {-99, 99})}))),
              ElementsAre(-99, 99));
  EXPECT_THAT(leafValues(cull(leaf(7))), ElementsAre(7));
}

TEST(Choice, IsMinimaxOverTheLeavesWithTiesToTheEarliest) {
  const GameTree tree = makeNode(
      white, {nodeOver(black, {}), nodeOver(black, {5, -2}), leaf(0.5, d2d4), leaf(0.5, e2e4)});
  EXPECT_EQ(pickBestFromTree(white, tree).value().value, 0.5);
  EXPECT_EQ(pickBestMoveFromTree(white, tree), d2d4);
  // The side passed in decides the top level and the sides alternate below it, whatever the nodes
  // say. For Black the second child is therefore worth White's best, 5, and 0.5 is the minimum.
  // Going by that node's own side would give -2 and choose e2e4.
  EXPECT_EQ(pickBestMoveFromTree(black, tree), d2d4);
}

TEST(Choice, PassesOverChildlessNodes) {
  const GameTree barren = nodeOver(black, {});
  EXPECT_EQ(pickBestMoveFromTree(white, barren), std::nullopt);
  EXPECT_EQ(pickBestMoveFromTree(white, makeNode(white, {barren, barren})), std::nullopt);
  // Takes the first leaf it finds, not the best: the value 9 loses to 0.
  EXPECT_EQ(pickAnyMoveFromTreePrime(std::vector{barren, leaf(0, d2d4), leaf(9)}), d2d4);
}

TEST(PickMove, PlaysTheKnownMovesFromTreesOfTheKnownSizes) {
  const struct {
    const char* position;
    const char* move;
    int firstSize;
    int secondSize;
  } cases[] = {
      {positions::start, "e2e3", 20, 267},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "e7e5", 20, 79},
      {positions::melee, "e2a6", 48, 121},
      {positions::rookEnding, "b4f4", 14, 48},
      {positions::promotions, "d2d4", 6, 2},
      {positions::knightFork, "e1f2", 44, 92},
      {positions::middlegame, "c3d5", 46, 260},
      {positions::mateInOne, "a1a8", 16, 1},
      {"8/8/8/8/8/5k2/p7/7K b - -", "a2a1q", 11, 11},
  };
  for (const auto& [position, move, firstSize, secondSize] : cases) {
    // The first size is the number of legal moves, one leaf for each. The second can be smaller,
    // as with 16 and 1, because culling removes root moves along with all that lies below them.
    EXPECT_THAT(search(2, fen(position)),
                testing::Pair(move, sizeLine(firstSize) + "\n" + sizeLine(secondSize) + "\n"))
        << position;
  }
}

TEST(PickMove, DoesNotSearchWhereThereIsNoChoice) {
  // Empty standard error shows that no search ran, since a search reports its tree sizes there.
  EXPECT_THAT(search(2, fen(positions::checkmated)), testing::Pair("none", ""));
  EXPECT_THAT(search(2, fen(positions::stalemated)), testing::Pair("none", ""));
  EXPECT_THAT(search(2, fen(positions::forcedForEver)), testing::Pair("h1g1", ""));
}

TEST(PickMove, SeesTheReplyEvenAtDepthZero) {
  const Board board = fen(positions::poisonedPawn);
  // The initial tree looks one move ahead and takes the pawn. At depth zero pickMove must choose
  // another move, so it looks at the replies even though it reports no sizes.
  EXPECT_EQ(spell(pickBestMoveFromTree(white, createInitialTree(board)), board), "d1d5");
  EXPECT_THAT(search(0, board), testing::Pair(testing::Not(testing::AnyOf("d1d5", "none")), ""));
}

TEST(PickMove, ANegativeDepthIsFatal) {
  // This position has a single legal move, which is otherwise played without a search, so the
  // depth must be checked before that shortcut.
  EXPECT_FATAL(pickMove(-1, fen(positions::forcedForEver)), HasSubstr("negative"));
}

}  // namespace
}  // namespace veltrik
