/*
 * Carries a form's model state onto its Qt widgets. projectControl compares each control's state
 * with the `shown` record of what was last put on screen, and touches a widget only where they
 * differ. It reports whether the window's layout must be redone. project runs it over every
 * control, collects the widgets to resize, and asks the layout model once for list popup heights
 * and for where labels sit on drawings. listsFilled_ carries lists refilled by projectControl to
 * that pass, and labelsPlaced_ makes the first call place every drawing's labels.
 */
#include "window_projection.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "drawing_view.h"
#include "framework/layout.h"
#include "framework/numbers.h"
#include "qt_util.h"

namespace vm::ui {

// A changed control outside a drawing sets relayout and lists its widget. A changed label on a
// drawing only marks that drawing as moved, so its labels are placed again and the window's layout
// stays.
Projection::Changes Projection::project() {
  Changes out;
  // One flag per entry of parts_.drawings, matched by widget pointer.
  std::vector<bool> moved(parts_.drawings.size(), false);
  for (int id = 0; id < form_.count(); ++id) {
    if (!projectControl(id)) continue;
    const auto& d = form_.def(id);
    QWidget* w = parts_.at(id).widget;
    if (d.drawing >= 0 && d.kind == Kind::Label) {
      // a label on a drawing moves on it; the window's layout stays
      for (std::size_t i = 0; i < parts_.drawings.size(); ++i)
        if (parts_.drawings[i] == parts_.at(d.drawing).widget) moved[i] = true;
      continue;
    }
    out.relayout = true;
    out.resized.push_back(w);
  }
  // The first call places all labels even when nothing moved; later calls place them only when
  // some drawing had a label change.
  const bool relabel = !labelsPlaced_ || std::find(moved.begin(), moved.end(), true) != moved.end();
  if (relabel || !listsFilled_.empty()) {
    // One arrange serves both the list heights and the label positions, and runs only when one of
    // them is needed.
    const layout::Layout arranged = layout::arrange(form_);
    // a list's popup shows as many entries as the model lets it, and scrolls the rest
    for (const auto& box : arranged.boxes)
      for (const auto& item : box.items)
        if (item.role == layout::Role::List &&
            std::find(listsFilled_.begin(), listsFilled_.end(), item.control) != listsFilled_.end())
          static_cast<QComboBox*>(parts_.at(item.control).widget)->setMaxVisibleItems(std::max(1, item.visibleEntries));
    // Cleared here, so a refilled list has its popup height set on this pass only.
    listsFilled_.clear();
    // the labels on a drawing go where the model places them as the texts are now
    if (relabel)
      for (const auto& placed : arranged.drawings)
        for (std::size_t i = 0; i < parts_.drawings.size(); ++i)
          if ((moved[i] || !labelsPlaced_) && parts_.drawings[i] == parts_.at(placed.control).widget)
            parts_.drawings[i]->placeLabels(placed);
    labelsPlaced_ = true;
  }
  return out;
}

// Null for an id outside hints_, for a field that never had a reading, or for one whose hint is
// hidden.
QLabel* Projection::readingHint(int id) const {
  if (id < 0 || id >= static_cast<int>(hints_.size())) return nullptr;
  QLabel* h = hints_[static_cast<std::size_t>(id)];
  return h && !h->isHidden() ? h : nullptr;
}

void Projection::showReadingHint(int id, QLineEdit* e) {
  const std::optional<double> read = partlyRead(form_.state(id).text);
  // hints_ grows lazily: an id past its end with no reading returns at once, and the first reading
  // sizes it to every control.
  if (hints_.size() <= static_cast<std::size_t>(id)) {
    if (!read) return;
    hints_.resize(static_cast<std::size_t>(form_.count()), nullptr);
  }
  QLabel*& h = hints_[static_cast<std::size_t>(id)];
  // Hiding also gives the field back the right margin reserved for the note.
  if (!read) {
    if (h && !h->isHidden()) {
      h->hide();
      e->setTextMargins(0, 0, 0, 0);
    }
    return;
  }
  if (!h) {
    // a small grey note at the right end of the field, over nothing the user types
    h = new QLabel(e);
    h->setObjectName(e->objectName() + "_letto");
    // Clicks pass through the note to the field under it.
    h->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont f = h->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    h->setFont(f);
    QPalette pal = h->palette();
    // The grey is the palette's disabled text colour.
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Disabled, QPalette::WindowText));
    h->setPalette(pal);
    // kept at the right end as the field is laid out, asking it for no room
    auto* keep = new QHBoxLayout(e);
    // SetNoConstraint keeps this layout from setting a minimum or maximum size on the field.
    keep->setSizeConstraint(QLayout::SetNoConstraint);
    keep->setContentsMargins(0, 0, 6, 0);
    keep->addStretch(1);
    keep->addWidget(h, 0, Qt::AlignVCenter);
  }
  // The value is always written in the English format, whatever the window's own.
  h->setText(QStringLiteral("letto come ") + qs(formatGeneral(*read, Regional::english())));
  // The right text margin is the note's width plus 6, matching the layout's right margin, so typed
  // text stops before the note.
  e->setTextMargins(0, 0, h->sizeHint().width() + 6, 0);
  h->show();
}

// Returns true for changes that can move other controls: visibility, button, radio, frame or label
// text, and list entries.
bool Projection::projectControl(int id) {
  const auto& d = form_.def(id);
  const auto& st = form_.state(id);
  auto& c = parts_.at(id);
  auto& was = c.shown;
  QWidget* w = c.widget;
  // The widget's signals are blocked while it is updated, so these changes fire no connected
  // handlers.
  const QSignalBlocker block(w);
  bool relayout = false;
  // a result too long for its room shows a part of itself, and the whole
  // in its tooltip
  const bool onDrawing = d.drawing >= 0 && form_.def(d.drawing).kind == Kind::Drawing;
  const layout::Showing showing = layout::showing(form_, id);
  const std::string& shown = showing.text;
  const bool cut = showing.cut;
  const std::string& tooltip = showing.tooltip;
  // Option groups set tooltips per radio below and bring was.tooltip up to date there.
  if (d.kind != Kind::Options && tooltip != was.tooltip) {
    w->setToolTip(qs(tooltip));
    was.tooltip = tooltip;
  }
  // A control is hidden when the model hides it, or when it sits below the fold and the fold is
  // closed.
  const bool hide = !st.visible || (form_.belowFold(id) && !form_.foldOpen());
  if (hide != c.hidden) {
    w->setHidden(hide);
    c.hidden = hide;
    relayout = true;
  }
  // Option groups set enabled per radio below; labels, drawings and pictures never change it here.
  const bool ownEnabled = d.kind != Kind::Label && d.kind != Kind::Drawing && d.kind != Kind::Picture &&
                          d.kind != Kind::Options;
  if (ownEnabled && st.enabled != was.enabled) {
    w->setEnabled(st.enabled);
    was.enabled = st.enabled;
  }
  switch (d.kind) {
    case Kind::Input: {
      auto* e = static_cast<QLineEdit*>(w);
      const QString t = qs(st.text);
      if (e->text() != t) {
        // The cursor keeps its place, clamped to the new length: a cursor at 5 with new text "12"
        // ends at 2.
        const int cursor = e->cursorPosition();
        e->setText(t);
        e->setCursorPosition(std::min(cursor, static_cast<int>(t.size())));
      }
      if (st.text != was.text) {
        showReadingHint(id, e);
        was.text = st.text;
      }
      if (st.backColor != was.backColor) setColour(e, QPalette::Base, st.backColor);
      // The text colour is recomputed when either colour changes, since its readability depends on
      // both.
      if (st.foreColor != was.foreColor || st.backColor != was.backColor)
        setReadableColour(e, QPalette::Text, QPalette::Base, st.foreColor, st.backColor);
      was.foreColor = st.foreColor;
      was.backColor = st.backColor;
      break;
    }
    case Kind::Button: {
      auto* b = static_cast<QPushButton*>(w);
      // A button with a picture takes no caption text here.
      if (d.picture.empty() && st.text != was.text) {
        // a lone '&' marks the button's access key, as on the desktop ("&CALCOLA")
        b->setText(buttonLines(qs(st.text), b->fontMetrics()));
        was.text = st.text;
        relayout = true;
      }
      if (st.foreColor != was.foreColor) {
        setReadableColour(b, QPalette::ButtonText, QPalette::Button, st.foreColor, kDefaultColor);
        was.foreColor = st.foreColor;
      }
      break;
    }
    case Kind::Options: {
      bool regroup = false;
      // Radio i stands for the choice firstIndex + i: with firstIndex 1 and selected 3, radio 2 is
      // checked. Regrouping is needed only when some radio disagrees.
      for (std::size_t i = 0; i < c.radios.size(); ++i)
        regroup = regroup || c.radios[i]->isChecked() != (st.selected == d.firstIndex + static_cast<int>(i));
      const QSignalBlocker blockGroup(c.group);
      // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is
      // off while checks are set and turned back on after.
      if (regroup) c.group->setExclusive(false);
      for (std::size_t i = 0; i < c.radios.size(); ++i) {
        auto* r = c.radios[i];
        const QSignalBlocker blockRadio(r);
        // A radio past the end of the captions gets an empty caption.
        const std::string& caption = i < st.captions.size() ? st.captions[i] : std::string();
        if (caption != was.captions[i]) {
          r->setText(literal(caption));
          was.captions[i] = caption;
          relayout = true;
        }
        if (regroup) r->setChecked(st.selected == d.firstIndex + static_cast<int>(i));
        if (st.optionTooltip(i) != was.optionTooltip(i)) r->setToolTip(qs(st.optionTooltip(i)));
        if (st.enabled != was.enabled) r->setEnabled(st.enabled);
        const Color own = i < st.captionColors.size() ? st.captionColors[i] : kDefaultColor;
        // A radio's own colour wins; when it is the default, the radio takes the control's
        // foreground colour.
        const Color colour = own != kDefaultColor ? own : st.foreColor;
        if (colour != was.captionColors[i]) {
          setReadableColour(r, QPalette::WindowText, QPalette::Window, colour, kDefaultColor);
          was.captionColors[i] = colour;
        }
      }
      if (regroup) c.group->setExclusive(true);
      was.tooltip = st.tooltip;
      was.optionTooltips = st.optionTooltips;
      was.enabled = st.enabled;
      break;
    }
    case Kind::List: {
      auto* cb = static_cast<QComboBox*>(w);
      if (st.entries != was.entries) {
        // sized by its entries when first shown; entries that change later
        // resize it too (asked only then: it makes the list's popup at once)
        if (cb->isVisible() && cb->sizeAdjustPolicy() != QComboBox::AdjustToContents)
          cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        cb->clear();
        for (const auto& e : st.entries) cb->addItem(qs(e));
        was.entries = st.entries;
        // Recorded so that project sets this list's popup height from the layout on the same pass.
        listsFilled_.push_back(id);
        relayout = true;
      }
      // A listIndex of -1 leaves no entry chosen, which lets the placeholder below show.
      if (cb->currentIndex() != st.listIndex) cb->setCurrentIndex(st.listIndex);
      // with no entry chosen, the box says what the list's own text says (its prompt)
      const QString prompt = st.listIndex < 0 ? qs(st.text) : QString();
      if (cb->placeholderText() != prompt) cb->setPlaceholderText(prompt);
      break;
    }
    case Kind::Frame: {
      if (st.text != was.text) {
        static_cast<QGroupBox*>(w)->setTitle(literal(st.text));
        was.text = st.text;
        relayout = true;
      }
      break;
    }
    case Kind::Label: {
      auto* l = static_cast<QLabel*>(w);
      if (st.text != was.text) {
        // a label on a drawing keeps the whole text: the model writes what it shows
        l->setText(l->buddy() ? literal(st.text) : qs(cut && !onDrawing ? shown : st.text));
        was.text = st.text;
        relayout = true;
      }
      if (st.backColor != was.backColor) {
        // A label on a drawing never fills its background; any other fills it only for a
        // non-default colour.
        if (d.drawing < 0) l->setAutoFillBackground(st.backColor != kDefaultColor);
        setColour(l, QPalette::Window, st.backColor);
      }
      // a coloured text stays readable on its background
      if (st.foreColor != was.foreColor || st.backColor != was.backColor) {
        setReadableColour(l, QPalette::WindowText, QPalette::Window, st.foreColor, st.backColor);
        was.foreColor = st.foreColor;
        was.backColor = st.backColor;
      }
      break;
    }
    case Kind::Picture:
    case Kind::Drawing:
      break;
  }
  return relayout;
}

}  // namespace vm::ui
