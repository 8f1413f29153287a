// The geometry of the board as constant tables. Private to the unit Chess.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "ChessBoard.h"

namespace veltrik::chess_detail {

/// A list that lives inline, so that tables of lists can be built by the compiler.
template <class Element, std::size_t capacity>
class ShortList {
 public:
  constexpr void add(Element element) { elements_.at(size_++) = element; }

  constexpr const Element* begin() const { return elements_.data(); }
  constexpr const Element* end() const { return elements_.data() + size_; }
  constexpr const Element& operator[](std::size_t index) const { return elements_[index]; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<Element, capacity> elements_{};
  std::uint8_t size_ = 0;
};

inline constexpr Step north{0, -1}, south{0, 1}, west{-1, 0}, east{1, 0};
inline constexpr Step northWest{-1, -1}, northEast{1, -1}, southWest{-1, 1}, southEast{1, 1};

// ---- Rays

/// The squares beyond a square in one direction, nearest first, up to the edge.
using Ray = ShortList<Square, boardSize - 1>;
using RayTable = SquareTable<Ray>;

constexpr Ray rayWalk(Coord from, Step step) {
  Ray ray;
  for (Coord to = from + step; isOnBoard(to); to = to + step) ray.add(to);
  return ray;
}

constexpr RayTable makeRays(Step step) {
  return RayTable::build([step](Square from) { return rayWalk(from.coord(), step); });
}

inline constexpr RayTable northRays = makeRays(north);
inline constexpr RayTable eastRays = makeRays(east);
inline constexpr RayTable southRays = makeRays(south);
inline constexpr RayTable westRays = makeRays(west);
inline constexpr RayTable southWestRays = makeRays(southWest);
inline constexpr RayTable southEastRays = makeRays(southEast);
inline constexpr RayTable northWestRays = makeRays(northWest);
inline constexpr RayTable northEastRays = makeRays(northEast);

// The order of directions and steps is the order of moves, by which the search breaks ties.
inline constexpr std::array rookDirections{&northRays, &eastRays, &southRays, &westRays};
inline constexpr std::array bishopDirections{&southWestRays, &southEastRays, &northWestRays,
                                             &northEastRays};
inline constexpr auto queenDirections = [] {
  std::array<const RayTable*, rookDirections.size() + bishopDirections.size()> directions{};
  std::ranges::copy(bishopDirections, std::ranges::copy(rookDirections, directions.begin()).out);
  return directions;
}();

// ---- Jumps

inline constexpr std::array<Step, 8> knightJumps{
    {{1, -2}, {-1, -2}, {1, 2}, {-1, 2}, {2, -1}, {-2, -1}, {2, 1}, {-2, 1}}};
inline constexpr std::array kingSteps{east,      south,     west,      north,
                                      northEast, southEast, southWest, northWest};

/// For each square, where a set of steps leads without leaving the board.
using JumpTargets = ShortList<Square, 8>;
using JumpTable = SquareTable<JumpTargets>;

constexpr JumpTable makeJumps(std::span<const Step> steps) {
  return JumpTable::build([steps](Square from) {
    JumpTargets targets;
    for (const Step step : steps) {
      if (const Coord to = from.coord() + step; isOnBoard(to)) targets.add(to);
    }
    return targets;
  });
}

inline constexpr JumpTable knightTargets = makeJumps(knightJumps);
inline constexpr JumpTable kingTargets = makeJumps(kingSteps);
inline constexpr JumpTable whitePawnCaptures = makeJumps(std::array{northWest, northEast});
inline constexpr JumpTable blackPawnCaptures = makeJumps(std::array{southWest, southEast});

// ---- Jump attackers

/// A pawn, knight or king together with the place from which it would attack some square.
template <class Place>
struct Placement {
  Piece piece = noPiece;
  Place at;
};

using JumpAttackers = ShortList<Placement<Square>, 2 + knightJumps.size() + kingSteps.size()>;
using JumpAttackerTable = SquareTable<JumpAttackers>;

constexpr bool isAttackerOnBoard(Placement<Coord> attacker) { return isOnBoard(attacker.at); }

constexpr JumpAttackerTable makeJumpAttackers(bool white) {
  return JumpAttackerTable::build([white](Square target) {
    JumpAttackers attackers;
    const auto place = [&](Piece kind, std::initializer_list<Step> steps) {
      for (const Step step : steps) {
        const Placement<Coord> candidate{ofColour(white, kind), target.coord() + step};
        if (isAttackerOnBoard(candidate)) attackers.add({candidate.piece, candidate.at});
      }
    };
    place(wP, {white ? southWest : northWest, white ? southEast : northEast});
    place(wN, {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {-1, -2}, {-2, -1}, {1, -2}, {2, -1}});
    place(wK, {northWest, north, northEast, west, east, southWest, south, southEast});
    return attackers;
  });
}

inline constexpr JumpAttackerTable whiteJumpAttackers = makeJumpAttackers(true);
inline constexpr JumpAttackerTable blackJumpAttackers = makeJumpAttackers(false);

// ---- Castling

/// The files that take part in castling to one side.
struct Wing {
  std::uint8_t cornerFile;
  std::uint8_t passedFile;  ///< The king passes over it and the rook lands on it.
  std::uint8_t landingFile;
  const RayTable* towardCorner;
  bool Board::*whiteRight;
  bool Board::*blackRight;
};

inline constexpr Wing westWing{
    0, 3, 2, &westRays, &Board::canWhiteCastleWest, &Board::canBlackCastleWest};
inline constexpr Wing eastWing{
    7, 5, 6, &eastRays, &Board::canWhiteCastleEast, &Board::canBlackCastleEast};
inline constexpr std::array wings{westWing, eastWing};

constexpr Coord kingHome(bool white) { return white ? whiteKingHome : blackKingHome; }

constexpr bool Board::*castlingRight(bool white, const Wing& wing) {
  return white ? wing.whiteRight : wing.blackRight;
}

}  // namespace veltrik::chess_detail
