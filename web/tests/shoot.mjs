// Screenshots of windows of the page at a width: node shoot.mjs URL WIDTH OUTDIR FORM...
import { chromium } from 'playwright-core';

const [url, width, out, ...forms] = process.argv.slice(2);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
const page = await browser.newPage({ viewport: { width: +width, height: +width < 600 ? 740 : 900 }, locale: 'it-IT' });
page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') console.log('console:', m.text()); });
page.on('pageerror', (e) => console.log('pageerror:', e.stack));
for (const form of forms.length ? forms : ['']) {
  await page.goto('about:blank');  // each window on a page of its own
  await page.goto(`${url}#${form}`);
  await page.waitForSelector('body[data-ready]');
  await page.waitForTimeout(150);
  await page.screenshot({ path: `${out}/${form || 'main'}-${width}.png`, fullPage: true });
}
await browser.close();
