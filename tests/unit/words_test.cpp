// The words the workbench uses for a window's quantities (in a copy of the
// results and in a curve), the search by the words radio amateurs type, and
// what a result too long for its room shows.
#include <gtest/gtest.h>

#include <set>

#include "calculators/registry.h"
#include "framework/headless.h"
#include "framework/layout.h"
#include "framework/steps.h"
#include "framework/summary.h"
#include "framework/words.h"
#include "shell/search.h"
#include "shell/sweep.h"

namespace vm {
namespace {

std::unique_ptr<Form> opened(std::string_view name, HeadlessHost& host, const std::vector<std::string>& steps = {}) {
  auto f = makeForm(name);
  f->open(host, Regional::italian(), false);
  for (const auto& s : steps) EXPECT_TRUE(applyStep(*f, s)) << name << ": " << s;
  return f;
}

// Every input, list and result of every window, as it opens and after a
// click on each of its options, is named in words, never by a control's name.
TEST(Words, EveryQuantityHasWordsThatAreNotAControlName) {
  for (const auto& entry : calculators()) {
    HeadlessHost probeHost;
    const auto probe = opened(entry.form, probeHost);
    std::vector<std::string> states{""};
    for (int id = 0; id < probe->count(); ++id)
      if (probe->def(id).kind == Kind::Options)
        for (std::size_t i = 0; i < probe->state(id).captions.size(); ++i)
          states.push_back("click:" + probe->def(id).name + ":" + std::to_string(probe->def(id).firstIndex + int(i)));
    for (const auto& step : states) {
      HeadlessHost host;
      auto f = makeForm(entry.form);
      f->open(host, Regional::italian(), false);
      if (!step.empty() && !applyStep(*f, step)) continue;  // a hidden option
      std::set<std::string> names;
      for (int id = 0; id < f->count(); ++id) names.insert({f->def(id).name, f->qualifiedName(id)});
      const std::vector<Words> words = wordsOf(*f);
      for (int id = 0; id < f->count(); ++id) {
        const ControlDef& d = f->def(id);
        if (d.kind != Kind::Input && d.kind != Kind::List && !(d.kind == Kind::Label && d.role == Role::Result))
          continue;
        const std::string name = asName(words[static_cast<std::size_t>(id)]);
        EXPECT_FALSE(name.empty()) << entry.form << " " << step << ": " << f->qualifiedName(id);
        EXPECT_EQ(names.count(asName(words[static_cast<std::size_t>(id)].text)), 0u)
            << entry.form << " " << step << ": " << f->qualifiedName(id) << " is named " << name;
      }
    }
  }
}

struct CopyRow {
  const char* form;
  std::vector<std::string> steps;
  std::vector<std::string> lines;  // each a whole line of the copy
};

TEST(Words, ACopyNamesEachQuantityAsTheWindowShowsIt) {
  const CopyRow rows[] = {
      // a list named by its declared words, a result after it, an option under its frame's caption
      {"frmtrasfuscita",
       {"pick:cmbvalvole:0", "click:cmdcalcola"},
       {"IMPEDENZA ALTOPARLANTE: IMPEDENZA 8 Ohm", "valvola: AL 1", "valvola scelta: AL 1",
        "IL NUCLEO MISURA 4 cm. QUADRATI", "spire del primario: 3300 SPIRE"}},
      // results after static texts
      {"frmcaviRG", {"pick:Combo1:3"}, {"cavo: RG 7", "IMPEDENZA in Ohm: 95", "FATTORE DI VELOCITA': 0,66 ?"}},
      // inputs by their captions; values on a drawing by their marks or their words
      {"frmpinetwork",
       {"txtinput=200", "txtfrequenza=7", "click:cmdcalcola"},
       {"IMPEDENZA IN ENTRATA in OHM: 200", "impedenza d'ingresso: 200 OHM", "C1: 1.396,93 pF",
        "IL PRIMO CONDENSATORE E' pF 1.396,93"}},
      // captions that follow the chosen option; grid cells by row and column
      {"frmdBW", {"txtinput=10"}, {"dBW: 10", "dBm: 40,000", "Volt su 50 ohm: 22,36"}},
      {"frmwwl", {"txtlongr=12", "txtlatgr=45"}, {"LONGITUDINE GRADI: 12", "LATITUDINE GRADI: 45"}},
      // units after the values
      {"frmsintoniatoro",
       {"pick:cmbnucleo:3", "click:Option1:1", "txtinput1=7", "txtinput2=2", "click:cmdcalcola"},
       {"nucleo toroidale: T-12/ 3", "FREQUENZA : 7 MHz", "CAPACITA' : 258,163 pF", "OCCORRONO 18,3 SPIRE"}},
  };
  for (const auto& row : rows) {
    HeadlessHost host;
    const std::string copy = resultsText(*opened(row.form, host, row.steps));
    for (const auto& l : row.lines) EXPECT_NE(copy.find("\n" + l + "\n"), std::string::npos) << l << "\n" << copy;
    // no control is named by its name, no empty field is listed
    EXPECT_EQ(copy.find("lbl"), std::string::npos) << copy;
    EXPECT_EQ(copy.find(": \n"), std::string::npos) << copy;
  }
}

TEST(Words, ACurveNamesItsAxesInTheWindowsWords) {
  struct Row {
    SweepRequest q;
    std::pair<std::string, std::string> names;
  };
  const Row rows[] = {
      {{"frmRLCserie", "txtf", 10, 20, 2, "lblimp", {"txtr=50", "txtl=1", "txtC=100", "click:cmdcalcola"}},
       {"FREQUENZA in MHz", "impedenza in ohm"}},
      {{"frmpinetwork", "txtfrequenza", 7, 14, 2, "lblc1", {"txtinput=200", "click:cmdcalcola"}},
       {"FREQUENZA DI LAVORO in MHz", "C1"}},
      {{"frmcostantetemporc", "txtinput1", 1, 2, 2, "lblinput(3)", {"txtinput2=100", "click:cmdcalcola"}},
       {"RESISTENZA (megaOhm)", "TEMPO (secondi)"}},
  };
  for (const auto& row : rows) EXPECT_EQ(sweepWords(row.q, Regional::italian(), Date{2026, 1, 1}), row.names);
  // the words head a CSV, quoted where they hold a comma or a quote
  const SweepRequest& q = rows[0].q;
  EXPECT_EQ(sweepCsv(q, {{10, 1.5}}, {{"f, MHz", "Z \"ohm\""}}), "\"f, MHz\",\"Z \"\"ohm\"\"\"\n10,1.5\n");
  EXPECT_EQ(sweepCsv(q, {{10, std::nullopt}}), "txtf,lblimp\n10,\n");
}

TEST(Words, AbsurdValuesAreCutShortOnTheScreenAndWholeInTheCopy) {
  const std::string longWord(layout::kLongestWord, '9');
  EXPECT_EQ(layout::shownText("1,5 µH"), "1,5 µH");
  EXPECT_EQ(layout::shownText(longWord + " pF"), longWord + " pF");
  EXPECT_EQ(layout::shownText("C " + longWord + "9 pF"), "C " + longWord.substr(1) + "\u2026 pF");
  const std::size_t kept = layout::kLongestWord - 1;
  EXPECT_EQ(layout::shownText(std::string(40, 'x') + "\n" + std::string(40, 'y')),
            std::string(kept, 'x') + "\u2026\n" + std::string(kept, 'y') + "\u2026");
  // 1e-300 MHz: capacitances of hundreds of digits
  HeadlessHost host;
  const auto f = opened("frmpinetwork", host, {"txtinput=200", "txtfrequenza=1e-300", "click:cmdcalcola"});
  const std::string& whole = f->state(f->find("lblc1")).text;
  ASSERT_GT(whole.size(), 300u);
  bool onDrawing = false;
  for (const auto& d : layout::arrange(*f).drawings)
    for (const auto& a : d.labels)
      if (a.control == f->find("lblc1")) {
        onDrawing = true;
        EXPECT_TRUE(a.cut);
        EXPECT_LE(layout::characters(a.text), layout::kLongestWordOnDrawing + 3);
        EXPECT_GE(a.textSize, layout::kTextSize / 2);  // cut, not written tiny
        EXPECT_LE(a.left + a.width, d.width);
      }
  EXPECT_TRUE(onDrawing);
  EXPECT_NE(resultsText(*f).find("C1: " + whole + "\n"), std::string::npos);
}

TEST(CommandSearch, FindsTheWordsRadioAmateursType) {
  const std::pair<const char*, const char*> rows[] = {
      {"swr", "frmros"},         {"balun", "frmBalunUnUn"},       {"dipole", "frmdipoli"},
      {"coax", "frmcaviRG"},     {"toroid", "frmamidon"},         {"yagi", "frmyagi3"},
      {"loop", "frmloop"},       {"attenuator", "frmattimpcost"}, {"low pass filter", "frmpassabasso"},
      {"capacitors", "frmcondensatori"},
  };
  const CommandSearch index;
  for (const auto& [words, form] : rows) {
    const auto hits = index.find(words, 5);
    bool found = false;
    for (const auto& h : hits) found = found || h.entry->form == form;
    EXPECT_TRUE(found) << words << " -> " << (hits.empty() ? "nothing" : hits.front().entry->form);
  }
  // the other words of a query still have to match
  EXPECT_TRUE(index.find("swr zzzz").empty());
}

}  // namespace
}  // namespace vm
