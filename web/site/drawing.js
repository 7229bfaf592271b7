// Drawings of the kit as SVG: the shapes in the drawing's own units (the
// viewBox), so a drawing is sharp at any size and scales to its column; the
// window's value labels are written in the boxes the layout model gives them.
const NS = 'http://www.w3.org/2000/svg';

export function svgElement(name, attrs = {}) {
  const e = document.createElementNS(NS, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  return e;
}

const f = (x) => Math.round(x * 100) / 100;

// A coil of `turns` half-circles along the x axis, from x0 to x1.
// (at height y; `down` turns them the other way)
function turns(x0, x1, h, n, y = 0, down = false) {
  const w = (x1 - x0) / n;
  let d = `M${f(x0)} ${f(y)}`;
  for (let i = 0; i < n; ++i) d += ` A${f(w / 2)} ${f(h)} 0 0 ${down ? 0 : 1} ${f(x0 + (i + 1) * w)} ${f(y)}`;
  return d;
}

function arrowHead(tip, from, size) {
  const dx = from[0] - tip[0], dy = from[1] - tip[1];
  const len = Math.hypot(dx, dy);
  if (len <= 0) return '';
  const a = Math.atan2(dy, dx), s = (25 * Math.PI) / 180;
  const p = (t) => `${f(tip[0] + size * Math.cos(t))} ${f(tip[1] + size * Math.sin(t))}`;
  return `M${f(tip[0])} ${f(tip[1])} L${p(a + s)} L${p(a - s)} Z`;
}

// The standard symbols, drawn in a frame where the first point is the
// origin and the second lies on the positive x axis: [path, filled path].
function symbolPaths(s, len) {
  const mid = len / 2;
  switch (s.symbol) {
    case 'resistor': {
      const body = Math.min(len * 0.6, 40), h = Math.min(len * 0.12, 6), x0 = mid - body / 2, x1 = mid + body / 2;
      let d = `M0 0 L${f(x0)} 0`;
      for (let i = 0; i < 6; ++i) d += ` L${f(x0 + (body * (i + 0.5)) / 6)} ${i % 2 ? f(h) : f(-h)}`;
      return [`${d} L${f(x1)} 0 L${f(len)} 0`, ''];
    }
    case 'capacitor': {
      const g = Math.min(len * 0.1, 5), h = Math.min(len * 0.35, 12);
      return [`M0 0 H${f(mid - g)} M${f(mid + g)} 0 H${f(len)} M${f(mid - g)} ${f(-h)} V${f(h)} M${f(mid + g)} ${f(-h)} V${f(h)}`, ''];
    }
    case 'inductor': {
      const body = Math.min(len * 0.75, 60), h = Math.min(body / 8, 6), x0 = mid - body / 2, x1 = mid + body / 2;
      return [`M0 0 H${f(x0)} ${turns(x0, x1, h, 4)} M${f(x1)} 0 H${f(len)}`, ''];
    }
    case 'transformer': {
      const body = len * 0.8, h = Math.min(body / 8, 6), x0 = mid - body / 2, x1 = mid + body / 2;
      const off = Math.max(h * 2, 6);
      return [`${turns(x0, x1, h, 4, -off)} ${turns(x0, x1, h, 4, off, true)} M${f(x0)} -1.5 H${f(x1)} M${f(x0)} 1.5 H${f(x1)}`, ''];
    }
    case 'generator': {
      const r = Math.min(len / 2, 14);
      return [`M0 0 H${f(mid - r)} M${f(mid + r)} 0 H${f(len)} M${f(mid + r)} 0 A${f(r)} ${f(r)} 0 1 0 ${f(mid - r)} 0 A${f(r)} ${f(r)} 0 1 0 ${f(mid + r)} 0`, ''];
    }
    case 'coax': {
      const h = Math.min(len * 0.15, 5), rx = h / 2.5;
      const ring = (x) => `M${f(x + rx)} 0 A${f(rx)} ${f(h)} 0 1 0 ${f(x - rx)} 0 A${f(rx)} ${f(h)} 0 1 0 ${f(x + rx)} 0`;
      return [`M0 ${f(-h)} H${f(len)} M0 ${f(h)} H${f(len)} ${ring(0)} ${ring(len)}`, '', `M0 0 H${f(len)}`];
    }
    case 'arrow':
      return [`M0 0 H${f(len)}`, arrowHead([len, 0], [0, 0], Math.min(len * 0.3, 7))];
    case 'dimension': {
      const head = Math.min(len * 0.25, 7);
      return [`M0 0 H${f(len)}`, arrowHead([len, 0], [0, 0], head) + arrowHead([0, 0], [len, 0], head)];
    }
  }
  return ['', ''];
}

function symbol(s, stroke) {
  const g = svgElement('g');
  const len = Math.hypot(s.x2 - s.x1, s.y2 - s.y1);
  if (s.symbol === 'ground' || s.symbol === 'antenna') {
    const k = len > 0 ? len / (s.symbol === 'ground' ? 12 : 20) : 1;
    g.setAttribute('transform', `translate(${f(s.x1)} ${f(s.y1)}) scale(${f(k)})`);
    g.setAttribute('stroke-width', s.width / k);
    const d = s.symbol === 'ground' ? 'M0 0 V6 M-9 6 H9 M-6 9 H6 M-3 12 H3' : 'M0 0 V-20 M0 -8 L-8 -20 M0 -8 L8 -20 M-8 -20 H8';
    g.append(svgElement('path', { d }));
    return g;
  }
  if (len <= 0) return g;
  const angle = (Math.atan2(s.y2 - s.y1, s.x2 - s.x1) * 180) / Math.PI;
  const local = svgElement('g', { transform: `translate(${f(s.x1)} ${f(s.y1)}) rotate(${f(angle)})` });
  const [d, filled, dashed] = symbolPaths(s, len);
  if (d) local.append(svgElement('path', { d }));
  if (filled) local.append(svgElement('path', { d: filled, fill: stroke }));
  if (dashed) local.append(svgElement('path', { d: dashed, 'stroke-dasharray': '3 3' }));
  g.append(local);
  if (s.symbol === 'generator') {
    // the wave stays upright, whichever way the generator runs
    const r = Math.min(len / 2, 14), w = r * 1.2;
    const cx = (s.x1 + s.x2) / 2, cy = (s.y1 + s.y2) / 2;
    let wave = `M${f(cx - w / 2)} ${f(cy)}`;
    for (let i = 1; i <= 24; ++i) wave += ` L${f(cx - w / 2 + (w * i) / 24)} ${f(cy - r * 0.4 * Math.sin((2 * Math.PI * i) / 24))}`;
    g.append(svgElement('path', { d: wave }));
  }
  return g;
}

function arc(s) {
  const rx = s.x2 / 2, ry = s.y2 / 2, cx = s.x1 + rx, cy = s.y1 + ry;
  if (Math.abs(s.span) >= 360) return svgElement('ellipse', { cx: f(cx), cy: f(cy), rx: f(rx), ry: f(ry) });
  const at = (deg) => {
    const t = (deg * Math.PI) / 180;
    return `${f(cx + rx * Math.cos(t))} ${f(cy - ry * Math.sin(t))}`;
  };
  const large = Math.abs(s.span) > 180 ? 1 : 0, sweep = s.span > 0 ? 0 : 1;
  return svgElement('path', { d: `M${at(s.start)} A${f(rx)} ${f(ry)} 0 ${large} ${sweep} ${at(s.start + s.span)}` });
}

// The shapes of a drawing as one <svg>, `ink` for the system's colour.
export function drawingSvg(art, ink = 'currentColor') {
  const svg = svgElement('svg', {
    viewBox: `0 0 ${art.width} ${art.height}`, class: 'drawing', 'stroke-linecap': 'round', 'stroke-linejoin': 'round',
    fill: 'none', stroke: ink, role: 'img',
  });
  for (const s of art.shapes) {
    const colour = s.color || ink;
    let e;
    switch (s.type) {
      case 'line': e = svgElement('line', { x1: s.x1, y1: s.y1, x2: s.x2, y2: s.y2 }); break;
      case 'polyline': {
        const pts = [];
        for (let i = 0; i + 1 < s.points.length; i += 2) pts.push(`${s.points[i]},${s.points[i + 1]}`);
        e = svgElement(s.filled ? 'polygon' : 'polyline', { points: pts.join(' ') });
        break;
      }
      case 'rect': e = svgElement('rect', { x: s.x1, y: s.y1, width: s.x2, height: s.y2 }); break;
      case 'ellipse':
        e = svgElement('ellipse', { cx: s.x1 + s.x2 / 2, cy: s.y1 + s.y2 / 2, rx: s.x2 / 2, ry: s.y2 / 2 });
        break;
      case 'arc': e = arc(s); break;
      case 'text':
        e = svgElement('text', { x: s.x1, y: s.y1, 'dominant-baseline': 'central', 'font-size': 11, stroke: 'none', fill: colour });
        e.textContent = s.text;
        break;
      case 'symbol': e = symbol(s, colour); break;
      default: continue;
    }
    if (s.type !== 'text') {
      e.setAttribute('stroke', colour);
      if (s.width !== 1) e.setAttribute('stroke-width', s.width);
      if (s.filled && s.type !== 'symbol') e.setAttribute('fill', colour);
    }
    svg.append(e);
  }
  return svg;
}

// A value label of the window written on the drawing, in the boxes the
// layout model places it in (one box per column of a table row).
export function drawingLabel(name, boxes) {
  const g = svgElement('g', { 'data-control': name, class: 'drawing-label' });
  for (const b of boxes) {
    g.append(svgElement('rect', { x: b.left, y: b.top, width: b.width, height: b.height, class: 'label-back' }));
    const anchor = b.side === 'right' ? 'start' : b.side === 'left' ? 'end' : 'middle';
    const x = b.side === 'right' ? b.left : b.side === 'left' ? b.left + b.width : b.left + b.width / 2;
    const lines = b.text.split('\n');
    const t = svgElement('text', {
      x, 'text-anchor': anchor, 'font-size': b.textSize, 'dominant-baseline': 'central', stroke: 'none', 'xml:space': 'preserve',
    });
    const lineHeight = b.height / lines.length;
    lines.forEach((line, i) => {
      const span = svgElement('tspan', { x, y: f(b.top + lineHeight * (i + 0.5)) });
      span.textContent = line;
      t.append(span);
    });
    t.dataset.room = b.width;
    g.append(t);
  }
  return g;
}

// Texts wider than their box (the model's estimate errs wide, a font may
// not) are written narrower to keep inside it.
export function fitLabels(svg) {
  for (const t of svg.querySelectorAll('.drawing-label text')) {
    const room = +t.dataset.room;
    for (const span of t.querySelectorAll('tspan')) {
      span.removeAttribute('textLength');
      const need = span.getComputedTextLength();
      if (need > room && room > 0) {
        span.setAttribute('textLength', room);
        span.setAttribute('lengthAdjust', 'spacingAndGlyphs');
      }
    }
  }
}
