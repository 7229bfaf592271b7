// What the page does for a screen reader and for the keyboard alone: the
// polite live region results are spoken through, the menu bar's arrow keys,
// switching between the open windows, and pictures or labels that act on a
// click made into buttons. The words themselves come from the core.

// One polite live region for the whole page. What to say is asked of the
// core (the results changed since it last said them): at once after a
// click, after a pause while the user types (a live window speaks once the
// typing stops, not at every key).
export class Announcer {
  constructor(pause = 700) {
    this.pause = pause;
    this.timer = 0;
    this.waiting = new Set();  // the windows' functions that tell what changed
    this.region = document.createElement('div');
    this.region.className = 'offscreen';
    this.region.setAttribute('aria-live', 'polite');
    this.region.setAttribute('data-announce', '');
    document.body.append(this.region);
  }

  // changes: a function answering the text to say (empty: nothing);
  // `later`: after the pause, which a newer call starts again.
  say(changes, later = false) {
    this.waiting.add(changes);
    clearTimeout(this.timer);
    if (later) this.timer = setTimeout(() => this.flush(), this.pause);
    else this.flush();
  }

  flush() {
    const texts = [...this.waiting].map((f) => f()).filter(Boolean);
    this.waiting.clear();
    if (texts.length) this.speak(texts.join('\n'));
  }

  speak(text) {
    // the same text twice in a row is still said: clear, then write
    this.region.textContent = '';
    setTimeout(() => {
      this.region.textContent = text;
      this.region.dataset.said = text;
    }, 30);
  }
}

// A picture, label or drawing label that does something on a click is also
// a button of the keyboard: focusable, named, Enter and Space press it.
export function asButton(e, press) {
  e.setAttribute('role', 'button');
  e.setAttribute('tabindex', '0');
  e.dataset.pressable = '';
  e.addEventListener('keydown', (k) => {
    if ((k.key === 'Enter' || k.key === ' ') && !k.ctrlKey && !k.altKey) {
      k.preventDefault();
      k.stopPropagation();
      press();
    }
  });
}

// The menu bar as a screen reader's menu bar: one Tab stop; Left and Right
// go along the bar, Down opens a menu, Up and Down move in it, Right opens a
// submenu, Left and Escape close it, Home and End go to the ends.
export function menuKeys(bar, closeAll) {
  const top = () => [...bar.querySelectorAll(':scope > .menu-items > details > summary, :scope > .menu-items > button')];
  const itemsOf = (box) => [...box.children].map((c) => (c.tagName === 'DETAILS' ? c.firstElementChild : c));
  const boxOf = (item) => (item.tagName === 'SUMMARY' ? item.parentElement : item).parentElement;
  const isTop = (item) => boxOf(item).classList.contains('menu-items');
  const openMenu = (summary) => {
    const d = summary.parentElement;
    d.open = true;
    const first = itemsOf(d.querySelector(':scope > .submenu'))[0];
    first?.focus();
  };
  const topOf = (item) => {
    let d = item.closest('.menu-items > details');
    return d ? d.firstElementChild : item;
  };
  const along = (item, step) => {
    const list = top(), i = list.indexOf(topOf(item));
    const next = list[(i + step + list.length) % list.length];
    const wasOpen = next && item !== topOf(item);
    closeAll();
    if (!next) return;
    next.focus();
    if (wasOpen && next.tagName === 'SUMMARY') openMenu(next);
  };
  const roving = () => {
    const list = top();
    for (const e of bar.querySelectorAll('summary, button[role=menuitem]')) e.tabIndex = -1;
    const current = bar.contains(document.activeElement) && document.activeElement !== bar ? topOf(document.activeElement) : list[0];
    if (current) current.tabIndex = 0;
  };
  bar.addEventListener('focusin', roving);
  bar.addEventListener('keydown', (e) => {
    const item = e.target.closest('summary, button[role=menuitem]');
    if (e.ctrlKey || e.altKey || e.metaKey) return;
    if (!item || isTop(item)) {
      if (e.key === 'Escape') closeAll();
      if (!item) return;
    }
    const list = isTop(item) ? top() : itemsOf(boxOf(item));
    const i = list.indexOf(item);
    const move = (to) => { e.preventDefault(); to?.focus(); };
    const summary = item.tagName === 'SUMMARY';
    if (isTop(item)) {
      if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') { e.preventDefault(); along(item, e.key === 'ArrowRight' ? 1 : -1); }
      else if (summary && (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ')) { e.preventDefault(); openMenu(item); }
      else if (e.key === 'Home') move(list[0]);
      else if (e.key === 'End') move(list[list.length - 1]);
      return;
    }
    const parent = boxOf(item).parentElement;  // the details this menu belongs to
    if (e.key === 'ArrowDown') move(list[(i + 1) % list.length]);
    else if (e.key === 'ArrowUp') move(list[(i - 1 + list.length) % list.length]);
    else if (e.key === 'Home') move(list[0]);
    else if (e.key === 'End') move(list[list.length - 1]);
    else if (summary && (e.key === 'ArrowRight' || e.key === 'Enter' || e.key === ' ')) { e.preventDefault(); openMenu(item); }
    else if (e.key === 'ArrowRight') { e.preventDefault(); along(item, 1); }
    else if (e.key === 'ArrowLeft' && !isTop(parent.firstElementChild)) {
      e.preventDefault();
      parent.open = false;
      parent.firstElementChild.focus();
    } else if (e.key === 'ArrowLeft') { e.preventDefault(); along(item, -1); }
    else if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      parent.open = false;
      parent.firstElementChild.focus();
    } else if (e.key === 'Tab') closeAll();
  });
  roving();
}

// The arrows move in a small popup menu; Escape closes it and gives the
// focus back to where it was.
export function popupKeys(menu, back) {
  menu.addEventListener('keydown', (e) => {
    const items = [...menu.querySelectorAll('[role=menuitem]')], i = items.indexOf(document.activeElement);
    const step = { ArrowDown: 1, ArrowUp: -1 }[e.key];
    if (step) {
      e.preventDefault();
      items[(i + step + items.length) % items.length].focus();
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      e.preventDefault();
      e.stopPropagation();
      menu.remove();
      back?.focus();
    }
  });
}

// The core's names, descriptions and roles on the elements of a window.
// element(key): the element that shows a control (or an option), or null.
export function nameControls(acc, element, descriptions) {
  for (const [key, a] of Object.entries(acc)) {
    const e = element(key);
    if (!e) continue;
    // a list showing its prompt is described by it where the core gives no
    // description (the prompt on the box itself is hidden from a reader)
    describe(e, a.description || e.dataset.prompt || '', descriptions);
    switch (a.role) {
      case 'result':
        e.setAttribute('role', 'textbox');
        e.setAttribute('aria-readonly', 'true');
        nameBy(e, a.name);
        break;
      case 'drawing':
      case 'picture':
      case 'picture-button':
        if (e.tagName === 'BUTTON') nameBy(e, a.name);
        else namePicture(e, a.name);
        break;
      case 'text':
        if (e.dataset.pressable !== undefined) nameBy(e, a.name);
        break;
      default:  // input, list, options, option, button, frame
        nameBy(e, a.name);
    }
  }
}

// Named by its captions where they say the name (a grid's row and column
// captions), and by the name itself (the same words, where the captions are
// out of sight).
function nameBy(e, name) {
  const ids = e.dataset.captions ? e.dataset.captions.split(' ') : [];
  const said = ids.map((id) => document.getElementById(id)?.textContent.trim()).join(' ').replace(/\s+/g, ' ');
  if (ids.length && said === name.replace(/\s+/g, ' ').trim()) e.setAttribute('aria-labelledby', ids.join(' '));
  else e.removeAttribute('aria-labelledby');
  if (name) e.setAttribute('aria-label', name);
  else e.removeAttribute('aria-label');
}

// A drawing or picture is an image named by what it shows; a button when a
// click on it does something; nothing to a screen reader when unnamed.
function namePicture(e, name) {
  const svg = e.querySelector(':scope > svg');
  if (e.dataset.pressable !== undefined) {
    nameBy(e, name);
    svg?.setAttribute('aria-hidden', 'true');
  } else if (name) {
    svg?.removeAttribute('aria-hidden');
    svg?.setAttribute('role', svg.querySelector('[data-pressable]') ? 'group' : 'img');
    svg?.setAttribute('aria-label', name);
  } else {
    svg?.setAttribute('aria-hidden', 'true');
  }
}

// The description (the tooltip, as plain text) in a hidden element the
// control is described by.
function describe(e, text, descriptions) {
  const id = `${e.id}-description`;
  let d = document.getElementById(id);
  if (!text) {
    e.removeAttribute('aria-describedby');
    d?.remove();
    return;
  }
  if (!d) {
    d = document.createElement('span');
    d.id = id;
    descriptions.append(d);
  }
  d.textContent = text;
  e.setAttribute('aria-describedby', id);
}
