// Times the page in headless Chromium from the local server and weighs the
// site: its size compressed; from navigation to an interactive main window
// (the median of 10 loads); from a keystroke in an input to the updated
// window, the 95th percentile in every window (geometric mean and worst).
//   node web/tests/measure.mjs build-web [FORM...]
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const build = resolve(process.argv[2] || 'build-web');
const site = join(build, 'site');
const budget = (figure, limit, unit) => `${figure} ${unit} (budget ${limit} ${unit}: ${figure <= limit ? 'met' : 'MISSED'})`;

// --- the size of the site, every file compressed (gzip -9)
const sizes = readdirSync(site).map((f) => [f, gzipSync(readFileSync(join(site, f)), { level: 9 }).length]);
const total = sizes.reduce((s, [, n]) => s + n, 0);
const asFile = sizes.find(([f]) => f === 'velmorante-wasm.js')?.[1] ?? 0;
console.log(`site compressed: ${budget(+(total / 1048576).toFixed(2), 2, 'MB')}; ` +
  `served without the file:// copy of the core: ${((total - asFile) / 1048576).toFixed(2)} MB`);

const server = await serve(site, 0);
const base = `http://127.0.0.1:${server.address().port}/index.html?locale=it_IT`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });

// --- navigation to an interactive main window: the first load (nothing
// cached) apart, then the median of 10
const load = async () => {
  await page.goto('about:blank');
  const t = Date.now();
  await page.goto(base);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  const wall = Date.now() - t;
  // the page's own marks, from its navigation: the core made, the desk ready
  const marks = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])));
  return { wall, core: marks['velmorante-core'], ready: marks['velmorante-ready'] };
};
const first = await load();
const loads = [];
for (let i = 0; i < 10; ++i) loads.push(await load());
const median = (key) => {
  const v = loads.map((l) => l[key]).sort((a, b) => a - b);
  return Math.round((v[4] + v[5]) / 2);
};
const walls = loads.map((l) => l.wall).sort((a, b) => a - b);
console.log(`navigation to the main window, seen from outside: median ${budget(median('wall'), 500, 'ms')} of 10 ` +
  `(best ${walls[0]}, worst ${walls[9]}; first load, nothing cached: ${first.wall} ms)`);
console.log(`  inside the page (medians): core made at ${median('core')} ms, main window ready at ${median('ready')} ms`);

// --- a keystroke in each window: its first input typed into 100 times
const forms = process.argv.length > 3 ? process.argv.slice(3)
  : execFileSync('node', [join(build, 'velmorante-cli.js'), 'list'], { encoding: 'utf8' }).trim().split('\n').map((l) => l.split('\t')[0]);
const p95 = await page.evaluate(async (forms) => {
  const desk = window.velmorante, out = {};
  for (const form of forms) {
    const w = desk.openForm(form, 'modeless');
    const input = w && [...w.controls.values()].find((e) => e?.tagName === 'INPUT' && e.type === 'text' && !e.disabled);
    if (input) {
      const times = [];
      for (let i = 0; i < 100; ++i) {
        input.value = String(1 + (i % 30) / 10);
        const t = performance.now();
        input.dispatchEvent(new Event('input', { bubbles: true }));
        void w.element.offsetHeight;  // the window laid out again
        times.push(performance.now() - t);
      }
      times.sort((a, b) => a - b);
      out[form] = [times[94], times[49]];
    }
    for (const d of document.querySelectorAll('dialog[data-message]')) d.close();
    for (const x of [...desk.windows].reverse()) desk.close(x);
    await new Promise(requestAnimationFrame);
  }
  return out;
}, forms);
const geomean = (list) => Math.exp(list.reduce((s, t) => s + Math.log(Math.max(t, 0.01)), 0) / list.length);
const entries = Object.entries(p95).sort((a, b) => b[1][0] - a[1][0]);
console.log(`keystroke to updated window, p95 per window over ${entries.length} windows with an input: ` +
  `geomean ${geomean(entries.map(([, t]) => t[0])).toFixed(2)} ms, worst ${budget(+entries[0][1][0].toFixed(2), 16, 'ms')} (${entries[0][0]})`);
console.log(`  windows over the budget: ${entries.filter(([, t]) => t[0] > 16).length} of ${entries.length}`);
console.log(`  slowest p95: ${entries.slice(0, 5).map(([f, t]) => `${f} ${t[0].toFixed(2)}`).join(', ')}`);
const medians = entries.map(([f, t]) => [f, t[1]]).sort((a, b) => b[1] - a[1]);
console.log(`  median per window: geomean ${geomean(medians.map(([, t]) => t)).toFixed(2)} ms, worst ${medians[0][1].toFixed(2)} ms (${medians[0][0]})`);
console.log(`  (load average while measuring: ${(await import('node:os')).loadavg().map((l) => l.toFixed(1)).join(' ')})`);
await browser.close();
server.close();
