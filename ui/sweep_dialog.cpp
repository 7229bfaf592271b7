/*
 * Plots one result of a form against one of its inputs varied over a range, and saves the computed
 * points as CSV, PNG or SVG. The constructor fills the input list with the form's shown inputs and
 * the result list with its result labels, each item carrying the control's qualified name, and
 * keeps a copy of every input's text and steps. plot() builds a SweepRequest from the fields, runs
 * sweep inside the host's guard with the host's form factory, and keeps the points; both save
 * methods reuse those points, plotting first when there are none. The dialog deletes itself when
 * closed.
 */
#include "sweep_dialog.h"

#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "curve_plot.h"
#include "framework/numbers.h"
#include "framework/words.h"
#include "qt_host.h"
#include "qt_util.h"
#include "shell/sweep.h"

namespace vm::ui {

namespace {

// What a quantity is called in the lists, on the axes and in the CSV: the
// words the window uses for it.
QString nameOf(const std::vector<Words>& words, int id) {
  // Indexes words by control id without a bounds check, so id must be below words.size().
  return qs(asName(words[static_cast<std::size_t>(id)]));
}

class SweepDialog : public QDialog {
 public:
  SweepDialog(const Form& form, QWidget* parent, QtHost& host)
      : QDialog(parent), host_(&host), form_(form.name()), caption_(form.caption()), regional_(form.regional()) {
    setWindowTitle(QStringLiteral("GRAFICO - ") + qs(form.caption()));
    setObjectName("frmgrafico");
    auto* fields = new QFormLayout;
    input_ = new QComboBox(this);
    result_ = new QComboBox(this);
    const std::vector<Words> words = wordsOf(form);
    for (int id = 0; id < form.count(); ++id) {
      const ControlDef& d = form.def(id);
      // The item's data is the qualified name that plot reads back as the request's vary or
      // result; only the shown text is the window's words.
      if (d.kind == Kind::Input && form.shown(id)) input_->addItem(nameOf(words, id), qs(form.qualifiedName(id)));
      if (d.kind == Kind::Label && d.role == Role::Result)
        result_->addItem(nameOf(words, id), qs(form.qualifiedName(id)));
    }
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    points_ = new QSpinBox(this);
    points_->setRange(2, 2000);
    points_->setValue(50);
    fields->addRow(QStringLiteral("Dato che varia :"), input_);
    fields->addRow(QStringLiteral("Da :"), from_);
    fields->addRow(QStringLiteral("A :"), to_);
    fields->addRow(QStringLiteral("Numero di punti :"), points_);
    fields->addRow(QStringLiteral("Risultato :"), result_);
    // every input but the varied one keeps the text it has in the window
    for (int id = 0; id < form.count(); ++id)
      if (form.def(id).kind == Kind::Input) {
        const std::string name = form.qualifiedName(id);
        steps_[name] = stepsOf(form, name);
        current_[name] = form.state(id).text;
      }
    // Proposes a range around the input's current window text: a value of 8 gives 4 to 16, while
    // zero or a negative value gives 0 to 10.
    auto pickInput = [this] {
      const std::string name = input_->currentData().toString().toStdString();
      const double now = readNumber(current_[name]);
      from_->setText(qs(plain(now > 0 ? now / 2 : 0)));
      to_->setText(qs(plain(now > 0 ? now * 2 : 10)));
    };
    // Connected before the first call so that each later choice refreshes From and To; the call
    // fills them for the input selected at opening.
    connect(input_, &QComboBox::currentIndexChanged, this, pickInput);
    pickInput();

    view_ = new CurvePlot(this);
    note_ = new QLabel(this);

    auto* buttons = new QHBoxLayout;
    auto* draw = new QPushButton(QStringLiteral("TRACCIA"), this);
    auto* csv = new QPushButton(QStringLiteral("Salva CSV..."), this);
    auto* png = new QPushButton(QStringLiteral("Salva PNG..."), this);
    auto* svg = new QPushButton(QStringLiteral("Salva SVG..."), this);
    auto* close = new QPushButton(QStringLiteral("CHIUDI"), this);
    draw->setDefault(true);
    for (auto* b : {draw, csv, png, svg, close}) buttons->addWidget(b);
    connect(draw, &QPushButton::clicked, this, [this] { plot(); });
    connect(csv, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(png, &QPushButton::clicked, this, [this] { savePicture(false); });
    connect(svg, &QPushButton::clicked, this, [this] { savePicture(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addWidget(view_, 1);
    all->addWidget(note_);
    all->addLayout(buttons);
    setAttribute(Qt::WA_DeleteOnClose);
  }

 private:
  // From and To hold numbers in the English regional form, whatever the form's own regional
  // settings are.
  static std::string plain(double x) { return formatGeneral(x, Regional::english()); }

  void plot() {
    // The request is rebuilt from scratch each time, so no field of an earlier sweep survives.
    request_ = SweepRequest{};
    request_.form = form_;
    request_.vary = input_->currentData().toString().toStdString();
    request_.result = result_->currentData().toString().toStdString();
    request_.from = readNumber(from_->text().toStdString());
    request_.to = readNumber(to_->text().toStdString());
    request_.points = points_->value();
    request_.steps = steps_[request_.vary];
    const QDate d = QDate::currentDate();
    // Cleared before the sweep, so a refused or faulting run leaves no points and the save methods
    // then find nothing to write.
    points_done_.clear();
    bool refused = false;
    // The inner catch turns a refused request into a note under the curve; any other exception
    // reaches the guard, which shows a fault box and returns false, while a refusal still lets it
    // return true, hence the refused flag.
    const bool ran = host_->guard(QtHost::windowName(caption_, form_),
                                  "grafico al variare di " + input_->currentText().toStdString(), [&] {
                                    try {
                                      points_done_ = sweep(request_, regional_, Date{d.year(), d.month(), d.day()},
                                                           host_->forms);
                                    } catch (const std::invalid_argument& e) {
                                      note_->setText(qs(e.what()));
                                      refused = true;
                                    }
                                  });
    // On a fault or refusal the plot keeps its previous curve even though points_done_ is empty.
    if (!ran || refused) return;
    view_->setCurve(points_done_, input_->currentText(), result_->currentText(), regional_);
    // a reader hears what the curve shows, and the keyboard reaches it
    view_->setFocusPolicy(Qt::TabFocus);
    view_->setAccessibleName(QStringLiteral("Grafico di %1 al variare di %2").arg(result_->currentText(), input_->currentText()));
    view_->setAccessibleDescription(QStringLiteral("da %1 a %2, %3 punti").arg(from_->text(), to_->text()).arg(request_.points));
    // Counts points with no y: 50 points with 3 rejected by the window give the note "3 punti
    // senza risultato".
    const auto gaps = std::count_if(points_done_.begin(), points_done_.end(), [](const SweepPoint& p) { return !p.y; });
    note_->setText(gaps == 0 ? QString()
                             : QStringLiteral("%1 punti senza risultato (la finestra li rifiuta)").arg(gaps));
  }

  void saveCsv() {
    if (points_done_.empty()) plot();
    // Still empty means the sweep was refused or faulted; nothing is asked or written.
    if (points_done_.empty()) return;
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salva CSV"), QString(), "CSV (*.csv)");
    if (path.isEmpty()) return;
    QFile f(path);
    // A file that cannot be opened is skipped without any message.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    // the head names what was computed, whatever the lists show now
    auto named = [](const QComboBox* list, const std::string& control) {
      const int i = list->findData(qs(control));
      return i >= 0 ? list->itemText(i).toStdString() : control;
    };
    const std::pair<std::string, std::string> head{named(input_, request_.vary), named(result_, request_.result)};
    f.write(QByteArray::fromStdString(sweepCsv(request_, points_done_, {head})));
  }

  void savePicture(bool vector) {
    if (points_done_.empty()) plot();
    if (points_done_.empty()) return;
    const QString path = QFileDialog::getSaveFileName(this, vector ? "Salva SVG" : "Salva PNG", QString(),
                                                      vector ? "SVG (*.svg)" : "PNG (*.png)");
    if (path.isEmpty()) return;
    if (!vector) {
      // opaque, at the screen's density
      const qreal ratio = view_->devicePixelRatioF();
      // Sized in device pixels: a 400x300 view at ratio 2 gives an 800x600 image, and the ratio
      // set next lets the painter draw in the view's own coordinates.
      QImage image(view_->size() * ratio, QImage::Format_RGB32);
      image.setDevicePixelRatio(ratio);
      QPainter p(&image);
      view_->paint(p, view_->rect());
      p.end();
      image.save(path, "PNG");
      return;
    }
    // Comes from the output module, loaded on first use; it is null when that module is missing.
    const WriteSvgFn write = host_->output().writeSvg;
    if (!write) {
      note_->setText(QStringLiteral("Il file SVG non si può scrivere: manca il modulo di uscita del programma."));
      return;
    }
    const QString title = windowTitle();
    // The view travels as the void* argument and the callback casts it back to paint it.
    write(&path, view_->size(), &title, [](QPainter* p, void* plot) {
      auto* v = static_cast<CurvePlot*>(plot);
      v->paint(*p, v->rect());
    }, view_);
  }

  QtHost* host_;
  std::string form_, caption_;
  Regional regional_;
  // Steps of each input, keyed by qualified name; only the varied input's list goes into the
  // request.
  std::map<std::string, std::vector<std::string>> steps_;
  // Each input's text as it stood when the dialog opened; later edits in the form do not reach it.
  std::map<std::string, std::string> current_;
  QComboBox* input_ = nullptr;
  QComboBox* result_ = nullptr;
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  QSpinBox* points_ = nullptr;
  CurvePlot* view_ = nullptr;
  QLabel* note_ = nullptr;
  // The request last plotted, so the CSV describes what was computed even if the fields have
  // changed since.
  SweepRequest request_;
  std::vector<SweepPoint> points_done_;
};

}  // namespace

void showSweepDialog(const Form& form, QWidget* parent, QtHost& host) {
  // Returns at once: the dialog is modeless and frees itself on close through WA_DeleteOnClose.
  auto* d = new SweepDialog(form, parent, host);
  d->show();
}

}  // namespace vm::ui
