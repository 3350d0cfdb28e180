// SPDX-License-Identifier: MIT
// Not a test: runs the page's benchmark (bench.html) in headless Chromium and
// the desktop program on the same key script, and prints both: business
// days a second as fast as possible, the longest time between two frames of
// a business day at pace 1x, the time to the title, the page's size; and
// whether the page's CSV log of the year is the desktop's, byte for byte.
//
// node bench.mjs PAGE_FOLDER NEBO GAME_FOLDER
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { openEquipped, toAutomatic } from './keys.mjs';

const [pageFolder, nebo, gameFolder] = process.argv.slice(2).map((p) => path.resolve(p));

const keys = openEquipped + toAutomatic;

// The desktop program: headless, and in a window (an X server of its own)
// where xvfb-run is there, both as fast as possible.
function desktop(window) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'nebo-bench-'));
  const folder = path.join(work, 'game');
  fs.cpSync(gameFolder, folder, { recursive: true, dereference: true, filter: (p) => path.basename(p) !== 'nebo' });
  fs.writeFileSync(path.join(work, 'keys'), keys);
  const args = ['--seed=5', '--days=365', '--step-ms=0', '--mute', '--keys=' + path.join(work, 'keys'), '--csv=' + path.join(work, 'days.csv')];
  const started = process.hrtime.bigint();
  const run = window
    ? spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1280x1024x24', nebo, ...args], { cwd: folder, env: { ...process.env, HOME: work, XDG_CONFIG_HOME: work } })
    : spawnSync(nebo, ['--headless', ...args], { cwd: folder });
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  const csv = fs.existsSync(path.join(work, 'days.csv')) ? fs.readFileSync(path.join(work, 'days.csv'), 'utf8') : '';
  const days = Math.max(0, csv.trim().split('\n').length - 1);
  fs.rmSync(work, { recursive: true, force: true });
  return { days, seconds, perSecond: days / seconds, status: run.status, csv };
}

const server = http.createServer((request, response) => {
  const name = path.join(pageFolder, path.normalize(new URL(request.url, 'http://x').pathname));
  if (!name.startsWith(pageFolder) || !fs.existsSync(name) || fs.statSync(name).isDirectory()) {
    response.writeHead(404);
    response.end();
    return;
  }
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
  fs.createReadStream(name).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'] });
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 900 });
await page.goto(`http://127.0.0.1:${server.address().port}/bench.html?run=1`);
await page.waitForFunction(() => window.benchResults, { timeout: 600000, polling: 500 });
const results = await page.evaluate(() => window.benchResults);
await browser.close();
server.close();

const headless = desktop(false);
const windowed = spawnSync('sh', ['-c', 'command -v xvfb-run']).status === 0 ? desktop(true) : null;
const size = (name) => fs.statSync(path.join(pageFolder, name)).size;
console.log(`page: nebo.wasm ${size('nebo.wasm')} bytes, nebo.js ${size('nebo.js')}, nebo.data ${size('nebo.data')}`);
console.log(`page: the title's first frame ${results.titleMs.toFixed(0)} ms after the page was asked for`);
console.log(`page, as fast as possible: ${results.businessDays} business days in ${results.seconds.toFixed(2)} s = ${results.businessDaysPerSecond.toFixed(1)} a second`);
console.log(`desktop headless, as fast as possible: ${headless.days} business days in ${headless.seconds.toFixed(2)} s = ${headless.perSecond.toFixed(1)} a second`);
if (windowed) console.log(`desktop window (Xvfb), as fast as possible: ${windowed.days} business days in ${windowed.seconds.toFixed(2)} s = ${windowed.perSecond.toFixed(1)} a second`);
// The same business days: the page's CSV log against the desktop's.
console.log(`the page's CSV log of the year against the desktop's: headless ${results.csv === headless.csv ? 'SAME' : 'DIFFERENT'}` +
            (windowed ? `, window ${results.csv === windowed.csv ? 'SAME' : 'DIFFERENT'}` : ''));
console.log(`page, pace 1x with the hall shown: the longest time between two frames the game presented during the business day ${results.longestFrameGapMs.toFixed(1)} ms over ${results.dayFrames} frames; between two of the browser's frames ${results.longestBrowserFrameGapMs.toFixed(1)} ms over ${results.browserFrames}`);
