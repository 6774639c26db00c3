// The page's start-up: checks the browser, keeps one tab on the records, mirrors them to IndexedDB, shows the
// download's progress, then runs the game (game.js) on the full-window canvas.
(function () {
  'use strict';
  const texts = window.pageTexts;
  // The game's language codes (its "Option" record) and the text tables' columns.
  const columns = { 10: 'en', 23: 'kr', 30: 'ru', 15: 'de', 14: 'fr', 34: 'es', 22: 'jp' };
  const browserLanguages = { ko: 'kr', ja: 'jp', ru: 'ru', de: 'de', fr: 'fr', es: 'es', en: 'en' };

  function language() {
    try {
      const kept = columns[localStorage.getItem('sudoku-story-language')];
      if (kept) return kept;
    } catch (e) { /* storage refused: the browser's languages decide */ }
    for (const tag of navigator.languages || [navigator.language || 'en']) {
      const column = browserLanguages[String(tag).toLowerCase().split('-')[0]];
      if (column) return column;
    }
    return 'en';
  }
  function text(id) {
    const row = texts[id] || {};
    return row[language()] || row.en || id;
  }
  const langAttribute = { en: 'en', kr: 'ko', ru: 'ru', de: 'de', fr: 'fr', es: 'es', jp: 'ja' };
  document.documentElement.lang = langAttribute[language()];

  const loading = document.getElementById('loading');
  const bar = document.getElementById('loading-bar');
  document.getElementById('loading-text').textContent = text('WebLoading');

  // A message that replaces the game (it cannot run here).
  function refuse(id) {
    loading.hidden = true;
    document.getElementById('canvas').hidden = true;
    const box = document.getElementById('message');
    box.hidden = false;
    box.dataset.reason = id;
    document.getElementById('message-text').textContent = text(id);
  }
  // A notice over the game, which goes on.
  function notice(id) {
    const box = document.getElementById('notice');
    if (!box.hidden && box.dataset.reason === id) return;
    box.dataset.reason = id;
    document.getElementById('notice-text').textContent = text(id);
    const close = document.getElementById('notice-close');
    close.textContent = text('WebClose');
    close.onclick = () => { box.hidden = true; };
    box.hidden = false;
  }

  function hasWebGL() {
    try {
      const canvas = document.createElement('canvas');
      return !!(canvas.getContext('webgl2') || canvas.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' || !hasWebGL()) {
    refuse('WebNoWasm');
    return;
  }

  // The records mirrored in IndexedDB: read before the game starts, written after each committed change. Each
  // copy is one IndexedDB transaction (the database file, and the journal's removal), so a tab closed during a
  // copy keeps the one before whole.
  const records = { stored: false, syncing: false, again: false };
  function storageRefused(error) {
    console.error('records: the browser refused storage', error);
    notice('WebStorageRefused');
  }
  function mountRecords() {
    FS.mkdir('/records');
    addRunDependency('records');
    let done = false;
    const finish = (error) => {
      if (done) return;
      done = true;
      if (error) {
        ENV.SUDOKU_RECORDS = 'refused';
        storageRefused(error);
      } else {
        records.stored = true;
        ENV.SUDOKU_RECORDS = 'indexeddb';
      }
      removeRunDependency('records');
    };
    try {
      FS.mount(IDBFS, {}, '/records');
      FS.syncfs(true, finish);
    } catch (e) {
      finish(e);
    }
  }
  function recordsCommitted() {
    if (!records.stored) return;
    if (records.syncing) {
      records.again = true;
      return;
    }
    records.syncing = true;
    FS.syncfs(false, (error) => {
      records.syncing = false;
      if (error) storageRefused(error);
      if (records.again) {
        records.again = false;
        recordsCommitted();
      }
      if (!records.syncing && window.onRecordsStored) window.onRecordsStored(error || null);
    });
  }

  // Browsers start sound only after a touch or a key: the first one resumes the game's audio.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  // Any input or change of the window resumes frames paused while the game was idle.
  function wake() {
    if (Module._WebResume) Module._WebResume();
  }
  for (const type of ['pointerdown', 'pointerup', 'pointermove', 'touchstart', 'touchmove', 'touchend', 'keydown',
                      'keyup', 'wheel', 'resize', 'focus', 'blur', 'visibilitychange']) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  }
  // The desktop's window keys mean nothing in a page: Ctrl+Q would end the game's loop and leave a dead canvas,
  // and F11 is the browser's own fullscreen. They never reach the game.
  window.addEventListener('keydown', (event) => {
    const quit = (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'q';
    if (quit || event.key === 'F11') event.stopPropagation();
  }, { capture: true });
  for (const type of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(type, unlockAudio, { capture: true, passive: true });
  }

  function showProgress(status) {
    const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
    if (match) {
      const percent = Math.round((100 * Number(match[1])) / Number(match[2]));
      bar.style.width = percent + '%';
      loading.setAttribute('aria-valuenow', String(percent));
    }
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: [],
    preRun: [mountRecords, () => { ENV.SDL_RENDER_DRIVER = 'opengles2'; ENV.SDL_VIDEODRIVER = 'emscripten'; }],
    setStatus: showProgress,
    recordsCommitted,
    frameDrawn() {
      if (!loading.hidden) loading.hidden = true;
      if (window.onGameFrame) window.onGameFrame();
    },
    gameFailed() { refuse('WebStartFailed'); },
    onAbort() { refuse('WebStartFailed'); },
    print: (line) => { if (window.onGameOutput) window.onGameOutput(line); else console.log(line); },
    printErr: (line) => console.warn(line),
  };

  function startGame() {
    const script = document.createElement('script');
    script.src = 'game.js';
    script.onerror = () => refuse('WebStartFailed');
    document.body.appendChild(script);
  }

  // One tab on the records at a time: the tab that holds the lock plays, any other says so and stays out.
  function withTheRecords(start) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('sudoku-story-records', { ifAvailable: true }, (lock) => {
        if (!lock) {
          refuse('WebSecondTab');
          return undefined;
        }
        start();
        return new Promise(() => {}); // held while the page lives
      });
      return;
    }
    // Without Web Locks: ask on a channel whether another tab plays, and take over only when none answers.
    const channel = new BroadcastChannel('sudoku-story-records');
    let answered = false;
    channel.onmessage = (event) => {
      if (event.data === 'here') answered = true;
    };
    channel.postMessage('who');
    setTimeout(() => {
      if (answered) {
        refuse('WebSecondTab');
        return;
      }
      channel.onmessage = (event) => { if (event.data === 'who') channel.postMessage('here'); };
      start();
    }, 300);
  }

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline play unavailable', error));
  }
  withTheRecords(startGame);
})();
