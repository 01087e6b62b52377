// page.js: runs the NARV interpreter (narv.js, built from the console program) in the page.
// Standard output goes to the transcript, the input line feeds standard input, the screen
// size reaches the interpreter through its configuration file narv.conf, and the save
// directory is kept in the browser's local storage.
'use strict';

(() => {
  const screen = document.getElementById('screen');
  const transcript = document.getElementById('transcript');
  const form = document.getElementById('command');
  const promptLabel = document.getElementById('prompt');
  const input = document.getElementById('input');
  const chooser = document.getElementById('chooser');
  const gameList = document.getElementById('game-list');
  const status = document.getElementById('status');
  const measure = document.getElementById('measure');
  const gameFileInput = document.getElementById('game-file');
  const saveFileInput = document.getElementById('save-file');
  const saveList = document.getElementById('save-list');

  // The interpreter's files live in /play, its save directory in /saves/<game>/.
  const playDirectory = '/play';
  const savesRoot = '/saves';
  const storagePrefix = 'narv-saves:';

  // The game in play: null before the first start-up.
  let game = null;
  // Everything shown in the transcript, typed lines included, for the download.
  let transcriptText = '';
  // Typed lines, oldest first, for the up and down keys; `historyIndex` is the one shown.
  const history = [];
  let historyIndex = 0;
  let draft = '';

  function setState(state) {
    document.body.dataset.state = state;
  }

  function say(message) {
    status.textContent = message;
  }

  // ---- Names -------------------------------------------------------------------------

  // The game file name shown in the interpreter's messages: the last part of the address or
  // of the opened file's name, reduced to characters that need no quoting.
  function gameFileName(name) {
    let base = name.split(/[?#]/)[0].split('/').pop() || '';
    try { base = decodeURIComponent(base); } catch (e) { /* keep it as it is */ }
    base = base.replace(/[^A-Za-z0-9._-]/g, '_').replace(/^\.+/, '').slice(0, 60);
    return base || 'game.narv';
  }

  // The folder of a game's saves: its file name without the extension, as one plain word.
  function saveFolder(fileName) {
    const stem = fileName.replace(/\.[^.]*$/, '').toLowerCase().replace(/[^a-z0-9_-]/g, '_');
    return stem.slice(0, 40) || 'game';
  }

  // A save name the interpreter reads as one word of a command line: lower case (a command
  // line is lower-cased) and no separators.
  function saveName(fileName) {
    const name = fileName.replace(/\.sav$/i, '').toLowerCase().replace(/[^a-z0-9_-]/g, '-');
    return name.replace(/^-+/, '').slice(0, 40) || 'loaded';
  }

  // ---- The screen ----------------------------------------------------------------------

  // Columns and lines of the transcript area in characters of its font. One line is kept
  // for the input line below the pager's prompt.
  function screenSize() {
    measure.textContent = '0'.repeat(100);
    const box = measure.getBoundingClientRect();
    const charWidth = box.width / 100;
    const lineHeight = box.height;
    const style = getComputedStyle(screen);
    const width = screen.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const height = screen.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    return {
      columns: Math.max(1, Math.floor((width - 1) / charWidth)),
      lines: Math.max(1, Math.floor(height / lineHeight) - 1),
    };
  }

  function scrollToEnd() {
    screen.scrollTop = screen.scrollHeight;
  }

  // Shows output of the interpreter: whole lines go into the transcript, the unfinished
  // last line (a prompt or a question) stands in front of the input line.
  function show(text) {
    if (text === '') return;
    const all = promptLabel.textContent + text;
    const end = all.lastIndexOf('\n') + 1;
    if (end > 0) transcript.insertBefore(document.createTextNode(all.slice(0, end)), form);
    promptLabel.textContent = all.slice(end);
    transcriptText += text;
    scrollToEnd();
  }

  // The typed line is shown after its prompt, as a terminal echoes it.
  function echo(line) {
    transcript.insertBefore(document.createTextNode(promptLabel.textContent + line + '\n'), form);
    promptLabel.textContent = '';
    transcriptText += line + '\n';
    scrollToEnd();
  }

  function clearScreen() {
    while (transcript.firstChild !== form) transcript.firstChild.remove();
    promptLabel.textContent = '';
    transcriptText = '';
  }

  // ---- Saves in local storage ----------------------------------------------------------

  function storedSaves(folder) {
    try {
      const saves = JSON.parse(localStorage.getItem(storagePrefix + folder) || '{}');
      return saves && typeof saves === 'object' ? saves : {};
    } catch (e) {
      return {};
    }
  }

  // Copies the stored saves of the game into its save directory before start-up.
  function restoreSaves(FS, folder) {
    FS.mkdirTree(savesRoot + '/' + folder);
    const saves = storedSaves(folder);
    for (const name of Object.keys(saves)) {
      if (typeof saves[name] === 'string' && /^[^/]+$/.test(name) && name !== '.' && name !== '..') {
        FS.writeFile(savesRoot + '/' + folder + '/' + name, saves[name]);
      }
    }
  }

  // The regular files of the save directory, by name.
  function currentSaves() {
    const saves = {};
    const directory = savesRoot + '/' + game.folder;
    for (const name of game.FS.readdir(directory)) {
      const path = directory + '/' + name;
      if (name !== '.' && name !== '..' && game.FS.isFile(game.FS.stat(path).mode)) {
        saves[name] = game.FS.readFile(path, { encoding: 'utf8' });
      }
    }
    return saves;
  }

  // Keeps the save directory in local storage, so saves survive a reload.
  function keepSaves() {
    if (!game || !game.FS) return;
    const saves = currentSaves();
    const text = JSON.stringify(saves);
    try {
      if (localStorage.getItem(storagePrefix + game.folder) !== text) {
        localStorage.setItem(storagePrefix + game.folder, text);
      }
    } catch (e) {
      say('Saved games cannot be kept in this browser: ' + e.message);
    }
    listSaves(Object.keys(saves).sort());
  }

  function listSaves(names) {
    const chosen = saveList.value;
    saveList.textContent = '';
    for (const name of names) {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = name;
      saveList.append(option);
    }
    if (names.includes(chosen)) saveList.value = chosen;
  }

  // ---- Running the interpreter ---------------------------------------------------------

  function download(fileName, content) {
    const url = URL.createObjectURL(new Blob([content], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // Starts the interpreter on the game file `bytes` under the name `fileName`. Each game
  // gets a fresh instance of the interpreter, so a game left unfinished simply stays behind.
  function start(fileName, bytes) {
    const size = screenSize();
    screen.dataset.columns = size.columns;
    screen.dataset.lines = size.lines;
    const folder = saveFolder(fileName);
    const decoder = new TextDecoder();
    const stdinBytes = [];
    let outputBytes = [];
    let wakeUp = null;
    const current = { fileName, folder, FS: null, feed: null, ended: false };
    if (game) game.ended = true;
    game = current;

    const flush = () => {
      if (current !== game || outputBytes.length === 0) return;
      const text = decoder.decode(new Uint8Array(outputBytes), { stream: true });
      outputBytes = [];
      show(text);
    };

    current.feed = (line) => {
      for (const byte of new TextEncoder().encode(line + '\n')) stdinBytes.push(byte);
      if (wakeUp) {
        const resume = wakeUp;
        wakeUp = null;
        setState('running');
        resume();
      }
    };

    document.title = fileName + ' – NARV';
    chooser.hidden = true;
    clearScreen();
    setState('loading');
    say('Starting ' + fileName + '…');

    createNarv({
      arguments: [fileName],
      stdin: () => (stdinBytes.length > 0 ? stdinBytes.shift() : null),
      stdout: (byte) => { outputBytes.push(byte); },
      stderr: (byte) => { outputBytes.push(byte); },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      preRun: [(module) => {
        const FS = module.FS;
        current.FS = FS;
        FS.mkdirTree(playDirectory);
        FS.chdir(playDirectory);
        FS.writeFile(fileName, bytes);
        FS.writeFile('narv.conf', 'columns ' + size.columns + '\nlines ' + size.lines +
          '\nbookmarks ' + savesRoot + '/' + folder + '/\n');
        restoreSaves(FS, folder);
      }],
      // Called by the interpreter before every keyboard read.
      narvWaitForInput: () => {
        if (current !== game) return new Promise(() => {});  // another game has replaced it
        flush();
        keepSaves();
        if (stdinBytes.length > 0) return Promise.resolve();
        // The count of waits lets a watcher (such as the browser tests) see that the
        // interpreter has answered a line.
        document.body.dataset.waits = Number(document.body.dataset.waits || 0) + 1;
        setState('waiting');
        say('');
        return new Promise((resolve) => { wakeUp = resolve; });
      },
      onExit: (exitStatus) => {
        if (current !== game) return;
        flush();
        show(decoder.decode());
        keepSaves();
        current.ended = true;
        say('The game has ended (exit status ' + exitStatus + ').');
        setState('ended');
        offerGames().then(focusGames);
      },
      onAbort: (reason) => {
        if (current !== game) return;
        flush();
        current.ended = true;
        say('The interpreter stopped: ' + reason);
        setState('ended');
        offerGames().then(focusGames);
      },
    }).catch((error) => {
      if (current !== game) return;
      current.ended = true;
      say('The interpreter could not be started: ' + error);
      setState('ended');
    });
  }

  // Fetches the game at `address` (relative to the page, or a full address) and plays it.
  async function playAddress(address) {
    setState('loading');
    say('Loading ' + address + '…');
    let bytes;
    try {
      const response = await fetch(new URL(address, document.baseURI));
      if (!response.ok) throw new Error('HTTP status ' + response.status);
      bytes = new Uint8Array(await response.arrayBuffer());
    } catch (error) {
      say('The game file ' + address + ' could not be loaded: ' + error.message);
      offerGames();
      setState('choosing');
      return;
    }
    start(gameFileName(address), bytes);
  }

  async function playFile(file) {
    start(gameFileName(file.name), new Uint8Array(await file.arrayBuffer()));
    input.focus();
  }

  // Lists the bundled games (games/index.json, written by the build) as links to play them.
  async function offerGames() {
    chooser.hidden = false;
    if (gameList.childElementCount > 0) return;
    let games = [];
    try {
      const response = await fetch('games/index.json');
      if (response.ok) games = await response.json();
    } catch (e) { /* no list: only the file input is offered */ }
    for (const entry of games) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = '?story=' + encodeURIComponent('games/' + entry.file);
      link.textContent = entry.title || entry.file;
      item.append(link, document.createTextNode(' (' + entry.file + ')'));
      gameList.append(item);
    }
  }

  // The input line is gone when a game has ended: the keyboard goes to the first game offered.
  function focusGames() {
    const link = gameList.querySelector('a');
    if (link && document.body.dataset.state === 'ended') link.focus();
  }

  // ---- The input line ------------------------------------------------------------------

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = input.value;
    input.value = '';
    if (!game || game.ended) {
      say('No game is running: choose or open one.');
      return;
    }
    if (line !== '' && history[history.length - 1] !== line) history.push(line);
    historyIndex = history.length;
    draft = '';
    echo(line);
    game.feed(line);
  });

  input.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowUp' && historyIndex > 0) {
      if (historyIndex === history.length) draft = input.value;
      historyIndex -= 1;
      input.value = history[historyIndex];
    } else if (event.key === 'ArrowDown' && historyIndex < history.length) {
      historyIndex += 1;
      input.value = historyIndex === history.length ? draft : history[historyIndex];
    } else {
      return;
    }
    event.preventDefault();
    input.setSelectionRange(input.value.length, input.value.length);
  });

  // Focus stays in the input line: a click on the screen (not a selection of text) and a key
  // typed anywhere outside a control bring it back.
  screen.addEventListener('mouseup', () => {
    if (window.getSelection().isCollapsed && !chooser.contains(document.activeElement)) input.focus();
  });
  document.addEventListener('keydown', (event) => {
    const target = event.target;
    if (target === document.body && event.key.length === 1 && !event.ctrlKey && !event.metaKey &&
        !event.altKey) {
      input.focus();
    }
  });

  // ---- Files ---------------------------------------------------------------------------

  document.getElementById('open-game').addEventListener('click', () => gameFileInput.click());
  gameFileInput.addEventListener('change', () => {
    const file = gameFileInput.files[0];
    gameFileInput.value = '';
    if (file) playFile(file);
  });

  document.getElementById('load-save').addEventListener('click', () => saveFileInput.click());
  saveFileInput.addEventListener('change', async () => {
    const file = saveFileInput.files[0];
    saveFileInput.value = '';
    if (!file) return;
    if (!game || !game.FS || game.ended) {
      say('Start the game first, then load its save file.');
      return;
    }
    const name = saveName(file.name);
    game.FS.writeFile(savesRoot + '/' + game.folder + '/' + name, new Uint8Array(await file.arrayBuffer()));
    keepSaves();
    saveList.value = name;
    say('The save file is ready: type "restore ' + name + '".');
    input.focus();
  });

  document.getElementById('download-save').addEventListener('click', () => {
    const name = saveList.value;
    if (!game || !name) {
      say('There is no saved game to download: type "save" first.');
      return;
    }
    const saves = game.FS ? currentSaves() : storedSaves(game.folder);
    if (typeof saves[name] === 'string') download(name + '.sav', saves[name]);
    input.focus();
  });

  document.getElementById('download-transcript').addEventListener('click', () => {
    const stem = game ? saveFolder(game.fileName) : 'narv';
    download(stem + '-transcript.txt', transcriptText);
    input.focus();
  });

  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) playFile(file);
  });

  // The interpreter ends through exit(), which unwinds its stack with an ExitStatus. After a
  // keyboard wait that unwinding ends in a promise nobody waits for; onExit has handled it.
  window.addEventListener('unhandledrejection', (event) => {
    if (event.reason && event.reason.name === 'ExitStatus') event.preventDefault();
  });

  // ---- Start -----------------------------------------------------------------------------

  const story = new URLSearchParams(location.search).get('story');
  if (story) {
    playAddress(story);
  } else {
    setState('choosing');
    say('');
    offerGames();
  }
  input.focus();
})();
