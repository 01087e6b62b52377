// player.test.mjs: the page as a player of web games uses it: a game that never stops, the
// autosave and resume, the screen following the window, the pager, paste, the reading
// settings, play without a network, the page opened from disk, and the page's safety: text
// as text, the live region, the keyboard focus.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  addressOf, answered, chooseFile, close, columnsOf, fixtures, focusComesTo, focused, fromMenu,
  newPage, open, restart, screenText, serve, settled, site, stateOf, statusText, type,
  useBrowser, waits, web,
} from './helpers.mjs';

useBrowser();

const lab = 'index.html?story=fixtures/lab.narv';

const counts = async (page) => [...(await screenText(page)).matchAll(/Count is (\d+)\./g)].map((m) => Number(m[1]));

// Sends the input line the paste event of `text`, as the browser does for the player's
// paste; true when the page leaves the paste to the browser (which types it into the line).
function paste(page, text) {
  return page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    return document.getElementById('input').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
}

// The columns and lines the game reports with its command "size".
async function reportedSize(page) {
  await type(page, 'size');
  const found = [...(await screenText(page)).matchAll(/Screen of (\d+) columns and (\d+) lines\./g)].pop();
  return { columns: Number(found[1]), lines: Number(found[2]) };
}

test('A command that never ends shows what it wrote, is offered to be stopped, and the game resumes from its autosave', async () => {
  const page = await newPage();
  await open(page, lab);
  await type(page, 'count');
  await type(page, 'count');
  // The line written before the loop is on the screen while the game runs on, before the
  // page offers to stop it.
  await page.type('#input', 'stall');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('transcript').textContent.includes('The kettle starts to hum.'),
    { timeout: 20000 });
  assert.equal(await page.$eval('#stop-game', (button) => button.hidden), true);
  assert.equal(await stateOf(page), 'running');
  await page.waitForSelector('#stop-game:not([hidden])', { timeout: 20000 });
  assert.match(await statusText(page), /^The game has run for 5 seconds without waiting for you\.$/);
  // The page answers meanwhile: the menu opens and closes.
  await page.click('#menu-button');
  assert.equal(await page.$eval('#menu', (element) => element.hidden), false);
  await page.keyboard.press('Escape');

  await page.click('#stop-game');
  assert.equal(await stateOf(page), 'stopped');
  assert.equal(await page.$eval('#resume-game', (button) => button.hidden), false);
  assert.equal(await page.$eval('#start-again', (button) => button.hidden), false);
  assert.equal(await focused(page), 'resume-game');
  await page.click('#resume-game');
  await settled(page);
  assert.equal(await focused(page), 'input');
  // The transcript is back as it was at the prompt before "stall", and the count goes on.
  assert.doesNotMatch(await screenText(page), /stall|kettle/);
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2, 3]);

  // Stopped again, the game may start again from the beginning instead.
  await page.type('#input', 'spin');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#stop-game:not([hidden])', { timeout: 20000 });
  await page.click('#stop-game');
  await page.click('#start-again');
  await settled(page);
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1]);
  await close(page);
});

test('A game resumes with its transcript after a reload and after its worker was killed; Restart asks first', async () => {
  const page = await newPage();
  await open(page, lab);
  await type(page, 'count');
  await type(page, 'count');
  const before = await screenText(page);

  await page.reload();
  await settled(page);
  assert.equal(await screenText(page), before);
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2, 3]);
  // Undo right after a resume keeps the resumed game.
  await page.reload();
  await settled(page);
  await type(page, 'undo');
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2, 3, 4]);

  // The worker dies without a word (as in a crash); the next visit goes on all the same.
  const [worker] = page.workers();
  await worker.evaluate(() => { setTimeout(() => self.close(), 0); });
  await page.reload();
  await settled(page);
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2, 3, 4, 5]);

  // Restart asks first; kept playing, nothing changes.
  await page.click('#restart');
  await page.waitForSelector('#confirm-restart[open]');
  await page.click('#restart-cancel');
  await focusComesTo(page, 'input');
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2, 3, 4, 5, 6]);
  await restart(page);
  assert.doesNotMatch(await screenText(page), /Count is/);
  await type(page, 'count');
  await page.reload();
  await settled(page);
  assert.deepEqual(await counts(page), [1]);
  await close(page);
});

test('A storage too full for the whole transcript still keeps the game, with the end of the transcript', async () => {
  const page = await newPage();
  // The browser refuses any write of more than 8,000 characters, as a full storage would.
  await page.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(value).length > 8000) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  await open(page, lab);
  for (let floods = 0; floods < 3; floods++) {
    await type(page, 'flood');
    while (await stateOf(page) === 'paused') {
      const count = await waits(page);
      await page.keyboard.press('Enter');
      await answered(page, count);
    }
  }
  await type(page, 'count');
  assert.equal(await statusText(page), '');
  const whole = await screenText(page);
  assert.ok(whole.length > 10000, `a transcript of ${whole.length} characters`);

  await page.reload();
  await settled(page);
  const kept = await screenText(page);
  assert.ok(kept.length <= 5000 && whole.endsWith(kept), 'the end of the transcript is not what was kept');
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2]);
  await close(page);
});

test('The width and depth follow the window, a rotation and the on-screen keyboard', async () => {
  const page = await newPage(1280, 800);
  await open(page, lab);
  // The reading column of 70 characters, not the whole window.
  assert.deepEqual(await reportedSize(page), { columns: 70, lines: await page.$eval('#screen', (e) => Number(e.dataset.lines)) });

  const cases = [
    { width: 390, height: 844 },
    { width: 844, height: 390, isLandscape: true },
    // The on-screen keyboard takes half of the portrait screen.
    { width: 390, height: 420 },
  ];
  let last = await page.$eval('#screen', (e) => e.dataset.columns + 'x' + e.dataset.lines);
  for (const viewport of cases) {
    await page.setViewport(viewport);
    await page.waitForFunction((previous) => {
      const data = document.getElementById('screen').dataset;
      return data.columns + 'x' + data.lines !== previous;
    }, {}, last);
    const measured = await page.$eval('#screen', (e) => ({ columns: Number(e.dataset.columns), lines: Number(e.dataset.lines) }));
    last = measured.columns + 'x' + measured.lines;
    assert.deepEqual(await reportedSize(page), { columns: Math.max(30, measured.columns), lines: Math.max(10, measured.lines) });
    // The next text is wrapped at the new width.
    await type(page, 'look');
    const text = await screenText(page);
    const look = text.slice(text.lastIndexOf('>look'));
    const widths = look.split('\n').map((line) => line.length);
    assert.ok(Math.max(...widths) <= measured.columns, `a line is wider than ${measured.columns} at ${viewport.width}`);
    assert.ok(Math.max(...widths) > measured.columns - 15, `no line comes near ${measured.columns}: ${look}`);
    // The input line is in view, above the keyboard.
    const inputBox = await page.$eval('#input', (e) => e.getBoundingClientRect().bottom);
    assert.ok(inputBox <= viewport.height, `the input line is below ${viewport.height}`);
  }
  await close(page);
});

test('Nothing scrolls sideways at 320 and 390 pixels or at 400 % zoom', async () => {
  // 400 % of a window of 1280 by 800 leaves 320 by 200 CSS pixels.
  const viewports = [
    { width: 320, height: 640 },
    { width: 390, height: 844 },
    { width: 320, height: 200, deviceScaleFactor: 4 },
  ];
  const overflow = (page) => page.evaluate(() => {
    const wide = [];
    const limit = document.documentElement.clientWidth + 0.5;
    for (const element of document.querySelectorAll('body *')) {
      const box = element.getBoundingClientRect();
      if (box.width > 0 && getComputedStyle(element).visibility !== 'hidden' && box.right > limit) {
        wide.push(element.id || element.tagName);
      }
    }
    for (const element of [document.documentElement, document.getElementById('screen')]) {
      if (element.scrollWidth > element.clientWidth) wide.push('scrolling ' + (element.id || element.tagName));
    }
    return wide;
  });
  for (const viewport of viewports) {
    const page = await newPage();
    await page.setViewport(viewport);
    const where = `${viewport.width}x${viewport.height}`;
    await open(page, 'index.html');
    assert.deepEqual(await overflow(page), [], `the game list at ${where}`);
    await open(page, 'index.html?story=games/cloak.narv');
    await type(page, 'examine cloak');
    assert.deepEqual(await overflow(page), [], `the game at ${where}`);
    await page.click('#menu-button');
    assert.deepEqual(await overflow(page), [], `the menu at ${where}`);
    await page.keyboard.press('Escape');
    await page.click('#settings-button');
    assert.deepEqual(await overflow(page), [], `the settings at ${where}`);
    await page.select('#setting-size', '2');
    assert.deepEqual(await overflow(page), [], `the largest text at ${where}`);
    await close(page);
  }
});

test('At the pager any key or a tap continues, and the key is not typed into the next command', async () => {
  const page = await newPage(800, 330);
  await open(page, lab);
  await type(page, 'flood');
  assert.equal(await stateOf(page), 'paused');
  assert.match(await screenText(page), /---\[PRESS ENTER\]---\n$/);
  assert.equal(await page.$eval('#input', (e) => e.placeholder), 'Press any key or tap to continue');
  // The keys that the player types at the pauses.
  let count = await waits(page);
  await page.keyboard.press('l');
  await answered(page, count);
  count = await waits(page);
  await page.keyboard.press('Space');
  await answered(page, count);
  count = await waits(page);
  await page.click('#screen');
  await answered(page, count);
  assert.equal(await focused(page), 'input');
  while (await stateOf(page) === 'paused') {
    count = await waits(page);
    await page.keyboard.press('x');
    await answered(page, count);
  }
  assert.equal(await page.$eval('#input', (e) => e.value), '');
  await type(page, 'count');
  const text = await screenText(page);
  assert.match(text, /Line 60 of the flood[^]*\n>count\nCount is 1\.\n\n>$/);
  assert.doesNotMatch(text, />[lx ]+count/);
  await close(page);
});

test('A paste of several lines runs each line as a command', async () => {
  const page = await newPage();
  await open(page, lab);
  const count = await waits(page);
  assert.equal(await paste(page, 'count\r\ncount\n\n  \ncount\n'), false);
  await page.waitForFunction((n) => Number(document.body.dataset.waits) >= n + 3 &&
    document.body.dataset.state === 'waiting', { timeout: 20000 }, count);
  const text = await screenText(page);
  assert.match(text, />count\nCount is 1\.\n\n>count\nCount is 2\.\n\n>count\nCount is 3\.\n\n>$/);
  // One line pasted is left to the browser, which types it into the input line.
  assert.equal(await paste(page, 'cou'), true);
  assert.equal(await screenText(page), text);
  await close(page);
});

test('The reading settings are kept across reloads, and the interpreter\'s width follows the column', async () => {
  const page = await newPage(1280, 800);
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await open(page, lab);
  const paper = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  // Dark follows the system until a theme is chosen.
  assert.equal(await paper(), 'rgb(22, 22, 21)');

  await page.click('#settings-button');
  await page.select('#setting-width', '50');
  await page.select('#setting-theme', 'sepia');
  await page.select('#setting-size', '1.3');
  await page.click('#settings-done');
  await focusComesTo(page, 'input');
  assert.equal(await paper(), 'rgb(244, 236, 216)');
  await page.waitForFunction(() => document.getElementById('screen').dataset.columns === '50');
  assert.equal((await reportedSize(page)).columns, 50);

  await page.click('#settings-button');
  await page.select('#setting-font', 'serif');
  await page.select('#setting-width', 'full');
  await page.click('#settings-done');
  await page.reload();
  await settled(page);
  assert.deepEqual(await page.evaluate(() => ['font', 'size', 'width', 'theme'].map(
    (name) => document.getElementById('setting-' + name).value)), ['serif', '1.3', 'full', 'sepia']);
  assert.equal(await paper(), 'rgb(244, 236, 216)');
  const style = await page.$eval('#column', (e) => ({ font: getComputedStyle(e).fontFamily, size: getComputedStyle(e).fontSize }));
  assert.match(style.font, /Serif/);
  assert.equal(style.size, '20.8px');
  // The whole window's width in the larger serif text.
  const columns = await columnsOf(page);
  assert.ok(columns > 70 && columns < 140, `columns ${columns}`);
  assert.equal((await reportedSize(page)).columns, columns);

  await page.click('#settings-button');
  await page.select('#setting-theme', 'contrast');
  await page.click('#settings-done');
  assert.equal(await paper(), 'rgb(0, 0, 0)');
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);
  await page.click('#settings-button');
  await page.select('#setting-theme', 'system');
  await page.click('#settings-done');
  assert.equal(await paper(), 'rgb(253, 252, 247)');
  await close(page);
});

test('After one visit the page and the bundled games load without a network', async () => {
  // A server of its own, which the test then takes away.
  const server = await serve();
  const base = addressOf(server);
  const page = await newPage();
  await page.goto(base + 'index.html');
  await settled(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;

  await page.reload();
  await settled(page);
  const index = JSON.parse(fs.readFileSync(path.join(site, 'games/index.json'), 'utf8'));
  assert.deepEqual(await page.$$eval('#game-list a', (links) => links.map((a) => a.textContent)),
    index.map((entry) => entry.title));
  await page.goto(base + 'index.html?story=games/tour.narv');
  await settled(page);
  assert.equal(await stateOf(page), 'waiting');
  await type(page, 'look');
  assert.match(await screenText(page), />look\n/);
  await close(page);
});

test('Opened from disk, the page says that it must be served, and how', async () => {
  const page = await newPage();
  await page.goto('file://' + path.join(site, 'index.html'));
  await page.waitForSelector('#served-note:not([hidden])');
  assert.equal(await page.$eval('#serve-command', (e) => e.textContent), 'python3 -m http.server --bind 127.0.0.1 8000');
  assert.equal(await page.$eval('#chooser', (e) => e.hidden), true);
  await close(page);
});

test('Game text and typed lines are shown as text in the live region, and focus returns to the input line', async () => {
  const page = await newPage();
  await open(page, lab);
  assert.match(await screenText(page), /Fish &amp; chips &lt;b&gt; are on the menu\./);

  // The live region holds the answers, the question before the input line and the line.
  const region = await page.$eval('#transcript', (e) => ({ role: e.getAttribute('role'), live: e.getAttribute('aria-live'),
    holds: e.contains(document.getElementById('prompt')) && e.contains(document.getElementById('input')) }));
  assert.deepEqual(region, { role: 'log', live: 'polite', holds: true });
  await type(page, 'count');
  assert.match(await page.$eval('[aria-live="polite"]', (e) => e.textContent), /Count is 1\.\n\n>$/);
  // A typed line with markup is echoed as it was typed. (The interpreter's writer takes its
  // "<" for the start of a hidden tag, so the answers after it are not shown.)
  await type(page, '<img src=x onerror="document.title=1">&amp;');
  assert.match(await screenText(page), /\n>\u003cimg src=x onerror="document.title=1">&amp;\n/);
  // Only the page's own elements: blocks of lines holding nothing but text, and the input line.
  assert.deepEqual(await page.$$eval('#transcript *', (elements) => elements.filter((e) =>
    !(e.tagName === 'DIV' && e.childElementCount === 0) && !['FORM', 'LABEL', 'INPUT'].includes(e.tagName))
    .map((e) => e.tagName)), []);

  // Focus comes back after a command, the menu, the settings and a click on the text.
  assert.equal(await focused(page), 'input');
  await fromMenu(page, '#download-transcript');
  assert.equal(await focused(page), 'input');
  await page.click('#settings-button');
  await page.keyboard.press('Escape');
  await focusComesTo(page, 'input');
  await page.click('h1');
  await page.click('#screen');
  assert.equal(await focused(page), 'input');
  await close(page);
});

test('Clear-screen starts a new view with the earlier text above it', async () => {
  const page = await newPage(800, 600);
  await open(page, lab);
  await type(page, 'wipe');
  const text = await screenText(page);
  assert.match(text, /nothing moves\.\n\n>wipe\nA clean screen\.\n\n>$/);
  const view = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const mark = document.querySelector('#transcript .view-start').getBoundingClientRect();
    return { top: mark.top - screen.getBoundingClientRect().top, scrolled: screen.scrollTop };
  });
  assert.ok(view.top >= 0 && view.top < 20, `the new view begins ${view.top} px down`);
  assert.ok(view.scrolled > 0, 'the earlier text is not above');
  await close(page);
});

test('The status line speaks to players, and Play again starts over', async () => {
  const page = await newPage();
  await open(page, lab);
  await type(page, 'count');
  await type(page, 'quit');
  await type(page, 'yes');
  assert.equal(await statusText(page), 'The game has ended.');
  assert.equal(await focused(page), 'play-again');
  await page.click('#play-again');
  await settled(page);
  assert.doesNotMatch(await screenText(page), /Count is/);
  assert.equal(await focused(page), 'input');
  await close(page);
});

test('A game plays from an address, and the games played lately are listed to go on with', async () => {
  const page = await newPage();
  await open(page, 'index.html');
  assert.equal(await page.$eval('#recent', (e) => e.hidden), true);
  await page.type('#address', web.base + 'fixtures/lab.narv');
  await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
  await settled(page);
  await type(page, 'count');
  const count = await chooseFile(page, '#open-game', path.join(fixtures, 'bare_hall.narv'));
  await answered(page, count);

  await open(page, 'index.html');
  assert.deepEqual(await page.$$eval('#recent-list li', (items) => items.map((e) => e.textContent)),
    ['Bare Hall (bare_hall.narv) – goes on where you left it', 'Lab (lab.narv) – goes on where you left it']);
  await Promise.all([page.waitForNavigation(), page.click('#recent-list li:nth-child(2) a')]);
  await settled(page);
  await type(page, 'count');
  assert.deepEqual(await counts(page), [1, 2]);
  // An opened file is kept, so it is played again from the list.
  await open(page, 'index.html');
  await page.click('#recent-list li:nth-child(2) button');
  await settled(page);
  assert.match(await screenText(page), /A bare hall with nothing in it\./);
  await close(page);
});
