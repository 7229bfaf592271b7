// The pictures of picture buttons and pictures without a drawing: an exit
// door, a printer, or a plain picture, chosen by the picture's name.
import { svgElement } from './drawing.js';

function kindOf(name) {
  const n = String(name).toLowerCase();
  if (/exit|esci|door|porta|chiudi/.test(n)) return 'door';
  if (/stampa|print/.test(n)) return 'printer';
  return 'other';
}

const PICTURES = {
  door: `<rect x="14" y="6" width="30" height="52" fill="#ebebeb"/>
    <polygon points="14,6 32,12 32,62 14,58" fill="#965f2d"/>
    <circle cx="28" cy="36" r="2.2" fill="#e6c850"/>
    <path d="M38 32 H58 M50 24 L58 32 L50 40" stroke="#c81e1e" stroke-width="4"/>`,
  printer: `<rect x="18" y="6" width="28" height="20" fill="#fff"/>
    <rect x="6" y="24" width="52" height="24" rx="4" fill="#bebec3"/>
    <rect x="16" y="40" width="32" height="18" fill="#fff"/>
    <path d="M21 47 H43 M21 52 H38"/>`,
  other: `<rect x="6" y="10" width="52" height="44" rx="5" fill="#d2e1f5"/>
    <polygon points="10,50 26,30 36,42 44,34 54,50" fill="#5a8c5a"/>
    <circle cx="44" cy="22" r="5" fill="#f0c83c"/>`,
};

export function pictureSvg(name) {
  const svg = svgElement('svg', {
    viewBox: '0 0 64 64', class: 'picture-icon', 'aria-hidden': 'true', stroke: '#282828', 'stroke-width': '2.5',
    'stroke-linecap': 'round', 'stroke-linejoin': 'round', fill: 'none',
  });
  svg.innerHTML = PICTURES[kindOf(name)];
  return svg;
}
