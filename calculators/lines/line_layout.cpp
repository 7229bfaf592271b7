/*
 * Builds the form shared by the line-impedance calculators and returns its inputs and its one
 * result. The caller passes the caption, a section drawing, one LineField per input, a note and
 * its own compute callback. The inputs come back in the order of `fields`, so the callback can
 * read them by position. The callback then writes its text into `impedance`, usually through
 * impedanceLine.
 */
#include "line_layout.h"

namespace vm::lines {

LineLayout lineLayout(FormBuilder& b, const std::string& caption, Drawing section,
                      const std::vector<LineField>& fields, const std::string& note,
                      std::function<void()> compute) {
  b.caption(caption);
  LineLayout out;
  // Each label name is "lbl" plus the field name without its first three characters, so "txtd"
  // gets "lbld"; a field name shorter than three characters makes substr throw.
  for (const auto& f : fields) out.inputs.push_back(b.input(f.name).label("lbl" + f.name.substr(3), f.caption));
  b.label("Label2", note);
  b.computeButton("cmdcalcola", "CALCOLA").onClick(std::move(compute));
  b.closeButton("cmdesci", "E S C I");
  out.impedance = b.result("lblimpedenza").says("impedenza della linea in ohm");
  b.drawing("drwsezione", std::move(section));
  // Each input gets its own onTyping hook, and every one of them targets the single impedance
  // result, so typing in any field blanks the last answer.
  for (Input in : out.inputs) b.onTyping({in}, Typing::Blank, {out.impedance});
  return out;
}

// Wraps an already formatted number, for example "75.3", into the sentence shown in `impedance`;
// it does no rounding of its own.
std::string impedanceLine(const std::string& shown) { return "L'IMPEDENZA E' DI  :  " + shown + "  OHM"; }

}  // namespace vm::lines
