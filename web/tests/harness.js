// The browser tests' harness: a static server for the built page, Debian's Chromium driven over the DevTools
// protocol (puppeteer-core, no browser download), and the game's script driver reached through the test hook.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.css': 'text/css', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

/// Serves `root` on 127.0.0.1 (a secure context, so the service worker runs); resolves {server, origin}.
function serve(root) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (file.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ server, origin: `http://127.0.0.1:${server.address().port}` })));
}

function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // No sandbox as root; /tmp rather than a container's small /dev/shm.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist',
      '--autoplay-policy=user-gesture-required'],
  });
}

/// A page of the game with its test hook: `command` runs one driver command and fails the test on an error
/// answer; `dump` returns the parsed JSON; `tap` touches (or clicks) the centre of a node as a player would.
class Game {
  constructor(page, scale) {
    this.page = page;
    this.scale = scale; // output pixels per CSS pixel (the device pixel ratio)
    this.log = [];
    page.on('console', (message) => this.log.push(message.text()));
    page.on('pageerror', (error) => this.log.push('page error: ' + error.message));
  }

  async open(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.sudokuDriver && window.sudokuDriver.ready(), { polling: 100,
      timeout: 120000 });
  }

  async answer(line) {
    return this.page.evaluate((l) => window.sudokuDriver.command(l), line);
  }

  async command(line) {
    const result = await this.answer(line);
    if (result.answer !== 'ok') {
      throw new Error(`${line}: ${result.answer}\nlast page messages:\n${this.log.slice(-15).join('\n')}`);
    }
    return result;
  }

  async dump() {
    return JSON.parse((await this.command('dump /tmp/dump.json')).file);
  }

  async shot(file) {
    const result = await this.command('shot /tmp/shot.png');
    fs.writeFileSync(file, Buffer.from(result.file, 'base64'));
  }

  static node(dump, nodePath) {
    const node = dump.nodes.find((n) => n.path === nodePath);
    if (!node) throw new Error(`no node ${nodePath} in ${dump.scene}`);
    return node;
  }

  /// The CSS position of a node's centre, from its rectangle in output pixels.
  centre(dump, nodePath) {
    const [x, y, w, h] = Game.node(dump, nodePath).rect;
    return { x: (x + w / 2) / this.scale, y: (y + h / 2) / this.scale };
  }

  async touch(nodePath, holdMs = 0) {
    const at = this.centre(await this.dump(), nodePath);
    await this.page.touchscreen.touchStart(at.x, at.y);
    if (holdMs) await this.command(`wait ${holdMs / 1000}`);
    await this.page.touchscreen.touchEnd();
    await this.command('wait 0.3');
  }

  async click(nodePath) {
    const at = this.centre(await this.dump(), nodePath);
    await this.page.mouse.click(at.x, at.y);
    await this.command('wait 0.3');
  }

  async key(name) {
    await this.page.keyboard.press(name);
    await this.command('wait 0.3');
  }
}

module.exports = { serve, launch, Game };
