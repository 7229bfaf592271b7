// One open window of the core, drawn from its layout model and its state.
// Every user event goes to the core; what the core answers is projected
// back. The element of a control carries data-control="NAME" (NAME(I) for
// an element of an array); see the page contract in the README.
import { asButton, nameControls } from './access.js';
import { drawingLabel, drawingSvg, fitLabels } from './drawing.js';
import { pictureSvg } from './pictures.js';

let serial = 0;

// An element with its attributes ("class" as its class name) and children.
export function el(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) {
    if (k === 'class') e.className = v;
    else e.setAttribute(k, v);
  }
  e.append(...children);
  return e;
}

// the backgrounds of the page's style sheet a colour is made readable on
const FACE = '#f0f0f0', WHITE = '#ffffff';
// a list's prompt, greyed as a placeholder
const PROMPT = '#6b6b6b';

const justify = { start: 'start', centre: 'center', end: 'end', fill: 'stretch' };

export class FormWindow {
  // core: the module's functions; handle: the open form; desk: the page's
  // window manager (events the window asks for go there).
  constructor(core, handle, desk) {
    this.core = core;
    this.handle = handle;
    this.desk = desk;
    this.defs = core.definitions(handle);
    this.controls = new Map();  // name -> element
    this.radios = new Map();    // name -> [radio inputs]
    this.outer = new Map();     // name -> the box around a list and its prompt
    this.projecting = false;
    this.pointerFocus = false;
    this.id = `w${++serial}`;
    this.announce = () => this.core.announce(this.handle);
    this.build();
  }

  build() {
    this.caption = el('span', { 'data-caption': '', class: 'caption', id: `${this.id}-caption` });
    const menu = el('button', { type: 'button', class: 'window-menu', 'aria-label': 'Menu della finestra', title: 'Copia risultati, grafico' }, '⋮');
    const close = el('button', { type: 'button', class: 'close-box', 'aria-label': 'Chiudi', title: 'Chiudi' }, '×');
    this.titleBar = el('header', { class: 'title-bar' }, this.caption, menu, close);
    this.body = el('div', { class: 'window-body' });
    this.descriptions = el('div', { hidden: '' });
    this.element = el('section', { class: 'window', role: 'dialog', 'aria-labelledby': this.caption.id, tabindex: '-1' },
      this.titleBar, this.body, this.descriptions);
    close.addEventListener('click', () => this.send('close'));
    menu.addEventListener('click', (e) => this.desk.windowMenu(this, e.currentTarget));
    this.element.addEventListener('contextmenu', (e) => {
      if (e.target.closest('input, select')) return;
      e.preventDefault();
      this.desk.windowMenu(this, e);
    });
    for (const [name, def] of Object.entries(this.defs)) this.controls.set(name, this.make(name, def));
    this.element.addEventListener('pointerdown', () => { this.pointerFocus = true; }, true);
    this.element.addEventListener('focusin', (e) => this.focused(e));
    this.element.addEventListener('keydown', (e) => this.key(e));
  }

  make(name, def) {
    const kind = def.kind;
    let e;
    switch (kind) {
      case 'input':
        e = el('input', { type: 'text', autocomplete: 'off', spellcheck: 'false', inputmode: 'decimal' });
        e.addEventListener('input', () => this.send('type', name, -1, e.value));
        break;
      case 'button':
        e = el('button', { type: 'button' });
        if (def.picture) e.append(pictureSvg(def.picture));
        e.append(el('span', { class: 'text' }));
        e.addEventListener('click', () => this.send('click', name));
        break;
      case 'options': {
        e = el('div', { role: 'radiogroup', class: 'options' });
        this.radios.set(name, []);
        break;
      }
      case 'list':
        // while no entry is chosen the box shows the list's own text (its
        // prompt) over the select, which holds the core's entries alone
        e = el('select');
        e.addEventListener('change', () => this.send('pick', name, e.selectedIndex));
        this.outer.set(name, el('span', { class: 'list-box' }, e, el('span', { class: 'prompt', 'aria-hidden': 'true' })));
        break;
      case 'frame':
        e = el('fieldset', { class: 'frame' }, el('legend'));
        break;
      case 'drawing':
      case 'picture':
        e = el('div', { class: kind === 'drawing' ? 'drawing-box' : 'picture' });
        if (def.art) e.append(drawingSvg(def.art));
        else e.append(pictureSvg(def.picture));
        if (def.clickable) this.pressable(e, name);
        else if (kind === 'drawing') this.readingStop(e);
        break;
      default:
        if (def.onDrawing) return null;  // written on its drawing
        e = el('span', { class: `label ${def.role}` });
        if (def.clickable) this.pressable(e, name);
        else if (def.role === 'result') this.readingStop(e);
    }
    e.dataset.control = name;
    e.dataset.kind = kind;
    e.id = `${this.id}-${name.replace(/[()]/g, '_')}`;
    return e;
  }

  // A picture or label that acts on a click: a button for the keyboard too.
  pressable(e, name) {
    e.classList.add('clickable');
    e.addEventListener('click', () => this.send('click', name));
    asButton(e, () => this.send('click', name));
    e.dataset.reading = '';
  }

  // A line the Tab key stops at to read (a result, a drawing) that the
  // window's own focus does not take.
  readingStop(e) {
    e.tabIndex = -1;
    e.dataset.reading = '';
  }

  // The radios of a group, made again when the count of its options changes.
  radiosOf(name, group, count, firstIndex) {
    let list = this.radios.get(name);
    if (list.length === count) return list;
    group.replaceChildren();
    list = [];
    for (let i = 0; i < count; ++i) {
      const index = firstIndex + i;
      const radio = el('input', { type: 'radio', name: `${this.id}-${name}`, 'data-index': index, id: `${this.id}-${name}-${index}` });
      radio.addEventListener('click', () => this.send('click', name, index));
      radio.addEventListener('keydown', (e) => {
        const step = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 }[e.key];
        if (!step) return;
        // the arrows move within the group, and the focus rule selects
        e.preventDefault();
        const next = firstIndex + (((i + step) % count) + count) % count;
        this.send('keyfocus', name, next);
      });
      list.push(radio);
      group.append(el('label', { class: 'option' }, radio, el('span')));
    }
    this.radios.set(name, list);
    return list;
  }

  // --- events

  send(kind, name = '', option = -1, text = '') {
    if (!this.open) return;
    const answer = this.core.event(this.handle, kind, name, option, text);
    if (answer.error) console.warn(`${this.form}: ${kind} ${name}: ${answer.error}`);
    this.refresh();
    this.desk.announcer.say(this.announce, kind === 'type');
  }

  focused(e) {
    const byMouse = this.pointerFocus;
    this.pointerFocus = false;
    if (this.projecting) return;
    const target = e.target.closest('[data-control], input[type=radio]');
    if (!target || target.dataset.reading !== undefined) return;
    let name = target.dataset.control, option = -1;
    if (target.type === 'radio') {
      name = target.closest('[data-control]').dataset.control;
      option = +target.dataset.index;
    }
    if (!name || target.dataset.kind === 'options' || target.dataset.kind === 'frame') return;
    this.send(byMouse ? 'mousefocus' : 'keyfocus', name, option);
  }

  key(e) {
    if (e.defaultPrevented || e.altKey || e.metaKey) return;
    if (e.key === 'Tab' && !e.ctrlKey) {
      if (e.target.closest('.title-bar')) return;
      e.preventDefault();
      this.tab(e.shiftKey);
    } else if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
      e.preventDefault();
      this.desk.windowMenu(this, document.activeElement);
    } else if (e.key === 'Enter' && !e.ctrlKey && !e.shiftKey && !e.target.closest('.title-bar')) {
      e.preventDefault();
      this.send('enter');
    } else if (e.key === 'Escape' && !e.ctrlKey && !e.shiftKey) {
      e.preventDefault();
      this.send('escape');
    } else if (e.ctrlKey && e.shiftKey && (e.key === 'C' || e.key === 'c')) {
      e.preventDefault();
      this.desk.copyResults(this);
    }
  }

  // Tab goes through the window's own stops in its order (the core's tab),
  // and stops between them at the lines a reader reads (results while they
  // say something, drawings, pictures and labels a click acts on), which
  // leave the window's focus where it was.
  tab(backwards) {
    const names = Object.keys(this.defs), n = names.length;
    const takes = new Set(JSON.parse(this.core.tabStops(this.handle)));
    const active = document.activeElement;
    const reading = this.element.contains(active) && active.dataset.reading !== undefined;
    let at = names.indexOf(reading ? active.dataset.control : this.baseName(this.focusName));
    if (at < 0) at = backwards ? 0 : n - 1;
    for (let step = 1; step <= n; ++step) {
      const name = names[(((at + (backwards ? -step : step)) % n) + n) % n];
      const e = this.accessibleElement(name);
      if (e?.dataset.reading !== undefined && e.checkVisibility({ visibilityProperty: true }) &&
          (this.defs[name].role !== 'result' || e.textContent)) {
        e.focus();
        return;
      }
      if (takes.has(name)) {
        if (reading) this.send('keyfocus', name);
        else this.send('tab', '', backwards ? 1 : 0);
        return;
      }
    }
  }

  // NAME(I) of an option as the name of its group
  baseName(name) {
    if (!name || this.defs[name]) return name;
    return name.replace(/\(\d+\)$/, '');
  }

  // --- projection

  // Reads the window's state (and arrangement, when it changed) and shows it;
  // the events the window asked for go to the desk.
  refresh() {
    const s = this.core.state(this.handle);
    this.form = s.form;
    this.open = s.open;
    this.modal = s.modal;
    this.geometry = s.geometry;
    this.element.dataset.form = s.form;
    if (s.open) {
      this.rearrange(this.core.layout(this.handle));
      this.project(s);
      this.nameControls();
    }
    this.desk.carryOut(this, s.events);
    return s;
  }

  project(s) {
    this.projecting = true;
    this.caption.textContent = s.caption;
    for (const [name, c] of Object.entries(s.controls)) {
      const e = this.controls.get(name);
      const look = s.look[name];
      if (!e) continue;
      this.show(name, e, c, look);
      switch (c.kind) {
        case 'input':
          if (e.value !== c.text) e.value = c.text;
          e.disabled = !c.enabled;
          break;
        case 'button':
          e.querySelector('.text').textContent = c.text;
          e.disabled = !c.enabled;
          break;
        case 'options': {
          const def = this.defs[name];
          const radios = this.radiosOf(name, e, c.captions.length, def.firstIndex);
          radios.forEach((r, i) => {
            r.checked = c.selected === def.firstIndex + i;
            r.disabled = !look.enabled;
            const span = r.nextElementSibling;
            span.textContent = c.captions[i];
            span.style.color = this.core.readable(look.captionColors[i], null, FACE);
            const tip = look.optionTooltips[i];
            if (tip) r.parentElement.title = tip;
            else r.parentElement.removeAttribute('title');
          });
          break;
        }
        case 'list': {
          // (an option's text drops its blanks: compare what it holds)
          const shown = [...e.options].map((o) => o.textContent);
          if (shown.length !== c.entries.length || shown.some((t, i) => t !== c.entries[i]))
            e.replaceChildren(...c.entries.map((t) => el('option', {}, t)));
          e.selectedIndex = c.index;
          e.disabled = !look.enabled;
          this.prompt(e, c.index < 0 ? c.text : '', look);
          break;
        }
        case 'frame':
          e.firstElementChild.textContent = c.text;
          break;
        case 'label':
          // a result too long for its room shows its words cut short; the
          // whole text stays in data-text and in the tooltip
          e.textContent = look.cut ?? c.text;
          e.dataset.text = c.text;
          break;
      }
    }
    for (const g of this.body.querySelectorAll('.drawing-label')) {
      const c = s.controls[g.dataset.control], look = s.look[g.dataset.control];
      g.style.display = look.shown ? '' : 'none';
      g.style.color = this.core.readable(look.fore, null, FACE);
      g.classList.toggle('clickable', this.defs[g.dataset.control].clickable);
      g.dataset.text = c.text;
    }
    this.focusShown(s.focus);
    this.projecting = false;
  }

  // What a screen reader reads of each control, when it changed.
  nameControls() {
    const text = this.core.accessible(this.handle);
    if (text === this.accessibleText && !this.nameAgain) return;
    this.accessibleText = text;
    this.nameAgain = false;
    nameControls(JSON.parse(text), (key) => this.accessibleElement(key), this.descriptions);
  }

  // Hidden controls are not shown: those that keep their room keep it.
  show(name, e, c, look) {
    const keeps = this.keepsRoom.get(name) ?? true;
    const outer = this.placing(name);
    outer.classList.toggle('hidden', !c.visible && !keeps);
    outer.classList.toggle('invisible', !c.visible && keeps);
    e.title = look.tooltip || '';
    const onWhite = c.kind === 'input' || c.kind === 'list' || this.defs[name].role === 'result';
    e.style.color = this.core.readable(look.fore, look.back, onWhite ? WHITE : FACE);
    e.style.backgroundColor = look.back || '';
  }

  // A list's prompt, shown while no entry is chosen (empty: none). A screen
  // reader hears it as the list's description where the core gives none.
  prompt(select, text, look) {
    const shown = select.nextElementSibling;
    shown.textContent = text;
    shown.parentElement.classList.toggle('prompting', text !== '');
    shown.style.color = this.core.readable(PROMPT, look.back, WHITE);
    if ((select.dataset.prompt ?? '') === text) return;
    if (text) select.dataset.prompt = text;
    else delete select.dataset.prompt;
    this.nameAgain = true;
  }

  focusShown(name) {
    this.focusName = name;
    if (!name || !this.desk.isActive(this)) return;
    const target = this.elementOfFocus(name);
    if (target && document.activeElement !== target) target.focus({ preventScroll: false });
  }

  // The element a screen reader reads for a control, an option or a label
  // written on a drawing.
  accessibleElement(key) {
    return this.elementOfFocus(key) || this.body.querySelector(`.drawing-label[data-control="${CSS.escape(key)}"]`);
  }

  elementOfFocus(name) {
    if (this.controls.get(name)) return this.controls.get(name);
    const m = /^(.*)\((\d+)\)$/.exec(name);
    if (!m) return null;
    const radios = this.radios.get(m[1]);
    return radios?.find((r) => +r.dataset.index === +m[2]) || null;
  }

  // --- arrangement

  // A new arrangement: the window built again where its boxes changed; where
  // only the labels on its drawings moved (their texts changed), only those.
  rearrange(layout) {
    const boxes = JSON.stringify([layout.size, layout.boxes, layout.folded]);
    const labels = JSON.stringify(layout.drawings);
    if (boxes === this.boxesText && labels === this.labelsText) return;
    this.layout = layout;
    if (boxes !== this.boxesText) this.arrange();
    else this.placeLabels();
    this.boxesText = boxes;
    this.labelsText = labels;
  }

  arrange() {
    const l = this.layout;
    this.keepsRoom = new Map();
    this.items = new Map();
    for (const box of l.boxes)
      for (const item of box.items)
        if (item.control) {
          this.keepsRoom.set(item.control, item.keepsRoom);
          this.items.set(item.control, item);
        }
    this.placeLabels(false);
    for (const [name, e] of this.controls) {
      if (!e) continue;
      const item = this.itemOf(name);
      if (item) {
        e.classList.toggle('wraps', item.wraps);
        if (item.minChars) e.style.setProperty('--chars', item.minChars);
        e.dataset.captions = item.labelledBy.map((n) => this.controls.get(n)?.id).filter(Boolean).join(' ');
        e.dataset.role = item.role;
      }
    }
    this.fold(this.desk.narrow);
    requestAnimationFrame(() => this.body.querySelectorAll('svg').forEach(fitLabels));
  }

  // The labels written on drawings, where the layout model places them (they
  // move with their texts).
  placeLabels(fit = true) {
    for (const d of this.layout.drawings) {
      const box = this.controls.get(d.control);
      const svg = box?.querySelector('svg');
      if (!svg) continue;
      svg.querySelectorAll('.drawing-label').forEach((g) => g.remove());
      const byControl = new Map();
      for (const a of d.labels) {
        if (!byControl.has(a.control)) byControl.set(a.control, []);
        byControl.get(a.control).push(a);
      }
      for (const [name, boxes] of byControl) {
        const g = drawingLabel(name, boxes);
        g.id = `${this.id}-${name.replace(/[()]/g, '_')}-label`;
        if (this.defs[name]?.clickable) this.pressable(g, name);
        svg.append(g);
      }
      box.style.setProperty('--drawing-width', `${d.width}px`);
      box.style.setProperty('--drawing-ratio', `${d.width} / ${d.height}`);
      if (fit) requestAnimationFrame(() => fitLabels(svg));
    }
    // the labels written anew are named again
    this.nameAgain = true;
  }

  // The element a control is placed by: a list's box with its prompt, else
  // the control's own.
  placing(name) {
    return this.outer.get(name) ?? this.controls.get(name);
  }

  itemOf(name) {
    return this.items.get(name) ?? null;
  }

  // Wide: the boxes of the layout model as grids; narrow: its folded list,
  // one line under the other.
  fold(narrow) {
    this.narrow = narrow;
    for (const e of this.controls.values()) if (e?.tagName === 'FIELDSET') e.replaceChildren(e.firstElementChild);
    const content = narrow ? this.folded() : this.box(0);
    this.body.replaceChildren(content);
    this.body.classList.toggle('folded', narrow);
    const size = this.layout.size;
    this.element.style.setProperty('--designed-width', size ? `${Math.round(size.width / 15)}px` : 'auto');
  }

  box(b) {
    const box = this.layout.boxes[b];
    if (box.kind === 'buttons') {
      const row = el('div', { class: 'buttons' });
      for (const item of box.items) row.append(this.controls.get(item.control));
      return row;
    }
    const grid = el('div', { class: `grid box-${box.kind}` });
    const columns = [];
    for (let c = 0; c < box.columns; ++c) columns.push(c === box.stretch ? 'minmax(0, 1fr)' : 'auto');
    grid.style.gridTemplateColumns = columns.join(' ');
    for (const item of box.items) {
      let e;
      if (item.role === 'frame') {
        e = this.controls.get(item.control);
        e.append(this.box(item.box));
      } else if (item.box !== null) {
        e = this.box(item.box);
        if (item.align !== 'fill') e.style.alignSelf = 'start';
      } else {
        e = this.placing(item.control);
      }
      if (!e) continue;
      e.style.gridRow = `${item.row + 1} / span ${item.rowSpan}`;
      e.style.gridColumn = `${item.column + 1} / span ${item.columnSpan}`;
      e.style.justifySelf = justify[item.align];
      grid.append(e);
    }
    return grid;
  }

  folded() {
    const column = el('div', { class: 'column' });
    let frame = null, buttons = null;
    for (const line of this.layout.folded) {
      const e = line.box !== null ? this.box(line.box) : this.placing(line.control);
      if (!e) continue;
      e.style.gridRow = e.style.gridColumn = e.style.justifySelf = '';
      const into = line.frame ? this.controls.get(line.frame) : column;
      if (line.role === 'frame') {
        frame = e;
        column.append(e);
        buttons = null;
        continue;
      }
      if (line.role === 'button') {
        if (!buttons || buttons.parentElement !== into) {
          buttons = el('div', { class: 'buttons' });
          into.append(buttons);
        }
        buttons.append(e);
        continue;
      }
      buttons = null;
      into.append(e);
    }
    void frame;
    return column;
  }

  // --- life

  remove() {
    this.open = false;
    this.element.remove();
    this.core.release(this.handle);
  }
}
