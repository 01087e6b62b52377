// page.test.mjs: the web page in headless Chromium, played by typing into it. Serves
// build-web/site (written by scripts/web) on 127.0.0.1 and drives the page with puppeteer-core.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(here, '../../build-web/site');
const fixtures = path.join(here, 'fixtures');

// Cloak's winning walkthrough: the cloak is left on the hook, which lights the bar.
const cloakWin = ['north', 'west', 'hang cloak on hook', 'east', 'south', 'read message'];

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
};

// A static server of the site, as any web server would serve it.
function serve(root) {
  const server = http.createServer((request, response) => {
    let file = path.join(root, decodeURIComponent(new URL(request.url, 'http://host').pathname));
    if (!file.startsWith(root)) file = root;
    if (file.endsWith(path.sep)) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'content-type': contentTypes[path.extname(file)] || 'text/plain' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Chromium from NARV_CHROMIUM, else the first chromium on the PATH.
function findChromium() {
  if (process.env.NARV_CHROMIUM) return process.env.NARV_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) { /* not here */ }
    }
  }
  throw new Error('chromium not found: install Debian\'s chromium or set NARV_CHROMIUM');
}

let server;
let base;
let browser;
let profile;
let downloads;

before(async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), 'build the site first: scripts/web');
  server = await serve(site);
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-chromium-'));
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-downloads-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, userDataDir: profile, args,
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  for (const folder of [profile, downloads]) {
    if (folder) fs.rmSync(folder, { recursive: true, force: true });
  }
});

async function newPage(width = 800, height = 700) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width, height });
  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  return page;
}

function settled(page) {
  return page.waitForFunction(
    () => ['waiting', 'ended', 'choosing'].includes(document.body.dataset.state), { timeout: 20000 });
}

// Loads the page at `query` (relative to the site) and waits until it waits for the player.
// Closes the page; a script error in it fails the test.
async function close(page) {
  await page.close();
  assert.deepEqual(page.errors, []);
}

async function open(page, query) {
  await page.goto(base + query);
  await settled(page);
}

const waits = (page) => page.evaluate(() => Number(document.body.dataset.waits || 0));

// Waits until the interpreter has asked for input again or has ended, after `count` waits.
function answered(page, count) {
  return page.waitForFunction(
    (n) => document.body.dataset.state === 'ended' ||
      (document.body.dataset.state === 'waiting' && Number(document.body.dataset.waits) > n),
    { timeout: 20000 }, count);
}

// Types `line` into the input line, as the player does, and waits for the answer.
async function type(page, line) {
  const count = await waits(page);
  await page.type('#input', line);
  await page.keyboard.press('Enter');
  await answered(page, count);
}

// The screen as the player sees it: the transcript and the unfinished line before the input.
// The input line stands inside the transcript, after the lines shown so far.
const screenText = (page) => page.evaluate(() => document.getElementById('transcript').textContent);

const statusText = (page) => page.$eval('#status', (element) => element.textContent);

// Waits for the page to write a download named `name`, and returns its content.
async function downloaded(name) {
  const file = path.join(downloads, name);
  for (let tries = 0; tries < 100 && !fs.existsSync(file); tries++) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return fs.readFileSync(file, 'utf8');
}

async function chooseFile(page, selector, file) {
  const count = await waits(page);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(selector)]);
  await chooser.accept([file]);
  return count;
}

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

  await page.click('#download-transcript');
  assert.equal(await downloaded('cloak-transcript.txt'), screen);

  await type(page, 'q');
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'ended');
  assert.match(await statusText(page), /exit status 0/);
  await close(page);
});

test('A saved game survives a reload, and a downloaded save file loads and restores', async () => {
  const page = await newPage();
  await open(page, 'index.html?story=games/cloak.narv');
  for (const line of cloakWin.slice(0, 3)) await type(page, line);
  await type(page, 'save');
  assert.match(await screenText(page), />save\nGame saved\.\n/);

  // A fresh start after the reload: only the restored game can be won, since the bar stays
  // dark while the player still wears the cloak.
  await page.reload();
  await settled(page);
  assert.doesNotMatch(await screenText(page), /Game saved/);
  assert.deepEqual(await page.$$eval('#save-list option', (options) => options.map((o) => o.value)),
    ['bookmark']);
  await type(page, 'restore');
  assert.match(await screenText(page), />restore\n[^]*Cloakroom/);
  for (const line of cloakWin.slice(3)) await type(page, line);
  assert.match(await screenText(page), /\*\*\* You have won \*\*\*/);

  await page.click('#download-save');
  const saved = await downloaded('bookmark.sav');
  assert.match(saved, /^(-?\d+\/)+\n$/);

  await page.reload();
  await settled(page);
  const copy = path.join(downloads, 'Copy Of Bookmark.sav');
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
  assert.match(await statusText(page), /exit status 0/);

  await chooseFile(page, '#open-game', path.join(fixtures, 'broken.narv'));
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('48'));
  assert.equal(await screenText(page), '\nERROR: In line 1, unknown keyword "this".\n1 error detected.\n');
  assert.match(await statusText(page), /exit status 48/);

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
  await page.click('#download-transcript');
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
