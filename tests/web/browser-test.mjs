// SPDX-License-Identifier: MIT
// The page in headless Chromium against the desktop program: a new store is
// equipped and plays its days in half-automatic mode (the business days by
// themselves) up to its closing day, where it is saved; the page is loaded
// again, continues the store to its next closing day, and the frame the page
// shows at the end (read from its canvas, blinking text steady) must be the
// headless dump of the same key scripts, pixel for pixel. The desktop's
// save, uploaded into a fresh browser, continues to the same frame. Then long
// unattended runs of each story must give the desktop's CSV log and last
// frame.
//
// node browser-test.mjs PAGE_FOLDER NEBO GAME_FOLDER WORK_FOLDER
// Exit status 0: same; 1: a fault of the game (a mismatch, a page that
// fails); 77: skipped, the browser could not start (said on stderr).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  continueBusiness, crStore, equipAll, hallShownOff, menu, newStore, openEquipped, rate20, rebuildStore, toAutomatic,
  toHalfAutomatic,
} from './keys.mjs';

const [pageFolder, nebo, gameFolder, work] = process.argv.slice(2).map((p) => path.resolve(p));
const kSkipped = 77;
const kSeed = 7;
const kWidth = 640;
const kHeight = 400;

// A new store, every island equipped, its business days played by
// themselves, saved from the menu of its closing day.
const firstRun = newStore + equipAll + '<Down><Return>' + toHalfAutomatic + menu(3) + '<Return><Return><Esc>';
// The saved store continued from the title menu, up to its next closing day.
const secondRun = '<Down><Down><Down><Return><Return>' + menu(5);
// The path settings' save folder changed to MYSAVE\ (and written).
const savesToMysave = '<Down><Down><Down><Down><Return><Down><Down><BS><BS><BS><BS><BS>MYSAVE\\<Return>';

// Long unattended runs, as tools/compare-outputs has them: the page's CSV
// log must be the desktop's, byte for byte, and its last frame the dump.
const longRuns = [
  { name: 'equipped-4-years', seed: 5, days: 1460, keys: openEquipped + toAutomatic },
  { name: 'new-year-revised', seed: 1, days: 365, rules: 'revised', keys: openEquipped + toAutomatic },
  { name: 'rebuild-year', seed: 1, days: 365, keys: rebuildStore + rate20 + continueBusiness + toAutomatic },
  { name: 'cr-year', seed: 2, days: 365, keys: crStore + rate20 + continueBusiness + toAutomatic },
  { name: 'rebuild-year-shown-off', seed: 3, days: 365, keys: rebuildStore + rate20 + continueBusiness + hallShownOff },
];

function fail(message) {
  console.error('browser test: FAILED: ' + message);
  process.exit(1);
}

function skip(message) {
  console.error('browser test: SKIPPED: ' + message);
  process.exit(kSkipped);
}

// --- the desktop side ---

function headlessRun(folder, keys, dumpPrefix, options = ['--seed=' + kSeed], status = 3) {
  const keysFile = path.join(work, 'keys.txt');
  fs.writeFileSync(keysFile, keys);
  const args = ['--headless', ...options, '--keys=' + keysFile];
  if (dumpPrefix) args.push('--dump-screen=' + dumpPrefix);
  const run = spawnSync(nebo, args, { cwd: folder, encoding: 'utf8' });
  if (run.status !== status) fail(`the desktop run ended with status ${run.status}, not ${status}: ${run.stderr}`);
}

function freshFolder(name) {
  const folder = path.join(work, name);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.cpSync(gameFolder, folder, { recursive: true, dereference: true, filter: (p) => path.basename(p) !== 'nebo' });
  return folder;
}

// The count of pixels of the page's 640 x 400 RGBA frame that differ from
// the pixels of a dump, and the first of them.
function differences(frame, expected) {
  let count = 0;
  let first = -1;
  for (let i = 0; i < kWidth * kHeight; ++i) {
    const rgb = (frame[4 * i] << 16) | (frame[4 * i + 1] << 8) | frame[4 * i + 2];
    if (rgb !== expected.pixels[i]) {
      if (first < 0) first = i;
      ++count;
    }
  }
  return { count, where: `x ${first % kWidth}, y ${Math.floor(first / kWidth)}` };
}

// The pixels of an 8-bit RGB or RGBA PNG as 0xRRGGBB numbers.
function readPng(file) {
  const bytes = fs.readFileSync(file);
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) fail(file + ': not an 8-bit RGB PNG');
      channels = body[9] === 2 ? 3 : 4;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = new Uint32Array(width * height);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + p) & 0xFF;
    }
    for (let x = 0; x < width; ++x)
      pixels[y * width + x] = (line[x * channels] << 16) | (line[x * channels + 1] << 8) | line[x * channels + 2];
    previous = line;
  }
  return { width, height, pixels };
}

// The files of a ZIP archive of stored entries, as the page writes them.
function unzipStored(bytes) {
  const files = new Map();
  for (let at = 0; at + 30 <= bytes.length && bytes.readUInt32LE(at) === 0x04034b50;) {
    const size = bytes.readUInt32LE(at + 18);
    const nameLength = bytes.readUInt16LE(at + 26);
    const extraLength = bytes.readUInt16LE(at + 28);
    if (bytes.readUInt16LE(at + 8) !== 0) fail('the page wrote a compressed entry');
    const name = bytes.toString('utf8', at + 30, at + 30 + nameLength);
    const start = at + 30 + nameLength + extraLength;
    files.set(name, bytes.subarray(start, start + size));
    at = start + size;
  }
  return files;
}

// --- the page's side ---

// A static file server for the page folder, as any web server serves it.
function serve(folder) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
  const server = http.createServer((request, response) => {
    const name = path.join(folder, path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)));
    if (!name.startsWith(folder) || !fs.existsSync(name) || fs.statSync(name).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
    fs.createReadStream(name).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function pageRun(page, base, keys, query = `seed=${kSeed}&step=0&blink=steady&mute=on`, expected = 3) {
  const url = `${base}/index.html?${query}&keys=${encodeURIComponent(keys)}`;
  await page.goto(url, { waitUntil: 'load' });
  try {
    await page.waitForFunction(() => window.NeboPage && window.NeboPage.exitStatus !== null, { timeout: 120000, polling: 100 });
  } catch (e) {
    fail('the page did not use up its key script within two minutes');
  }
  const status = await page.evaluate(() => window.NeboPage.exitStatus);
  if (status !== expected) fail(`the page's program ended with status ${status}, not ${expected}`);
}

async function main() {
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch (e) {
    skip('the npm package puppeteer-core is not installed (scripts/install-deps installs it)');
  }
  const chromium = ['/usr/bin/chromium', '/usr/bin/chromium-browser'].find((p) => fs.existsSync(p));
  if (!chromium) skip('no chromium (scripts/install-deps installs it)');

  // The desktop program's frames of the two scripts, in a folder of their own.
  const folder = freshFolder('desktop');
  headlessRun(folder, firstRun);
  headlessRun(folder, secondRun, path.join(work, 'desktop-end'));
  const expected = readPng(path.join(work, 'desktop-end.png'));
  if (expected.width !== kWidth || expected.height !== kHeight) fail('the desktop dump is not 640 x 400');

  const server = await serve(path.resolve(pageFolder));
  const base = `http://127.0.0.1:${server.address().port}`;
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium, headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'] });
  } catch (e) {
    server.close();
    skip('chromium did not start: ' + e.message);
  }
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error' && !/favicon/.test(m.text())) errors.push(m.text()); });
    await page.setViewport({ width: 1280, height: 900 });

    await pageRun(page, base, firstRun);
    const stores = await page.evaluate(() => window.NeboPage.storeNames());
    if (stores.length !== 1) fail('the page holds ' + stores.length + ' saved stores after the first run, not 1');
    // The save in the browser's storage is the desktop's, byte for byte.
    const saved = await page.evaluate((name) => window.NeboPage.readFile('/store/game/SAVE/' + name + '.DAT'), stores[0]);
    const desktopSave = fs.readFileSync(path.join(folder, 'SAVE', stores[0] + '.DAT'));
    if (!saved || Buffer.compare(Buffer.from(saved), desktopSave) !== 0) fail('the save in the browser differs from the desktop\'s');

    // The store's download: its save in the archive is the desktop's too.
    const downloads = path.join(work, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#stores button');
    const archive = path.join(downloads, stores[0] + '.zip');
    for (let waited = 0; !fs.existsSync(archive) && waited < 10000; waited += 100) await new Promise((r) => setTimeout(r, 100));
    if (!fs.existsSync(archive)) fail('the store\'s button downloaded nothing');
    const packed = unzipStored(fs.readFileSync(archive));
    const packedSave = packed.get('SAVE/' + stores[0] + '.DAT');
    if (!packedSave || Buffer.compare(packedSave, desktopSave) !== 0) fail('the downloaded store\'s save differs from the desktop\'s');

    // A new load of the page: the store comes back from IndexedDB.
    await pageRun(page, base, secondRun, `seed=${kSeed}&step=0&blink=steady&mute=on&dump=1`);
    // The page's screen dumps are the desktop's: the text rows and the guide
    // bar's lines byte for byte, the picture pixel for pixel.
    for (const suffix of ['.txt', '-guide.txt']) {
      const dumped = await page.evaluate((name) => window.NeboPage.readFile(name), '/tmp/dump' + suffix);
      if (!dumped || Buffer.compare(Buffer.from(dumped), fs.readFileSync(path.join(work, 'desktop-end' + suffix))) !== 0)
        fail(`the page's dump${suffix} differs from the desktop's`);
    }
    const dumpedPng = await page.evaluate(() => window.NeboPage.readFile('/tmp/dump.png'));
    if (!dumpedPng) fail('the page wrote no dump.png');
    fs.writeFileSync(path.join(work, 'page-dump.png'), Buffer.from(dumpedPng));
    const pageDump = readPng(path.join(work, 'page-dump.png'));
    if (pageDump.pixels.some((p, i) => p !== expected.pixels[i])) fail('the page\'s dump.png differs from the desktop\'s');
    const frame = Buffer.from(await page.evaluate(() => window.NeboPage.frame()), 'base64');
    if (frame.length !== kWidth * kHeight * 4) fail('the page\'s frame is not 640 x 400');
    const differing = differences(frame, expected);
    if (differing.count > 0) {
      fs.writeFileSync(path.join(work, 'page-end.rgba'), frame);
      fail(`${differing.count} pixels of the page's frame differ from the desktop dump, the first at ${differing.where} ` +
           `(the page's frame: ${path.join(work, 'page-end.rgba')})`);
    }
    console.log('browser test: the page\'s frame after a reload and a continued day is the desktop dump, pixel for pixel');

    // A storage that refuses the save of a changed store (a new exchange
    // rate): the game's own message window names the reason, and the save
    // the storage holds stays the one it had.
    const refusedRun = '<Down><Down><Down><Return><Return>' + rate20 + menu(3) + '<Return><Return>';
    await pageRun(page, base, refusedRun, `seed=${kSeed}&step=0&blink=steady&mute=on&dump=1&storage=full`);
    const refusedScreen = Buffer.from(await page.evaluate(() => window.NeboPage.readFile('/tmp/dump.txt'))).toString('utf8');
    // The message window's lines break the reason where the box ends.
    if (!refusedScreen.includes('データを保存できませんでした') || !refusedScreen.includes('No space left on'))
      fail('a refused save shows no message with its reason:\n' + refusedScreen);
    await pageRun(page, base, '', `seed=${kSeed}&step=0&mute=on`);
    const kept = await page.evaluate((name) => window.NeboPage.readFile('/store/game/SAVE/' + name + '.DAT'), stores[0]);
    if (!kept || Buffer.compare(Buffer.from(kept), desktopSave) !== 0) fail('a refused save changed the save the storage holds');
    console.log('browser test: a save the storage refuses shows its reason, and the stored save stays');

    // The other way: the desktop's save, uploaded into a browser that never
    // saw the store (a context of its own, its storage empty) and whose save
    // folder the path settings moved to MYSAVE\, lands there and continues
    // to the desktop's frame.
    const context = await browser.createBrowserContext();
    const fresh = await context.newPage();
    await fresh.setViewport({ width: 1280, height: 900 });
    fresh.on('pageerror', (e) => errors.push(e.message));
    await pageRun(fresh, base, savesToMysave, `seed=${kSeed}&step=0&mute=on`);
    if ((await fresh.evaluate(() => window.NeboPage.storeNames())).length !== 0) fail('a new context of the browser holds stores');
    const desktopFiles = [path.join(folder, 'SAVE', stores[0] + '.DAT'), path.join(folder, 'REPORT', stores[0] + '.KLT')]
      .filter((f) => fs.existsSync(f));
    await (await fresh.$('#upload')).uploadFile(...desktopFiles);
    try {
      await fresh.waitForFunction(() => /^Stored/.test(document.getElementById('store-message').textContent),
        { timeout: 10000, polling: 100 });
    } catch (e) {
      fail('the upload of the desktop\'s store was not stored: ' +
           await fresh.evaluate(() => document.getElementById('store-message').textContent));
    }
    const placed = await fresh.evaluate((name) => [window.NeboPage.readFile('/store/game/MYSAVE/' + name + '.DAT') !== null,
      window.NeboPage.readFile('/store/game/SAVE/' + name + '.DAT') !== null], stores[0]);
    if (!placed[0] || placed[1]) fail('the uploaded save did not go to the save folder of the path settings');
    await pageRun(fresh, base, secondRun);
    const uploadedEnd = differences(Buffer.from(await fresh.evaluate(() => window.NeboPage.frame()), 'base64'), expected);
    if (uploadedEnd.count > 0)
      fail(`the uploaded store ends ${uploadedEnd.count} pixels away from the desktop, the first at ${uploadedEnd.where}`);
    await context.close();
    console.log('browser test: a store saved on the desktop and uploaded continues in the page as on the desktop');

    for (const run of longRuns) {
      const runFolder = freshFolder(run.name);
      // The CSV log is appended to: a new one for each run.
      fs.rmSync(path.join(work, run.name + '.csv'), { force: true });
      const options = ['--seed=' + run.seed, '--days=' + run.days, '--csv=' + path.join(work, run.name + '.csv')];
      if (run.rules) options.push('--rules=' + run.rules);
      headlessRun(runFolder, run.keys, path.join(work, run.name), options, 0);
      const query = `seed=${run.seed}&days=${run.days}&step=0&csv=1&blink=steady&mute=on&storage=none` +
                    (run.rules ? '&rules=' + run.rules : '');
      await pageRun(page, base, run.keys, query, 0);
      const csv = await page.evaluate(() => window.NeboPage.readFile('/tmp/days.csv'));
      if (!csv || Buffer.compare(Buffer.from(csv), fs.readFileSync(path.join(work, run.name + '.csv'))) !== 0)
        fail(`${run.name}: the page's CSV log differs from the desktop's`);
      const end = Buffer.from(await page.evaluate(() => window.NeboPage.frame()), 'base64');
      const runDiffering = differences(end, readPng(path.join(work, run.name + '.png')));
      if (runDiffering.count > 0) fail(`${run.name}: ${runDiffering.count} pixels of the last frame differ, the first at ${runDiffering.where}`);
      console.log(`browser test: ${run.name}: the page's ${run.days} days are the desktop's (CSV log and last frame)`);
    }
    if (errors.length) fail('the page reported errors: ' + errors.join('; '));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => fail(e.stack || String(e)));
