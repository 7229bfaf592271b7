// The browser workbench: the main window with its menu catalogue and
// search, and the desk where the windows of the core open, float, stack and
// close. Everything a window shows and does comes from the core.
import { Announcer, asButton, menuKeys, popupKeys } from './access.js';
import { startCore } from './core.js';
import { showCurve } from './curve.js';
import { pictureSvg } from './pictures.js';
import { FormWindow, el } from './window.js';

const TWIPS_PER_PIXEL = 15;  // 1440 twips to the inch, 96 pixels to the inch
const ICONS = { warning: '⚠', critical: '⛔', information: 'ℹ', none: '' };

class Desk {
  constructor(core) {
    this.core = core;
    this.windows = [];          // the open windows, the topmost last
    this.queue = Promise.resolve();
    this.messages = 0;
    this.top = 10;
    this.desk = document.getElementById('desk');
    this.announcer = new Announcer();
    const narrow = matchMedia('(max-width: 640px)');
    this.narrow = narrow.matches;
    narrow.addEventListener('change', () => {
      this.narrow = narrow.matches;
      document.body.classList.toggle('narrow', this.narrow);
      for (const w of this.windows) w.fold(this.narrow);
      for (const w of this.windows) this.place(w);
    });
    document.body.classList.toggle('narrow', this.narrow);
    this.showMain();
    document.addEventListener('keydown', (e) => {
      if (e.ctrlKey && !e.shiftKey && (e.key === 'f' || e.key === 'F') && !this.blocked()) {
        e.preventDefault();
        this.main.search.focus();
      } else if (e.key === 'F10' && !e.shiftKey && !e.ctrlKey && !e.altKey && !this.blocked()) {
        // F10: the main window's menus, as on the desktop
        e.preventDefault();
        this.raiseMain();
        this.main.focusMenu();
      } else if (e.ctrlKey && e.key === 'F6') {
        e.preventDefault();
        this.switchWindow(e.shiftKey ? -1 : 1);
      }
    });
  }

  // --- the main window: closed, it goes alone and the calculators stay open;
  // once nothing is open, an installed app closes as the desktop program
  // does, a page in a tab says so and offers to open the workbench again

  showMain() {
    document.querySelector('[data-farewell]')?.remove();
    this.main = new MainWindow(this.core, this);
    this.desk.append(this.main.element);
    this.centre(this.main.element);
    this.main.element.style.zIndex = ++this.top;
    this.main.element.addEventListener('pointerdown', () => this.raiseMain());
    this.dragging(this.main.element, this.main.titleBar);
  }

  closedAll() {
    if (!this.main.closed || this.windows.length) return;
    if (matchMedia('(display-mode: standalone)').matches) window.close();
    const again = el('button', { type: 'button', class: 'ok' }, 'Riapri VELMORANTE');
    again.addEventListener('click', () => this.showMain());
    this.desk.append(el('section', { class: 'farewell', 'data-farewell': '' },
      el('p', {}, 'VELMORANTE è chiuso.'), again));
    again.focus();
  }

  // --- windows

  // Opens FORM (modal or modeless), or brings it forward when it is open;
  // at: {left, top} in twips, or nothing to centre it.
  openForm(form, how, at) {
    const open = this.windows.find((w) => w.form === form);
    if (open) {
      if (at && at.left !== null) this.moveTo(open, at.left, at.top);
      this.raise(open);
      return open;
    }
    const handle = this.core.open(form, how === 'modal' ? 1 : 0);
    if (handle < 0) return null;
    const w = new FormWindow(this.core, handle, this);
    w.element.style.visibility = 'hidden';
    this.desk.append(w.element);
    this.windows.push(w);
    this.dragging(w.element, w.titleBar, w);
    w.element.addEventListener('pointerdown', () => this.raise(w));
    const s = w.refresh();
    if (!s.open) return null;
    const g = s.geometry;
    if (at && at.left !== null) this.moveTo(w, at.left, at.top);
    else if (g.left !== null || g.top !== null) this.moveTo(w, g.left ?? 0, g.top ?? 0);
    else this.centre(w.element);
    w.element.style.visibility = '';
    this.raise(w);
    return w;
  }

  centre(e) {
    if (this.narrow) return;
    const width = e.offsetWidth, height = e.offsetHeight;
    e.style.left = `${Math.max(0, Math.round((innerWidth - width) / 2) + scrollX)}px`;
    e.style.top = `${Math.max(0, Math.round((innerHeight - height) / 2) + scrollY)}px`;
  }

  moveTo(w, left, top) {
    w.placed = { left: Math.round(left / TWIPS_PER_PIXEL), top: Math.round(top / TWIPS_PER_PIXEL) };
    this.place(w);
  }

  // A window placed by its twips keeps inside the page's width.
  place(w) {
    if (this.narrow || !w.placed) return;
    const maxLeft = Math.max(0, document.documentElement.clientWidth - w.element.offsetWidth);
    w.element.style.left = `${Math.min(w.placed.left, maxLeft)}px`;
    w.element.style.top = `${Math.max(0, w.placed.top)}px`;
  }

  raise(w) {
    if (this.blocked(w)) return;
    this.windows = this.windows.filter((x) => x !== w).concat(w);
    w.element.style.zIndex = ++this.top;
    this.updateModality();
    if (document.activeElement === document.body || !w.element.contains(document.activeElement)) {
      if (w.focusName) w.focusShown(w.focusName);
      else w.element.focus({ preventScroll: true });
    }
  }

  // Ctrl+F6 (Ctrl+Shift+F6 back): the next open window that is not
  // waiting for a modal one, the main window among them, takes the focus.
  switchWindow(step) {
    const opened = [...this.windows].sort((a, b) => a.handle - b.handle);
    const all = [this.main, ...opened].filter((w) => w.element.isConnected && !w.element.inert);
    if (!all.length) return;
    const i = all.findIndex((w) => w.element.contains(document.activeElement));
    const next = all[(i + step + all.length) % all.length];
    if (next === this.main) {
      this.raiseMain();
      this.main.focusMenu();
    } else {
      this.raise(next);
      if (!next.element.contains(document.activeElement)) next.element.focus();
    }
  }

  raiseMain() {
    if (this.blocked(this.main)) return;
    this.main.element.style.zIndex = ++this.top;
    this.mainOnTop = true;
  }

  // The modal window that blocks the others, if one is open.
  modalWindow() {
    for (let i = this.windows.length - 1; i >= 0; --i) if (this.windows[i].modal) return this.windows[i];
    return null;
  }

  // Whether `w` (or, without one, the main window) waits for a modal window.
  blocked(w) {
    const modal = this.modalWindow();
    return modal !== null && modal !== w;
  }

  updateModality() {
    const modal = this.modalWindow();
    for (const w of this.windows) w.element.inert = modal !== null && w !== modal;
    this.main.element.inert = modal !== null;
    document.body.classList.toggle('modal-open', modal !== null);
    if (modal) modal.element.style.zIndex = ++this.top;
  }

  isActive(w) {
    return this.messages === 0 && this.windows[this.windows.length - 1] === w;
  }

  close(w) {
    this.windows = this.windows.filter((x) => x !== w);
    w.remove();
    this.updateModality();
    const next = this.windows[this.windows.length - 1];
    if (next) next.focusShown(next.focusName);
    this.closedAll();
    if (location.hash === `#${w.form}`) history.replaceState(null, '', location.pathname + location.search);
  }

  // The events a window asked for, carried out in their order: a message
  // waits until it is dismissed before the next event goes on.
  carryOut(w, events) {
    for (const e of events) this.queue = this.queue.then(() => this.carryOutOne(w, e));
  }

  async carryOutOne(w, e) {
    if (e.message) {
      await this.message(e.message);
      if (w.open) w.focusShown(w.focusName);
    } else if (e.open) {
      this.openForm(e.open.form, e.open.how, e.open);
    } else if (e.move) {
      this.moveTo(w, e.move.left ?? 0, e.move.top ?? 0);
    } else if (e.close) {
      this.close(w);
    } else if (e.print) {
      this.print(w);
    }
  }

  message({ prompt, title, icon }) {
    return new Promise((resolve) => {
      const ok = el('button', { type: 'submit', class: 'ok', autofocus: '' }, 'OK');
      const dialog = el('dialog', { 'data-message': '', 'data-icon': icon, role: 'alertdialog',
        'aria-labelledby': 'message-title', 'aria-describedby': 'message-prompt' },
        el('div', { class: 'message-title', 'data-title': '', id: 'message-title' }, title),
        el('div', { class: 'message-body' },
          el('span', { class: `message-icon ${icon}`, 'aria-hidden': 'true' }, ICONS[icon] || ''),
          el('p', { 'data-prompt': '', id: 'message-prompt' }, prompt)),
        el('form', { method: 'dialog', class: 'message-buttons' }, ok));
      document.body.append(dialog);
      ++this.messages;
      // dismissing it in any way counts as OK
      dialog.addEventListener('close', () => {
        --this.messages;
        dialog.remove();
        resolve();
      });
      dialog.showModal();
      ok.focus();
    });
  }

  print(w) {
    document.body.classList.add('printing');
    w.element.classList.add('print-target');
    const done = () => {
      document.body.classList.remove('printing');
      w.element.classList.remove('print-target');
    };
    addEventListener('afterprint', done, { once: true });
    window.print();
    setTimeout(done, 0);
  }

  // --- the window's own menu: "Copia risultati", the curve

  windowMenu(w, at) {
    document.querySelector('.popup-menu')?.remove();
    const was = document.activeElement;
    // the focus goes back where it was, or to the window's own focus
    const back = { focus: () => (was?.checkVisibility() ? was.focus() : w.focusShown(w.focusName)) };
    const copy = el('button', { type: 'button', role: 'menuitem' }, 'Copia risultati');
    const curve = el('button', { type: 'button', role: 'menuitem' }, 'Grafico al variare di un dato...');
    // the close box's action, for the keyboard (the title bar is no Tab stop)
    const close = el('button', { type: 'button', role: 'menuitem' }, 'Chiudi');
    const menu = el('div', { class: 'popup-menu', role: 'menu' }, copy, curve, close);
    copy.addEventListener('click', () => { menu.remove(); back.focus(); this.copyResults(w); });
    close.addEventListener('click', () => { menu.remove(); w.send('close'); });
    curve.addEventListener('click', () => { menu.remove(); showCurve(this.core, w, back); });
    document.body.append(menu);
    const r = at instanceof Element ? at.getBoundingClientRect() : { left: at.clientX, bottom: at.clientY };
    menu.style.left = `${Math.max(0, Math.min(r.left, innerWidth - menu.offsetWidth - 4))}px`;
    menu.style.top = `${r.bottom}px`;
    copy.focus();
    const away = (e) => {
      if (menu.contains(e.target)) return;
      menu.remove();
      removeEventListener('pointerdown', away, true);
    };
    addEventListener('pointerdown', away, true);
    popupKeys(menu, back);
  }

  async copyResults(w) {
    const text = this.core.results(w.handle);
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const area = el('textarea', { class: 'offscreen' });
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
    w.element.dataset.copied = text;
  }

  // --- moving a window by its title

  dragging(element, bar, w) {
    bar.addEventListener('pointerdown', (e) => {
      if (this.narrow || e.button !== 0 || e.target.closest('button')) return;
      const x0 = e.clientX - element.offsetLeft, y0 = e.clientY - element.offsetTop;
      bar.setPointerCapture(e.pointerId);
      const move = (m) => {
        element.style.left = `${Math.max(0, m.clientX - x0)}px`;
        element.style.top = `${Math.max(0, m.clientY - y0)}px`;
        if (w) w.placed = { left: element.offsetLeft, top: element.offsetTop };
      };
      const up = () => {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', up);
      };
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', up);
    });
  }

  // `index.html#FORM` opens FORM as its menu command does.
  openFromHash() {
    const form = decodeURIComponent(location.hash.slice(1));
    if (!form) return;
    this.openForm(form, this.core.mode(form) || 'modeless');
  }
}

// The main window: its title that blinks, its texts and picture, the menu
// catalogue and the search.
class MainWindow {
  constructor(core, desk) {
    this.core = core;
    this.desk = desk;
    const m = core.mainWindow();
    this.caption = el('span', { class: 'caption', 'data-caption': '', id: 'main-caption' }, m.caption);
    const close = el('button', { type: 'button', class: 'close-box', 'aria-label': 'Chiudi', title: 'Chiudi' }, '×');
    this.titleBar = el('header', { class: 'title-bar' }, this.caption, close);
    this.search = el('input', { type: 'search', class: 'search', placeholder: 'Cerca un calcolo  (Ctrl+F)', 'aria-label': 'Cerca un calcolo',
      role: 'combobox', 'aria-autocomplete': 'list', 'aria-expanded': 'false', 'aria-controls': 'search-hits' });
    this.hits = el('ul', { class: 'hits', role: 'listbox', id: 'search-hits', 'aria-label': 'Calcoli trovati' });
    this.title = el('span', { 'data-control': 'lbltitolo', class: 'blink clickable', title: m.titleTooltip }, m.title);
    const version = el('span', { 'data-control': 'LBLVERSIONE', class: 'version', title: m.versionTooltip }, m.version);
    version.style.color = core.readable(m.versionColor, null, '#ffffff');
    const resolution = el('span', { 'data-control': 'lblrisoluzione', class: 'resolution' }, m.resolution);
    const exit = el('button', { type: 'button', 'data-control': 'cdmexit', class: 'exit', title: m.exitTooltip, 'aria-label': m.exitTooltip },
      pictureSvg('exit'));
    const picture = el('img', { src: 'radio.svg', alt: '', class: 'radio-picture' });
    const face = el('div', { class: 'main-face' }, picture, this.title, version, resolution, exit);
    face.style.setProperty('--main-height', `${Math.round(m.height / TWIPS_PER_PIXEL)}px`);
    this.title.style.left = `${Math.round(m.titleLeft / TWIPS_PER_PIXEL)}px`;
    this.title.style.top = `${Math.round(m.titleTop / TWIPS_PER_PIXEL)}px`;
    this.menuBar = this.buildMenu(core.menu());
    const finder = el('div', { class: 'finder' }, this.search, this.hits);
    this.element = el('section', { class: 'window main', 'data-form': m.name, role: 'dialog', 'aria-labelledby': 'main-caption' },
      this.titleBar, this.menuBar, finder, face);
    this.element.style.setProperty('--main-width', `${Math.round(m.width / TWIPS_PER_PIXEL)}px`);
    close.addEventListener('click', () => this.close());
    exit.addEventListener('click', () => this.close());
    this.title.addEventListener('click', () => this.showTitle(core.mainTitle('click')));
    asButton(this.title, () => this.showTitle(core.mainTitle('click')));
    this.searching();
    const t = core.mainTitle('load');
    this.showTitle(t);
    this.timer = setInterval(() => this.showTitle(core.mainTitle('tick')), t.interval);
  }

  showTitle(t) {
    this.title.style.color = this.core.readable(t.color, null, '#ffffff');
    if (!t.running && this.timer) {
      clearInterval(this.timer);
      this.timer = null;
    }
  }

  close() {
    clearInterval(this.timer);
    this.element.remove();
    this.closed = true;
    this.desk.closedAll();
  }

  // The catalogue as nested menus: a submenu opens on a click (and, once
  // one is open, on hovering its neighbours); a command opens its window.
  buildMenu(tree) {
    const bar = el('nav', { class: 'menu-bar', role: 'menubar', 'aria-label': 'Menu' });
    const toggle = el('button', { type: 'button', class: 'menu-toggle', 'aria-expanded': 'false' }, '☰ Menu');
    toggle.addEventListener('click', () => {
      const open = bar.classList.toggle('open');
      toggle.setAttribute('aria-expanded', open);
    });
    const entries = (list, depth) => {
      const box = el('div', { class: depth ? 'submenu' : 'menu-items', role: depth ? 'menu' : 'none' });
      for (const e of list) {
        if (e.form) {
          const b = el('button', { type: 'button', role: 'menuitem', 'data-command': e.name, 'data-opens': e.form, 'data-mode': e.mode }, e.caption);
          b.addEventListener('click', () => {
            this.closeMenus();
            this.desk.openForm(e.form, e.mode);
          });
          box.append(b);
        } else {
          const d = el('details', { class: 'menu', 'data-menu': e.name },
            el('summary', { role: 'menuitem', 'aria-haspopup': 'true' }, e.caption), entries(e.children, depth + 1));
          d.addEventListener('toggle', () => {
            if (!d.open) return;
            // one submenu open at each depth
            for (const other of d.parentElement.querySelectorAll(':scope > details[open]')) if (other !== d) other.open = false;
          });
          if (depth === 0)
            d.addEventListener('pointerenter', () => {
              if (!this.desk.narrow && bar.querySelector(':scope > .menu-items > details[open]')) d.open = true;
            });
          else
            d.addEventListener('pointerenter', () => { if (!this.desk.narrow) d.open = true; });
          box.append(d);
        }
      }
      return box;
    };
    bar.append(toggle, entries(tree, 0));
    document.addEventListener('pointerdown', (e) => { if (!bar.contains(e.target)) this.closeMenus(); });
    menuKeys(bar, () => this.closeMenus());
    return bar;
  }

  // The menu bar's one Tab stop (the toggle on a narrow screen, where it is folded).
  focusMenu() {
    const toggle = this.menuBar.querySelector('.menu-toggle');
    if (toggle.checkVisibility() && !this.menuBar.classList.contains('open')) toggle.focus();
    else this.menuBar.querySelector('[tabindex="0"]')?.focus();
  }

  closeMenus() {
    for (const d of this.menuBar.querySelectorAll('details[open]')) d.open = false;
    this.menuBar.classList.remove('open');
  }

  // Typing lists the commands the words match; the arrows choose, Enter opens.
  searching() {
    let chosen = -1, hits = [];
    const show = () => {
      [...this.hits.children].forEach((li, i) => li.setAttribute('aria-selected', i === chosen));
      this.search.setAttribute('aria-expanded', hits.length > 0);
      if (chosen >= 0) this.search.setAttribute('aria-activedescendant', `search-hit-${chosen}`);
      else this.search.removeAttribute('aria-activedescendant');
    };
    const openHit = (h) => {
      this.search.value = '';
      this.hits.replaceChildren();
      hits = [];
      chosen = -1;
      show();
      this.desk.openForm(h.form, h.mode);
    };
    this.search.addEventListener('input', () => {
      const words = this.search.value.trim();
      hits = words ? this.core.search(words).slice(0, 12) : [];
      chosen = hits.length ? 0 : -1;
      this.hits.replaceChildren(...hits.map((h, i) => {
        const li = el('li', { role: 'option', 'data-opens': h.form, id: `search-hit-${i}` },
          el('b', {}, h.caption), el('small', {}, h.path));
        li.addEventListener('click', () => openHit(h));
        return li;
      }));
      show();
    });
    this.search.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        if (hits.length) chosen = (chosen + (e.key === 'ArrowDown' ? 1 : hits.length - 1)) % hits.length;
        show();
      } else if (e.key === 'Enter' && chosen >= 0) {
        e.preventDefault();
        openHit(hits[chosen]);
      } else if (e.key === 'Escape') {
        this.search.value = '';
        this.hits.replaceChildren();
        hits = [];
        chosen = -1;
        show();
      }
    });
  }
}

async function start() {
  const locale = new URLSearchParams(location.search).get('locale');
  const core = await startCore(locale);
  const desk = new Desk(core);
  window.velmorante = desk;  // for the browser's console and the tests
  desk.openFromHash();
  addEventListener('hashchange', () => desk.openFromHash());
  document.body.dataset.ready = '';
  performance.mark('velmorante-ready');
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

start();
