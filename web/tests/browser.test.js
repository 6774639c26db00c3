// The browser version in Debian's headless Chromium: a phone's first start played by touch and restored after a
// reload, a wide window by mouse and keyboard, a second tab refused, an offline reload, refused storage.
'use strict';
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { test, before, after } = require('node:test');
const { serve, launch, Game } = require('./harness');

const root = path.resolve(process.env.WEB_BUILD || path.join(__dirname, '../../build-web-test'));
const pageTexts = Object.fromEntries(fs.readFileSync(path.join(__dirname, '../page/texts.tsv'), 'utf8').trim()
  .split('\n').slice(1).map((line) => line.split('\t')).map(([id, en, kr, ru, de, fr, es, jp]) =>
    [id, { en, kr, ru, de, fr, es, jp }]));
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const desktop = { width: 1920, height: 1080, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
let site;
let browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(root, 'test-hook.js')), `${root} is not a test build (web/build.sh --test)`);
  site = await serve(root);
  browser = await launch();
});
after(async () => {
  if (browser) await browser.close();
  if (site) site.server.close();
});

// A page in a fresh profile (its own IndexedDB, service worker and locks), in the given languages.
async function openGame(viewport, { context, languages } = {}) {
  const ctx = context || (await browser.createBrowserContext());
  const page = await ctx.newPage();
  await page.setViewport(viewport);
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
    }, languages);
  }
  const game = new Game(page, viewport.deviceScaleFactor);
  return { ctx, page, game };
}

// The digits of the board's 81 cells, as the dump shows them.
function board(dump) {
  return Array.from({ length: 81 }, (_, i) => {
    const digit = dump.nodes.find((n) => n.path === `Canvas/Board/Cell${i}/Digit`);
    return digit && digit.visible ? digit.text || '' : '';
  });
}

// A solution of the board from its digits (a plain backtracking search; the shipped puzzles are unique).
function solve(cells) {
  const grid = cells.map((d) => Number(d) || 0);
  const fits = (i, d) => {
    const r = Math.floor(i / 9), c = i % 9, br = r - (r % 3), bc = c - (c % 3);
    for (let k = 0; k < 9; k++) {
      if (grid[r * 9 + k] === d || grid[k * 9 + c] === d) return false;
      if (grid[(br + Math.floor(k / 3)) * 9 + bc + (k % 3)] === d) return false;
    }
    return true;
  };
  const step = () => {
    const i = grid.indexOf(0);
    if (i < 0) return true;
    for (let d = 1; d <= 9; d++) {
      if (!fits(i, d)) continue;
      grid[i] = d;
      if (step()) return true;
    }
    grid[i] = 0;
    return false;
  };
  assert.ok(step(), 'the board has no solution');
  return grid;
}

function interactable(dump, pattern) {
  return dump.nodes.filter((n) => n.visible && n.interactable && pattern.test(n.path)).map((n) => n.path);
}

// Waits until every committed change is copied to IndexedDB (the copy after the last commit is done).
async function recordsCopied(page, after) {
  await page.waitForFunction((n) => window.sudokuDriver.records.copies > n, { polling: 100, timeout: 30000 }, after);
  assert.equal(await page.evaluate(() => window.sudokuDriver.records.error), null);
}

// From the terms (first start) or the title to the board of stage 1, by touch or by mouse.
async function toStageOne(game, press, firstStart) {
  if (firstStart) {
    await game.command('waitfor +GDPR 60');
    await press('AdConsent/Panel/Decline');
    await press('Canvas/SafeArea/Popup/Accept');
  }
  await game.command('waitfor 01.Title 30');
  await game.command('wait 2.2');
  const title = await game.dump();
  assert.deepEqual(interactable(title, /Login/), ['Canvas/LoginPanel/GuestLogin'].filter(
    (p) => title.nodes.some((n) => n.path === p && n.visible)), 'no sign-in is offered in the browser');
  if (title.nodes.some((n) => n.path === 'Canvas/LoginPanel/GuestLogin' && n.visible)) {
    await press('Canvas/LoginPanel/GuestLogin');
    await game.command('wait 0.6');
  }
  await press('Canvas/TopStartButton/StartButton');
  await game.command('waitfor 02.Main 30');
  await press('Canvas/Grid/Content/Stage1');
  await game.command('waitfor 04.Ingame 30');
  await game.command('wait 0.8');
  const close = interactable(await game.dump(), /Tutorial.*\/Close$/);
  if (close.length) {
    await press(close[0]);
    await game.command('wait 0.6');
  }
}

test('a phone plays the first start by touch and a reload restores the board exactly', async () => {
  const { ctx, page, game } = await openGame(phone);
  try {
    await game.open(site.origin + '/');
    const touch = (p) => game.touch(p);
    await toStageOne(game, touch, true);
    const start = await game.dump();
    const cells = board(start);
    const solution = solve(cells);
    const open = cells.map((d, i) => (d ? -1 : i)).filter((i) => i >= 0);
    // Two entries by touch: a cell, then its number on the pad.
    for (const cell of open.slice(0, 2)) {
      await game.touch(`Canvas/Board/Cell${cell}`);
      await game.touch(`Canvas/NumberPad/Number${solution[cell]}`);
    }
    // A number held on the pad is taken up, then stamped into each cell touched.
    const held = solution[open[2]];
    const targets = open.slice(2).filter((i) => solution[i] === held).slice(0, 2);
    const copiesBefore = await page.evaluate(() => window.sudokuDriver.records.copies);
    await game.touch(`Canvas/NumberPad/Number${held}`, 600);
    for (const cell of targets) await game.touch(`Canvas/Board/Cell${cell}`);
    const played = board(await game.dump());
    for (const cell of [...open.slice(0, 2), ...targets]) assert.equal(played[cell], String(solution[cell]), `cell ${cell}`);
    await recordsCopied(page, copiesBefore);

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.sudokuDriver && window.sudokuDriver.ready(), { polling: 100 });
    await toStageOne(game, touch, false);
    assert.deepEqual(board(await game.dump()), played);
  } finally {
    await ctx.close();
  }
});

test('a wide window plays by mouse and keyboard', async () => {
  const { ctx, game } = await openGame(desktop);
  try {
    await game.open(site.origin + '/');
    await toStageOne(game, (p) => game.click(p), true);
    const dump = await game.dump();
    const [, , w, h] = Game.node(dump, 'Canvas').rect;
    assert.ok(w > h, `landscape output ${w}x${h}`);
    const cells = board(dump);
    const solution = solve(cells);
    const open = cells.map((d, i) => (d ? -1 : i)).filter((i) => i >= 0);
    await game.click(`Canvas/Board/Cell${open[0]}`);
    await game.key(String(solution[open[0]]));
    assert.equal(board(await game.dump())[open[0]], String(solution[open[0]]));
    await game.key('Escape');
    await game.command('waitfor 02.Main 30');
    // The desktop's quit key leaves the page's game running.
    await game.page.keyboard.down('Control');
    await game.page.keyboard.press('KeyQ');
    await game.page.keyboard.up('Control');
    await game.command('wait 0.3');
    assert.equal((await game.dump()).scene, '02.Main');
  } finally {
    await ctx.close();
  }
});

test('a second tab on the same records is refused in the player\'s language', async () => {
  const { ctx, page, game } = await openGame(phone, { languages: ['ru-RU', 'ru'] });
  try {
    await game.open(site.origin + '/');
    await game.command('waitfor +GDPR 60');
    const second = await ctx.newPage();
    await second.setViewport(phone);
    await second.goto(site.origin + '/', { waitUntil: 'load' });
    await second.waitForSelector('#message:not([hidden])', { timeout: 30000 });
    const message = await second.$eval('#message', (m) => ({ reason: m.dataset.reason, text: m.innerText.trim() }));
    assert.deepEqual(message, { reason: 'WebSecondTab', text: pageTexts.WebSecondTab.ru });
    assert.equal(await second.evaluate(() => typeof window.Module._WebResume), 'undefined', 'the game did not start');
    // The first tab plays on (shown again: a tab in the background gets no animation frames).
    await page.bringToFront();
    await game.command('tap AdConsent/Panel/Decline');
    await game.command('tap Canvas/SafeArea/Popup/Accept');
    await game.command('waitfor 01.Title 30');
  } finally {
    await ctx.close();
  }
});

test('a reload without the network is served by the service worker', async () => {
  const { ctx, page, game } = await openGame(phone);
  try {
    await game.open(site.origin + '/');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => caches.keys().then((k) => k.length > 0), { polling: 200 });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.sudokuDriver && window.sudokuDriver.ready(), { polling: 100 });
    assert.ok(await page.evaluate(() => !!navigator.serviceWorker.controller), 'the page came from the worker');
    await game.command('waitfor +GDPR 60');
  } finally {
    await page.setOfflineMode(false);
    await ctx.close();
  }
});

test('refused storage shows a notice and play goes on', async () => {
  const { ctx, page, game } = await openGame(phone);
  try {
    // As in a private window that allows no IndexedDB at all.
    await page.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('storage is not allowed', 'SecurityError'); };
    });
    await game.open(site.origin + '/');
    await page.waitForSelector('#notice:not([hidden])', { timeout: 30000 });
    const notice = await page.$eval('#notice', (n) => ({ reason: n.dataset.reason, text: n.querySelector('p').innerText }));
    assert.deepEqual(notice, { reason: 'WebStorageRefused', text: pageTexts.WebStorageRefused.en });
    await game.command('waitfor +GDPR 60');
    await game.command('tap AdConsent/Panel/Decline');
    await game.command('tap Canvas/SafeArea/Popup/Accept');
    await game.command('waitfor 01.Title 30');
  } finally {
    await ctx.close();
  }
});
