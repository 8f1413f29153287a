// Square access, playing a move, check detection, castling and the move lists.
#include "Chess.h"

#include <algorithm>
#include <cstdlib>

namespace veltrik {

using namespace chess_detail;

// ---- Squares of a board

namespace {

std::string describePiece(Piece piece) {
  if (piece == wK) return "white king";
  if (piece == bK) return "black king";
  return "piece with the code " + std::to_string(piece);
}

}  // namespace

Piece getPiece(Coord coord, const Board& board) { return board.pieceArray[coord]; }

Board putPiece(Coord coord, Piece piece, Board board) {
  board.pieceArray[coord] = piece;
  return board;
}

bool hasPiece(Piece piece, Coord coord, const Board& board) {
  // getPiece is fatal off the board, so the range test has to come first.
  return isOnBoard(coord) && getPiece(coord, board) == piece;
}

Coord getUniquePiecePosition(Piece piece, const SquareArray& squares) {
  for (const Square square : allSquares) {
    if (squares[square] == piece) return square.coord();
  }
  throw FatalError("the board has no " + describePiece(piece));
}

Coord getUniquePiecePosition(Piece piece, const Board& board) {
  return getUniquePiecePosition(piece, board.pieceArray);
}

// ---- Playing a move

namespace {

void movePieces(Move move, const Board& before, SquareArray& squares) {
  squares[move.from] = noPiece;
  squares[move.to] = move.piece;

  // An empty canDoEnpassantAt equals no square. After e2-e4 it is e3, so a black pawn taking d4-e3
  // clears both e4 and e2, and the capturing side needn't be known.
  if (isPawn(move.piece) && before.canDoEnpassantAt == move.to) {
    // One neighbour holds the captured pawn; the other is the empty square that it came from.
    squares[move.to + south] = noPiece;
    squares[move.to + north] = noPiece;
  } else if (isKing(move.piece) && std::abs(move.to.x - move.from.x) == 2) {
    // A king that moves two files is castling, and the direction tells the wing. For e1-g1 the
    // rook leaves h1 and lands on f1. It is read from `before`, so emptying the corner first loses
    // nothing.
    const Wing& wing = move.to.x < move.from.x ? westWing : eastWing;
    const Coord corner{wing.cornerFile, move.from.y};
    squares[corner] = noPiece;
    squares[Coord{wing.passedFile, move.from.y}] = before.pieceArray[corner];
  }
}

// Compares squares, not pieces, and only ever takes rights away. doMove calls it for both colours
// because one move can cost each side a right: a rook going a1-a8 ends white's right through its
// from-square and black's through its to-square.
void clearCastlingRights(bool white, Move move, Board& board) {
  const Coord home = kingHome(white);
  for (const Wing& wing : wings) {
    const Coord corner{wing.cornerFile, home.y};
    // A captured rook can't castle, even if another takes its place.
    if (move.from == home || move.from == corner || move.to == corner) {
      board.*castlingRight(white, wing) = false;
    }
  }
}

std::optional<Coord> squarePassedOver(Move move) {
  if (!isPawn(move.piece) || std::abs(move.to.y - move.from.y) != 2) return std::nullopt;
  // One step from the start toward the target, so e2-e4 gives e3. It is recorded whether or not an
  // enemy pawn could capture there.
  return move.from + (move.to.y < move.from.y ? north : south);
}

}  // namespace

Board doMove(Move move, const Board& board) {
  Board after = board;
  movePieces(move, board, after.pieceArray);
  after.whoseTurn = !board.whoseTurn;
  clearCastlingRights(true, move, after);
  clearCastlingRights(false, move, after);
  // Overwritten on every move, so the chance to capture en passant lasts for one reply.
  after.canDoEnpassantAt = squarePassedOver(move);
  // The king is known by its square in the position before the move. Castling needs no case of its
  // own, as its from-square is the king's. Check detection reads these fields and not the piece
  // array, so they must stay in step with it.
  if (move.from == board.whiteKingAt) after.whiteKingAt = move.to;
  if (move.from == board.blackKingAt) after.blackKingAt = move.to;
  return after;
}

// ---- Check

bool chess_detail::isFirstOnRay(Piece piece, const Ray& ray, const Board& board) {
  return piece != noPiece && firstOnRay(ray, board) == piece;
}

bool chess_detail::hasAnyPieceAt(const JumpAttackers& placements, const SquareArray& squares) {
  return std::ranges::any_of(placements, [&](const Placement<Square>& placement) {
    return squares[placement.at] == placement.piece;
  });
}

namespace {

// Looks outward from the square instead of generating the attacker's moves. Jump attackers come
// from a table of placements for that square. Sliders are found by the first piece on each ray, so
// anything standing between blocks them. The queen is matched along both rook and bishop
// directions.
bool isAttackedBy(bool white, Square square, const Board& board) {
  const auto isAttackedAlong = [&](const auto& directions, Piece slider) {
    return std::ranges::any_of(directions, [&](const RayTable* rays) {
      const Piece first = firstOnRay((*rays)[square], board);
      return first == ofColour(white, slider) || first == ofColour(white, wQ);
    });
  };
  const JumpAttackerTable& jumpAttackers = white ? whiteJumpAttackers : blackJumpAttackers;
  return hasAnyPieceAt(jumpAttackers[square], board.pieceArray) ||
         isAttackedAlong(rookDirections, wR) || isAttackedAlong(bishopDirections, wB);
}

Coord kingAt(bool white, const Board& board) {
  return white ? board.whiteKingAt : board.blackKingAt;
}

}  // namespace

bool isKingInCheckPrime(Coord coord, const Board& board) {
  return isAttackedBy(board.whoseTurn, coord, board);
}

bool isKingInCheck(const Board& board) {
  // doMove has already passed the turn, so after a move this asks whether the mover left its own
  // king attacked.
  return isKingInCheckPrime(kingAt(!board.whoseTurn, board), board);
}

bool isKingLegallyInCheck(const Board& board) {
  // The opposite question to isKingInCheck: here the king belongs to the side to move and the
  // attacker is the other side. Swapping the two would break the legality filter or mate
  // detection.
  return isAttackedBy(!board.whoseTurn, kingAt(board.whoseTurn, board), board);
}

// ---- Castling

ShortList<Square, wings.size()> chess_detail::castlingTargets(bool white, const Board& board) {
  const Coord home = kingHome(white);
  const Piece rook = ofColour(white, wR);
  const auto isReady = [&](const Wing& wing) {
    // The ray ends on the corner, where the rook stands, so its last square is left out of the
    // emptiness test. On white's west wing d1, c1 and b1 must be empty.
    const Ray& towardCorner = (*wing.towardCorner)[home];
    // A board read from text can hold a castling right whose rook is gone.
    return board.*castlingRight(white, wing) && hasPiece(rook, {wing.cornerFile, home.y}, board) &&
           std::all_of(towardCorner.begin(), towardCorner.end() - 1,
                       [&](Square between) { return board.pieceArray[between] == noPiece; });
  };
  // The landing square is left to the legality filter, like the target of any other move.
  const auto isPassageSafe = [&](const Wing& wing) {
    // Plays the king one step, such as e1-f1, and tests for an attack on it there. A single step
    // isn't castling, so no rook moves.
    return !isKingInCheck(doMove({ofColour(white, wK), home, {wing.passedFile, home.y}}, board));
  };

  ShortList<Square, wings.size()> targets;
  for (const Wing& wing : wings) {
    if (isReady(wing) && isPassageSafe(wing)) targets.add(Coord{wing.landingFile, home.y});
  }
  // Castling out of check is barred. The test applies to both wings alike, so it runs once, and
  // only if a wing is left.
  if (!targets.empty() && isKingLegallyInCheck(board)) return {};
  return targets;
}

// ---- Move lists

namespace {

/// A visitor that collects moves, whichever walk it is given to.
auto appendTo(MoveList& moves) {
  // Returning true keeps the walk going to its end. The unused argument is generic because a plain
  // walk passes the target piece, while legalOnly passes the board after the move. `moves` is held
  // by reference and must outlive the walk.
  return [&moves](Move move, const auto& /*detail*/) {
    moves.push_back(move);
    return true;
  };
}

MoveList pseudoLegalMovesOf(bool white, const Board& board) {
  MoveList moves;
  walkMoves(white, board, appendTo(moves));
  return moves;
}

MoveList legalMovesOf(bool white, const Board& board) {
  MoveList moves;
  // The filter depends on whose turn the board says it is, not on `white`. It tests the mover's
  // own king only when `white` matches board.whoseTurn.
  walkMoves(white, board, legalOnly(board, appendTo(moves)));
  return moves;
}

}  // namespace

MoveList getLegalMovesAtPrime(std::uint8_t x, std::uint8_t y, const Board& board) {
  MoveList moves;
  walkMovesAt(Coord{x, y}, board, appendTo(moves));
  return moves;
}

MoveList getLegalMovesAt(std::uint8_t x, std::uint8_t y, const Board& board) {
  MoveList moves;
  walkMovesAt(Coord{x, y}, board, legalOnly(board, appendTo(moves)));
  return moves;
}

MoveList getAllLegalMovesPrimeForWhite(const Board& board) {
  return pseudoLegalMovesOf(true, board);
}
MoveList getAllLegalMovesPrimeForBlack(const Board& board) {
  return pseudoLegalMovesOf(false, board);
}
MoveList getAllLegalMovesForWhite(const Board& board) { return legalMovesOf(true, board); }
MoveList getAllLegalMovesForBlack(const Board& board) { return legalMovesOf(false, board); }
MoveList getAllLegalMoves(const Board& board) { return legalMovesOf(board.whoseTurn, board); }

bool hasLegalMove(const Board& board) {
  // The visitor stops the walk at the first legal move, so a walk that comes to its end found
  // none. Illegal moves don't reach the visitor, and the filter walks on past them.
  return !walkLegalMoves(board, [](Move /*move*/, const Board& /*after*/) { return false; });
}

}  // namespace veltrik
