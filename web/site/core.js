// The core of the workbench, compiled to WebAssembly: every window, its
// arithmetic, texts, focus rule and arrangement live there. This module only
// calls it and reads its JSON answers. loadCore is the core's loader, the
// global of velmorante.js, the script loaded before the page.

// Opened as a file, the page can fetch nothing: the core's code then comes
// from a script of its own (loaded only then, it is large).
function embeddedCode() {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'velmorante-wasm.js';
    script.onload = () => {
      const text = atob(self.velmoranteWasm);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      delete self.velmoranteWasm;
      script.remove();
      resolve({ wasmBinary: bytes });
    };
    script.onerror = reject;
    document.head.append(script);
  });
}

// Served, the core's code was set compiling by index.html while the page
// loaded (velmoranteCode); the core is made of it.
function compiledCode() {
  const compiled = self.velmoranteCode || WebAssembly.compileStreaming(fetch('velmorante.wasm'));
  return {
    instantiateWasm(imports, done) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
        .catch((e) => console.error(`VELMORANTE: ${e}`));
      return {};
    },
  };
}

export async function startCore(locale) {
  const m = await loadCore(location.protocol === 'file:' ? await embeddedCode() : compiledCode());
  performance.mark('velmorante-core');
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
