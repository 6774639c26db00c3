// Screenshots of every screen of the browser version (docs/shots/web/) from headless Chromium: a phone in portrait
// (390x844, device scale 2, touch) and a desktop window in landscape (1280x720), in English, Japanese and Russian.
// Screens: ads consent, terms, title, main, difficulty, options, keys, achievements, gallery, loading, story,
// tutorial, play, and the page's own message for a second tab. Usage: node web/make-shots.js (after
// web/build.sh --test).
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, Game } = require('./tests/harness');

const root = path.resolve(__dirname, '../build-web-test');
const out = path.resolve(__dirname, '../docs/shots/web');
const shapes = [
  { name: 'portrait', viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
  { name: 'landscape', viewport: { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false } },
];
const languages = [{ name: 'en', tags: ['en-GB', 'en'] }, { name: 'jp', tags: ['ja-JP', 'ja'] },
  { name: 'ru', tags: ['ru-RU', 'ru'] }];

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const site = await serve(root);
  const browser = await launch();
  try {
    for (const shape of shapes) {
      for (const language of languages) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(shape.viewport);
        await page.evaluateOnNewDocument((list) => {
          Object.defineProperty(navigator, 'languages', { get: () => list });
          Object.defineProperty(navigator, 'language', { get: () => list[0] });
        }, language.tags);
        const game = new Game(page, shape.viewport.deviceScaleFactor);
        const shot = async (screen) => {
          await game.command('wait 0.1');
          await page.screenshot({ path: path.join(out, `${shape.name}-${screen}-${language.name}.png`) });
        };
        const step = (line) => game.command(line);
        await game.open(site.origin + '/');
        await step('waitfor +GDPR 60');
        await step('wait 1');
        await shot('consent');
        await step('tap AdConsent/Panel/Decline');
        await step('wait 0.5');
        await shot('terms');
        await step('tap Canvas/SafeArea/Popup/Accept');
        await step('waitfor 01.Title 30');
        await step('wait 2.2');
        await step('tap Canvas/LoginPanel/GuestLogin');
        await step('wait 0.8');
        await shot('title');
        await step('down Canvas/TopStartButton/StartButton');
        await step('waitfor 02.Main 30');
        await step('wait 1');
        await shot('main');
        for (const [tap, screen, back] of [['Canvas/Header/Level', 'difficulty', 1], ['Canvas/Header/Options', 'options', 0]]) {
          await step('tap ' + tap);
          await step('wait 1');
          await shot(screen);
          if (back) {
            await step('back');
            await step('wait 1');
          }
        }
        await step('tap Canvas/Option/Panel/Keys');
        await step('wait 0.4');
        await shot('keys');
        await step('back');
        await step('wait 0.4');
        await step('tap Canvas/Option/Panel/Body/Main/Achieve');
        await step('wait 1');
        await shot('achievements');
        await step('back');
        await step('wait 1');
        await step('back');
        await step('wait 1');
        await step('tap Canvas/Gallery/Detail');
        await step('wait 1');
        await shot('gallery');
        await step('back');
        await step('wait 1');
        await step('tap Canvas/Story');
        await step('wait 0.2');
        await shot('loading');
        await step('waitfor 03.Story 30');
        await step('wait 0.6');
        await shot('story');
        await step('goto 02.Main');
        await step('wait 1');
        await step('tap Canvas/Grid/Content/Stage1');
        await step('waitfor 04.Ingame 30');
        await step('wait 1');
        await shot('tutorial');
        const dump = await game.dump();
        const close = dump.nodes.find((n) => n.visible && n.interactable && /Tutorial.*\/Close$/.test(n.path));
        if (close) await step('tap ' + close.path);
        await step('wait 0.6');
        await step('tap Canvas/Board/Cell2');
        await step('wait 0.4');
        await shot('play');
        // The page's own message: a second tab on the same records.
        const second = await context.newPage();
        await second.setViewport(shape.viewport);
        await second.evaluateOnNewDocument((list) => {
          Object.defineProperty(navigator, 'languages', { get: () => list });
        }, language.tags);
        await second.goto(site.origin + '/', { waitUntil: 'load' });
        await second.waitForSelector('#message:not([hidden])');
        await second.screenshot({ path: path.join(out, `${shape.name}-second-tab-${language.name}.png`) });
        await context.close();
        console.log(`web shots: ${shape.name} ${language.name}`);
      }
    }
  } finally {
    await browser.close();
    site.server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
