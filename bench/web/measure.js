// Measures the browser version against the bare SDL2 program in the same headless Chromium run: time from
// navigation to the first drawn frame, animation frames asked for and CPU while idle, and the time of a frame of
// the browser's main loop at 1920x1080 (the game animating on its title, the bare program drawing its whole
// canvas). Prints one JSON object. Usage: node bench/web/measure.js GAME_DIR BARE_DIR RUNS
'use strict';
const path = require('path');
const { serve, launch } = require('../../web/tests/harness');

const [gameDir, bareDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
};

// Before any script of the page: the first frame's time, each main-loop iteration's duration, animation frames.
function instrument() {
  window.bench = { firstFrame: null, iterations: [], animationFrames: 0 };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    window.bench.animationFrames += 1;
    return raf(callback);
  };
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      const drawn = value.frameDrawn;
      value.frameDrawn = function () {
        if (window.bench.firstFrame === null) window.bench.firstFrame = performance.now();
        if (drawn) drawn.apply(this, arguments);
      };
      let started = 0;
      value.preMainLoop = () => { started = performance.now(); };
      value.postMainLoop = () => { window.bench.iterations.push(performance.now() - started); };
    },
  });
  if (!window.Module) window.Module = {};
}

async function open(browser, origin, viewport) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(instrument);
  await page.goto(origin + '/', { waitUntil: 'load' });
  await page.waitForFunction(() => window.bench.firstFrame !== null, { polling: 20, timeout: 120000 });
  return { context, page };
}

(async () => {
  const game = await serve(path.resolve(gameDir));
  const bare = await serve(path.resolve(bareDir));
  const browser = await launch();
  const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const wide = { width: 1920, height: 1080, deviceScaleFactor: 1 };
  const result = { firstFrameMs: { game: [], bare: [] } };
  try {
    for (let i = 0; i < runs; i++) {
      for (const [name, site] of [['bare', bare], ['game', game]]) {
        const { context, page } = await open(browser, site.origin, phone);
        result.firstFrameMs[name].push(await page.evaluate(() => window.bench.firstFrame));
        await context.close();
      }
    }
    // Idle: the game left alone once its start-up is over (the terms wait for the player).
    {
      const { context, page } = await open(browser, game.origin, phone);
      await new Promise((r) => setTimeout(r, 8000));
      const session = await page.createCDPSession();
      await session.send('Performance.enable');
      const cpu = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
      const frames0 = await page.evaluate(() => window.bench.animationFrames);
      const cpu0 = await cpu();
      await new Promise((r) => setTimeout(r, 10000));
      result.idle = {
        seconds: 10,
        animationFrames: (await page.evaluate(() => window.bench.animationFrames)) - frames0,
        cpuPercent: (100 * ((await cpu()) - cpu0)) / 10,
      };
      await context.close();
    }
    // A frame while something moves at 1920x1080: the game's first seconds (the title's entrance on the terms),
    // the bare program's every frame.
    result.frameMs = {};
    for (const [name, site] of [['bare', bare], ['game', game]]) {
      const { context, page } = await open(browser, site.origin, wide);
      await page.evaluate(() => { window.bench.iterations = []; });
      await new Promise((r) => setTimeout(r, 3000));
      const iterations = await page.evaluate(() => window.bench.iterations);
      result.frameMs[name] = { median: median(iterations), frames: iterations.length };
      await context.close();
    }
    result.firstFrameMs = { game: median(result.firstFrameMs.game), bare: median(result.firstFrameMs.bare) };
    console.log(JSON.stringify(result));
  } finally {
    await browser.close();
    game.server.close();
    bare.server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
