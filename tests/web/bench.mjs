// bench.mjs: measures the web page in headless Chromium, run by hand after scripts/web:
//
//     node tests/web/bench.mjs
//
// It prints the time from navigation to the first prompt, the round trip of a command (from
// the submitted line to the interpreter's next wait) at the start and after 5,000 lines of
// transcript, and the page's memory (script heap after a collection, and its document's
// nodes) while 2,000 commands are played. Not a test: it checks nothing. The figures go to
// docs/performance.md.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchWithProfile } from './chromium.mjs';
import { addressOf, serve } from './helpers.mjs';

const navigations = 20;
const roundTrips = 300;
const transcriptLines = 5000;
const commands = 2000;

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];
};
const ms = (value) => value.toFixed(1) + ' ms';
const summary = (values) => `p50 ${ms(percentile(values, 50))}, p90 ${ms(percentile(values, 90))}, max ${ms(Math.max(...values))}`;

// In the page: submits `line` `count` times, each once the page waits again (a pause of the
// pager is continued the same way), and returns the round trip of each line in ms.
function play(line, count) {
  const form = document.getElementById('command');
  const input = document.getElementById('input');
  const times = [];
  return new Promise((resolve) => {
    let started = 0;
    let sent = 0;
    const next = () => {
      if (document.body.dataset.state === 'paused') {
        form.requestSubmit();
        return;
      }
      if (started) times.push(performance.now() - started);
      if (sent === count) {
        observer.disconnect();
        resolve(times);
        return;
      }
      sent += 1;
      input.value = line;
      started = performance.now();
      form.requestSubmit();
    };
    const observer = new MutationObserver(next);
    observer.observe(document.body, { attributes: true, attributeFilter: ['data-waits'] });
    next();
  });
}

// The page's script heap after a collection, and the nodes of its document.
async function memory(page, client) {
  await client.send('HeapProfiler.collectGarbage');
  const { metrics } = await client.send('Performance.getMetrics');
  const heap = metrics.find((entry) => entry.name === 'JSHeapUsedSize').value;
  const nodes = await page.evaluate(() => {
    const walker = document.createTreeWalker(document, NodeFilter.SHOW_ALL);
    let count = 0;
    while (walker.nextNode()) count += 1;
    return count;
  });
  return `heap ${(heap / 1048576).toFixed(1)} MiB, ${nodes} DOM nodes`;
}

const server = await serve();
const base = addressOf(server);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-bench-'));
const browser = await launchWithProfile(profile);
const settled = (page) => page.waitForFunction(() => document.body.dataset.state === 'waiting', { timeout: 30000 });

try {
  // First prompt: the files in the browser's cache (and its service worker), the storage
  // emptied before each load, so each is a fresh start.
  const firsts = [];
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  for (let run = 0; run <= navigations; run++) {
    await page.goto(base + 'index.html');
    await page.evaluate(() => localStorage.clear());
    await page.goto(base + 'index.html?story=games/cloak.narv');
    await settled(page);
    const time = await page.evaluate(() => performance.getEntriesByName('narv-first-prompt')[0].startTime);
    if (run > 0) firsts.push(time);  // the first load fills the cache
  }
  console.log(`first prompt after navigation (${navigations} loads, fresh storage): ${summary(firsts)}`);

  await page.goto(base + 'index.html');
  await page.evaluate(() => localStorage.clear());
  await page.goto(base + 'index.html?story=fixtures/lab.narv');
  await settled(page);
  console.log(`command round trip at the start (${roundTrips} commands): ${summary(await page.evaluate(play, 'count', roundTrips))}`);

  // "flood" writes 60 lines, continued through the pager's pauses.
  await page.evaluate(play, 'flood', Math.ceil(transcriptLines / 60));
  const lines = await page.evaluate(() => document.getElementById('transcript').textContent.split('\n').length);
  console.log(`command round trip after ${lines} lines of transcript (${roundTrips} commands): ` +
    summary(await page.evaluate(play, 'count', roundTrips)));

  // Memory: a fresh game, played on for 2,000 commands.
  await page.goto(base + 'index.html');
  await page.evaluate(() => localStorage.clear());
  const metrics = await page.createCDPSession();
  await metrics.send('Performance.enable');
  await page.goto(base + 'index.html?story=fixtures/lab.narv');
  await settled(page);
  console.log(`memory at the start: ${await memory(page, metrics)}`);
  for (let done = 500; done <= commands; done += 500) {
    await page.evaluate(play, 'count', 500);
    console.log(`memory after ${done} commands: ${await memory(page, metrics)}`);
  }
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
