// "Grafico al variare di un dato...": one result of a window over a range
// of one of its inputs, computed by the core on a copy of the window, drawn
// as SVG with its points marked, and saved as CSV.
import { svgElement } from './drawing.js';

function el(tag, attrs = {}, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  e.append(...children);
  return e;
}

// Round numbers for the axes: about `count` steps from lo to hi.
function ticks(lo, hi, count) {
  if (!(hi > lo)) return [lo];
  const raw = (hi - lo) / count, p = 10 ** Math.floor(Math.log10(raw));
  const step = [1, 2, 5, 10].map((k) => k * p).find((s) => s >= raw);
  const out = [];
  for (let v = Math.ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) out.push(v);
  return out;
}

function plot(points, numbers) {
  const W = 560, H = 320, L = 64, R = 16, T = 12, B = 36;
  const svg = svgElement('svg', { viewBox: `0 0 ${W} ${H}`, class: 'curve-plot', role: 'img' });
  const xs = points.map((p) => p[0]), ys = points.filter((p) => p[1] !== null).map((p) => p[1]);
  if (!ys.length) return svg;
  let x0 = Math.min(...xs), x1 = Math.max(...xs), y0 = Math.min(...ys), y1 = Math.max(...ys);
  if (x0 === x1) { x0 -= 1; x1 += 1; }
  if (y0 === y1) { y0 -= Math.abs(y0) * 0.1 || 1; y1 += Math.abs(y1) * 0.1 || 1; }
  const px = (x) => L + ((x - x0) / (x1 - x0)) * (W - L - R), py = (y) => H - B - ((y - y0) / (y1 - y0)) * (H - T - B);
  const axes = svgElement('g', { class: 'axes' });
  for (const v of ticks(x0, x1, 6)) {
    axes.append(svgElement('line', { x1: px(v), x2: px(v), y1: T, y2: H - B, class: 'grid-line' }));
    const t = svgElement('text', { x: px(v), y: H - B + 16, 'text-anchor': 'middle' });
    t.textContent = numbers.format(v);
    axes.append(t);
  }
  for (const v of ticks(y0, y1, 5)) {
    axes.append(svgElement('line', { x1: L, x2: W - R, y1: py(v), y2: py(v), class: 'grid-line' }));
    const t = svgElement('text', { x: L - 6, y: py(v), 'text-anchor': 'end', 'dominant-baseline': 'central' });
    t.textContent = numbers.format(v);
    axes.append(t);
  }
  axes.append(svgElement('rect', { x: L, y: T, width: W - L - R, height: H - T - B, class: 'frame' }));
  svg.append(axes);
  // one solid line a run of computed points; a refused value is a gap
  let run = '';
  const runs = [];
  for (const [x, y] of points) {
    if (y === null) { if (run) runs.push(run); run = ''; continue; }
    run += `${run ? 'L' : 'M'}${px(x).toFixed(1)} ${py(y).toFixed(1)} `;
    svg.append(svgElement('circle', { cx: px(x), cy: py(y), r: 2.5, class: 'mark' }));
  }
  if (run) runs.push(run);
  for (const d of runs) svg.prepend(svgElement('path', { d, class: 'line' }));
  svg.prepend(axes);
  return svg;
}

// back: what takes the focus again when the dialog closes ({focus()}).
export function showCurve(core, w, back = null) {
  const choices = core.curveChoices(w.handle);
  const numbers = new Intl.NumberFormat(navigator.language, { maximumSignificantDigits: 6 });
  const plain = (x) => String(+x.toPrecision(12));
  const input = el('select', { name: 'vary' }, ...choices.inputs.map((c) => el('option', { value: c.name }, c.caption)));
  const result = el('select', { name: 'result' }, ...choices.results.map((c) => el('option', { value: c.name }, c.caption)));
  const from = el('input', { type: 'text', name: 'from', inputmode: 'decimal' });
  const to = el('input', { type: 'text', name: 'to', inputmode: 'decimal' });
  const count = el('input', { type: 'number', name: 'points', min: '2', max: '2000', value: '50' });
  const pick = () => {
    const now = choices.inputs[input.selectedIndex]?.now ?? 0;
    from.value = plain(now > 0 ? now / 2 : 0);
    to.value = plain(now > 0 ? now * 2 : 10);
  };
  input.addEventListener('change', pick);
  pick();
  const row = (caption, control) => el('label', { class: 'curve-field' }, el('span', {}, caption), control);
  const area = el('div', { class: 'curve-area' });
  const note = el('p', { class: 'curve-note', role: 'status' });
  const draw = el('button', { type: 'button' }, 'TRACCIA');
  const csv = el('button', { type: 'button', disabled: '' }, 'Salva CSV...');
  const svgSave = el('button', { type: 'button', disabled: '' }, 'Salva SVG...');
  const close = el('button', { type: 'button' }, 'CHIUDI');
  const dialog = el('dialog', { class: 'curve', 'data-curve': '', 'aria-labelledby': 'curve-title' },
    el('div', { class: 'message-title', id: 'curve-title' }, `GRAFICO - ${w.caption.textContent}`),
    el('div', { class: 'curve-fields' }, row('Dato che varia :', input), row('Da :', from), row('A :', to),
      row('Numero di punti :', count), row('Risultato :', result)),
    area, note, el('div', { class: 'buttons' }, draw, csv, svgSave, close));
  let last = null;
  const save = (text, type, name) => {
    const a = el('a', { href: URL.createObjectURL(new Blob([text], { type })), download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  };
  draw.addEventListener('click', () => {
    const answer = core.curve(w.handle, input.value, parseFloat(from.value) || 0, parseFloat(to.value) || 0,
      Math.max(2, Math.min(2000, parseInt(count.value, 10) || 2)), result.value);
    note.textContent = answer.error || '';
    last = answer.error ? null : answer;
    area.replaceChildren(last ? plot(last.points, numbers) : '');
    // the plot is named by the two quantities it shows, in the window's words
    area.firstElementChild?.setAttribute('aria-label', `${result.selectedOptions[0]?.text} / ${input.selectedOptions[0]?.text}`);
    csv.disabled = svgSave.disabled = !last;
  });
  csv.addEventListener('click', () => last && save(last.csv, 'text/csv', `${w.form}.csv`));
  svgSave.addEventListener('click', () => {
    const svg = area.querySelector('svg');
    if (svg) save(new XMLSerializer().serializeToString(svg), 'image/svg+xml', `${w.form}.svg`);
  });
  close.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => {
    dialog.remove();
    back?.focus();
  });
  document.body.append(dialog);
  dialog.showModal();
}
