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

// The turn of an ellipse or arc about its centre (counter-clockwise degrees), as SVG writes it.
const turned = (s, cx, cy) => (s.rotation ? { transform: `rotate(${f(-s.rotation)} ${f(cx)} ${f(cy)})` } : {});

function arc(s) {
  const rx = s.x2 / 2, ry = s.y2 / 2, cx = s.x1 + rx, cy = s.y1 + ry;
  if (Math.abs(s.span) >= 360) return svgElement('ellipse', { cx: f(cx), cy: f(cy), rx: f(rx), ry: f(ry), ...turned(s, cx, cy) });
  const at = (deg) => {
    const t = (deg * Math.PI) / 180;
    return `${f(cx + rx * Math.cos(t))} ${f(cy - ry * Math.sin(t))}`;
  };
  const large = Math.abs(s.span) > 180 ? 1 : 0, sweep = s.span > 0 ? 0 : 1;
  return svgElement('path', { d: `M${at(s.start)} A${f(rx)} ${f(ry)} 0 ${large} ${sweep} ${at(s.start + s.span)}`, ...turned(s, cx, cy) });
}

// One shape as an SVG element; a standard symbol is the group of the plain
// shapes the core draws it with.
function shapeElement(s, ink) {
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
    case 'ellipse': {
      const cx = s.x1 + s.x2 / 2, cy = s.y1 + s.y2 / 2;
      e = svgElement('ellipse', { cx, cy, rx: s.x2 / 2, ry: s.y2 / 2, ...turned(s, cx, cy) });
      break;
    }
    case 'arc': e = arc(s); break;
    case 'text':
      e = svgElement('text', { x: s.x1, y: s.y1, 'dominant-baseline': 'central', 'font-size': 11, stroke: 'none', fill: colour });
      e.textContent = s.text;
      return e;
    case 'symbol':
      e = svgElement('g');
      for (const part of s.parts) e.append(shapeElement(part, ink));
      return e;
    default: return null;
  }
  e.setAttribute('stroke', colour);
  if (s.width !== 1) e.setAttribute('stroke-width', s.width);
  if (s.filled) e.setAttribute('fill', colour);
  if (s.dashed) e.setAttribute('stroke-dasharray', '3 3');
  return e;
}

// The shapes of a drawing as one <svg>, `ink` for the system's colour.
export function drawingSvg(art, ink = 'currentColor') {
  const svg = svgElement('svg', {
    viewBox: `0 0 ${art.width} ${art.height}`, class: 'drawing', 'stroke-linecap': 'round', 'stroke-linejoin': 'round',
    fill: 'none', stroke: ink, role: 'img',
  });
  for (const s of art.shapes) {
    const e = shapeElement(s, ink);
    if (e) svg.append(e);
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
