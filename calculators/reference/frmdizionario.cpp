// Abbreviations and recurring terms of radio and electronics, with their
// Italian meaning, in one drop-down list kept in alphabetical order.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dictionary.h"
#include "framework/registry.h"

namespace vm {

namespace reference {

// In the order they are loaded; the list sorts them.
const std::vector<std::string>& dictionaryEntries() {
  // Built once, on the first call, and handed out by const reference; load copies it before
  // sorting, so this vector stays in load order. Each entry is one whole line of the list, term
  // and meaning together, and the whole string is compared. The spacing and punctuation after the
  // term therefore count in the order: "FE = ferro" comes before "FET  = ..." because the blank
  // (32) ranks below the lowered 't' (116).
  static const std::vector<std::string> entries = {
      "AC  =  corrente alternata",
      "ACORN TUBE  = valvola a ghianda (per VHF e UHF)",
      "A/D  =  convertitore da analogico a digitale",
      "ADJUST  = regolare, tarare",
      "AERIAL  = antenna",
      "AERIAL TUNIG COIL  = bobina di sintonia d'antenna",
      "AF  = audiofrequenza, bassa frequenza",
      "AFC comando automatico di frequenza",
      "AFSK  = manipolazione a spostamento di frequenza audio",
      "AGC  = controllo automatico del guadagno",
      "AIR CONDENSE  = condensatore ad aria",
      "AIR INSULATED  = isolato in aria",
      "AIR MAGNETIC CIRCUIT  = circuito magnetico in aria (senza nucleo)",
      "ALC  = controllo automatico del livello",
      "ALL GLASS  = tutto vetro (valvola senza zoccolo)",
      "ANL  = limitatore automatico dei disturbi",
      "ANODE CIRCUIT  = circuito anodico",
      "ANODE CURRENT  = corrente anodica",
      "ANODE DISSIPATION  = dissipazione anodica",
      "ANODE FOLLOWER  = inseguitore anodico",
      "ARRL  = associazione dei radioamatori americani (American Radio Relay League)",
      "ATV  = televisione amatoriale",
      "AVC  = controllo automatico di volume",
      "AVERAGE CURRENT  = corrente media",
      "AVERAGE VOLTAGE  = tensione media",
      "BALUN  = trasformatore da bilanciato a sbilanciato",
      "BASE  = base (elettrodo del transistor)",
      "BOOSTER  = amplificatore ausiliario, di rinforzo",
      "BRASS  = ottone",
      "CARRIER  = portante",
      "CHECK LIST  = elenco dei controlli",
      "COAXIAL LINE  = linea coassiale, cavo coassiale",
      "CHOKE  = impedenza, bobina di arresto",
      "COIL  = bobina",
      "COLLECTOR  = collettore (elettrodo del transistor)",
      "COPPER  = rame",
      "CU = rame",
      "CRT  = tubo a raggi catodici",
      "D/A  =  convertitore da digitale ad analogico",
      "DATA SHEET  = foglio delle caratteristiche",
      "DC  = corrente continua",
      "DRAIN  = drain, pozzo (elettrodo del FET)",
      "EAR PHONE  = auricolare",
      "EDP  = elaborazione elettronica dei dati",
      "EHT  = altissima tensione",
      "EME  = collegamenti Terra - Luna - Terra",
      "EMF  = forza elettromotrice",
      "EMITTER  = emettitore (elettrodo del transistor)",
      "ENAMEL  = smalto (filo smaltato)",
      "FE = ferro",
      "FET  = transistor ad effetto di campo",
      "FF  = flip-flop, multivibratore bistabile",
      "FM  = modulazione di frequenza",
      "FOLLOWER  = inseguitore (di tensione)",
      "FORWARD  = inverso, indiretto o riflesso",
      "FRONTEND  = stadio d'ingresso del ricevitore",
      "FSK  = manipolazione a spostamento di frequenza",
      "FULL RATING  = valori massimi nominali",
      "GAIN  = guadagno",
      "GATE  = gate, porta (elettrodo del FET)",
      "GDO = grid-dip oscillator",
      "GND / GROUND  = massa, terra",
      "H  = henry, unità di misura dell'induttanza",
      "HEART  = cuore, nucleo",
      "HF  = onde corte (da 3 a 30 MHz)",
      "HT o HV  = alta tensione",
      "IARU  = unione internazionale dei radioamatori",
      "IC  = circuito integrato",
      "ID  = corrente di drain (di un FET)",
      "IF  = frequenza intermedia, media frequenza",
      "IN = inch - pollice (2,54 cm.)",
      "IN o INPUT  = ingresso",
      "INSULATOR  = isolatore",
      "IRC  = tagliando internazionale di risposta (International Reply Coupon)",
      "IRON  = ferro",
      "JFET  = transistor ad effetto di campo a giunzione",
      "JUNCTION  = giunzione",
      "K  = chilo (moltiplica per 1.000)",
      "KEY  = tasto telegrafico",
      "LED  = diodo che emette luce",
      "LO  = oscillatore locale",
      "LSB  = banda laterale inferiore",
      "LSI  = integrazione su larga scala",
      "M  = mega (moltiplica per 1.000.000)",
      "MIKE  = microfono",
      "MIX  = miscelatore, mescolatore",
      "MOSFET  = transistor ad effetto di campo a gate isolato (metallo - ossido - semiconduttore)",
      "MOX  = passaggio manuale in trasmissione",
      "MSG  = messaggio",
      "MSI  = integrazione su media scala",
      "NBFM  = modulazione di frequenza a banda stretta",
      "n.c. = non collegato",
      "NC = normalmente chiuso (di un relè)",
      "NO = normalmente aperto (di un relè)",
      "NOISE  = rumore, disturbo",
      "OPERATING  = di funzionamento, di esercizio",
      "OSC  = oscillatore",
      "OUTPUT  = uscita",
      "PA  = amplificatore di potenza, stadio finale",
      "pb = piombo",
      "PEAK  = picco",
      "PEP  = potenza di picco dell'inviluppo",
      "PEV  = tensione di picco dell'inviluppo",
      "PIN  = piedino; anche diodo PIN",
      "PLL  = anello ad aggancio di fase (phase locked loop)",
      "PLUG  = spina, connettore maschio",
      "POWER SUPPLY  = alimentatore",
      "PPM  = parti per milione",
      "PTT  = comando di trasmissione a pulsante (push to talk)",
      "RANGE  = portata, gamma",
      "RF  = radiofrequenza",
      "R.M.S  = valore efficace (root mean square)",
      "RTTY  = radiotelescrivente",
      "SCR  = raddrizzatore controllato al silicio, tiristore",
      "SET  = apparato; anche regolare, predisporre",
      "SHIFT  = spostamento (di frequenza)",
      "SI = silicio",
      "SINE  = sinusoide, sinusoidale",
      "SN = stagno",
      "SOURCE  = source, sorgente (elettrodo del FET)",
      "SPEAKER  = altoparlante",
      "SQUARE  = quadro, quadrato (onda quadra)",
      "SQUELCH  = silenziamento del ricevitore in assenza di segnale",
      "SSTV  = televisione a scansione lenta",
      "TP  = punto di misura (test point)",
      "TRANSFORMER  = trasformatore",
      "TUBE  = valvola, tubo elettronico",
      "TUNING  = sintonia",
      "TURN  = spira",
      "TVI  = interferenze alla televisione",
      "UJT  = transistor a unigiunzione",
      "UHF  = frequenze ultra alte (da 300 a 3000 MHz)",
      "USB  = banda laterale superiore",
      "VCO  = oscillatore controllato in tensione",
      "VCXO  = oscillatore a cristallo controllato in tensione",
      "VHF  = frequenze molto alte (da 30 a 300 MHz)",
      "VOX  = passaggio in trasmissione comandato dalla voce",
      "VSWR  = rapporto di onde stazionarie in tensione (ROS)",
      "VXO = osc. a cristallo a frequeza variabile",
      "WAVE  = onda",
      "WIRE  = filo",
      "WPM  = parole al minuto (velocità della telegrafia)",
  };
  return entries;
}

// Case-blind ordering for the sort: characters are compared one by one after lowering, and the
// first difference decides; when one string runs out first it is the smaller. Letters rank alike
// in either case while punctuation keeps its code value, so "pb = piombo" goes before "PEAK" ('b'
// below 'e') and "n.c." before "NC" ('.' at 46 below 'c' at 99). Two strings that differ only in
// case compare as neither smaller, which lets the stable sort keep their load order.
bool dictionaryOrder(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The cast to unsigned char keeps any byte with its high bit set, as in an accented letter,
    // inside the range std::tolower accepts when plain char is signed; in the default C locale
    // only A to Z are changed.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace reference

namespace {

// Shown in the box before the list is filled, and looked up again after sorting, so it must match
// an entry exactly, spacing included. With the entries shown, '/' (47) ranks below every lowered
// letter, so this entry sorts first and the list opens at index 0.
const std::string kFirstShown = "A/D  =  convertitore da analogico a digitale";

class Dizionario final : public CalculatorOf<Dizionario> {
 public:
  // The entries are not put in the list here: load runs through the onLoad callback and reaches
  // the list through list_, which is assigned above that registration.
  explicit Dizionario(FormBuilder& b) : CalculatorOf(b) {
    b.caption("Abbreviazioni e terminologia ricorrente");
    list_ = b.list("cbodizionario").says("abbreviazione").tooltip("clicca sulla freccia").text(kFirstShown);
    b.closeButton("cmdesci", "ESCI");
    b.onLoad([this] { load(); });
  }

 private:
  // The list keeps its entries sorted whatever the order they are added in;
  // a stable sort keeps that order among entries that differ only in case.
  void load() {
    // A copy, because the shared vector is const and keeps load order; the copy is sorted and then
    // moved into the form.
    std::vector<std::string> sorted = reference::dictionaryEntries();
    // Sorting is what puts loaded entries in place: "COAXIAL LINE" is loaded before "CHOKE" but
    // ends after it, 'h' (104) being below 'o' (111), and "CU = rame" likewise moves after "CRT".
    std::stable_sort(sorted.begin(), sorted.end(), reference::dictionaryOrder);
    // The index is taken before the move below, because a moved-from vector is left in an
    // unspecified state; it counts entries from the start of the sorted order.
    const auto first = static_cast<int>(std::find(sorted.begin(), sorted.end(), kFirstShown) - sorted.begin());
    form().setEntries(list_.id, std::move(sorted));
    // Selecting the row after the entries are set makes the selection agree with the text given in
    // the constructor.
    form().setListIndex(list_.id, first);
  }

  // Handle of the drop-down list; its id addresses the list in the form calls made by load.
  List list_;
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmdizionario, Dizionario)
