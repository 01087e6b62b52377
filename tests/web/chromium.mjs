// chromium.mjs: headless Debian Chromium for the browser tests, found and started the same
// way by each of them.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Chromium from NARV_CHROMIUM, else the first chromium on the PATH.
export function findChromium() {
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

// Headless Chromium with the profile folder `profile`; `switches` are added to its command line.
export function launchWithProfile(profile, switches = []) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', ...switches];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

// A headless browser with a profile of its own that may read file: pages; close() removes
// the profile too.
export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'narv-chromium-'));
  const browser = await launchWithProfile(profile, ['--allow-file-access-from-files']);
  return {
    browser,
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
