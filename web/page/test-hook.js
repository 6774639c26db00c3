// The test build's hook (web/build.sh --test only): the script driver's commands from the page, with the same
// answers as the desktop's `--script -`. `dump FILE` and `shot FILE` also hand back the file they wrote.
(function () {
  'use strict';
  const waiting = [];
  window.onGameOutput = (line) => {
    if (waiting.length && (line === 'ok' || line.startsWith('error: '))) waiting.shift()(line);
    else console.log(line);
  };
  function bytesToBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  window.sudokuDriver = {
    ready: () => typeof Module._WebDriverFeed === 'function' && Module.calledRun === true,
    // Runs one command; resolves with {answer, file} where file is the JSON text (dump) or base64 PNG (shot).
    command(line) {
      return new Promise((resolve) => {
        waiting.push((answer) => {
          const [name, target] = line.trim().split(/\s+/);
          let file = null;
          if (answer === 'ok' && target && (name === 'dump' || name === 'shot')) {
            const bytes = FS.readFile(target);
            file = name === 'dump' ? new TextDecoder().decode(bytes) : bytesToBase64(bytes);
            FS.unlink(target);
          }
          resolve({ answer, file });
        });
        Module.ccall('WebDriverFeed', null, ['string'], [line]);
      });
    },
    // Copies of the records made to IndexedDB so far, and the last one's error (null when it worked).
    records: { copies: 0, error: null },
  };
  window.onRecordsStored = (error) => {
    window.sudokuDriver.records.copies += 1;
    window.sudokuDriver.records.error = error ? String(error) : null;
  };
})();
