// Reference list: resistivities of some metals.
#include "framework/registry.h"
#include "material_tables.h"

namespace vm {
namespace {

class Resistivity final : public CalculatorOf<Resistivity> {
 public:
  explicit Resistivity(FormBuilder& b) : CalculatorOf(b) {
    b.caption("Resistività di alcuni metalli in microhm-cm");
    // The list is filled from materials::resistivities(); the box starts with the steel line as
    // its text.
    b.list("cboresistività", materials::resistivities())
        .says("materiale")
        .text("ACCIAIO = da 10 a 16")
        .tooltip("clicca sulla freccia");
    // There is nothing to compute here; the form only shows the list and closes.
    b.closeButton("cmdchiudi", "CHIUDI");
  }
};

}  // namespace
}  // namespace vm

VM_WINDOW(frmresistività, Resistivity)
