#include "search.h"

#include <algorithm>
#include <sstream>

#include "calculators/registry.h"

namespace vm {

namespace {

// The plain caption of a menu entry: no access-key marks.
std::string plain(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] != '&') continue;
    out += caption[i];
  }
  return out;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in(CommandSearch::fold(text));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool begins(const std::string& word, const std::string& part) { return word.compare(0, part.size(), part) == 0; }

// How well one query word matches a list of words: 3 the whole word, 2 the
// start of a word, 1 inside a word, 0 not at all.
int match(const std::vector<std::string>& in, const std::string& w) {
  int best = 0;
  for (const auto& x : in) {
    if (x == w) return 3;
    if (begins(x, w)) best = std::max(best, 2);
    else if (x.find(w) != std::string::npos) best = std::max(best, 1);
  }
  // "bobina" finds "bobine", "toroidale" finds "toroidali": an Italian word
  // without its closing vowel begins its other forms
  if (best == 0 && w.size() >= 4 && std::string_view("aeio").find(w.back()) != std::string_view::npos) {
    const std::string stem = w.substr(0, w.size() - 1);
    for (const auto& x : in)
      if (begins(x, stem)) return 2;
  }
  return best;
}

// The words radio amateurs type for what the captions call otherwise:
// English terms and common abbreviations, each with the Italian words of
// the captions it stands for ("|" between them; a phrase of several words
// matches where each of its words does). A word of a query is looked up
// folded, and an English plural without its "s".
struct Synonym {
  std::string_view word, means;
};
constexpr Synonym kSynonyms[] = {
    {"swr", "ros|return loss"},
    {"vswr", "ros|return loss"},
    {"balun", "balun|un un"},
    {"unun", "un un|unun"},
    {"choke", "choke|impedenze"},
    {"dipole", "dipolo|dipoli"},
    {"coax", "coassiale|coassiali|coax|cavi rg"},
    {"coaxial", "coassiale|coassiali"},
    {"cable", "cavi"},
    {"toroid", "toroidale|toroidi"},
    {"toroidal", "toroidale"},
    {"core", "nuclei"},
    {"beam", "yagi|quad|moxon|hb9cv"},
    {"magloop", "loop magnetica"},
    {"magnetic", "magnetica"},
    {"attenuator", "attenuatore|attenuazione"},
    {"pad", "attenuatore|rete"},
    {"coil", "bobina|induttanza"},
    {"inductor", "induttanza|bobina"},
    {"inductance", "induttanza"},
    {"capacitor", "condensatore|condensatori|cond"},
    {"capacitance", "capacita"},
    {"resistor", "resistenza"},
    {"resistance", "resistenza"},
    {"filter", "filtro"},
    {"lowpass", "passa basso"},
    {"highpass", "passa alto"},
    {"bandpass", "passabanda|passa banda"},
    {"low", "basso"},
    {"high", "alto"},
    {"pass", "passa"},
    {"match", "adatt|match"},
    {"matching", "adatt"},
    {"tuner", "adatt|sintonia"},
    {"impedance", "impedenza"},
    {"reactance", "reattanza"},
    {"resonance", "risonanza"},
    {"frequency", "frequenza"},
    {"wavelength", "frequenza metri|lunghezza"},
    {"power", "potenza"},
    {"voltage", "tensione|volt"},
    {"current", "corrente"},
    {"transformer", "trasformatore|trasf"},
    {"valve", "valvola|anodica"},
    {"tube", "valvola|anodica"},
    {"vertical", "verticale"},
    {"groundplane", "g p|verticale"},
    {"wire", "filo"},
    {"skin", "pelle"},
    {"helical", "elicoidale"},
    {"dish", "parabola"},
    {"line", "linea"},
    {"regulator", "78xx|317"},
    {"rectifier", "rettificatori"},
    {"diode", "diodi"},
    {"gain", "guadagno"},
    {"trap", "trappola|trapp"},
    {"multiband", "multigamma"},
    {"shortened", "accorciata|accorciato"},
    {"radiation", "radiazione"},
    {"divider", "partitore"},
    {"time", "tempo"},
    {"constant", "costante"},
    {"gauge", "awg"},
    {"temperature", "temperatura"},
    {"signal", "segnale"},
    {"probe", "sonde"},
    {"amplifier", "amplif|finale|lineare"},
    {"transmitter", "trasmettitore"},
};

// The Italian words (phrases) a query word also stands for.
std::vector<std::vector<std::string>> synonymsOf(const std::string& w) {
  const Synonym* found = nullptr;
  for (const auto& s : kSynonyms) {
    if (s.word == w || (w.size() > 3 && w.back() == 's' && s.word == std::string_view(w).substr(0, w.size() - 1)))
      found = &s;
    if (found) break;
  }
  std::vector<std::vector<std::string>> out;
  if (!found) return out;
  std::string_view rest = found->means;
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    out.push_back(words(rest.substr(0, bar)));
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  return out;
}

// As match, for a query word and the words it stands for: a phrase counts
// as its weakest word.
int matchAny(const std::vector<std::string>& in, const std::string& w,
             const std::vector<std::vector<std::string>>& also) {
  int best = match(in, w);
  for (const auto& phrase : also) {
    int weakest = 3;
    for (const auto& x : phrase) weakest = std::min(weakest, match(in, x));
    // a word a term stands for counts where a word begins with it, not inside one
    if (weakest >= 2) best = std::max(best, weakest);
  }
  return best;
}

}  // namespace

std::string CommandSearch::fold(std::string_view text) {
  // the accented letters of the Latin-1 range, from U+00C0, without their accents
  static constexpr std::string_view kBase =
      "aaaaaaaceeeeiiiidnooooo ouuuuyts"   // U+00C0 .. U+00DF
      "aaaaaaaceeeeiiiidnooooo ouuuuyty";  // U+00E0 .. U+00FF
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += static_cast<char>(c);
      else if (c == '&' || c == '\'') continue;  // access keys and apostrophes join
      else out += ' ';
      continue;
    }
    // a two-byte sequence of the Latin-1 range
    if ((c == 0xC3 || c == 0xC2) && i + 1 < text.size()) {
      const auto n = static_cast<unsigned char>(text[i + 1]);
      ++i;
      if (c == 0xC3 && n >= 0x80 && n <= 0xBF) {
        out += kBase[static_cast<std::size_t>(n - 0x80)];
        continue;
      }
      if (c == 0xC2 && n == 0xB5) {  // µ
        out += 'u';
        continue;
      }
      out += ' ';
      continue;
    }
    // any other character: kept whole, as part of its word
    out += static_cast<char>(c);
  }
  return out;
}

CommandSearch::CommandSearch() {
  const auto& menu = menuCatalogue();
  std::vector<std::string> open;
  for (const auto& e : menu) {
    open.resize(static_cast<std::size_t>(e.depth));
    if (!e.isCommand()) {
      open.push_back(plain(e.caption));
      continue;
    }
    Indexed x;
    x.hit.entry = &e;
    for (const auto& m : open) x.hit.path += m + " > ";
    x.hit.path += plain(e.caption);
    x.hit.windowCaption = makeForm(e.form)->caption();
    x.caption = words(e.caption);
    x.window = words(x.hit.windowCaption);
    for (const auto& m : open)
      for (auto& w : words(m)) x.path.push_back(std::move(w));
    commands_.push_back(std::move(x));
  }
}

std::vector<CommandHit> CommandSearch::find(std::string_view query, std::size_t limit) const {
  const std::vector<std::string> ws = words(query);
  if (ws.empty()) return {};
  std::vector<std::vector<std::vector<std::string>>> synonyms;
  for (const auto& w : ws) synonyms.push_back(synonymsOf(w));
  std::vector<std::pair<int, std::size_t>> scored;  // score, catalogue order
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    const auto& x = commands_[i];
    int score = 0;
    bool all = true;
    for (std::size_t k = 0; k < ws.size(); ++k) {
      const auto& w = ws[k];
      const auto& also = synonyms[k];
      const int c = matchAny(x.caption, w, also), win = matchAny(x.window, w, also), p = matchAny(x.path, w, also);
      const int best = std::max({c * 10, win * 6, p * 4});
      if (best == 0) {
        all = false;
        break;
      }
      score += best;
    }
    if (all) scored.emplace_back(-score, i);
  }
  std::sort(scored.begin(), scored.end());
  std::vector<CommandHit> out;
  for (const auto& [score, i] : scored) {
    if (out.size() >= limit) break;
    out.push_back(commands_[i].hit);
  }
  return out;
}

}  // namespace vm
