// index.test.mjs: the world index of narv-index and the coverage page of narv-test, opened
// in headless Chromium. Runs the tools of the build in build/ (NARV_BUILD to choose another).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const build = path.resolve(root, process.env.NARV_BUILD || 'build');
const directions = new Set(['north', 'south', 'east', 'west', 'northeast', 'northwest',
  'southeast', 'southwest', 'up', 'down', 'in', 'out']);

let chromium;
let output;

before(async () => {
  for (const tool of ['narv-index', 'narv-test']) {
    assert.ok(fs.existsSync(path.join(build, tool)), `build ${tool} first (cmake --build build)`);
  }
  output = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-index-'));
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  if (output) fs.rmSync(output, { recursive: true, force: true });
});

// The game's locations and the exits their declarations list, counted from its lines: a
// "location" line starts a location, an "object" line an object, and a line that begins
// with a direction outside the function bodies is an exit of the location above it.
function declaredMap(file) {
  let inBody = false;
  let inLocation = false;
  const counted = { locations: 0, exits: 0, lines: fs.readFileSync(file, 'latin1').split('\n') };
  for (const line of counted.lines) {
    if (line.startsWith('{')) inBody = true;
    if (inBody) {
      if (line.startsWith('}')) inBody = false;
      continue;
    }
    const first = line.trim().split(/[\s,:]+/)[0];
    if (first === 'location') {
      counted.locations++;
      inLocation = true;
    } else if (first === 'object') {
      inLocation = false;
    } else if (inLocation && directions.has(first)) {
      counted.exits++;
    }
  }
  return counted;
}

// Write the index of `game` (a path from the top of the tree) and open it.
async function openIndex(game, name, env = process.env) {
  const directory = path.join(output, name);
  execFileSync(path.join(build, 'narv-index'), [game, directory], { cwd: root, env, stdio: 'pipe' });
  const page = await chromium.browser.newPage();
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(pathToFileURL(path.join(directory, 'index.html')).href);
  return { page, directory };
}

for (const game of ['games/cloak.narv', 'games/tour.narv']) {
  test(`the index of ${game} draws one box per location and one arrow per exit`, async () => {
    const { page } = await openIndex(game, path.basename(game, '.narv'));
    const declared = declaredMap(path.join(root, game));
    const shown = await page.evaluate(() => ({
      title: document.querySelector('h1').textContent,
      nodes: document.querySelectorAll('.map svg g.node.location').length,
      declaredEdges: document.querySelectorAll('.map svg g.edge.declared').length,
      edges: document.querySelectorAll('.map svg g.edge').length,
      nodeLinks: [...document.querySelectorAll('.map svg g.node a')].map((a) => a.getAttribute('href') ?? a.getAttribute('xlink:href')),
      width: document.querySelector('.map svg').getBoundingClientRect().width,
    }));
    assert.deepEqual(page.errors, []);
    assert.equal(shown.title, `The world of ${game}`);
    assert.equal(shown.nodes, declared.locations);
    assert.equal(shown.declaredEdges, declared.exits);
    assert.equal(shown.edges, declared.exits, 'no exit of these games is set at run time');
    assert.ok(shown.width > 100, 'the map is drawn');
    // Each box leads to its location's entry on the page.
    assert.equal(shown.nodeLinks.length, declared.locations);
    for (const link of shown.nodeLinks) {
      assert.match(link, /^#record-[0-9]+$/);
      assert.equal(await page.$eval(link, (entry) => entry.tagName), 'LI');
    }
    await page.close();
  });
}

test('every location links to the line that declares it', async () => {
  const game = 'games/tour.narv';
  const { page } = await openIndex(game, 'tour-links');
  const { lines } = declaredMap(path.join(root, game));
  const links = await page.$$eval('ul.tree li[id^="record-"] > a.source', (anchors) =>
    anchors.map((a) => ({ href: a.href, text: a.textContent, label: a.parentElement.querySelector('code').textContent })));
  assert.ok(links.length > 20, 'every record has its link');
  const file = pathToFileURL(path.join(root, game)).href;
  for (const { href, text, label } of links) {
    const [, number] = text.match(/^games\/tour\.narv:([0-9]+)$/);
    assert.equal(href, `${file}#line=${number - 1},${number}`);
    assert.match(lines[number - 1], new RegExp(`^(location|object) ${label}[ ,:]`));
  }
  await page.close();
});

test('the texts of a game show as written, and its marks as the analyses found them', async () => {
  const { page } = await openIndex('tests/index/markup.narv', 'markup');
  const shown = await page.evaluate(() => ({
    injected: document.querySelectorAll('body script, body b, body i').length,
    text: document.body.textContent,
    dashed: [...document.querySelectorAll('.map svg g.edge.run-time path')].map((p) => p.getAttribute('stroke-dasharray')),
    edges: document.querySelectorAll('.map svg g.edge').length,
    boxes: [...document.querySelectorAll('.map svg g.node')].map((node) => node.querySelector('text').textContent),
    unreachableBoxes: [...document.querySelectorAll('.map svg g.node.unreachable title')].map((t) => t.textContent),
    unreachable: [...document.querySelectorAll('#unreachable + ul li')].map((li) => li.textContent),
    neverInPlay: [...document.querySelectorAll('#never-in-play + ul li')].map((li) => li.textContent),
    ghostMarks: [...document.querySelectorAll('#nowhere li .mark')].map((mark) => mark.textContent),
    unanswered: [...document.querySelectorAll('#unanswered + ul li')].map((li) => li.textContent),
    neverRun: [...document.querySelectorAll('#never-run + ul li code')].map((code) => code.textContent),
  }));
  assert.deepEqual(page.errors, []);
  assert.equal(shown.injected, 0);
  assert.ok(shown.text.includes('Hall <i>&amp;</i>'));
  assert.ok(shown.text.includes('a box <script>alert(1)</script>'));
  assert.ok(shown.text.includes('<b>Tom'));
  assert.equal(shown.edges, 5);
  assert.deepEqual(shown.boxes.sort(), ['Attic', 'Cellar', 'Hall <i>&amp;</i> \\', 'Vault']);
  // The marks of narv-check's analyses: nothing leads to the vault, the ghost never comes in.
  assert.deepEqual(shown.unreachableBoxes, ['vault']);
  assert.deepEqual(shown.unreachable, ['vault']);
  assert.deepEqual(shown.neverInPlay, ['ghost']);
  assert.deepEqual(shown.ghostMarks, ['never in play']);
  assert.equal(shown.dashed.length, 1, 'the exit the box sets is dashed');
  assert.ok(shown.dashed[0]);
  assert.deepEqual(shown.unanswered, ['dance']);
  assert.deepEqual(shown.neverRun, ['+never']);
  await page.close();
});

test('without dot the page says how to get the map, and the DOT file is written', async () => {
  const { page, directory } = await openIndex('games/cloak.narv', 'no-dot', { ...process.env, PATH: '/nonexistent' });
  const note = await page.$eval('.no-map', (p) => p.textContent);
  assert.match(note, /apt-get install graphviz/);
  assert.equal(await page.$('.map svg'), null);
  assert.match(fs.readFileSync(path.join(directory, 'map.dot'), 'utf8'), /^digraph map \{/);
  await page.close();
});

test('the coverage page marks the lines the walkthrough reached', async () => {
  const directory = path.join(output, 'coverage');
  const report = execFileSync(path.join(build, 'narv-test'),
    ['games/cloak.narv', 'tests/walkthroughs/cloak.walk', '--coverage-html', directory],
    { cwd: root, stdio: ['ignore', 'pipe', 'pipe'] }).toString();
  const summary = report.match(/^coverage of games\/cloak\.narv: (.*)$/m)[1];
  const missed = report.split('\n').filter((line) => / never reached: /.test(line)).map((line) => line.split(':')[1]);
  const page = await chromium.browser.newPage();
  await page.goto(pathToFileURL(path.join(directory, 'cloak.narv.html')).href);
  const shown = await page.evaluate((lines) => ({
    summary: document.querySelector('p').textContent,
    missed: lines.map((line) => document.getElementById(`line${line}`).className),
    reached: document.querySelectorAll('pre .reached').length,
  }), missed);
  assert.ok(shown.summary.startsWith(summary));
  assert.ok(missed.length > 0);
  assert.deepEqual(shown.missed, missed.map(() => 'missed'));
  assert.ok(shown.reached > 0);
  await page.close();
});
