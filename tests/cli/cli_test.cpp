// The headless driver seen from outside: its output and its exit codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <utility>

namespace {

// `code` is the exit status of the command and `out` its whole standard output.
struct Result {
  int code;
  std::string out;
};

// Runs the driver program through the shell with stderr thrown away, so only stdout is compared.
// The arguments are pasted in unquoted, so tests quote shell-special words themselves, as
// 'click:Option1(0)' is quoted.
Result run(const std::string& args) {
  std::string cmd = std::string(VELMORANTE_CLI) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  // pclose gives a wait status, and WEXITSTATUS takes the program's exit code out of it.
  int status = pclose(p);
  return {WEXITSTATUS(status), out};
}

// Each line of `list` is a form name, a tab and its caption; the line is matched whole, including
// its newline.
TEST(Cli, ListNamesEveryWindowWithItsCaption) {
  Result r = run("list");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("frmbobine\tCALCOLO BOBINE  HF  MONOSTRATO IN ARIA      FORMULA DI WHEELER - BENZ\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("frminduttanzafilodiritto\t"), std::string::npos);
}

// Italian locale: the result label shows decimal commas.
TEST(Cli, RunComputesTheHfCoil) {
  Result r = run("run --locale it_IT frmbobine txtinput=1 txtdiametro=20 txtlunghezza=20 click:cmdcalcola");
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("\"lbloutput\":{\"kind\":\"label\",\"text\":\"8,5 spire in aria, filo con diametro massimo "
                       "di mm. 2,35\",\"visible\":true}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"focus\":\"cmdcalcola\""), std::string::npos);
  // The output ends with a newline, so it is a complete line.
  EXPECT_EQ(r.out.back(), '\n');
}

// The `dump` step prints a state line before the clicks; the final state is printed after them, so
// there are two lines. The first line has no events yet. The second holds the message, move and
// open events that the two clicks raised, in that order.
TEST(Cli, DumpsAndEvents) {
  Result r = run("run --locale it_IT frmbobine dump click:cmdcalcola click:cmdchiamaawg");
  ASSERT_EQ(r.code, 0);
  auto nl = r.out.find('\n');
  ASSERT_NE(nl, std::string::npos);
  std::string first = r.out.substr(0, nl), second = r.out.substr(nl + 1);
  EXPECT_NE(first.find("\"focus\":\"Option1(0)\""), std::string::npos) << first;
  EXPECT_NE(first.find("\"events\":[]"), std::string::npos);
  EXPECT_NE(second.find("\"events\":[{\"message\":{\"prompt\":\"MANCANO DATI\",\"title\":\"MESSAGGIO DI "
                        "ERRORE\",\"icon\":\"warning\"}},{\"move\":{\"left\":180,\"top\":180}},{\"open\":{\"form\":"
                        "\"frmawg\",\"how\":\"modeless\",\"left\":4100,\"top\":3000}}]"),
            std::string::npos)
      << second;
}

// click:Option1:1 selects the option with index 1, and that shows as "selected":1. The later step
// names the same option group as an array element with an index in parentheses.
TEST(Cli, OptionsAndArrays) {
  Result r = run("run --locale it_IT frmbobine click:Option1:1 dump 'click:Option1(0)'");
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("\"lblinput\":{\"kind\":\"label\",\"text\":\"numero di spire :\""), std::string::npos);
  EXPECT_NE(r.out.find("\"selected\":1"), std::string::npos);
}

// Unknown forms, controls, option indices, steps that cannot apply to a control, unknown verbs and
// commands, and a `run` with no form all exit with 2 and print nothing to stdout.
TEST(Cli, BadStepsExitTwoWithNothingOnStdout) {
  for (const char* args : {"run nosuchform", "run --locale it_IT frmbobine txtnessuno=1",
                           "run frmbobine click:Option1:7", "run frmbobine lbloutput=3", "run frmbobine bogus",
                           "run frmbobine pick:Option1:0", "nosuchcommand", "run"}) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.out, "") << args;
  }
}

// rfind(x, 0) == 0 tests that the output starts with x, here the first menu node. The last node
// with its closing brackets must end the output.
TEST(Cli, MenuIsTheCatalogueTree) {
  Result r = run("menu");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.out.rfind("[{\"caption\":\"Volt\",\"name\":\"mnuvolt\",\"form\":null,\"mode\":null,\"children\":[", 0),
            0u);
  EXPECT_NE(r.out.find("{\"caption\":\"Leggimi\",\"name\":\"mnuinfo\",\"form\":\"frmabaut\",\"mode\":\"modal\","
                       "\"children\":[]}]\n"),
            std::string::npos);
}



// The same window in each regional format: 159.154.976,2 ohm of a series
// circuit far below its resonance, and a wire diameter rounded to the
// format's default count of decimals.
std::string impedanceIn(const std::string& locale) {
  // A very low frequency against 1 H and 1 F makes the impedance a nine-digit number, which
  // exercises digit grouping.
  Result r = run("run --locale " + locale + " frmRLCserie txtr=1 txtl=1 txtC=1 txtf=0.001 click:cmdcalcola");
  const std::string key = "\"lblimp\":{\"kind\":\"label\",\"text\":\"";
  const auto at = r.out.find(key);
  // On failure this returns a marker carrying the raw output instead of an empty string, so the
  // EXPECT_EQ message shows what the driver printed.
  if (r.code != 0 || at == std::string::npos) return "(no result: " + r.out + ")";
  const auto from = at + key.size();
  // Takes the label text up to the next double quote after the key.
  return r.out.substr(from, r.out.find('"', from) - from);
}

TEST(CliRegional, GroupsAndDecimalsFollowTheLocale) {
  EXPECT_EQ(impedanceIn("it_IT"), "L' IMPEDENZA E'  159.154.976,2 Ohm");
  EXPECT_EQ(impedanceIn("en_US"), "L' IMPEDENZA E'  159,154,976.2 Ohm");
  EXPECT_EQ(impedanceIn("de_DE"), "L' IMPEDENZA E'  159.154.976,2 Ohm");
  EXPECT_EQ(impedanceIn("fr_FR"), "L' IMPEDENZA E'  159\u202F154\u202F976,2 Ohm");  // narrow no-break spaces
  EXPECT_EQ(impedanceIn("de_CH"), "L' IMPEDENZA E'  159\u2019154\u2019976.2 Ohm");
  // en_IN groups the last three digits and then pairs: 159154976 becomes 15,91,54,976.
  EXPECT_EQ(impedanceIn("en_IN"), "L' IMPEDENZA E'  15,91,54,976.2 Ohm");  // three, then twos
}

// The same coil computation in two locales; the second follows that locale's default count of
// decimals.
TEST(CliRegional, TheDefaultCountOfDecimals) {
  const std::string steps = " frmbobine txtinput=1 txtdiametro=20 txtlunghezza=20 click:cmdcalcola";
  Result us = run("run --locale en_US" + steps);
  EXPECT_NE(us.out.find("8.5 spire in aria, filo con diametro massimo di mm. 2.35\""), std::string::npos) << us.out;
  // money in Japan has no decimals: nor has the default format
  Result jp = run("run --locale ja_JP" + steps);
  EXPECT_NE(jp.out.find("8.5 spire in aria, filo con diametro massimo di mm. 2\""), std::string::npos) << jp.out;
}

// Each search line is a form name, a tab and its menu path joined with " > ". A search with no
// term exits 2; a search that matches nothing prints nothing.
TEST(CliSearch, FormAndMenuPathPerLine) {
  Result r = run("search decibel");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "frmdB\tVolt > Decibel > Decibel");
  EXPECT_EQ(run("search").code, 2);
  EXPECT_EQ(run("search zzzzqqq").out, "");
}

// 10:30:3 means three evenly spaced values from 10 to 30: 10, 20, 30. The CSV uses decimal points
// even under it_IT.
TEST(CliSweep, CsvOfTheThreeFirstCases) {
  EXPECT_EQ(run("sweep --locale it_IT frmbobine --vary txtinput=10:30:3 --result lbloutput click:Option1:1 "
                "txtdiametro=20 txtlunghezza=20 click:cmdcalcola")
                .out,
            "txtinput,lbloutput\n10,1.38\n20,5.52\n30,12.41\n");
  EXPECT_EQ(run("sweep --locale en_US frmRLCserie --vary txtf=10:20:3 --result lblimp txtr=50 txtl=1 txtC=100 "
                "click:cmdcalcola")
                .out,
            "txtf,lblimp\n10,108.5\n15,51.4\n20,68\n");
  // The value 0 is refused by the window, so its y is empty: a gap, with the comma kept.
  EXPECT_EQ(run("sweep frmros --vary txtros=0:2:3 --result lblimpedenza").out, "txtros,lblimpedenza\n0,\n1,50\n2,100\n");
  // asked for, a second head line names the two as the window does
  EXPECT_EQ(run("sweep frmros --vary txtros=1:2:2 --result lblimpedenza --words").out,
            "txtros,lblimpedenza\nRAPPORTO DI ONDE STAZIONARIE,impedenza dell'antenna in ohm\n1,50\n2,100\n");
}

// In order: no --vary, a range without a count, a count of zero, an input the window lacks, and a
// window that does not exist.
TEST(CliSweep, MistakesExitWithTwo) {
  EXPECT_EQ(run("sweep frmros --result lblimpedenza").code, 2);
  EXPECT_EQ(run("sweep frmros --vary txtros=1:2 --result lblimpedenza").code, 2);
  EXPECT_EQ(run("sweep frmros --vary txtros=1:2:0 --result lblimpedenza").code, 2);
  EXPECT_EQ(run("sweep frmros --vary txtnulla=1:2:3 --result lblimpedenza").code, 2);
  EXPECT_EQ(run("sweep frmnulla --vary txtros=1:2:3 --result lblimpedenza").code, 2);
}

// The lines a command writes on stderr (stdout thrown away).
std::string errors(const std::string& args) {
  // The order of redirections matters: stderr is first pointed at the pipe, then stdout is sent to
  // /dev/null, so only stderr is read.
  std::string cmd = std::string(VELMORANTE_CLI) + " " + args + " 2>&1 >/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  pclose(p);
  return out;
}

// Takes every form name from `list` and checks that `layout` prints it as a single JSON line
// starting with its name and a window box.
TEST(CliLayout, EveryWindowPrintsItsArrangementAsOneObject) {
  const std::string list = run("list").out;
  int windows = 0;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t tab = list.find('\t', at), nl = list.find('\n', at);
    ASSERT_NE(tab, std::string::npos);
    const std::string form = list.substr(at, tab - at);
    // Moves to the character after the line's newline; the list ends with a newline, as the first
    // test checks.
    at = nl + 1;
    Result r = run("layout " + form);
    ASSERT_EQ(r.code, 0) << form;
    EXPECT_EQ(r.out.rfind("{\"form\":\"" + form + "\",", 0), 0u) << form;
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << form << ": one line";
    EXPECT_NE(r.out.find("\"boxes\":[{\"kind\":\"window\""), std::string::npos) << form;
    ++windows;
  }
  // Guards against `list` coming back short, which would make the loop check nearly nothing.
  EXPECT_GT(windows, 150);
}

TEST(CliLayout, TheStepsRunBeforeTheArrangementIsTaken) {
  // a label on the drawing is placed with the text the computation wrote
  const std::string empty = "\"control\":\"lblspazriflettore\",\"piece\":null,\"text\":\"\"";
  // Without steps the label on the drawing has empty text. After typing a frequency, that exact
  // empty-text fragment must be gone.
  EXPECT_NE(run("layout --locale it_IT frmyagi3").out.find(empty), std::string::npos);
  Result r = run("layout --locale it_IT frmyagi3 txtfrequenza=28");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.out.find(empty), std::string::npos) << r.out;
  EXPECT_NE(run("layout frmwwl").out.find("\"size\":{\"width\":5880,\"height\":3180}"), std::string::npos);
}

TEST(CliLayout, MistakesExitWithTwoAndOneLine) {
  // For each mistake, stdout stays empty and stderr holds exactly one line: its only newline is
  // its last character.
  for (const char* args : {"layout frmnulla", "layout", "layout frmwwl click:cmdnulla", "layout --locale xx_YY frmwwl"}) {
    Result r = run(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    const std::string e = errors(args);
    EXPECT_EQ(e.find('\n'), e.size() - 1) << args << ": " << e;
  }
}

}  // namespace

namespace {

// Reads a whole file as bytes; a file that cannot be opened reads as an empty string.
std::string slurp(const std::string& path) {
  std::string out;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), f)) out.append(buf.data(), n);
    std::fclose(f);
  }
  return out;
}

// Quotes a string as JSON, escaping only double quotes, backslashes, newlines and tabs. Every
// other byte, including multibyte UTF-8, is copied unchanged, so the expected answers assume the
// batch writes such bytes raw.
std::string jsonQuoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += std::string("\\") + c;
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out + "\"";
}

}  // namespace

// Each batch line is answered with exactly what that command alone gives:
// its status, its standard output and its standard error.
TEST(Cli, BatchAnswersEachCommandAsItsOwnStartWould) {
  // Each case pairs a batch line with the shell command that should answer the same way. Blanks
  // around the JSON, the --locale=VALUE form, escapes, failing commands and an empty array are all
  // covered.
  struct Case {
    const char* line;  // the batch line
    const char* args;  // the same command for the shell
  };
  const Case cases[] = {
      {R"(["run","--locale","it_IT","frmbobine","txtinput=1","txtdiametro=20","txtlunghezza=20","click:cmdcalcola"])",
       "run --locale it_IT frmbobine txtinput=1 txtdiametro=20 txtlunghezza=20 click:cmdcalcola"},
      {R"( [ "run" , "--locale=en_IN", "frmbobine", "txtinput=1234567.5", "dump", "click:cmdcalcola" ] )",
       "run --locale=en_IN frmbobine txtinput=1234567.5 dump click:cmdcalcola"},
      {R"(["run","frmbobine","txtinput=\"7\\\t\u00b5\ud83d\ude00"])", "run frmbobine 'txtinput=\"7\\\t\xc2\xb5\xf0\x9f\x98\x80'"},
      {R"(["search","bobine"])", "search bobine"},
      {R"(["run","--locale","xx_YY","frmbobine"])", "run --locale xx_YY frmbobine"},
      {R"(["run","frmbobine","click:nonesiste"])", "run frmbobine click:nonesiste"},
      {R"(["sweep","frmbobine","--vary","txtinput=1:2:3","--result","lbloutput","click:cmdcalcola"])",
       "sweep frmbobine --vary txtinput=1:2:3 --result lbloutput click:cmdcalcola"},
      {R"([])", ""},
  };
  // gtest's TempDir ends with a path separator, so the file names are appended directly.
  const std::string dir = ::testing::TempDir();
  std::string lines, expected;
  for (const Case& c : cases) {
    lines += std::string(c.line) + "\n";
    // Both the single runs and the batch run get the same LC_ALL, so the environment cannot make
    // their answers differ.
    const std::string cmd = "LC_ALL=it_IT.UTF-8 " + std::string(VELMORANTE_CLI) + " " + c.args + " >" + dir +
                            "one.out 2>" + dir + "one.err";
    // std::system returns a wait status; WEXITSTATUS takes the exit code out of it for the
    // expected "status".
    const int status = std::system(cmd.c_str());
    expected += "{\"status\":" + std::to_string(WEXITSTATUS(status)) + ",\"stdout\":" + jsonQuoted(slurp(dir + "one.out")) +
                ",\"stderr\":" + jsonQuoted(slurp(dir + "one.err")) + "}\n";
  }
  // A line that is not a JSON array is answered with status 2 and a one-line error. The batch
  // still goes on to the next line.
  lines += "not a command\n";
  expected += R"({"status":2,"stdout":"","stderr":"velmorante-cli: a batch line is a JSON array of strings\n"})" "\n";
  FILE* in = std::fopen((dir + "batch.in").c_str(), "wb");
  ASSERT_NE(in, nullptr);
  std::fputs(lines.c_str(), in);
  std::fclose(in);
  const std::string cmd = "LC_ALL=it_IT.UTF-8 " + std::string(VELMORANTE_CLI) + " batch <" + dir + "batch.in >" + dir +
                          "batch.out";
  // The batch process itself exits 0 even though some of its lines failed.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(slurp(dir + "batch.out"), expected);
}

// VELMORANTE_TODAY fixes the date a printed caption shows, in the regional order.
TEST(Cli, TheDateOfAPrintedCaptionCanBeFixed) {
  // The fixed date 2031-12-24 is printed in each locale's own date order and separator.
  const std::pair<const char*, const char*> cases[] = {
      {"it_IT", "STAMPA DEL 24/12/2031"}, {"en_US", "STAMPA DEL 12/24/2031"}, {"ja_JP", "STAMPA DEL 2031/12/24"}};
  for (const auto& [locale, caption] : cases) {
    // The environment variable is set only for this command line. The two clicks compute and then
    // print, and printing puts the date into a caption.
    const std::string cmd = std::string("VELMORANTE_TODAY=2031-12-24 ") + VELMORANTE_CLI + " run --locale " + locale +
                            " frmloop txtdiametro=100 txtsezione=22 txtmhz=7 txtwatt=100 click:cmdcalcola click:cmdstampa";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
    pclose(p);
    EXPECT_NE(out.find(std::string("\"text\":\"") + caption + "\""), std::string::npos) << locale << ": " << out;
  }
}
