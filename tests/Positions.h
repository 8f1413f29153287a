// Positions that the tests and the benchmarks share, and the count of legal move paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Chess.h"
#include "FEN.h"

namespace veltrik {

/// The board of a FEN record without its two counters.
inline Board fen(std::string_view record) { return fenToBoard(std::string(record) + " 0 1"); }

namespace positions {

inline constexpr auto start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
inline constexpr auto melee = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
inline constexpr auto rookEnding = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
inline constexpr auto promotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -";
inline constexpr auto knightFork = "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -";
inline constexpr auto middlegame =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -";

inline constexpr auto mateInOne = "6k1/5ppp/8/8/8/8/8/R3K3 w Q -";
inline constexpr auto checkmated = "R5k1/5ppp/8/8/8/8/8/4K3 b - -";
inline constexpr auto stalemated = "7k/5Q2/8/8/8/8/8/K7 b - -";

/// Taking the pawn, d1d5, looks best until the king's reply is seen.
inline constexpr auto poisonedPawn = "8/8/4k3/3p4/8/8/8/K2Q4 w - -";

/// Each side has exactly one move, for ever. White's is h1g1.
inline constexpr auto forcedForEver = "k1b5/1p1p4/1P1P4/8/8/4p1p1/4P1P1/5B1K w - -";

}  // namespace positions

/// The number of ways to play `depth` legal moves.
inline std::uint64_t perft(const Board& board, int depth) {
  if (depth == 0) return 1;
  std::uint64_t paths = 0;
  walkLegalMoves(board, [&](Move /*move*/, const Board& after) {
    paths += perft(after, depth - 1);
    return true;
  });
  return paths;
}

}  // namespace veltrik
