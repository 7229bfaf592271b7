// What a screen reader reads of the windows and hears after a computation,
// and caption colours that stay readable on their background.
#include <gtest/gtest.h>

#include <set>

#include "calculators/registry.h"
#include "framework/accessible.h"
#include "framework/headless.h"
#include "support/rows.h"

namespace vm {
namespace {

using test::Row;

// Every control a user can reach, of every window as it opens, has a name
// in words (never a control's name), and no name is spelt out letter by letter.
TEST(Accessible, EveryReachableControlHasAName) {
  const std::set<access::Role> reachable = {access::Role::Input,  access::Role::List,
                                            access::Role::Option, access::Role::Button,
                                            access::Role::PictureButton, access::Role::Drawing};
  for (const auto& entry : calculators()) {
    HeadlessHost host;
    auto f = entry.make();
    f->open(host, Regional::italian(), false);
    std::set<std::string> names;
    for (int id = 0; id < f->count(); ++id) names.insert({f->def(id).name, f->qualifiedName(id)});
    for (const auto& c : access::controls(*f)) {
      if (!reachable.count(c.role) || !f->shown(c.id)) continue;
      EXPECT_FALSE(c.name.empty()) << entry.form << ": " << c.key;
      EXPECT_EQ(names.count(c.name), 0u) << entry.form << ": " << c.key << " is named " << c.name;
      EXPECT_EQ(c.name.find("  "), std::string::npos) << entry.form << ": " << c.key << " \"" << c.name << "\"";
    }
  }
}

TEST(Accessible, SpacedCaptionsAreSpokenAsWords) {
  EXPECT_EQ(access::spoken("E S C I"), "ESCI");
  EXPECT_EQ(access::spoken(" &C H I U D I "), "CHIUDI");
  EXPECT_EQ(access::spoken("C A L C O L A  D A T I"), "CALCOLA DATI");
  EXPECT_EQ(access::spoken("&CALCOLA"), "CALCOLA");
  EXPECT_EQ(access::spoken("L C"), "LC");
  EXPECT_EQ(access::spoken("R 1 e R 2"), "R1eR2");
  EXPECT_EQ(access::spoken("filtro a T"), "filtro a T");
}

// Over a range of hues and both backgrounds, a colour comes back readable
// (4.5:1), as it was where it already reads, and of the same hue.
TEST(Accessible, CaptionColoursAreMadeReadable) {
  for (Color bg : {0xFFFFFFu, 0xF0F0F0u, 0x202020u, 0xC0C0C0u})
    for (Color c : {0xFF0000u, 0x0000FFu, 0x00FF00u, 0xFFFF00u, 0x808080u, 0x000080u, 0xFF8000u}) {
      const Color r = access::readable(c, bg);
      EXPECT_GE(access::contrast(r, bg), 4.5) << std::hex << c << " on " << bg;
      if (access::contrast(c, bg) >= 4.5) {
        EXPECT_EQ(r, c);
      }
      // the strongest channel stays the strongest: the same hue
      auto top = [](Color x) { return (x >> 16 & 0xFF) >= (x >> 8 & 0xFF) && (x >> 16 & 0xFF) >= (x & 0xFF); };
      if (r != 0 && r != 0xFFFFFF) {
        EXPECT_EQ(top(r), top(c)) << std::hex << c << " on " << bg << " gave " << r;
      }
    }
  EXPECT_EQ(access::readable(kDefaultColor, 0xFFFFFF), kDefaultColor);
  // the default background is the system's
  EXPECT_GE(access::contrast(access::readable(0x0000FF, kDefaultColor, 0x000000), 0x000000), 4.5);
}

TEST(Accessible, NamesAndAnnouncements) {
  const Row rows[] = {
      // a grid: a field is named by its row and column captions
      Row("frmwwl", {})
          .spoken("txtlongr", "input|LONGITUDINE GRADI")
          .spoken("txtlatse", "input|LATITUDINE SECONDI")
          .spoken("cmdesci", "button|ESCI"),
      Row("frmwwl", {"txtlongr=12", "txtlonpr=30", "txtlatgr=45", "txtlatpr=10", "click:cmdcalcola"})
          .announces("il WORLD WIDE LOCATOR è : JN65GD"),
      // pictures on buttons, and pictures a click chooses
      Row("frmloop", {}).spoken("cmdExit", "picture-button|ESCI").spoken("Option1(1)", "option|Ottagonale"),
      Row("frmresistenze", {}).spoken("cmdesci", "picture-button|ESCI"),
      Row("frmpassabasso", {}).spoken("Image2", "picture-button|filtro a T"),
      // a drawing reads its labels with their values; a live window
      // announces what the typing changed
      Row("frmantennagap", {"txtfrequenza=145"})
          .spoken("drwgap", "drawing|radiatore 150 cm., linea 50cm., 4,5 cm., alim 10,3, fessura 2,1 cm.")
          .announces("IL DIAMETRO MEDIO DEGLI ELEMENTI PUO' ESSERE 10/15 mm.\nradiatore: 150 cm.\nlinea: 50cm.\n"
                     "4,5 cm.\nalim: 10,3\nfessura: 2,1 cm."),
      Row("frmantennagap", {"txtfrequenza=145", "txtfrequenza=145.0"}).why("the same results").announces(""),
      // a list tells the data of the entry chosen
      Row("frmcaviRG", {"pick:Combo1:2"})
          .spoken("Combo1", "list|cavo")
          .announces("IMPEDENZA in Ohm: 75\nCAPACITA' in pF/metro: 66\nDIAMETRO ESTERNO: 8,4\n"
                     "PERDITA dB per 100 mt a 100 Mc: 8,9\nPERDITA dB per 100 mt a 400 Mc: 19,4\n"
                     "TENSIONE MAX in kV: 2,7\nWATT MASSIMI a 100 MHz: 550\nFATTORE DI VELOCITA': 0,66"),
      Row("frmamidon", {"pick:cmbnucleo:3"})
          .announces("MISCELA 1° COLORE 2° COLORE FREQ. MHz\n3 GRIGIO GRIGIO 0.05 / 0.5\n"
                     "DIAMETRO ESTERNO 3,18 mm - ALTEZZA 1,27 mm"),
      // a message is an alert with its title and prompt
      Row("frmresistenze", {"txtr2=100", "click:cmdcalcola"})
          .message("MANCANO DATI|MESSAGGIO DI ERRORE")
          .focus("txtr1")
          .announces("MESSAGGIO DI ERRORE: MANCANO DATI"),
      Row("frmresistenze", {"txtr1=100", "txtr2=100", "click:cmdcalcola"})
          .announces("OHM SERIE = 200,0 Ohm\nOHM PARALLELO = 50,0 Ohm"),
  };
  test::play(rows);
}

}  // namespace
}  // namespace vm
