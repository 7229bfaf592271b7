// The page in headless Chromium, through its page contract only, against
// the WebAssembly driver under node as the reference for every text:
//   node web/tests/page.test.mjs build-web
// (build-web holds site/ and velmorante-cli.js). Exit 0 when all pass.
import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const build = resolve(process.argv[2] || 'build-web');
const driver = (...args) => execFileSync('node', [join(build, 'velmorante-cli.js'), ...args], { encoding: 'utf8' });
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

async function freshPage(width, hash = '', context = null) {
  const ctx = context || (await browser.newContext({ viewport: { width, height: 800 }, locale: 'it-IT' }));
  const page = await ctx.newPage();
  page.on('pageerror', (e) => check(false, `page error: ${e.message}`));
  await page.goto(`${base}?locale=it_IT${hash}`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return page;
}

// --- rows: a form and its steps in the driver's grammar, played on the page
// (one input event per typed text, clicks, picks); the page must show what
// the driver prints, and the same messages.
const ROWS = [
  ['frmbobine', ['txtinput=1', 'txtdiametro=20', 'txtlunghezza=20', 'click:cmdcalcola']],
  ['frmbobine', ['click:cmdcalcola']],
  ['frmbobine', ['click:Option1:1', 'txtinput=30', 'txtdiametro=20', 'txtlunghezza=20', 'click:cmdcalcola']],
  ['frmLC', ['txtf=1', 'txtl=1', 'txtC=1', 'click:cmdcalcola']],
  ['frmrisonanza', ['txtinduttanza=2.2', 'txtcapacità=220', 'click:cmdcalcola']],
  ['frmvolt', ['click:Option2:2', 'click:Option1:1', 'txtinput=10']],
  ['frmamidon', ['pick:cmbnucleo:7', 'txtinduttanza=1', 'click:cmdcalcola']],
  ['frmadattatoriLC', ['txtfrequenza=14.2', 'txtinput=200', 'txtoutput=50', 'click:cmdcalcola']],
  ['frmimpedenza', ['click:Option1:2', 'txtd1=2.95', 'txtd2=0.9', 'click:cmdcalcola']],
  ['frmresistenze', ['txtr1=2200', 'txtr2=3300', 'click:cmdcalcola']],
  ['frmbobinamulticircolare', ['click:Option1:1', 'txtinput=100', 'txtraggiobobina=20', 'txtraggionucleo=10', 'txtlarghezza=20', 'click:cmdcalcola']],
  ['frmyagi5', ['click:cmdgamma']],
];

const control = (page, form, name) => page.locator(`[data-form="${form}"] [data-control="${name}"]`).first();

async function dismissMessages(page, seen) {
  for (;;) {
    const box = page.locator('dialog[data-message][open]');
    if (!(await box.count())) return;
    seen.push({
      title: await box.locator('[data-title]').textContent(),
      prompt: await box.locator('[data-prompt]').textContent(),
      icon: await box.getAttribute('data-icon'),
    });
    await box.locator('button').click();
  }
}

async function play(page, form, step, seen) {
  let m;
  if ((m = /^([^:=]+)=(.*)$/s.exec(step))) {
    await control(page, form, m[1]).fill(m[2]);
  } else if ((m = /^click:([^:]+):(\d+)$/.exec(step))) {
    const group = control(page, form, m[1]);
    if (await group.count()) await group.locator(`input[type=radio][data-index="${m[2]}"]`).click();
    else await control(page, form, `${m[1]}(${m[2]})`).click();
  } else if ((m = /^click:([^:]+)$/.exec(step))) {
    const e = control(page, form, m[1]);
    if ((await e.getAttribute('data-kind')) === 'options') await e.locator('input[type=radio]').first().click();
    else await e.click();
  } else if ((m = /^pick:([^:]+):(\d+)$/.exec(step))) {
    await control(page, form, m[1]).selectOption({ index: +m[2] });
  }
  await dismissMessages(page, seen);
}

async function rows() {
  const page = await freshPage(1280);
  for (const [form, steps] of ROWS) {
    const want = JSON.parse(driver('run', '--locale', 'it_IT', form, ...steps));
    await page.evaluate((f) => { location.hash = f; }, form);
    await page.waitForSelector(`[data-form="${form}"]`);
    const seen = [];
    await dismissMessages(page, seen);
    for (const step of steps) await play(page, form, step, seen);
    const row = `${form} ${steps.join(' ')}`;
    for (const [name, c] of Object.entries(want.controls)) {
      const e = control(page, form, name);
      if (!(await e.count())) {
        check(false, `${row}: no element for ${name}`);
        continue;
      }
      if (c.kind === 'input') check((await e.inputValue()) === c.text, `${row}: ${name} shows "${await e.inputValue()}", not "${c.text}"`);
      else if (c.kind === 'label' && c.visible) {
        const text = (await e.getAttribute('data-text')) ?? (await e.textContent());
        check(text === c.text, `${row}: ${name} holds "${text}", not "${c.text}"`);
      }
      else if (c.kind === 'options') {
        const checked = await e.locator('input[type=radio]:checked').getAttribute('data-index').catch(() => null);
        check((checked === null ? null : +checked) === c.selected, `${row}: ${name} selected ${checked}, not ${c.selected}`);
      } else if (c.kind === 'list') check((await e.evaluate((s) => s.selectedIndex)) === c.index, `${row}: ${name} index`);
      if (!c.visible) check(!(await e.isVisible()), `${row}: ${name} is hidden but shown`);
    }
    const messages = want.events.filter((e) => e.message).map((e) => e.message);
    check(JSON.stringify(seen) === JSON.stringify(messages.map(({ title, prompt, icon }) => ({ title, prompt, icon }))),
      `${row}: messages ${JSON.stringify(seen)}, not ${JSON.stringify(messages)}`);
    for (const o of want.events.filter((e) => e.open))
      check(await page.locator(`[data-form="${o.open.form}"]`).count() === 1, `${row}: companion ${o.open.form} not open`);
    // close everything but the main window for the next row
    await page.evaluate(() => { for (const w of [...window.velmorante.windows].reverse()) window.velmorante.close(w); });
  }
  await page.close();
}

// --- every menu command opens its window with its caption and its modality
async function menu() {
  const captions = new Map(driver('list').replace(/\n$/, '').split('\n').map((l) => l.split('\t')));
  const page = await freshPage(1280);
  const commands = await page.$$eval('[data-command]', (bs) => bs.map((b) => ({ name: b.dataset.command, form: b.dataset.opens, mode: b.dataset.mode })));
  check(commands.length === 211, `${commands.length} commands in the menu, not 211`);
  for (const c of commands) {
    const got = await page.evaluate(({ name, form }) => {
      document.querySelector(`[data-command="${name}"]`).click();
      const w = document.querySelector(`.window[data-form="${form}"]`);
      const out = w && { caption: w.querySelector('[data-caption]').textContent, mainInert: document.querySelector('.window.main').inert };
      for (const d of document.querySelectorAll('dialog[data-message]')) d.close();
      for (const x of [...window.velmorante.windows].reverse()) window.velmorante.close(x);
      return out;
    }, c);
    if (!got) { check(false, `${c.name}: ${c.form} did not open`); continue; }
    check(got.caption === captions.get(c.form), `${c.name}: caption "${got.caption}", not "${captions.get(c.form)}"`);
    check(got.mainInert === (c.mode === 'modal'), `${c.name}: opened ${got.mainInert ? 'modal' : 'modeless'}, not ${c.mode}`);
  }
  await page.close();
}

// --- every window at a phone's width and on a wide screen: the page never
// scrolls sideways, nothing leaves its window, shown controls do not overlap
async function layouts(width) {
  const forms = driver('list').replace(/\n$/, '').split('\n').map((l) => l.split('\t')[0]);
  const page = await freshPage(width);
  const problems = await page.evaluate(async (forms) => {
    const out = [];
    const desk = window.velmorante;
    for (const form of forms) {
      const w = desk.openForm(form, 'modeless');
      if (!w) { out.push(`${form}: did not open`); continue; }
      await new Promise(requestAnimationFrame);
      if (document.documentElement.scrollWidth > innerWidth) out.push(`${form}: the page scrolls sideways (${document.documentElement.scrollWidth})`);
      const frame = w.element.getBoundingClientRect();
      const shown = [...w.element.querySelectorAll('[data-control]')].filter((e) => e.checkVisibility({ visibilityProperty: true }) && !e.closest('svg') && e.dataset.kind !== 'frame' && e.dataset.kind !== 'options');
      const boxes = shown.map((e) => [e, e.getBoundingClientRect()]).filter(([, r]) => r.width > 0 && r.height > 0);
      for (const [e, r] of boxes)
        if (r.right > frame.right + 1 || r.left < frame.left - 1) out.push(`${form}: ${e.dataset.control} leaves its window`);
      for (let i = 0; i < boxes.length; ++i)
        for (let j = i + 1; j < boxes.length; ++j) {
          const [a, ra] = boxes[i], [b, rb] = boxes[j];
          if (a.contains(b) || b.contains(a)) continue;
          const x = Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left), y = Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top);
          if (x > 1 && y > 1) out.push(`${form}: ${a.dataset.control} overlaps ${b.dataset.control}`);
        }
      for (const d of document.querySelectorAll('dialog[data-message]')) d.close();
      for (const x of [...desk.windows].reverse()) desk.close(x);
    }
    return out;
  }, forms);
  for (const p of problems) check(false, `${width} px: ${p}`);
  checks += forms.length;
  await page.close();
}

// --- the site works with no network once it has been opened
async function offline() {
  const ctx = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await freshPage(1280, '', ctx);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  await ctx.setOffline(true);
  await page.goto(`${base}?locale=it_IT#frmbobine`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  check(await page.locator('[data-form="frmbobine"] [data-caption]').count() === 1, 'offline: frmbobine does not open');
  await ctx.close();
}

const started = Date.now();
for (const [name, test] of [['rows', rows], ['menu', menu], ['narrow', () => layouts(360)], ['wide', () => layouts(1280)], ['offline', offline]]) {
  const t = Date.now();
  const before = failures;
  try {
    await test();
  } catch (e) {
    check(false, `${name}: ${e.stack}`);
  }
  console.log(`${failures === before ? 'ok  ' : 'FAIL'} ${name} (${Date.now() - t} ms)`);
}
await browser.close();
server.close();
console.log(`${checks} checks, ${failures} failed, ${Date.now() - started} ms`);
process.exit(failures ? 1 : 0);
