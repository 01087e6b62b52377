// helpers.mjs: what the browser tests share: a static server of build-web/site (written by
// scripts/web) on 127.0.0.1, headless Chromium through puppeteer-core, and playing the page
// by typing into it (a test file calls useBrowser() first). Each page opens in a browser
// context of its own, so no test sees the local storage, the autosaves or the service
// worker of another.
import { before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchWithProfile } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(here, '../../build-web/site');
export const fixtures = path.join(here, 'fixtures');

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// A static server of the site, as any web server would serve it; the test fixtures are
// served under fixtures/ beside it.
export function serve(root = site) {
  const server = http.createServer((request, response) => {
    const address = decodeURIComponent(new URL(request.url, 'http://host').pathname);
    const [folder, rest] = address.startsWith('/fixtures/') ? [fixtures, address.slice(9)] : [root, address];
    let file = path.join(folder, rest);
    if (!file.startsWith(folder)) file = folder;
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

export const addressOf = (server) => `http://127.0.0.1:${server.address().port}/`;

// The test file's server (`web.base` its address), browser and download folder, set up
// before its tests and taken down after them by useBrowser().
export const web = { server: null, base: '', browser: null, downloads: '' };

// Called once at the top of a test file.
export function useBrowser() {
  let profile;
  before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), 'build the site first: scripts/web');
    web.server = await serve();
    web.base = addressOf(web.server);
    profile = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-chromium-'));
    web.downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-downloads-'));
    web.browser = await launchWithProfile(profile);
  });
  after(async () => {
    await web.browser?.close();
    web.server?.close();
    for (const folder of [profile, web.downloads]) {
      if (folder) fs.rmSync(folder, { recursive: true, force: true });
    }
  });
}

// A page in a fresh browser context, its script errors collected for close().
export async function newPage(width = 800, height = 700, context = null) {
  context ??= await web.browser.createBrowserContext();
  await context.setDownloadBehavior({ policy: 'allow', downloadPath: web.downloads });
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width, height });
  return page;
}

// Closes the page and its context; a script error in it fails the test.
export async function close(page) {
  const context = page.browserContext();
  await page.close();
  await context.close();
  assert.deepEqual(page.errors, []);
}

const steady = ['waiting', 'paused', 'ended', 'choosing', 'stopped'];

export function settled(page) {
  return page.waitForFunction((states) => states.includes(document.body.dataset.state),
    { timeout: 20000 }, steady);
}

// Loads the page at `query` (relative to the site) and waits until it waits for the player.
export async function open(page, query) {
  await page.goto(web.base + query);
  await settled(page);
}

export const waits = (page) => page.evaluate(() => Number(document.body.dataset.waits || 0));

// Waits until the interpreter has asked for input again or has ended, after `count` waits.
export function answered(page, count) {
  return page.waitForFunction(
    (n) => document.body.dataset.state === 'ended' ||
      (['waiting', 'paused'].includes(document.body.dataset.state) && Number(document.body.dataset.waits) > n),
    { timeout: 20000 }, count);
}

// Types `line` into the input line, as the player does, and waits for the answer.
export async function type(page, line) {
  const count = await waits(page);
  await page.type('#input', line);
  await page.keyboard.press('Enter');
  await answered(page, count);
}

// The screen as the player sees it: the transcript and the unfinished line before the input.
// The input line stands inside the transcript, after the lines shown so far.
export const screenText = (page) => page.evaluate(() => document.getElementById('transcript').textContent);

export const statusText = (page) => page.$eval('#status', (element) => element.textContent);

export const stateOf = (page) => page.evaluate(() => document.body.dataset.state);

export const focused = (page) => page.evaluate(() => document.activeElement.id);

// Waits until the keyboard focus is on the element `id` (a dialog hands it back once it has
// closed); fails when it does not come there.
export const focusComesTo = (page, id) => page.waitForFunction(
  (want) => document.activeElement.id === want, { timeout: 5000 }, id);

export const columnsOf = (page) => page.$eval('#screen', (element) => Number(element.dataset.columns));

// Waits for the page to write a download named `name`, and returns its content.
export async function downloaded(name) {
  const file = path.join(web.downloads, name);
  for (let tries = 0; tries < 100 && !fs.existsSync(file); tries++) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return fs.readFileSync(file, 'utf8');
}

// Opens the header's menu (when closed) and clicks `selector` in it.
export async function fromMenu(page, selector) {
  if (await page.$eval('#menu', (element) => element.hidden)) await page.click('#menu-button');
  await page.click(selector);
}

// Picks `file` in the file chooser that `selector` (in the menu) opens; returns the count of
// waits before, for answered().
export async function chooseFile(page, selector, file) {
  const count = await waits(page);
  if (await page.$eval('#menu', (element) => element.hidden)) await page.click('#menu-button');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click(selector)]);
  await chooser.accept([file]);
  return count;
}

// Restarts the game with the header's Restart, confirmed, and waits for the fresh start.
export async function restart(page) {
  const count = await waits(page);
  await page.click('#restart');
  await page.waitForSelector('#confirm-restart[open]');
  await page.click('#restart-confirm');
  await answered(page, count);
}
