// The core of the workbench, compiled to WebAssembly: every window, its
// arithmetic, texts, focus rule and arrangement live there. This module only
// calls it and reads its JSON answers.
import loadCore from './velmorante.mjs';

export async function startCore(locale) {
  const m = await loadCore();
  const text = (name, ...types) => m.cwrap(name, 'string', types);
  const json = (name, ...types) => {
    const f = text(name, ...types);
    return (...args) => JSON.parse(f(...args));
  };
  const setLocale = m.cwrap('vm_set_locale', 'number', ['string']);
  // the regional format of the browser's language (or of ?locale=NAME);
  // a language Intl does not know leaves the Italian format
  for (const name of [locale, ...(navigator.languages || []), navigator.language].filter(Boolean))
    if (setLocale(name)) break;
  return {
    menu: json('vm_menu'),
    search: json('vm_search', 'string'),
    mode: text('vm_mode', 'string'),
    open: m.cwrap('vm_open', 'number', ['string', 'number']),
    release: m.cwrap('vm_release', null, ['number']),
    definitions: json('vm_definitions', 'number'),
    state: json('vm_state', 'number'),
    layout: json('vm_layout', 'number'),
    event: json('vm_event', 'number', 'string', 'string', 'number', 'string'),
    results: text('vm_results', 'number'),
    curveChoices: json('vm_curve_choices', 'number'),
    curve: json('vm_curve', 'number', 'string', 'number', 'number', 'number', 'string'),
    mainTitle: json('vm_main_title', 'string'),
    mainWindow: json('vm_main_window'),
    accessible: text('vm_accessible', 'number'),
    announce: text('vm_announce', 'number'),
    tabStops: text('vm_tab_stops', 'number'),
    readable: readableColours(text('vm_readable_color', 'string', 'string', 'string')),
  };
}

// A colour ("#rrggbb", null for the system's) made readable on its
// background (null: `system`): the core's rule, asked once per pair.
function readableColours(ask) {
  const known = new Map();
  return (color, background, system) => {
    if (!color) return '';
    const key = `${color} ${background} ${system}`;
    if (!known.has(key)) known.set(key, ask(color, background || '', system));
    return known.get(key);
  };
}
