// page.test.mjs: the web page in headless Chromium, played by typing into it: the bundled
// games, the save files, the game files opened or dropped, and the page's own messages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  answered, chooseFile, close, downloaded, fixtures, fromMenu, newPage, open, restart,
  screenText, settled, statusText, type, useBrowser, web,
} from './helpers.mjs';

useBrowser();

// Cloak's winning walkthrough: the cloak is left on the hook, which lights the bar.
const cloakWin = ['north', 'west', 'hang cloak on hook', 'east', 'south', 'read message'];

test('Cloak is won by typing into the page, wrapped to the width of the transcript area', async () => {
  const page = await newPage(640, 700);
  await open(page, 'index.html?story=games/cloak.narv');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
  assert.match(await screenText(page), /Foyer of the Opera House[^]*\n>$/);

  for (const line of cloakWin) await type(page, line);
  const screen = await screenText(page);
  assert.match(screen, />hang cloak on hook\nYou take off the cloak and hang it on the hook\./);
  assert.match(screen, /\*\*\* You have won \*\*\*/);
  assert.match(screen, /You have scored 2 out of a possible 2, in 5 moves\./);
  assert.match(screen, /Please type S to start again, R to restore, U to undo or Q to\squit\n\n>$/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input');

  // The interpreter wraps to the columns the page measured (narrower than its default 79).
  const columns = await page.$eval('#screen', (element) => Number(element.dataset.columns));
  assert.ok(columns >= 30 && columns < 79, `columns ${columns}`);
  const widths = screen.split('\n').map((line) => line.length);
  assert.ok(Math.max(...widths) <= columns, `a line is longer than ${columns} columns`);
  assert.ok(Math.max(...widths) > columns - 15, 'no line comes near the width');

  // Up and down walk the typed lines.
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#input', (element) => element.value), 'south');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('#input', (element) => element.value), '');

  await fromMenu(page, '#download-transcript');
  assert.equal(await downloaded('cloak-transcript.txt'), screen);

  await type(page, 'q');
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'ended');
  assert.equal(await statusText(page), 'The game has ended.');
  await close(page);
});

test('A saved game survives a reload, and a downloaded save file loads and restores', async () => {
  const page = await newPage();
  await open(page, 'index.html?story=games/cloak.narv');
  for (const line of cloakWin.slice(0, 3)) await type(page, line);
  await type(page, 'save');
  assert.match(await screenText(page), />save\nGame saved\.\n/);

  // After the reload the game goes on; restarted, only the restored game can be won, since
  // the bar stays dark while the player still wears the cloak.
  await page.reload();
  await settled(page);
  assert.match(await screenText(page), />save\nGame saved\.\n/);
  await restart(page);
  assert.doesNotMatch(await screenText(page), /Game saved/);
  assert.deepEqual(await page.$$eval('#save-list option', (options) => options.map((o) => o.value)),
    ['bookmark']);
  await type(page, 'restore');
  assert.match(await screenText(page), />restore\n[^]*Cloakroom/);
  for (const line of cloakWin.slice(3)) await type(page, line);
  assert.match(await screenText(page), /\*\*\* You have won \*\*\*/);

  await fromMenu(page, '#download-save');
  const saved = await downloaded('bookmark.sav');
  assert.match(saved, /^(-?\d+\/)+\n$/);

  await page.reload();
  await settled(page);
  await restart(page);
  const copy = path.join(web.downloads, 'Copy Of Bookmark.sav');
  fs.writeFileSync(copy, saved);
  await chooseFile(page, '#load-save', copy);
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('restore'));
  assert.match(await statusText(page), /type "restore copy-of-bookmark"/);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'input');
  await type(page, 'restore copy-of-bookmark');
  for (const line of cloakWin.slice(3)) await type(page, line);
  assert.match(await screenText(page), /\*\*\* You have won \*\*\*/);
  await close(page);
});

test('Game files open through the file input, and a faulty one shows the interpreter\'s errors', async () => {
  const page = await newPage();
  await open(page, 'index.html');
  assert.deepEqual(await page.$$eval('#game-list a', (links) => links.map((a) => a.getAttribute('href'))),
    ['?story=games%2Fcloak.narv', '?story=games%2Ftour.narv']);

  let count = await chooseFile(page, '#open-game', path.join(fixtures, 'bare_hall.narv'));
  await answered(page, count);
  const size = await page.$eval('#screen', (element) => ({ ...element.dataset }));
  assert.match(await screenText(page),
    new RegExp(`^Screen of ${size.columns} columns and ${size.lines} lines\\.\\nA bare hall with nothing in it\\.\\n\\n>$`));
  await type(page, 'quit');
  await type(page, 'yes');
  assert.equal(await statusText(page), 'The game has ended.');

  await chooseFile(page, '#open-game', path.join(fixtures, 'broken.narv'));
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('error'));
  assert.equal(await screenText(page), '\nERROR: In line 1, unknown keyword "this".\n1 error detected.\n');
  assert.equal(await statusText(page), 'The game stopped: its file has an error, shown above.');
  assert.equal(await page.$eval('#play-again', (button) => button.hidden), true);

  // A file dropped on the page is played as well, under its own name.
  const game = fs.readFileSync(path.join(fixtures, 'bare_hall.narv'), 'utf8');
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'dropped hall.narv'));
    document.getElementById('screen').dispatchEvent(
      new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, game);
  await page.waitForFunction(() => document.body.dataset.state === 'waiting');
  assert.match(await screenText(page), /A bare hall with nothing in it\.\n\n>$/);
  await fromMenu(page, '#download-transcript');
  assert.match(await downloaded('dropped_hall-transcript.txt'), /^Screen of \d+ columns/);
  await close(page);
});

test('A short transcript area pauses at the pager until Enter', async () => {
  const page = await newPage(800, 330);
  await open(page, 'index.html?story=games/cloak.narv');
  const lines = await page.$eval('#screen', (element) => Number(element.dataset.lines));
  assert.ok(lines <= 10, `lines ${lines}`);
  let screen = await screenText(page);
  assert.match(screen, /---\[PRESS ENTER\]---\n$/);
  assert.equal(screen.split('\n').length - 1, 10);  // the interpreter's smallest depth
  await type(page, '');
  screen = await screenText(page);
  assert.match(screen, /---\[PRESS ENTER\]---\n\n[^]*\n>$/);
  await close(page);
});

test('An answer is the whole line: nothing of it is left over for a command, as on a terminal', async () => {
  const page = await newPage();
  await open(page, 'index.html?story=games/cloak.narv');
  await type(page, 'restart');
  assert.match(await screenText(page), /Are you sure you want to restart\? >$/);
  // "yes" answers the question; its line feed used to be left over as an empty command line.
  await type(page, 'yes');
  const screen = await screenText(page);
  assert.match(screen, /restart\? >yes\n[^]*Foyer of the Opera House[^]*rain behind\.\n\n>$/);
  assert.doesNotMatch(screen, /A fiendishly clever move/);
  await close(page);
});

test('A story address that cannot be fetched is reported as text, never as markup', async () => {
  const page = await newPage();
  await open(page, 'index.html?story=' + encodeURIComponent('<img src=x onerror=alert(1)>.narv'));
  assert.match(await statusText(page), /^The game file <img src=x onerror=alert\(1\)>\.narv could not be loaded: HTTP status 404$/);
  assert.equal(await page.$$eval('img', (images) => images.length), 0);
  assert.equal(await page.$eval('#chooser', (element) => element.hidden), false);
  await close(page);
});

test('The text follows the browser\'s font size', async () => {
  const page = await newPage();
  await open(page, 'index.html');
  await page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
  const count = await chooseFile(page, '#open-game', path.join(fixtures, 'bare_hall.narv'));
  await answered(page, count);
  const sizes = await page.evaluate(() => ({
    root: parseFloat(getComputedStyle(document.documentElement).fontSize),
    screen: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),
    status: parseFloat(getComputedStyle(document.getElementById('status')).fontSize),
  }));
  assert.equal(sizes.screen, sizes.root);
  assert.equal(sizes.status, sizes.root * 0.9);
  const columns = await page.$eval('#screen', (element) => Number(element.dataset.columns));
  assert.ok(columns < 45, `columns ${columns} at 800 pixels and a double font`);
  assert.match(await screenText(page), new RegExp(`^Screen of ${columns} columns`));
  await close(page);
});
