// wasm-run.js: runs a game in the browser build of narv under node, for the benchmark.
//
//   node bench/wasm-run.js SITE GAME [CONF] < INPUT
//
// It loads the site's own narv.js and narv.wasm (scripts/web builds them into
// build-web/site) as the page's worker does, with the game file and the narv.conf CONF in
// the interpreter's file system, standard input as the typed lines, every keyboard wait
// answered at once, and the output on standard output. It exits with narv's exit status.
'use strict';

const fs = require('fs');
const path = require('path');
const vm = require('vm');

if (process.argv.length < 4) {
  process.stderr.write('usage: node bench/wasm-run.js SITE GAME [CONF] < INPUT\n');
  process.exit(2);
}
const site = process.argv[2];
const game = process.argv[3];
const conf = process.argv[4];

// narv.js is built for a worker: it finds its global scope in `self` and its folder in
// self.location; it needs no more of a worker here, since the wasm module is handed to it.
globalThis.self = globalThis;
globalThis.location = { href: 'file://' + path.resolve(site) + '/' };
vm.runInThisContext(fs.readFileSync(path.join(site, 'narv.js'), 'utf8'), { filename: 'narv.js' });

const input = fs.readFileSync(0);
let next = 0;
const output = [];
let outputSize = 0;
function flush() {
  if (outputSize === 0) return;
  fs.writeSync(1, Buffer.from(output.splice(0)));
  outputSize = 0;
}
function writeByte(byte) {
  output.push(byte);
  if (++outputSize >= 65536) flush();
}

let lastOffer = 0;

const wasm = new WebAssembly.Module(fs.readFileSync(path.join(site, 'narv.wasm')));
const name = path.basename(game);
globalThis.createNarv({
  arguments: [name],
  instantiateWasm: (imports, receive) => {
    receive(new WebAssembly.Instance(wasm, imports), wasm);
    return {};
  },
  stdin: () => (next < input.length ? input[next++] : null),
  stdout: writeByte,
  stderr: writeByte,
  preRun: [(module) => {
    module.FS.mkdirTree('/play');
    module.FS.chdir('/play');
    module.FS.writeFile(name, fs.readFileSync(game));
    if (conf) module.FS.writeFile('narv.conf', fs.readFileSync(conf));
  }],
  // The keyboard is always ready, and every pause of the pager passed at once: the screen
  // keeps the size of narv.conf.
  narvWaitForInput: () => Promise.resolve({ columns: 79, lines: 1000000000, pauses: 0 }),
  narvPageBreak: () => {},
  narvWaitForPauses: () => Promise.resolve({ columns: 79, lines: 1000000000, pauses: 0 }),
  narvClearView: () => {},
  // Offered the output every few thousand lines, the page's worker looks at the clock.
  narvOfferOutput: () => {
    const now = performance.now();
    if (now - lastOffer < 100) return;
    lastOffer = now;
    flush();
  },
  onExit: (status) => {
    flush();
    process.exit(status);
  },
});

// The interpreter ends through exit(), which unwinds its stack with an ExitStatus; after a
// keyboard wait that ends in a promise nobody waits for, which onExit has handled.
process.on('unhandledRejection', (reason) => {
  if (!(reason && reason.name === 'ExitStatus')) throw reason;
});
