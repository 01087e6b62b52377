// page.js: the page that plays NARV games. The interpreter runs in a worker (worker.js), so
// the page answers whatever a game does; its output goes to the transcript, the input line
// feeds it, and the page tells it the screen size of the reading column. At every command
// prompt the page keeps the game's autosave and the transcript in local storage, so a game
// resumes where the player left it.
'use strict';

(() => {
  const root = document.documentElement;
  const screen = document.getElementById('screen');
  const column = document.getElementById('column');
  const transcript = document.getElementById('transcript');
  const viewRoom = document.getElementById('view-room');
  const form = document.getElementById('command');
  const promptLabel = document.getElementById('prompt');
  const input = document.getElementById('input');
  const chooser = document.getElementById('chooser');
  const gameList = document.getElementById('game-list');
  const recent = document.getElementById('recent');
  const recentList = document.getElementById('recent-list');
  const status = document.getElementById('status');
  const measure = document.getElementById('measure');
  const gameTitle = document.getElementById('game-title');
  const menu = document.getElementById('menu');
  const menuButton = document.getElementById('menu-button');
  const gameFileInput = document.getElementById('game-file');
  const saveFileInput = document.getElementById('save-file');
  const saveList = document.getElementById('save-list');
  const settingsDialog = document.getElementById('settings');
  const restartDialog = document.getElementById('confirm-restart');
  const buttons = {
    stop: document.getElementById('stop-game'),
    resume: document.getElementById('resume-game'),
    startAgain: document.getElementById('start-again'),
    playAgain: document.getElementById('play-again'),
  };

  // Local storage: the named saves of a game by folder (as the interpreter's save directory
  // holds them), its autosave with the transcript, the games played lately, the files of
  // opened games, and the reading settings.
  const savesKey = (folder) => 'narv-saves:' + folder;
  const autosaveKey = (folder) => 'narv-autosave:' + folder;
  const gameKey = (folder) => 'narv-game:' + folder;
  const recentKey = 'narv-recent';
  const settingsKey = 'narv-settings';
  // The transcript kept with an autosave is its last part, up to this many characters.
  const keptTranscript = 200000;
  const shortTranscript = 5000;
  // An opened game file is kept for the recent list up to this size.
  const keptGameFile = 256 * 1024;
  const recentCount = 8;
  // A command that has not reached a keyboard wait after this long is offered to be stopped.
  const runawayDelay = 5000;

  // The game in play: null before the first start.
  let game = null;
  // Everything shown in the transcript, typed lines included, for the download and the
  // autosave; `clearedAt` is where the game last cleared the screen, or -1.
  let transcriptText = '';
  let clearedAt = -1;
  // The element after which the view starts since the last clear-screen, or null.
  let viewStart = null;
  // Typed lines, oldest first, for the up and down keys; `historyIndex` is the one shown.
  const history = [];
  let historyIndex = 0;
  let draft = '';
  // Lines of a paste, or typed ahead while a command ran, each to run at a command prompt.
  let queued = [];
  // While the pager's pause stands at the end of the transcript, the worker's messages since
  // then, kept in order until the player passes it.
  let pauseHeld = false;
  let held = [];
  // Said on the status line while nothing else is, once local storage has refused a write.
  let storageNote = '';
  // A worker started with the page when it is to play a game, so the interpreter is ready
  // by the time the game file has arrived.
  let spareWorker = null;

  function setState(state) {
    document.body.dataset.state = state;
  }

  const state = () => document.body.dataset.state;

  function say(message, ...offers) {
    status.textContent = message;
    for (const [name, button] of Object.entries(buttons)) button.hidden = !offers.includes(name);
  }

  // ---- Storage -------------------------------------------------------------------------

  function stored(key, fallback) {
    try {
      const value = JSON.parse(localStorage.getItem(key));
      return value !== null && typeof value === 'object' ? value : fallback;
    } catch (e) {
      return fallback;
    }
  }

  // Writes `value` under `key`; false when the browser refuses it (storage full or off).
  function tryStore(key, value) {
    try {
      localStorage.setItem(key, JSON.stringify(value));
      return true;
    } catch (e) {
      return false;
    }
  }

  function store(key, value) {
    if (tryStore(key, value)) return true;
    storageNote = 'This browser does not keep the game for the next visit: its storage is full or off.';
    say(storageNote);
    return false;
  }

  function forget(key) {
    try { localStorage.removeItem(key); } catch (e) { /* nothing kept */ }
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
  // It also names the game's autosave.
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

  // A game's title: its first line when that is "# Title: ...", else its file name.
  function gameTitleOf(bytes, fileName) {
    const first = new TextDecoder().decode(bytes.subarray(0, 200)).split('\n', 1)[0];
    const title = first.startsWith('#') ? first.slice(1).split(':', 1)[0].trim() : '';
    return title || fileName;
  }

  // ---- The screen ----------------------------------------------------------------------

  const monospaced = () => (root.dataset.font || 'mono') === 'mono';

  // The height of the screen inside its padding, in pixels.
  function screenHeight() {
    const style = getComputedStyle(screen);
    return screen.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  }

  // Columns and lines of the reading column in characters of its font. A proportional font
  // is measured on ordinary text, so that a line of that many characters fits the column;
  // the column's width is set in that character (--char-width).
  // One line is kept for the input line below the pager's prompt.
  function screenSize() {
    const sample = monospaced() ? '0'.repeat(100) : 'The quick brown fox jumps over a lazy dog, then rests. '.repeat(2);
    measure.textContent = sample;
    const box = measure.getBoundingClientRect();
    const charWidth = (box.width / sample.length) * (monospaced() ? 1 : 1.06);
    root.style.setProperty('--char-width', charWidth + 'px');
    return {
      columns: Math.max(1, Math.floor(column.clientWidth / charWidth)),
      lines: Math.max(1, Math.floor(screenHeight() / box.height) - 1),
    };
  }

  // Measures the screen again and, when it changed, tells the interpreter, which takes the
  // new size from its next text on.
  function remeasure() {
    const size = screenSize();
    if (String(size.columns) === screen.dataset.columns && String(size.lines) === screen.dataset.lines) return;
    screen.dataset.columns = size.columns;
    screen.dataset.lines = size.lines;
    if (game && game.worker) game.worker.postMessage({ type: 'size', ...size });
  }

  let remeasureQueued = false;
  function queueRemeasure() {
    if (remeasureQueued) return;
    remeasureQueued = true;
    requestAnimationFrame(() => {
      remeasureQueued = false;
      fitViewport();
      remeasure();
      scrollToEnd();
    });
  }

  // The page takes the height of the visual viewport, which an on-screen keyboard shrinks
  // (a pinch zoom shrinks it too, by its scale, which does not count).
  function fitViewport() {
    const viewport = window.visualViewport;
    if (!viewport) return;
    root.style.setProperty('--viewport-height', viewport.height * viewport.scale + 'px');
    if (window.scrollY !== 0) window.scrollTo(0, 0);
  }

  // Shows the end of the transcript; after a clear-screen, room below keeps the new view at
  // the top of the screen while it is shorter than the screen.
  function scrollToEnd() {
    if (viewStart) {
      const shown = form.getBoundingClientRect().bottom - viewStart.getBoundingClientRect().top;
      viewRoom.style.height = Math.max(0, screenHeight() - shown) + 'px';
    }
    screen.scrollTop = screen.scrollHeight;
  }

  // Adds whole lines to the transcript, as text. Each piece is a block of its own, so the
  // browser lays out only the new lines, however long the transcript has grown.
  function addLines(text) {
    const lines = document.createElement('div');
    lines.textContent = text;
    transcript.insertBefore(lines, form);
  }

  // Shows output of the interpreter: whole lines go into the transcript, the unfinished
  // last line (a prompt or a question) stands in front of the input line.
  function show(text) {
    if (text === '') return;
    const all = promptLabel.textContent + text;
    const end = all.lastIndexOf('\n') + 1;
    if (end > 0) addLines(all.slice(0, end));
    promptLabel.textContent = all.slice(end);
    transcriptText += text;
    scrollToEnd();
  }

  // The typed line is shown after its prompt, as a terminal echoes it.
  function echo(line) {
    addLines(promptLabel.textContent + line + '\n');
    promptLabel.textContent = '';
    transcriptText += line + '\n';
    scrollToEnd();
  }

  // The game's clear-screen: what follows starts at the top of the view, the earlier text
  // stays above it.
  function clearView() {
    if (promptLabel.textContent !== '') {
      addLines(promptLabel.textContent + '\n');
      transcriptText += '\n';
      promptLabel.textContent = '';
    }
    viewStart = document.createElement('span');
    viewStart.className = 'view-start';
    transcript.insertBefore(viewStart, form);
    clearedAt = transcriptText.length;
    scrollToEnd();
  }

  function clearScreen() {
    while (transcript.firstChild !== form) transcript.firstChild.remove();
    promptLabel.textContent = '';
    transcriptText = '';
    clearedAt = -1;
    viewStart = null;
    viewRoom.style.height = '0';
  }

  // Puts back the transcript kept with an autosave, its last clear-screen included.
  function showKept(kept) {
    const text = kept.transcript || '';
    const at = Number.isInteger(kept.clearedAt) ? kept.clearedAt : -1;
    if (at >= 0 && at <= text.length) {
      show(text.slice(0, at));
      clearView();
      show(text.slice(at));
    } else {
      show(text);
    }
  }

  // ---- Saves ---------------------------------------------------------------------------

  // Keeps the save directory the worker reported, so saves survive a reload.
  function keepSaves(saves) {
    game.saves = saves;
    const text = JSON.stringify(saves);
    if (text !== game.savesText && store(savesKey(game.folder), saves)) game.savesText = text;
    const names = Object.keys(saves).sort();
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

  // Keeps the autosave of the command prompt with the transcript up to it (`text`, last
  // cleared at `at`); when the storage has no room for that much transcript, the game's state
  // with a short one.
  function keepAutosave(autosave, text = transcriptText, at = clearedAt) {
    const record = (length) => {
      const cut = Math.max(0, text.length - length);
      return { fileName: game.fileName, state: autosave, transcript: text.slice(cut),
        clearedAt: at >= cut ? at - cut : -1 };
    };
    if (!tryStore(autosaveKey(game.folder), record(keptTranscript))) {
      store(autosaveKey(game.folder), record(shortTranscript));
    }
  }

  function keptAutosave(current) {
    const kept = stored(autosaveKey(current.folder), null);
    return kept && kept.fileName === current.fileName && typeof kept.state === 'string' ? kept : null;
  }

  // ---- Recent games ----------------------------------------------------------------------

  function remember(current) {
    const entries = stored(recentKey, []).filter((entry) => entry && entry.folder !== current.folder);
    entries.unshift({ folder: current.folder, fileName: current.fileName, title: current.title,
      address: current.address });
    store(recentKey, entries.slice(0, recentCount));
    if (!current.address && current.bytes.length <= keptGameFile) {
      let binary = '';
      for (const byte of current.bytes) binary += String.fromCharCode(byte);
      store(gameKey(current.folder), { fileName: current.fileName, data: btoa(binary) });
    }
  }

  function keptGame(folder) {
    const kept = stored(gameKey(folder), null);
    if (!kept || typeof kept.data !== 'string') return null;
    try {
      return { fileName: kept.fileName, bytes: Uint8Array.from(atob(kept.data), (c) => c.charCodeAt(0)) };
    } catch (e) {
      return null;
    }
  }

  function listRecent() {
    recentList.textContent = '';
    for (const entry of stored(recentKey, [])) {
      if (!entry || typeof entry.folder !== 'string') continue;
      const item = document.createElement('li');
      let control;
      if (typeof entry.address === 'string' && entry.address !== '') {
        control = document.createElement('a');
        control.href = '?story=' + encodeURIComponent(entry.address);
      } else {
        const file = keptGame(entry.folder);
        if (!file) continue;
        control = document.createElement('button');
        control.type = 'button';
        control.className = 'link';
        control.addEventListener('click', () => start(file.fileName, file.bytes, null));
      }
      control.textContent = String(entry.title || entry.fileName);
      item.append(control, document.createTextNode(' (' + entry.fileName + ')'));
      if (stored(autosaveKey(entry.folder), null)) item.append(document.createTextNode(' – goes on where you left it'));
      recentList.append(item);
    }
    recent.hidden = recentList.childElementCount === 0;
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

  function endWorker() {
    if (game && game.worker) {
      game.worker.terminate();
      game.worker = null;
    }
    clearTimeout(game && game.watch);
    queued = [];
    pauseHeld = false;
    held = [];
  }

  // Starts the game file `bytes` under the name `fileName`, in a fresh worker. With `kept`
  // (an autosave with its transcript) the game resumes from it.
  function start(fileName, bytes, address, kept) {
    endWorker();
    const folder = saveFolder(fileName);
    const current = { fileName, folder, bytes, address, title: gameTitleOf(bytes, fileName),
      worker: null, watch: 0, saves: stored(savesKey(folder), {}), savesText: '' };
    current.savesText = JSON.stringify(current.saves);
    game = current;
    if (kept === undefined) kept = keptAutosave(current);
    remember(current);

    document.title = current.title + ' – NARV';
    gameTitle.textContent = current.title;
    document.body.dataset.game = folder;
    chooser.hidden = true;
    clearScreen();
    if (kept) showKept(kept);
    setState('loading');
    say(kept ? 'Going on where you left ' + current.title + '…' : 'Starting ' + current.title + '…');
    remeasure();

    const worker = spareWorker || new Worker('worker.js');
    spareWorker = null;
    current.worker = worker;
    worker.onmessage = (event) => { if (game === current) receive(event.data); };
    worker.onerror = (event) => {
      event.preventDefault();
      if (game === current) stopped('The interpreter stopped: ' + (event.message || 'it could not run') + '.');
    };
    const savesCopy = {};
    for (const [name, content] of Object.entries(current.saves)) {
      if (typeof content === 'string' && /^[^/]+$/.test(name) && name !== '.' && name !== '..') savesCopy[name] = content;
    }
    worker.postMessage({ type: 'start', fileName, folder, bytes, saves: savesCopy,
      resume: kept ? kept.state : null, columns: Number(screen.dataset.columns), lines: Number(screen.dataset.lines) });
    watch();
  }

  // Watches the interpreter from now until its next keyboard wait.
  function watch() {
    clearTimeout(game.watch);
    const current = game;
    current.watch = setTimeout(() => {
      if (game === current && current.worker && ['running', 'loading'].includes(state())) {
        say('The game has run for ' + runawayDelay / 1000 + ' seconds without waiting for you.', 'stop');
      }
    }, runawayDelay);
  }

  // A message of the worker: held while the pager's pause stands, except the saves it
  // reports. An autosave held so is kept at once, with the transcript as it will be once the
  // held screens are shown, so that a reload meanwhile loses no text.
  function receive(message) {
    if (!pauseHeld || message.type === 'saves') {
      perform(message);
      return;
    }
    held.push(message);
    if (message.type === 'wait' && message.autosave !== null) keepAutosave(message.autosave, ...heldTranscript());
  }

  // The transcript and the place of its last clear-screen once the held messages are shown,
  // as show() and clearView() would leave them.
  function heldTranscript() {
    let text = transcriptText;
    let at = clearedAt;
    for (const message of held) {
      if (message.type === 'output') text += message.text;
      if (message.type !== 'clear') continue;
      if (text !== '' && !text.endsWith('\n')) text += '\n';
      at = text.length;
    }
    return [text, at];
  }

  function perform(message) {
    switch (message.type) {
    case 'pause':
      pauseHeld = true;
      waiting(true);
      break;
    case 'output':
      show(message.text);
      break;
    case 'clear':
      clearView();
      break;
    case 'saves':
      keepSaves(message.saves);
      break;
    case 'wait':
      if (message.autosave !== null) keepAutosave(message.autosave);
      keepSaves(message.saves);
      if (message.waiting) waiting(message.singleKey);
      break;
    case 'exit':
      keepSaves(message.saves);
      ended(message.status);
      break;
    case 'abort':
      stopped('The interpreter stopped: ' + message.reason);
      break;
    default:
      break;
    }
  }

  function waiting(singleKey) {
    clearTimeout(game.watch);
    // The count of waits lets a watcher (such as the browser tests) see that the
    // interpreter has answered.
    const count = Number(document.body.dataset.waits || 0) + 1;
    document.body.dataset.waits = count;
    if (count === 1) performance.mark('narv-first-prompt');  // for the benchmark
    setState(singleKey ? 'paused' : 'waiting');
    input.placeholder = singleKey ? 'Press any key or tap to continue' : '';
    input.setAttribute('aria-label', singleKey ? 'Press any key to continue' : 'Command');
    say(storageNote);
    const focus = document.activeElement;
    if (!focus || focus === document.body || focus === input) input.focus();
    if (!singleKey && queued.length > 0) submit(queued.shift());
  }

  function ended(exitStatus) {
    endWorker();
    forget(autosaveKey(game.folder));
    setState('ended');
    if (exitStatus === 0) {
      say('The game has ended.', 'playAgain');
      buttons.playAgain.focus();
    } else {
      say('The game stopped: its file has an error, shown above.');
    }
    offerGames();
  }

  // The worker is gone (stopped by the player, or failed): the game goes on from its
  // autosave or starts again.
  function stopped(message) {
    endWorker();
    setState('stopped');
    const kept = keptAutosave(game);
    say(message, ...(kept ? ['resume', 'startAgain'] : ['startAgain']));
    (kept ? buttons.resume : buttons.startAgain).focus();
  }

  function sendInput(text) {
    setState('running');
    input.placeholder = '';
    game.worker.postMessage({ type: 'input', text });
    watch();
  }

  // Runs `line` as the player's command, echoed after its prompt.
  function submit(line) {
    if (line !== '' && history[history.length - 1] !== line) history.push(line);
    historyIndex = history.length;
    draft = '';
    echo(line);
    sendInput(line + '\n');
  }

  // The pager's pause takes one key, which reaches no command. At a full screen the worker
  // is told the pause is passed and what it wrote since is shown, up to its next pause; at
  // the game's own pause the interpreter waits for the key, and the page sends a line feed.
  function continuePause() {
    if (state() !== 'paused') return;
    input.value = '';
    if (pauseHeld) {
      pauseHeld = false;
      setState('running');
      game.worker.postMessage({ type: 'passed' });
      watch();
      while (!pauseHeld && held.length > 0) perform(held.shift());
    } else {
      sendInput('\n');
    }
    input.focus();
  }

  function restartGame() {
    forget(autosaveKey(game.folder));
    start(game.fileName, game.bytes, game.address, null);
    input.focus();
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
      if (spareWorker) spareWorker.terminate();
      spareWorker = null;
      offerGames();
      setState('choosing');
      return;
    }
    start(gameFileName(address), bytes, address);
    input.focus();
  }

  async function playFile(file) {
    closeMenu();
    start(gameFileName(file.name), new Uint8Array(await file.arrayBuffer()), null);
    input.focus();
  }

  // Lists the bundled games (games/index.json, written by the build) as links to play them,
  // and the games played lately.
  async function offerGames() {
    chooser.hidden = false;
    listRecent();
    if (gameList.childElementCount > 0) return;
    let games = [];
    try {
      const response = await fetch('games/index.json');
      if (response.ok) games = await response.json();
    } catch (e) { /* no list: the address box and the file input are offered */ }
    for (const entry of games) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.href = '?story=' + encodeURIComponent('games/' + entry.file);
      link.textContent = entry.title || entry.file;
      item.append(link, document.createTextNode(' (' + entry.file + ')'));
      gameList.append(item);
    }
  }

  // ---- The input line ------------------------------------------------------------------

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (state() === 'paused') {
      continuePause();
      return;
    }
    const line = input.value;
    input.value = '';
    if (!game || !game.worker) {
      say('No game is running: choose or open one.');
      return;
    }
    if (state() !== 'waiting') {
      queued.push(line);  // typed ahead: run at the next command prompt
      return;
    }
    submit(line);
  });

  // A paste of several lines runs them one after another, each as a command; a line of the
  // paste that is empty is left out.
  input.addEventListener('paste', (event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (!/[\r\n]/.test(text) || state() === 'paused') return;
    event.preventDefault();
    const before = input.value.slice(0, input.selectionStart);
    const after = input.value.slice(input.selectionEnd);
    const lines = text.split(/\r\n|\r|\n/);
    lines[0] = before + lines[0];
    lines[lines.length - 1] += after;
    input.value = '';
    queued.push(...lines.filter((line) => line.trim() !== ''));
    if (state() === 'waiting' && queued.length > 0) submit(queued.shift());
  });

  // At the pause, no key types into the line.
  input.addEventListener('beforeinput', (event) => {
    if (state() === 'paused') {
      event.preventDefault();
      continuePause();
    }
  });

  const modifierKeys = ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock', 'Tab', 'Escape'];

  input.addEventListener('keydown', (event) => {
    if (state() === 'paused') return;  // handled by the document's listener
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
  // typed anywhere outside a control bring it back. At the pause, a key or a tap continues.
  screen.addEventListener('mouseup', () => {
    if (!window.getSelection().isCollapsed || chooser.contains(document.activeElement)) return;
    if (state() === 'paused') continuePause();
    else input.focus();
  });
  document.addEventListener('keydown', (event) => {
    const target = event.target;
    const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
    if (event.key === 'Escape' && !menu.hidden) {
      closeMenu();
      menuButton.focus();
      return;
    }
    if (state() === 'paused' && plain && !modifierKeys.includes(event.key) &&
        (target === input || target === document.body)) {
      event.preventDefault();
      continuePause();
      return;
    }
    if (target === document.body && event.key.length === 1 && plain) input.focus();
  });

  // ---- Header, menu and dialogs ----------------------------------------------------------

  function closeMenu() {
    menu.hidden = true;
    menuButton.setAttribute('aria-expanded', 'false');
  }

  // After a control has done its work, the keyboard goes back to the input line.
  function backToInput() {
    closeMenu();
    if (game && game.worker) input.focus();
  }

  menuButton.addEventListener('click', () => {
    const open = menu.hidden;
    menu.hidden = !open;
    menuButton.setAttribute('aria-expanded', String(open));
    if (open) menu.querySelector('a, button').focus();
  });
  document.addEventListener('click', (event) => {
    if (!menu.hidden && !menu.contains(event.target) && event.target !== menuButton) closeMenu();
  });

  document.getElementById('restart').addEventListener('click', () => {
    closeMenu();
    if (!game) return;
    restartDialog.returnValue = '';
    restartDialog.showModal();
  });
  restartDialog.addEventListener('close', () => {
    if (restartDialog.returnValue === 'restart' && game) restartGame();
    else backToInput();
  });

  buttons.stop.addEventListener('click', () => stopped('The game was stopped.'));
  buttons.resume.addEventListener('click', () => {
    start(game.fileName, game.bytes, game.address);
    input.focus();
  });
  buttons.startAgain.addEventListener('click', restartGame);
  buttons.playAgain.addEventListener('click', restartGame);

  // ---- Reading settings ------------------------------------------------------------------

  const settingFields = {
    font: document.getElementById('setting-font'),
    size: document.getElementById('setting-size'),
    width: document.getElementById('setting-width'),
    theme: document.getElementById('setting-theme'),
  };
  const defaultSettings = { font: 'mono', size: '1', width: '70', theme: 'system' };

  function applySettings(settings) {
    root.dataset.font = settings.font;
    root.style.setProperty('--text-size', settings.size);
    root.dataset.width = settings.width;
    if (settings.width !== 'full') root.style.setProperty('--line-width', settings.width);
    if (settings.theme === 'system') delete root.dataset.theme;
    else root.dataset.theme = settings.theme;
    document.querySelector('meta[name="theme-color"]').content = getComputedStyle(document.body).backgroundColor;
  }

  function loadSettings() {
    const kept = stored(settingsKey, {});
    const settings = {};
    for (const [name, field] of Object.entries(settingFields)) {
      const values = [...field.options].map((option) => option.value);
      settings[name] = values.includes(kept[name]) ? kept[name] : defaultSettings[name];
      field.value = settings[name];
    }
    applySettings(settings);
  }

  function changeSettings() {
    const settings = {};
    for (const [name, field] of Object.entries(settingFields)) settings[name] = field.value;
    applySettings(settings);
    store(settingsKey, settings);
    queueRemeasure();
  }

  for (const field of Object.values(settingFields)) field.addEventListener('change', changeSettings);
  document.getElementById('settings-button').addEventListener('click', () => {
    closeMenu();
    settingsDialog.showModal();
  });
  settingsDialog.addEventListener('close', backToInput);

  // ---- Files ---------------------------------------------------------------------------

  const openGameFile = () => gameFileInput.click();
  document.getElementById('open-game').addEventListener('click', openGameFile);
  document.getElementById('open-game-here').addEventListener('click', openGameFile);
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
    if (!game || !game.worker) {
      say('Start the game first, then load its save file.');
      return;
    }
    const name = saveName(file.name);
    const current = game;
    const bytes = new Uint8Array(await file.arrayBuffer());
    current.worker.postMessage({ type: 'save-file', name, bytes });
    await new Promise((resolve) => {
      const listen = (event) => {
        if (event.data.type !== 'saves') return;
        current.worker.removeEventListener('message', listen);
        resolve();
      };
      current.worker.addEventListener('message', listen);
    });
    saveList.value = name;
    say('The save file is ready: type "restore ' + name + '".');
    backToInput();
  });

  document.getElementById('download-save').addEventListener('click', () => {
    const name = saveList.value;
    if (!game || !name || typeof game.saves[name] !== 'string') {
      say('There is no saved game to download: type "save" first.');
    } else {
      download(name + '.sav', game.saves[name]);
    }
    backToInput();
  });

  document.getElementById('download-transcript').addEventListener('click', () => {
    download((game ? game.folder : 'narv') + '-transcript.txt', transcriptText);
    backToInput();
  });

  document.getElementById('address-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const address = document.getElementById('address').value.trim();
    if (address !== '') location.search = '?story=' + encodeURIComponent(address);
  });

  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer.files[0];
    if (file) playFile(file);
  });

  // ---- Start -----------------------------------------------------------------------------

  loadSettings();
  fitViewport();
  new ResizeObserver(queueRemeasure).observe(screen);
  window.addEventListener('resize', queueRemeasure);
  window.addEventListener('orientationchange', queueRemeasure);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', queueRemeasure);
  input.addEventListener('focus', () => setTimeout(scrollToEnd, 300));

  if (location.protocol === 'file:') {
    // Opened from disk the browser refuses the worker and the games: say how to serve it.
    setState('choosing');
    document.getElementById('served-note').hidden = false;
    say('This page must be served by a web server: see above.');
    return;
  }
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(() => { /* played online only */ });
  }
  const story = new URLSearchParams(location.search).get('story');
  if (story) {
    spareWorker = new Worker('worker.js');
    playAddress(story);
  } else {
    setState('choosing');
    say('');
    offerGames();
  }
  input.focus();
})();
