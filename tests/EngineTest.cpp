// The real program, as a client sees it: replies, log, standard error and exit status.
#include "Notation.h"
#include "Process.h"

namespace veltrik {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

/// The replies to a conversation that "quit" ends cleanly.
std::string repliesTo(const std::string& lines, const std::string& preparation = ":") {
  // The preparation is a shell command run before the engine starts; a lone colon does nothing.
  Engine engine(preparation);
  engine.send(lines + "quit\n");
  const Ending ending = engine.finish();
  EXPECT_EQ(ending.status, 0) << ending.errors;
  return ending.output;
}

void expectFailure(Engine& engine, const std::string& message) {
  // Only output that the test has not yet read is left here, so replies that were expected before
  // the failure must be read first.
  const Ending ending = engine.finish();
  EXPECT_EQ(ending.status, 1);
  EXPECT_EQ(ending.output, "");
  EXPECT_EQ(ending.errors, "veltrik: " + message + "\n");
}

TEST(Engine, AnswersEachCommandAndGoesOn) {
  // The unknown word, the empty line and "stop" get no reply, and ucinewgame answers readyok just
  // as isready does.
  EXPECT_EQ(repliesTo("uci\ndebug on\nsetoption name Hash value 32\nregister later\nponderhit\n"
                      "nonsense\n\nstop\nucinewgame\nisready\n"),
            "id name Veltrik 0.1\nid author Tessaly\nuciok\nuciok\nUciRegister \"later\"\n"
            "UciPonderhit\nreadyok\nreadyok\n");
}

TEST(Engine, KeepsRepliesLogAndDiagnosticsApart) {
  Engine engine("echo 'an old log' > chess.log");
  // The s suffix keeps the text beyond the embedded null character. One carriage return before a
  // newline belongs to the line ending and is dropped; a second one stays part of the line and
  // reaches the log. The old log must be gone.
  EXPECT_EQ(engine.ask("\n\0\xff junk\r\r\ngo\r\n"s), "bestmove e2e3");
  const std::string log = ">\n>\0\xff junk\r\n>go\nbestmove e2e3\n"s;
  EXPECT_EQ(engine.readFile("chess.log"), log);

  // Nothing after "quit" is read as a command: isready gets neither a reply nor a log entry. The
  // tree sizes go to standard error alone.
  engine.send("quit\nisready\n");
  const Ending ending = engine.finish();
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.output, "");
  EXPECT_EQ(ending.errors, sizeLine(20) + "\n" + sizeLine(267) + "\n");
  EXPECT_EQ(engine.readFile("chess.log"), log + ">quit\n");
}

TEST(Engine, PlaysItsOwnMoveUntilANewGameOrPosition) {
  Engine engine;
  EXPECT_EQ(engine.ask(positionLine(positions::forcedForEver) + "go\n"), "bestmove h1g1");
  // The engine applies its own move to its board, so each "go" plays for the other side. The
  // varied arguments and extra spaces must make no difference.
  EXPECT_EQ(engine.ask("go wtime 1 btime 1\n"), "bestmove a8b8");
  EXPECT_EQ(engine.ask("go  infinite\n"), "bestmove g1h1");
  EXPECT_EQ(engine.ask("go infinite \n"), "bestmove b8a8");
  EXPECT_EQ(engine.ask("ucinewgame\n"), "readyok");
  EXPECT_EQ(engine.ask("go\n"), "bestmove e2e3");
  EXPECT_EQ(engine.ask("position startpos moves e2e4\ngo\n"), "bestmove e7e5");
}

TEST(Engine, IsSilentWithoutALegalMove) {
  EXPECT_EQ(repliesTo(positionLine(positions::checkmated) + "go\n"), "");
}

TEST(Engine, ReadsCharactersByTheLocale) {
  // In UTF-8 the accented letter is one character, 233; in the C locale it is the two bytes 195
  // and 169. Bytes that form no character are kept by their numbers. The \& separates a numeric
  // escape from the digit 1, which would otherwise read as part of the number.
  const std::string line = "register é1 \xff\0\xe2\x99\n"s;
  EXPECT_EQ(repliesTo(line, "export LC_ALL=C.UTF-8"),
            R"(UciRegister "\233\&1 \255\NUL\226\153")" + "\n"s);
  EXPECT_EQ(repliesTo(line, "export LC_ALL=C"),
            R"(UciRegister "\195\169\&1 \255\NUL\226\153")" + "\n"s);
}

TEST(Engine, ReadsHugeLinesOnASmallStack) {
  const std::string text(1'000'000, 'x');
  std::string shuffles;
  // Each round brings both knights out and home again, so 100,000 moves end in the starting
  // position with White to move.
  for (int round = 0; round < 25'000; ++round) shuffles += " g1f3 g8f6 f3g1 f6g8";
  // The limit is in kilobytes: less than one byte of stack for each character of the long line, so
  // recursion per character or per move would overflow it.
  const std::string preparation = "ulimit -s 512";
  // Comparing inside EXPECT_TRUE keeps a failure from printing both million-character texts.
  EXPECT_TRUE(repliesTo("register " + text + "\n", preparation) ==
              "UciRegister \"" + text + "\"\n");
  EXPECT_EQ(repliesTo("position startpos moves" + shuffles + " e2e4\ngo\n", preparation),
            "bestmove e7e5\n");
}

TEST(Engine, AMalformedPositionEndsItAtOnce) {
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"position startpos moves e2e4 0000", "NULL MOVE"},
      {"position startpos moves e2e0", indexError},
      {"position startpos moves e9e4", "there is no rank 9"},
      {"position fen 8/8/8/8/8/8/8/K7 w - - 0 1", "the board has no black king"},
      {"position fen", "the board has fewer than eight ranks"},
  };
  for (const auto& [line, message] : cases) {
    Engine engine;
    // The isready that follows must leave no trace, neither a reply nor a log entry.
    engine.send(line + "\nisready\n");
    expectFailure(engine, message);
    EXPECT_EQ(engine.readFile("chess.log"), ">" + line + "\n");
  }
}

TEST(Engine, TheEndOfInputIsAFailureButTheLastLineCounts) {
  Engine engine;
  engine.send("isready\r");
  // Without a newline the carriage return is not part of a line ending, so the log keeps it, yet
  // the command is still recognised.
  engine.input.closeWriteEnd();
  EXPECT_EQ(engine.output.readLine(), "readyok");
  expectFailure(engine, "can't read a line from standard input: end of file");
  EXPECT_EQ(engine.readFile("chess.log"), ">isready\r\nreadyok\n");
}

TEST(Engine, ALogOrAReplyThatCannotBeWrittenEndsIt) {
  const struct {
    const char* preparation;
    const char* message;
  } cases[] = {
      {"mkdir chess.log", "can't create chess.log in the working directory"},
      {"ln -s /dev/full chess.log", "can't write to chess.log"},
      {"exec >/dev/full", "can't write to standard output"},
      {"exec >&-", "can't write to standard output"},
  };
  for (const auto& [preparation, message] : cases) {
    Engine engine(preparation);
    // The failure must take precedence over "quit", which would otherwise end the program with
    // status 0.
    engine.send("isready\nquit\n");
    expectFailure(engine, message);
  }
}

TEST(Engine, AClosedPipeIsAFailedWriteNotASignal) {
  Engine engine;
  // Reading this reply first proves that the engine is running and leaves no output for
  // expectFailure to find.
  EXPECT_EQ(engine.ask("isready\n"), "readyok");
  // Writing to a pipe without a reader raises SIGPIPE, whose default action would kill the engine
  // before it could report status 1 and a message.
  engine.output.closeReadEnd();
  engine.send("isready\nquit\n");
  expectFailure(engine, "can't write to standard output");
}

TEST(Engine, PlaysOnWithoutAStandardError) {
  // With descriptor 2 closed, the next file opened could receive that number, and diagnostics
  // would then land in it. The exact log below shows that they do not.
  Engine engine("exec 2>&-");
  EXPECT_EQ(engine.ask("go\n"), "bestmove e2e3");
  EXPECT_EQ(engine.readFile("chess.log"), ">go\nbestmove e2e3\n");
}

/// The lines that the adapter writes up to and including the first that begins as given.
std::string readThrough(Process& adapter, std::string_view beginning) {
  std::string lines;
  // The first test sees an empty line, so an empty beginning would return at once without reading.
  for (std::string line; !line.starts_with(beginning);) {
    line = adapter.output.readLine();
    lines += line + "\n";
  }
  return lines;
}

TEST(Engine, PlaysAWholeGameThroughAClientThatKnowsTheRules) {
  Process adapter("PATH=$PATH:/usr/games; ln -s '" VELTRIK_PROGRAM
                  "' veltrik && exec polyglot -noini -ec ./veltrik");
  // The adapter announces its features in reply to protover, and the game starts only after
  // "feature done=1".
  adapter.send("xboard\nprotover 2\n");
  EXPECT_THAT(readThrough(adapter, "feature done=1"), HasSubstr("Veltrik 0.1"));
  adapter.send("new\nst 5\n");

  int plies = 0;
  std::string answer;
  while (answer.find('{') == std::string::npos) {
    // "go" makes the engine take the side to move, so repeating it after each move lets one engine
    // play both sides.
    adapter.send("go\n");
    ASSERT_THAT(readPastDiagnostics(adapter.output),
                MatchesRegex("move [a-h][1-8][a-h][1-8][qrbn]?"))
        << "after " << plies << " plies";
    ++plies;
    // If the move ends the game, the result comes before the answer to this.
    adapter.send("ping 1\n");
    // A result carries its reason in braces, and that brace ends the loop. Reading through the
    // pong ensures that a result is not left unread.
    answer = readThrough(adapter, "pong");
  }
  EXPECT_THAT(answer, testing::ContainsRegex("\\{(White mates|Black mates|Stalemate|Draw by )"));
  EXPECT_GT(plies, 10);
  adapter.send("quit\n");
  EXPECT_EQ(adapter.finish().status, 0);
}

}  // namespace
}  // namespace veltrik
