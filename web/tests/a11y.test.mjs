// The page as a screen reader and the keyboard alone meet it, in headless
// Chromium: axe-core over every window at 200 % zoom, the names Chromium
// computes against the core's, what the live region says against the
// driver's `accessible`, and the keyboard paths.
//   node web/tests/a11y.test.mjs build-web        (exit 0 when all pass)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const build = resolve(process.argv[2] || 'build-web');
const driver = (...args) => JSON.parse(execFileSync('node', [join(build, 'velmorante-cli.js'), ...args], { encoding: 'utf8' }));
const forms = execFileSync('node', [join(build, 'velmorante-cli.js'), 'list'], { encoding: 'utf8' }).trim().split('\n').map((l) => l.split('\t')[0]);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const server = await serve(join(build, 'site'), 0);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
let failures = 0, checks = 0;
const check = (ok, what) => { ++checks; if (!ok) { ++failures; console.log(`FAIL ${what}`); } };
const plain = (t) => (t || '').replace(/\s+/g, ' ').trim();

async function freshPage(width = 1280, height = 800) {
  const page = await browser.newPage({ viewport: { width, height }, locale: 'it-IT' });
  page.on('pageerror', (e) => check(false, `page error: ${e.message}`));
  await page.goto(`http://127.0.0.1:${server.address().port}/index.html?locale=it_IT`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return page;
}
const open = (page, form) => page.evaluate((f) => { window.velmorante.openForm(f, 'modeless'); }, form);
const closeAll = (page) => page.evaluate(() => {
  for (const d of document.querySelectorAll('dialog[open]')) d.close();
  for (const w of [...window.velmorante.windows].reverse()) window.velmorante.close(w);
});
const focused = (page) => page.evaluate(() => document.activeElement.closest('[data-form]')?.dataset.form + ' ' +
  (document.activeElement.dataset.control || document.activeElement.dataset.command || document.activeElement.textContent));

// --- axe-core: no serious or critical violation in the main window, then
// at 200 % zoom (1280 px: 640 × 400 CSS px) in every window, a message and
// the curve dialog, with nothing cut off and no sideways scrolling. A caption
// spaced out letter by letter ("E S C I") is named by the word it spells.
async function axe() {
  const page = await freshPage();
  await page.addScriptTag({ content: axeSource });
  const run = (what) => ++checks && page.evaluate(async (what) => {
    const root = what === 'main' ? document : document.querySelector(what.startsWith('dialog') ? what : `.window[data-form="${what}"]`);
    const spelt = (e) => e && e.textContent.replace(/\s+/g, '') === e.getAttribute('aria-label');
    const out = (await window.axe.run(root)).violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .flatMap((v) => v.nodes.filter((n) => !(v.id === 'label-content-name-mismatch' && spelt(document.querySelector(n.target[0]))))
        .map((n) => `${v.id} ${n.target.join(' ')}`));
    if (document.documentElement.scrollWidth > innerWidth) out.push('the page scrolls sideways');
    for (const e of root.querySelectorAll('[data-control]'))
      if (e.checkVisibility() && !e.closest('svg') && e.getBoundingClientRect().right > innerWidth + 1) out.push(`${e.dataset.control} cut off`);
    return out;
  }, what);
  for (const f of await run('main')) check(false, `main window: ${f}`);
  await page.setViewportSize({ width: 640, height: 400 });
  for (const form of forms) {
    await open(page, form);
    await page.evaluate(() => { for (const d of document.querySelectorAll('dialog[data-message]')) d.close(); });
    for (const f of await run(form)) check(false, `${form}: ${f}`);
    await closeAll(page);
  }
  await open(page, 'frmbobine');
  await page.locator('[data-control="cmdcalcola"]').click();
  for (const f of await run('dialog[data-message]')) check(false, `message: ${f}`);
  await page.locator('dialog[data-message] button').click();
  await page.keyboard.press('Shift+F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await page.locator('dialog.curve button').first().click();
  for (const f of await run('dialog.curve')) check(false, `curve: ${f}`);
  await page.close();
}

// --- every control is called what the core calls it, with its description
// (Chromium's own accessibility tree, read through the DevTools protocol)
async function names() {
  const page = await freshPage();
  const cdp = await page.context().newCDPSession(page);
  for (const form of forms) {
    await open(page, form);
    const want = await page.evaluate((f) => {
      const w = window.velmorante.windows.find((x) => x.form === f);
      const acc = JSON.parse(w.core.accessible(w.handle)), out = {};
      for (const [key, a] of Object.entries(acc)) {
        const e = w.accessibleElement(key);
        if (!e || a.role === 'text' && e.dataset.pressable === undefined || !e.checkVisibility({ visibilityProperty: true })) continue;
        (a.role === 'drawing' || a.role === 'picture') && e.dataset.pressable === undefined ? e.querySelector('svg').dataset.axKey = key : e.dataset.axKey = key;
        out[key] = a;
      }
      return out;
    }, form);
    const keys = new Map();
    const walk = (n) => {
      const a = n.attributes || [];
      for (let i = 0; i < a.length; i += 2) if (a[i] === 'data-ax-key') keys.set(n.backendNodeId, a[i + 1]);
      (n.children || []).forEach(walk);
    };
    walk((await cdp.send('DOM.getDocument', { depth: -1 })).root);
    const seen = new Set();
    for (const n of (await cdp.send('Accessibility.getFullAXTree')).nodes) {
      const key = keys.get(n.backendDOMNodeId);
      if (!key || n.ignored) continue;
      seen.add(key);
      const a = want[key];
      if (a.name) check(plain(n.name?.value) === plain(a.name), `${form} ${key}: named "${n.name?.value}", not "${a.name}"`);
      if (a.description) check(plain(n.description?.value) === plain(a.description), `${form} ${key}: described "${n.description?.value}", not "${a.description}"`);
    }
    for (const key of Object.keys(want)) if (want[key].name) check(seen.has(key), `${form} ${key}: not in the accessibility tree`);
    await closeAll(page);
  }
  await page.close();
}

// --- rows: a grid, a drawing in a live window, a live window, a message:
// what the page names and says after the steps, against the driver
async function rows() {
  const page = await freshPage();
  const said = () => page.evaluate(() => document.querySelector('[data-announce]').dataset.said || '');
  const row = async (form, steps, keys = false) => {
    const want = driver('accessible', '--locale', 'it_IT', form, ...steps);
    await open(page, form);
    const w = page.locator(`[data-form="${form}"]`);
    await page.evaluate(() => { delete document.querySelector('[data-announce]').dataset.said; });
    for (const s of steps) {
      const [, name, text] = /^([^=:]+)=(.*)$/.exec(s) || [];
      if (name && keys) await w.locator(`[data-control="${name}"]`).pressSequentially(text);
      else if (name) await w.locator(`[data-control="${name}"]`).fill(text);
      else await w.locator(`[data-control="${s.slice(6)}"]`).click();
    }
    return want;
  };
  let want = await row('frmwwl', ['txtlongr=12', 'txtlonpr=30', 'txtlonse=0', 'txtlatgr=45', 'txtlatpr=20', 'txtlatse=0', 'click:cmdcalcola']);
  await page.waitForTimeout(100);
  check(await said() === want.announcement && want.announcement !== '', `frmwwl: said "${await said()}", not "${want.announcement}"`);
  const labelled = await page.locator('[data-form="frmwwl"] [data-control="txtlatpr"]').getAttribute('aria-labelledby');
  check(labelled?.split(' ').length === 2, `frmwwl txtlatpr: labelled by ${labelled}, not its row and column captions`);
  // a live window: said once, after the typing stops, never at each key
  want = await row('frmyagi5', ['txtfrequenza=28.5'], true);
  check(await said() === '', `frmyagi5: said "${await said()}" while typing`);
  await page.waitForTimeout(1000);
  check(await said() === want.announcement && want.announcement !== '', `frmyagi5: said "${await said()}", not "${want.announcement}"`);
  const drawing = await page.locator('[data-form="frmyagi5"] [data-control="drwyagi"] svg').getAttribute('aria-label');
  check(drawing === want.controls.drwyagi.name, `frmyagi5 drwyagi: "${drawing}", not "${want.controls.drwyagi.name}"`);
  // Tab stops at a result line to read it; the window's focus stays
  await page.keyboard.press('Tab');
  const model = await page.evaluate(() => window.velmorante.windows.find((w) => w.form === 'frmyagi5').focusName);
  check((await focused(page)).endsWith(' lblriflettore') && model === 'txtfrequenza', `frmyagi5: Tab went to ${await focused(page)} (${model})`);
  // a message is an alert named by its title and described by its prompt
  want = await row('frmbobine', ['click:cmdcalcola']);
  const box = page.locator('dialog[data-message]');
  const alert = await box.evaluate((d) => [d.getAttribute('role'), document.getElementById(d.getAttribute('aria-labelledby')).textContent,
    document.getElementById(d.getAttribute('aria-describedby')).textContent]);
  check(alert[0] === 'alertdialog' && `${alert[1]}: ${alert[2]}` === want.announcement, `frmbobine: alert ${alert}, not "${want.announcement}"`);
  await page.close();
}

// --- the keyboard alone: the menu bar, Ctrl+F6, a picture that acts on a
// click, the window menu and the curve dialog; the focus always shows
async function keyboard() {
  const page = await freshPage();
  const ring = () => page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle !== 'none');
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  for (let i = 0; i < 20 && !(await page.evaluate(() => document.activeElement.dataset.command)); ++i) await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Escape');
  check(await page.evaluate(() => document.activeElement.tagName === 'SUMMARY' && !document.activeElement.parentElement.open), 'menu: Escape left its menu open');
  await page.keyboard.press('ArrowDown');
  for (let i = 0; i < 20 && !(await page.evaluate(() => document.activeElement.dataset.command)); ++i) await page.keyboard.press('ArrowRight');
  const opens = await page.evaluate(() => document.activeElement.dataset.opens);
  check(await ring(), 'menu: the focused command shows no focus');
  await page.keyboard.press('Enter');
  check((await focused(page)).startsWith(opens), `menu: Enter on a command gave the focus to ${await focused(page)}, not ${opens}`);
  await closeAll(page);
  // the search: a combobox whose chosen hit a reader hears, Enter opens it
  await page.keyboard.press('Control+f');
  await page.keyboard.type('swr');
  await page.keyboard.press('ArrowDown');
  const hit = await page.evaluate(() => document.getElementById(document.activeElement.getAttribute('aria-activedescendant'))?.dataset.opens);
  await page.keyboard.press('Enter');
  check(hit && (await focused(page)).startsWith(hit), `search: Enter on ${hit} gave the focus to ${await focused(page)}`);
  await closeAll(page);
  await open(page, 'frmbobine');
  await open(page, 'frmpassabasso');
  const visited = new Set();
  for (let i = 0; i < 3; ++i) { await page.keyboard.press('Control+F6'); visited.add((await focused(page)).split(' ')[0]); }
  check(visited.size === 3, `Ctrl+F6 visited ${[...visited]}`);
  await page.evaluate(() => { const w = window.velmorante.windows.find((x) => x.form === 'frmpassabasso'); window.velmorante.raise(w); w.focusShown(w.focusName); });
  for (let i = 0; i < 20 && !(await focused(page)).endsWith('Image1'); ++i) await page.keyboard.press('Tab');
  check(await ring(), 'frmpassabasso: Image1 shows no focus');
  await page.keyboard.press('Enter');
  check(await page.locator('[data-form="frmpassabasso"] [data-control="txtfrequenza"]').isVisible(), 'frmpassabasso: Enter on Image1 did not choose its section');
  const before = await focused(page);
  await page.keyboard.press('Shift+F10');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  check(await page.locator('dialog.curve[open]').count() === 1, 'the window menu did not open the curve dialog');
  await page.keyboard.press('Escape');
  await page.waitForTimeout(50);
  check(await focused(page) === before, `closing the curve dialog left the focus on ${await focused(page)}, not ${before}`);
  await page.keyboard.press('Shift+F10');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Enter');
  check(await page.locator('[data-form="frmpassabasso"]').count() === 0, 'the window menu did not close the window');
  await page.close();
}

const started = Date.now();
for (const [name, test] of [['axe', axe], ['names', names], ['rows', rows], ['keyboard', keyboard]]) {
  const t = Date.now(), before = failures;
  try { await test(); } catch (e) { check(false, `${name}: ${e.stack}`); }
  console.log(`${failures === before ? 'ok  ' : 'FAIL'} ${name} (${Date.now() - t} ms)`);
}
await browser.close();
server.close();
console.log(`${checks} checks, ${failures} failed, ${Date.now() - started} ms`);
process.exit(failures ? 1 : 0);
