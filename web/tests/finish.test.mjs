// The page in headless Chromium, beyond the rows of page.test.mjs: opened
// as a file, long results, the curve, printing, a list's type-ahead and
// prompt, the main window's exit. The driver under node is the reference for texts:
//   node web/tests/finish.test.mjs build-web
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const build = resolve(process.argv[2] || 'build-web');
const driver = (...args) => execFileSync('node', [join(build, 'velmorante-cli.js'), ...args], { encoding: 'utf8' });
const run = (form, ...steps) => JSON.parse(driver('run', '--locale', 'it_IT', form, ...steps));
const server = await serve(join(build, 'site'), 0);
const base = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
let failures = 0, checks = 0;

function check(ok, what) {
  ++checks;
  if (!ok) {
    ++failures;
    console.log(`FAIL ${what}`);
  }
}

async function freshPage(url, width = 1280) {
  const ctx = await browser.newContext({ viewport: { width, height: 800 }, locale: 'it-IT', acceptDownloads: true });
  const page = await ctx.newPage();
  page.setDefaultTimeout(5000);
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return page;
}

const control = (page, form, name) => page.locator(`[data-form="${form}"] [data-control="${name}"]`).first();

// Plays steps of the driver's grammar that type (NAME=TEXT) and click (click:NAME, click:NAME:I).
async function play(page, form, steps) {
  for (const step of steps) {
    const [, name, text] = /^([^=]+)=(.*)$/.exec(step) || [];
    const [, button, option] = /^click:([^:]+)(?::(\d+))?$/.exec(step) || [];
    if (name) await control(page, form, name).fill(text);
    else if (option) await control(page, form, button).locator(`input[type=radio][data-index="${option}"]`).click();
    else await control(page, form, button).click();
  }
}

// Opens FORM through its menu command, as a user does.
async function openByMenu(page, form) {
  await page.evaluate((f) => document.querySelector(`[data-command][data-opens="${f}"]`).click(), form);
  await page.waitForSelector(`[data-form="${form}"]`);
}

// --- index.html opened as a file: the core loads, a window opens from the
// menu and computes what the driver computes; nothing is fetched, no error
async function asFile() {
  const page = await freshPage(`${pathToFileURL(join(build, 'site', 'index.html'))}?locale=it_IT`);
  const steps = ['txtinput=1', 'txtdiametro=20', 'txtlunghezza=20', 'click:cmdcalcola'];
  await openByMenu(page, 'frmbobine');
  await play(page, 'frmbobine', steps);
  const want = run('frmbobine', ...steps).controls;
  for (const name of ['lbloutput', 'lbllunghezzafilo']) {
    const got = await control(page, 'frmbobine', name).textContent();
    check(got === want[name].text, `file: ${name} shows "${got}", not "${want[name].text}"`);
  }
  check(!(await page.evaluate(() => navigator.serviceWorker?.controller)), 'file: a service worker controls the page');
  check(page.errors.length === 0, `file: errors ${JSON.stringify(page.errors)}`);
  await page.context().close();
}

// --- served, the page fetches the core's code once (compiled while the page
// loads), never its copy for file://; kept by the service worker, a reload
// asks the server for nothing
async function served() {
  const ctx = await browser.newContext();
  const page = await ctx.newPage();
  const fetched = [];
  page.on('request', (r) => fetched.push(new URL(r.url()).pathname.split('/').pop()));
  await page.goto(`${base}?locale=it_IT`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  check(fetched.filter((f) => f.startsWith('velmorante-wasm') || f === 'velmorante.wasm').join() === 'velmorante.wasm',
    `served: fetched ${JSON.stringify(fetched)}`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const asked = [];
  const count = (req) => asked.push(req.url);
  server.on('request', count);
  await page.reload();
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  server.off('request', count);
  check(asked.every((u) => u.endsWith('sw.js')), `served: a reload asked the server for ${JSON.stringify(asked)}`);
  await ctx.close();
}

// --- an absurd value: each word of a result longer than 28 characters (16 on
// a drawing) shows cut short with "…"; data-text, the tooltip and a copy
// hold the whole text, as the driver prints it
async function absurd() {
  const steps = ['txtinput=200', 'txtfrequenza=1e-300', 'click:cmdcalcola'];
  const want = run('frmpinetwork', ...steps).controls;
  const page = await freshPage(`${base}?locale=it_IT#frmpinetwork`);
  await play(page, 'frmpinetwork', steps);
  const longest = (text) => Math.max(...text.split(/\s+/).map((w) => [...w].length));
  for (const [name, room] of [['lblprimoc', 28], ['lblc1', 16]]) {
    const e = control(page, 'frmpinetwork', name);
    const whole = want[name].text;
    const shown = (await e.textContent()).replace(/\s+/g, ' ');
    check(longest(whole) > room && longest(shown) <= room + 1 && shown.includes('…'), `absurd: ${name} shows "${shown}"`);
    check((await e.getAttribute('data-text')) === whole, `absurd: ${name} data-text is not the whole text`);
    if (room === 28) check((await e.getAttribute('title')).includes(whole), `absurd: ${name} tooltip lacks the whole text`);
  }
  const copied = await page.evaluate(async () => {
    const w = window.velmorante.windows[0];
    await window.velmorante.copyResults(w);
    return w.element.dataset.copied;
  });
  check(copied.includes(want.lblprimoc.text), 'absurd: the copy lacks the whole text');
  await page.context().close();
}

// --- the curve from a window's menu: drawn as SVG, a mark a point, and
// saved as the CSV the driver's sweep writes (--words) and as SVG
async function curve() {
  const form = 'frmbobine', steps = ['click:Option1:1', 'txtinput=10', 'txtdiametro=20', 'txtlunghezza=20', 'click:cmdcalcola'];
  const page = await freshPage(`${base}?locale=it_IT#${form}`);
  await play(page, form, steps);
  await page.locator(`[data-form="${form}"] .window-menu`).click();
  await page.getByRole('menuitem', { name: 'Grafico al variare di un dato...' }).click();
  const dialog = page.locator('dialog[data-curve][open]');
  await dialog.locator('select[name=vary]').selectOption('txtinput');
  await dialog.locator('select[name=result]').selectOption('lbloutput');
  for (const [name, text] of [['from', '1'], ['to', '30'], ['points', '5']]) await dialog.locator(`input[name=${name}]`).fill(text);
  await dialog.getByRole('button', { name: 'TRACCIA' }).click();
  check(await dialog.locator('svg.curve-plot path.line').count() === 1 && await dialog.locator('svg.curve-plot circle.mark').count() === 5,
    'curve: not one line with 5 marks');
  const saved = async (button) => {
    const [download] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: button }).click()]);
    return { name: download.suggestedFilename(), text: readFileSync(await download.path(), 'utf8') };
  };
  const csv = await saved('Salva CSV...');
  const want = driver('sweep', '--locale', 'it_IT', form, '--vary', 'txtinput=1:30:5', '--result', 'lbloutput', '--words', ...steps);
  // the file names the two in the window's words, as the desktop's does: the
  // driver's second head line
  check(csv.name === `${form}.csv` && csv.text === want.slice(want.indexOf('\n') + 1), `curve: CSV ${csv.name} "${csv.text}", not "${want}"`);
  const svg = await saved('Salva SVG...');
  check(svg.name === `${form}.svg` && /^<svg[^>]*xmlns=[^>]*>.*class="line"/s.test(svg.text), `curve: SVG ${svg.name} "${svg.text.slice(0, 80)}"`);
  await dialog.getByRole('button', { name: 'CHIUDI' }).click();
  check(await page.locator('dialog[data-curve]').waitFor({ state: 'detached' }).then(() => true, () => false), 'curve: the dialog stays');
  await page.context().close();
}

// --- a window's print button prints that window alone (print stubbed: the
// page is looked at, in print media, at the moment it would print)
async function print() {
  const page = await freshPage(`${base}?locale=it_IT#frmbobine`);
  await page.evaluate(() => {
    window.printed = [];
    window.print = () => window.printed.push([...document.querySelectorAll('[data-form]')]
      .filter((e) => e.checkVisibility()).map((e) => e.dataset.form));
  });
  await page.emulateMedia({ media: 'print' });
  await page.evaluate(() => { location.hash = 'frmloop'; });
  await page.waitForSelector('[data-form="frmloop"]');
  await control(page, 'frmloop', 'cmdstampa').click();
  const printed = JSON.stringify(await page.waitForFunction(() => window.printed.length && window.printed).then((h) => h.jsonValue()));
  check(printed === '[["frmloop"]]', `print: printed ${printed}, not [["frmloop"]]`);
  await page.waitForFunction(() => !document.body.classList.contains('printing'));
  check((await page.evaluate(() => [...document.querySelectorAll('[data-form]')].filter((e) => e.checkVisibility()).length)) === 3,
    'print: the desk does not come back after printing');
  await page.context().close();
}

// --- a list's type-ahead finds its entries whatever their leading blanks,
// typed at a user's pace; the list keeps its entries as the core has them
async function typeAhead() {
  const page = await freshPage(`${base}?locale=it_IT#frmtrasfuscita`);
  const list = control(page, 'frmtrasfuscita', 'cmbvalvole');
  const entries = run('frmtrasfuscita').controls.cmbvalvole.entries;
  await list.focus();
  await page.keyboard.type('EL 84', { delay: 120 });
  const [index, held] = await list.evaluate((e) => [e.selectedIndex, [...e.options].map((o) => o.textContent)]);
  check(entries[index] === ' EL 84', `type-ahead: "EL 84" chose "${entries[index]}"`);
  check(JSON.stringify(held) === JSON.stringify(entries), 'type-ahead: the options are not the entries');
  await page.context().close();
}

// --- a list with no entry chosen shows its own text (its prompt) in its
// box, wide and narrow, whole; the select keeps no entry and the core's
// entries alone; a chosen entry takes the prompt's place
async function prompt() {
  const before = run('frmcaviRG').controls.Combo1, after = run('frmcaviRG', 'pick:Combo1:3').controls.Combo1;
  // what the box shows: an element over it that a reader does not read, else the entry chosen
  const shown = (list) => list.evaluate((s) => {
    const r = s.getBoundingClientRect();
    const over = [...s.parentElement.children].find((e) => e !== s && e.checkVisibility({ visibilityProperty: true }) &&
      e.getAttribute('aria-hidden') === 'true' && e.textContent && e.scrollWidth <= e.clientWidth &&
      ['left', 'top'].every((k) => e.getBoundingClientRect()[k] >= r[k]) && ['right', 'bottom'].every((k) => e.getBoundingClientRect()[k] <= r[k]));
    return [over ? over.textContent : s.selectedOptions[0]?.text ?? '', s.selectedIndex, [...s.options].map((o) => o.textContent)];
  });
  for (const width of [1280, 360]) {
    const page = await freshPage(`${base}?locale=it_IT#frmcaviRG`, width);
    const list = control(page, 'frmcaviRG', 'Combo1');
    const [text, index, options] = await shown(list);
    check(text === before.text && index === -1, `prompt ${width}: the box shows "${text}" (${index}), not "${before.text}"`);
    check(JSON.stringify(options) === JSON.stringify(before.entries), `prompt ${width}: the options are not the entries`);
    await list.selectOption({ index: 3 });
    const [chosen] = await shown(list);
    check(chosen === after.text && after.index === 3, `prompt ${width}: the box shows "${chosen}" once chosen, not "${after.text}"`);
    check(page.errors.length === 0, `prompt ${width}: errors ${JSON.stringify(page.errors)}`);
    await page.context().close();
  }
}

// --- the main window's exit: it goes alone, an open calculator stays and
// works; with nothing open the page offers to open the workbench again
async function exit() {
  const page = await freshPage(`${base}?locale=it_IT#frmLC`);
  await page.locator('[data-form="FRMVELMORANTE"] [data-control="cdmexit"]').click();
  check(await page.locator('[data-form="FRMVELMORANTE"]').count() === 0, 'exit: the main window stays');
  const steps = ['txtf=7.1', 'txtl=1', 'txtC=1', 'click:cmdcalcola'];
  await play(page, 'frmLC', steps);
  check((await control(page, 'frmLC', 'lblrisonanza').textContent()) === run('frmLC', ...steps).controls.lblrisonanza.text
    && await page.locator('[data-farewell]').count() === 0, 'exit: the calculator left open does not work');
  await page.locator('[data-form="frmLC"] .close-box').click();
  await page.getByRole('button', { name: 'Riapri VELMORANTE' }).click();
  check(await page.locator('[data-form="FRMVELMORANTE"]').count() === 1 && await page.locator('[data-farewell]').count() === 0,
    'exit: the workbench does not open again');
  await openByMenu(page, 'frmbobine');
  check(page.errors.length === 0, `exit: errors ${JSON.stringify(page.errors)}`);
  await page.context().close();
}

const started = Date.now();
for (const [name, test] of [['file', asFile], ['served', served], ['absurd', absurd], ['curve', curve], ['print', print], ['type-ahead', typeAhead], ['prompt', prompt], ['exit', exit]]) {
  const t = Date.now();
  const before = failures;
  try {
    await test();
  } catch (e) {
    check(false, `${name}: ${e.message.split('\n')[0]} ${e.stack.split('\n').find((l) => l.includes('finish.test'))}`);
  }
  console.log(`${failures === before ? 'ok  ' : 'FAIL'} ${name} (${Date.now() - t} ms)`);
}
await browser.close();
server.close();
console.log(`${checks} checks, ${failures} failed, ${Date.now() - started} ms`);
process.exit(failures ? 1 : 0);
