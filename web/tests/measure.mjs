// Times the page: from navigation to an interactive main window, and from
// a keystroke in an input to the updated results (p95 over many).
//   node web/tests/measure.mjs build-web
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const build = resolve(process.argv[2] || 'build-web');
const server = await serve(join(build, 'site'), 0);
const base = `http://127.0.0.1:${server.address().port}/index.html?locale=it_IT`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
const starts = [];
for (let i = 0; i < 5; ++i) {
  await page.goto('about:blank');
  const t = Date.now();
  await page.goto(base);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  starts.push(Date.now() - t);
}
await page.goto(`${base}#frmLC`);
await page.waitForSelector('[data-form="frmLC"]');
const keys = await page.evaluate(() => {
  const w = window.velmorante.windows.find((x) => x.form === 'frmLC');
  const input = w.controls.get('txtf');
  const times = [];
  for (let i = 0; i < 200; ++i) {
    input.value = String(1 + (i % 30) / 10);
    const t = performance.now();
    input.dispatchEvent(new Event('input', { bubbles: true }));
    times.push(performance.now() - t);
  }
  return times.sort((a, b) => a - b);
});
console.log(`navigation to the main window: ${Math.min(...starts)} ms best, ${Math.max(...starts)} ms worst of 5`);
console.log(`keystroke to updated window: p50 ${keys[100].toFixed(2)} ms, p95 ${keys[190].toFixed(2)} ms`);
await browser.close();
server.close();
