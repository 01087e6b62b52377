// pager.test.mjs: the pager's pauses in the page. The interpreter does not wait at a full
// screen: the page holds what follows the pause until the player's key, in order with what
// comes after it (more pauses, a clear screen, the prompt, the end of the game), and the
// interpreter waits only once it is a few pauses ahead. Every kind of keyboard wait must
// resume the game where it stood.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  answered, close, fromMenu, newPage, open, screenText, settled, stateOf, statusText, type,
  useBrowser, waits,
} from './helpers.mjs';

useBrowser();

const lab = 'index.html?story=fixtures/lab.narv';
const prompt = '---[PRESS ENTER]---';

// A page whose screen holds a few lines, so that a command fills several screens.
const smallPage = () => newPage(800, 330);

// Passes the pause with a key, as the player does, and waits for the next pause or wait.
async function pass(page, key = 'x') {
  const count = await waits(page);
  await page.keyboard.press(key);
  await answered(page, count);
}

// The numbers of the lines "Line N of the tide" on the screen, in order.
const tideLines = async (page) => [...(await screenText(page)).matchAll(/Line (\d+) of the tide/g)]
  .map((m) => Number(m[1]));

const oneToThirty = Array.from({ length: 30 }, (_, index) => index + 1);

// What follows the last line of a command, up to the next prompt: a pause may fall there.
const toPrompt = String.raw`\n(?: *---\[PRESS ENTER\]---\n)?\n>`;

test('Screens of one command pause one after another, each key showing the next screen, in order', async () => {
  const page = await smallPage();
  await open(page, lab);
  await type(page, 'tide');
  let pauses = 0;
  let shown = [];
  while (await stateOf(page) === 'paused') {
    const text = await screenText(page);
    assert.ok(text.trimEnd().endsWith(prompt), `a pause not at the end of the screen: ${text.slice(-200)}`);
    const now = await tideLines(page);
    assert.ok(now.length > shown.length, 'a key showed no more lines');
    assert.deepEqual(now.slice(0, shown.length), shown);
    shown = now;
    pauses++;
    await pass(page);
  }
  assert.ok(pauses >= 4, `only ${pauses} pauses`);
  assert.deepEqual(await tideLines(page), [...oneToThirty, ...oneToThirty]);
  const text = await screenText(page);
  assert.match(text, /Line 30 of the tide[^]*The tide turns\.\n[^]*Line 1 of the tide/);
  assert.match(text, new RegExp(String.raw`The tide is out\.${toPrompt}$`));
  // The clear screen came after the first thirty lines, where the game cleared it.
  const cleared = await page.$eval('.view-start', (start) => start.previousSibling.textContent);
  assert.match(cleared, /The tide turns\.\n$/);
  await close(page);
});

test('Lines typed ahead while a pause is held run at the next prompt, and the keys at the pauses reach none', async () => {
  const page = await smallPage();
  await open(page, lab);
  const count = await waits(page);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/plain', 'tide\ncount\ncount\n');
    document.getElementById('input').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await answered(page, count);
  assert.equal(await stateOf(page), 'paused');
  while (await stateOf(page) === 'paused') await pass(page, 'q');
  await page.waitForFunction(() => /Count is 2\.\n\n>$/.test(document.getElementById('transcript').textContent),
    { timeout: 20000 });
  assert.match(await screenText(page),
    new RegExp(String.raw`The tide is out\.${toPrompt}count\nCount is 1\.\n\n>count\nCount is 2\.\n\n>$`));
  await close(page);
});

test('The end of the game comes after every held screen is seen', async () => {
  const page = await smallPage();
  await open(page, lab);
  await type(page, 'finale');
  assert.equal(await stateOf(page), 'paused');
  // The interpreter has ended meanwhile; the page still holds the rest.
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await stateOf(page), 'paused');
  assert.notEqual(await statusText(page), 'The game has ended.');
  while (await stateOf(page) === 'paused') await pass(page);
  assert.equal(await stateOf(page), 'ended');
  assert.equal(await statusText(page), 'The game has ended.');
  assert.deepEqual(await tideLines(page), oneToThirty);
  await close(page);
});

test('A reload while a screen is held goes on after the command, with all its text', async () => {
  const page = await smallPage();
  await open(page, lab);
  await type(page, 'count');
  await type(page, 'tide');
  // Once the interpreter is no more than a few screens ahead, it reaches the next prompt
  // while a screen is still held, and the page keeps that prompt's autosave.
  const kept = () => page.evaluate(() => /tide is out/.test(localStorage.getItem('narv-autosave:lab')));
  for (let passes = 0; passes < 10; passes++) {
    await new Promise((resolve) => setTimeout(resolve, 300));
    if (await kept()) break;
    await pass(page);
  }
  assert.ok(await kept(), 'no autosave of the next prompt');
  assert.equal(await stateOf(page), 'paused');
  await page.reload();
  await settled(page);
  assert.equal(await stateOf(page), 'waiting');
  const text = await screenText(page);
  assert.match(text, /Welcome to the lab\.[^]*>count\nCount is 1\.\n\n>tide\n/);
  assert.match(text, new RegExp(String.raw`The tide is out\.${toPrompt}$`));
  assert.deepEqual(await tideLines(page), [...oneToThirty, ...oneToThirty]);
  // The clear screen is kept where it was.
  assert.match(await page.$eval('.view-start', (start) => start.previousSibling.textContent), /The tide turns\.\n$/);
  await type(page, 'count');
  assert.match(await screenText(page), />count\nCount is 2\.\n\n>$/);
  await close(page);
});

test('A resumed game whose introduction fills many screens reaches its prompt', async () => {
  const page = await smallPage();
  await open(page, 'index.html?story=fixtures/long_intro.narv');
  assert.equal(await stateOf(page), 'paused');
  while (await stateOf(page) === 'paused') await pass(page);
  assert.equal(await stateOf(page), 'waiting');
  await type(page, 'count');
  assert.match(await screenText(page), />count\nCount is 1\.\n\n>$/);
  // The introduction runs again out of sight, with all its pauses: none of them may hold
  // the resumed game back.
  await page.reload();
  await settled(page);
  assert.equal(await stateOf(page), 'waiting');
  await type(page, 'count');
  assert.match(await screenText(page), />count\nCount is 2\.\n\n>$/);
  await close(page);
});

test('A game that writes without end waits once it is a few screens ahead, and the page stays usable', async () => {
  const page = await smallPage();
  // The pauses the worker posts are counted as they reach the page.
  await page.evaluateOnNewDocument(() => {
    window.pausesPosted = 0;
    const Base = window.Worker;
    window.Worker = class extends Base {
      constructor(...args) {
        super(...args);
        this.addEventListener('message', (event) => {
          if (event.data.type === 'pause') window.pausesPosted += 1;
        });
      }
    };
  });
  await open(page, lab);
  await type(page, 'endless');
  const posted = () => page.evaluate(() => window.pausesPosted);
  for (let passed = 0; passed < 4; passed++) {
    await new Promise((resolve) => setTimeout(resolve, 700));
    // Never more than four screens ahead of the player.
    assert.ok(await posted() <= passed + 4, `${await posted()} pauses posted after ${passed} passed`);
    assert.equal(await stateOf(page), 'paused');
    await pass(page);
  }
  const numbers = [...(await screenText(page)).matchAll(/Endless line (\d+),/g)].map((m) => Number(m[1]));
  assert.deepEqual(numbers, Array.from({ length: numbers.length }, (_, index) => index + 1));
  // Restart stops the writing game and starts afresh.
  const count = await waits(page);
  await fromMenu(page, '#restart');
  await page.waitForSelector('#confirm-restart[open]');
  await page.click('#restart-confirm');
  await answered(page, count);
  await type(page, 'count');
  assert.match(await screenText(page), /^Welcome to the lab\.[^]*>count\nCount is 1\.\n\n>$/);
  await close(page);
});

test('A command that runs on after its held screens is still offered to be stopped', async () => {
  const page = await smallPage();
  await open(page, lab);
  await type(page, 'rush');
  // After the last pause no wait comes: each key is only seen to take the pause away.
  while (await stateOf(page) === 'paused') {
    await page.keyboard.press('x');
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
  await page.waitForSelector('#stop-game:not([hidden])', { timeout: 20000 });
  assert.match(await statusText(page), /^The game has run for 5 seconds without waiting for you\.$/);
  // Every held screen was shown (the lines after the last pause wait in the interpreter's
  // output buffer, as before any keyboard wait).
  const lines = await tideLines(page);
  assert.ok(lines.length >= 20, `${lines.length} lines shown`);
  assert.deepEqual(lines, oneToThirty.slice(0, lines.length));
  await page.click('#stop-game');
  assert.equal(await stateOf(page), 'stopped');
  await close(page);
});

test('Every kind of keyboard wait takes its answer and the game goes on where it stood', async () => {
  const page = await smallPage();
  await open(page, lab);
  // At each step, what the screen ends with once the command or answer is taken.
  const steps = [
    ['count', />count\nCount is 1\.\n\n>$/],
    // The numbered question.
    ['examine jar', /Type the number of the object >$/],
    ['2', /Type the number of the object >2\n\nYou see the jar2\.\n\n>$/],
    // A meta command's question, asked inside a body through proxy.
    ['leave', /Are you sure you want to quit\? >$/],
    ['n', /quit\? >n\nReturning to game\.\nYou stay in the lab\.\n\n>$/],
    ['restart', /Are you sure you want to restart\? >$/],
    ['no', /restart\? >no\nReturning to game\.\n\n>$/],
    // The end-of-game letters and the save file name of R.
    ['die', /You drop a jar\.\nPlease type S to start again, R to restore, U to undo or Q to quit\n\n>$/],
    ['r', /ENTER NAME OF SAVE FILE: $/],
    ['nosuch', /NAME OF SAVE FILE: nosuch\n\nUnable to restore file\.\nPlease type S[^\n]*\n\n>$/],
    ['u', />u\n[^]*A white room\.[^]*\n\n>$/],
    ['count', />count\nCount is 2\.\n\n>$/],
    ['save', /Game saved\.\n\n>$/],
    ['count', /Count is 3\.\n\n>$/],
    ['restore', />restore\n[^]*A white room\.[^]*\n\n>$/],
    ['count', /Count is 3\.\n\n>$/],
  ];
  for (const [line, after] of steps) {
    await type(page, line);
    assert.equal(await stateOf(page), 'waiting', `after ${line}`);
    assert.match(await screenText(page), after, `after ${line}`);
  }
  // The game's own pause is a wait for a key after the held screens.
  await type(page, 'pause');
  while (!/Before the game's own pause\.\n/.test(await screenText(page))) await pass(page);
  while (await stateOf(page) === 'paused') await pass(page);
  assert.match(await screenText(page), /Before the game's own pause\.\n[^]*---\[PRESS ENTER\]---\nAfter the game's own pause\.\n\n>$/);
  await type(page, 'count');
  assert.match(await screenText(page), /Count is 4\.\n\n>$/);
  // A restart confirmed runs the introduction again inside the question's command.
  await type(page, 'restart');
  await type(page, 'y');
  assert.match(await screenText(page), /restart\? >y\n\nRestarting\.\.\.\nWelcome to the lab\.\n[^]*\n\n>$/);
  await type(page, 'count');
  assert.match(await screenText(page), /Count is 1\.\n\n>$/);
  await close(page);
});
