// worker.js: runs one game in the NARV interpreter (narv.js) off the page's main thread, so
// the page answers whatever the game does. The page starts it with a "start" message and
// feeds it typed input; the worker posts the interpreter's output, every keyboard wait with
// the autosave and the save directory, and the end of the game.
//
// The interpreter waits for the keyboard through Asyncify: its stack is set aside while a
// promise of this worker is pending, and a posted "input" message resolves it. That works on
// any static web server; a blocking wait (Atomics.wait) would need a SharedArrayBuffer and so
// the cross-origin isolation headers that many static hosts cannot send. At the pager's pause
// the interpreter does not wait: the worker posts a "pause", the page holds what follows
// until the player passes it and then posts "passed"; the interpreter waits only once it is
// several pauses ahead of the player.
'use strict';

importScripts('narv.js');

// The interpreter's files live in /play (the game, narv.conf, the autosave), its save
// directory in /saves/<game>/.
const playDirectory = '/play';
const savesRoot = '/saves';
const autosavePath = playDirectory + '/autosave';
const resumePath = playDirectory + '/resume';
// While a game is resumed, its introduction runs again without a pause of the pager.
const resumeDepth = 1000000;
// Output is posted at every wait. While a command runs on, it is posted in pieces of this many
// bytes, and when the interpreter offers it (every few thousand lines) once this many
// milliseconds have passed since the last post: a command that writes and then runs on
// without writing shows what it wrote.
const outputPiece = 4096;
const outputDelay = 100;

// The interpreter's code is compiled as soon as the worker starts, while the page may still
// be fetching the game file.
const compiled = fetch('narv.wasm').then((response) => WebAssembly.compileStreaming(response.clone())
  .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))));

let FS = null;
let saveDirectory = '';
let stdinBytes = [];
let wakeUp = null;
let screenSize = { columns: 79, lines: 25 };
// The pauses posted and those the player has passed; the interpreter's wait for the player
// to catch up, while it is pending.
let pausesPosted = 0;
let pausesPassed = 0;
let catchUp = null;
let outputBytes = [];
let lastOutput = 0;
const decoder = new TextDecoder();
// True while a resumed game runs its introduction again: what it writes then is the page's
// transcript already, and is dropped once the first command prompt has the restored game.
let resuming = false;
let held = [];

function post(message) {
  if (resuming) {
    held.push(message);
  } else {
    postMessage(message);
  }
}

// The resumed game's introduction is over: what it wrote meanwhile is posted when `show`, else
// dropped.
function endResuming(show) {
  resuming = false;
  if (show) held.forEach((message) => postMessage(message));
  held = [];
}

function postOutput() {
  lastOutput = performance.now();
  if (outputBytes.length === 0) return;
  const text = decoder.decode(new Uint8Array(outputBytes), { stream: true });
  outputBytes = [];
  if (text !== '') post({ type: 'output', text });
}

function writeByte(byte) {
  outputBytes.push(byte);
  if (outputBytes.length >= outputPiece) postOutput();
}

// The file at `path` as text, removed; null when there is none.
function take(path) {
  try {
    const text = FS.readFile(path, { encoding: 'utf8' });
    FS.unlink(path);
    return text;
  } catch (e) {
    return null;
  }
}

// The regular files of the save directory, by name.
function currentSaves() {
  const saves = {};
  for (const name of FS.readdir(saveDirectory)) {
    const path = saveDirectory + '/' + name;
    if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) {
      saves[name] = FS.readFile(path, { encoding: 'utf8' });
    }
  }
  return saves;
}

// Called by the interpreter before every keyboard read (text/browser.cpp); resolves with the
// screen size once input is there. An autosave is present only at a command prompt.
function waitForInput(singleKey) {
  postOutput();
  const autosave = take(autosavePath);
  if (resuming) endResuming(autosave === null);
  const waiting = stdinBytes.length === 0;
  postMessage({ type: 'wait', waiting, singleKey, autosave, saves: currentSaves() });
  if (!waiting) return Promise.resolve(answer());
  return new Promise((resolve) => { wakeUp = resolve; });
}

// What a keyboard wait resolves with: the screen size and the pauses not passed.
function answer() {
  return { ...screenSize, pauses: pausesPosted - pausesPassed };
}

// Called by the interpreter when it is more than `most` pauses ahead of the player; resolves
// as a keyboard wait does once the player has passed enough of them.
function waitForPauses(most) {
  postOutput();
  return new Promise((resolve) => {
    catchUp = () => {
      if (pausesPosted - pausesPassed > most) return;
      catchUp = null;
      resolve(answer());
    };
    catchUp();
  });
}

function start(message) {
  saveDirectory = savesRoot + '/' + message.folder;
  screenSize = { columns: message.columns, lines: message.lines };
  resuming = message.resume !== null;
  const depth = resuming ? resumeDepth : message.lines;
  createNarv({
    arguments: [message.fileName],
    instantiateWasm: (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => postMessage({ type: 'abort', reason: String(error) }));
      return {};
    },
    stdin: () => (stdinBytes.length > 0 ? stdinBytes.shift() : null),
    stdout: writeByte,
    stderr: writeByte,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [(module) => {
      FS = module.FS;
      FS.mkdirTree(playDirectory);
      FS.chdir(playDirectory);
      FS.writeFile(message.fileName, message.bytes);
      FS.writeFile('narv.conf', 'columns ' + message.columns + '\nlines ' + depth +
        '\nbookmarks ' + saveDirectory + '/\n');
      FS.mkdirTree(saveDirectory);
      for (const [name, content] of Object.entries(message.saves)) {
        FS.writeFile(saveDirectory + '/' + name, content);
      }
      if (message.resume !== null) FS.writeFile(resumePath, message.resume);
    }],
    narvWaitForInput: waitForInput,
    narvPageBreak: () => {
      postOutput();
      post({ type: 'pause' });
      pausesPosted += 1;
    },
    narvWaitForPauses: waitForPauses,
    narvClearView: () => {
      postOutput();
      post({ type: 'clear' });
    },
    narvOfferOutput: () => {
      if (performance.now() - lastOutput >= outputDelay) postOutput();
    },
    onExit: (status) => {
      postOutput();
      // A game that ends before its first prompt shows what it wrote, also when resumed.
      endResuming(true);
      const rest = decoder.decode();
      if (rest !== '') postMessage({ type: 'output', text: rest });
      postMessage({ type: 'exit', status, saves: currentSaves() });
    },
    onAbort: (reason) => {
      postOutput();
      postMessage({ type: 'abort', reason: String(reason) });
    },
  }).catch((error) => postMessage({ type: 'abort', reason: String(error) }));
}

// The interpreter ends through exit(), which unwinds its stack with an ExitStatus. After a
// keyboard wait that unwinding ends in a promise nobody waits for; onExit has handled it.
self.addEventListener('unhandledrejection', (event) => {
  if (event.reason && event.reason.name === 'ExitStatus') event.preventDefault();
});

self.onmessage = (event) => {
  const message = event.data;
  if (message.type === 'start') {
    start(message);
  } else if (message.type === 'input') {
    for (const byte of new TextEncoder().encode(message.text)) stdinBytes.push(byte);
    if (wakeUp) {
      const resume = wakeUp;
      wakeUp = null;
      resume(answer());
    }
  } else if (message.type === 'passed') {
    pausesPassed += 1;
    if (catchUp) catchUp();
  } else if (message.type === 'size') {
    screenSize = { columns: message.columns, lines: message.lines };
  } else if (message.type === 'save-file') {
    FS.writeFile(saveDirectory + '/' + message.name, message.bytes);
    postMessage({ type: 'saves', saves: currentSaves() });
  }
};
