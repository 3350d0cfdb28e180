// SPDX-License-Identifier: MIT
// The page around the game: the canvas and its scaling, the keys and the
// input method, the sound, the store in IndexedDB, the page's buttons and
// its parameters. The program (nebo.js, nebo.wasm) calls NeboPage; this file
// sets up Module before nebo.js loads.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const kFrameWidth = 640;
  const kFrameHeight = 400;
  // The store: the game folder and the settings, in IndexedDB.
  const kStoreRoot = '/store';
  const kGameFolder = kStoreRoot + '/game';
  const kConfigFolder = kStoreRoot + '/config';
  // The shipped game folder, packed with the page.
  const kShippedFolder = '/shipped';

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const field = document.getElementById('field');
  const frameCanvas = document.createElement('canvas');
  const frameContext = frameCanvas.getContext('2d', { willReadFrequently: true });
  let frameHeight = kFrameHeight;  // the frame and, when shown, the guide bar
  let integerScale = false;
  let textInputOn = false;
  let textRow = 1;
  let textColumn = 1;

  let events = [];
  let wake = null;
  const turnChannel = new MessageChannel();
  const turnWaiting = [];
  turnChannel.port1.onmessage = () => { const next = turnWaiting.shift(); if (next) next(); };

  // What the benchmark reads: the frames presented, and those of a business
  // day (their guide bar shows the day's pace at its right end, in its own
  // colour) with the longest time between two of them.
  const presents = { count: 0, last: 0, dayCount: 0, dayLast: 0, dayLongestGap: 0 };
  const timing = { started: 0, ended: 0, firstFrame: 0 };
  // The browser's own frames while a business day is shown: the longest time
  // between two of them is how long the page stood still.
  const browserFrames = { count: 0, last: 0, longestGap: 0 };
  function watchBrowserFrames(now) {
    if (presents.dayLast > 0) {
      if (browserFrames.last > 0) browserFrames.longestGap = Math.max(browserFrames.longestGap, now - browserFrames.last);
      browserFrames.last = now;
      ++browserFrames.count;
    } else {
      browserFrames.last = 0;
    }
    requestAnimationFrame(watchBrowserFrames);
  }
  requestAnimationFrame(watchBrowserFrames);
  const kPaceColour = [0x88, 0xFF, 0xFF];
  function showsPace(pixels, height, barHeight) {
    for (let y = height + barHeight - 16; y < height + barHeight; ++y) {
      for (let x = kFrameWidth - 64; x < kFrameWidth; ++x) {
        const at = 4 * (y * kFrameWidth + x);
        if (pixels[at] === kPaceColour[0] && pixels[at + 1] === kPaceColour[1] && pixels[at + 2] === kPaceColour[2]) return true;
      }
    }
    return false;
  }

  function push(line) {
    events.push(line);
    if (wake) { const w = wake; wake = null; w(); }
  }

  // --- drawing ---

  // Sharp at any size as in the window: enlarged to the next whole multiple
  // by repeating pixels, then smoothed down to the size; with whole-number
  // scaling the largest multiple that fits, with black around.
  function layout() {
    const area = document.getElementById('stage');
    const width = area.clientWidth;
    const height = area.clientHeight;
    let scale = Math.min(width / kFrameWidth, height / frameHeight);
    if (integerScale) scale = Math.max(1, Math.floor(scale));
    const whole = Math.max(1, Math.ceil(scale));
    if (canvas.width !== kFrameWidth * whole || canvas.height !== frameHeight * whole) {
      canvas.width = kFrameWidth * whole;
      canvas.height = frameHeight * whole;
    }
    canvas.style.width = Math.floor(kFrameWidth * scale) + 'px';
    canvas.style.height = Math.floor(frameHeight * scale) + 'px';
    canvas.style.imageRendering = Number.isInteger(scale) ? 'pixelated' : 'auto';
    draw();
    placeField();
  }

  function draw() {
    context.imageSmoothingEnabled = false;
    context.drawImage(frameCanvas, 0, 0, canvas.width, canvas.height);
  }

  // The hidden text field that takes the input method's text stands over
  // the game's field, so that the candidate window shows there.
  function placeField() {
    const box = canvas.getBoundingClientRect();
    const cellW = box.width / 80;
    const cellH = box.height * (kFrameHeight / frameHeight) / 25;
    field.style.left = (box.left + window.scrollX + (textColumn - 1) * cellW) + 'px';
    field.style.top = (box.top + window.scrollY + (textRow - 1) * cellH) + 'px';
    field.style.height = cellH + 'px';
    field.style.fontSize = Math.max(8, Math.floor(cellH * 0.8)) + 'px';
  }

  // --- keys and the input method ---

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
  }
  // The keys the program maps itself; the rest stays the browser's.
  const gameKeys = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End',
    'Insert', 'Delete', 'Help', 'F1', 'F2', 'F4', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'Escape', 'Tab', 'Backspace',
    'Enter', 'Pause']);

  function onKeyDown(e) {
    startAudio();
    // A key that works on the input method's composition is its own.
    if (e.isComposing || e.keyCode === 229) return;
    const m = modifiers(e);
    const printable = e.key.length === 1;
    if (!gameKeys.has(e.key) && !(printable && !textInputOn && !(m & 10))) return;
    if ((m & 10) && e.key !== 'F11') return;  // Ctrl or Meta: the browser's
    e.preventDefault();
    push('K\t' + m + '\t' + e.key);
  }

  function clean(text) { return text.replace(/[\t\n\r]/g, ' '); }

  function compositionCursor() {
    return Math.max(0, Math.min(field.value.length, field.selectionEnd || 0));
  }
  field.addEventListener('compositionupdate', (e) => {
    push('C\t' + compositionCursor() + '\t' + clean(e.data || ''));
  });
  field.addEventListener('compositionend', (e) => {
    if (textInputOn && e.data) push('T\t' + clean(e.data));
    else push('C\t0\t');
    field.value = '';
  });
  field.addEventListener('input', (e) => {
    if (e.isComposing) {
      push('C\t' + compositionCursor() + '\t' + clean(field.value));
      return;
    }
    if (e.inputType === 'insertText' && e.data && textInputOn) push('T\t' + clean(e.data));
    if (e.inputType !== 'insertCompositionText') field.value = '';
  });
  document.addEventListener('keydown', onKeyDown);
  // Keys go to the field wherever the page was clicked.
  document.addEventListener('mousedown', (e) => {
    startAudio();
    if (e.target.tagName !== 'BUTTON' && e.target.tagName !== 'INPUT') setTimeout(() => field.focus(), 0);
  });
  window.addEventListener('resize', () => { layout(); push('E'); });
  document.addEventListener('fullscreenchange', () => {
    push('F\t' + (document.fullscreenElement ? '1' : '0'));
    layout();
    push('E');
  });

  // --- sound ---

  let audio = null;
  let queuedUntil = 0;
  // Browsers let a page sound only after the player's first key or click.
  function startAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context({ sampleRate: 44100 });
    } catch (e) {
      audio = new Context();
    }
    audio.resume();
  }

  // --- the store ---

  function syncStorage() {
    return new Promise((resolve) => {
      // A storage that refuses, to try the game's message, or none at all
      // (page parameters).
      if (params.get('storage') === 'full') { resolve(1); return; }
      if (params.get('storage') === 'none') { resolve(0); return; }
      FS.syncfs(false, (error) => {
        if (!error) resolve(0);
        else resolve(error.name === 'QuotaExceededError' || /quota/i.test(String(error)) ? 1 : 2);
      });
    });
  }

  function ensureFolder(path) {
    try { FS.mkdir(path); } catch (e) { /* there already */ }
  }

  // The shipped files the game folder lacks (a first start, or a new file of
  // a later page) are copied in; what the player changed stays.
  function copyShipped(from, to) {
    ensureFolder(to);
    for (const name of FS.readdir(from)) {
      if (name === '.' || name === '..') continue;
      const source = from + '/' + name;
      const target = to + '/' + name;
      if (FS.isDir(FS.stat(source).mode)) {
        copyShipped(source, target);
      } else if (!FS.analyzePath(target).exists) {
        FS.writeFile(target, FS.readFile(source));
      }
    }
  }

  // Where the game keeps its saves and report files: its path settings, which
  // the program tells (storeFolders); the shipped folders until it has.
  let saveFolder = kGameFolder + '/SAVE';
  let reportFolder = kGameFolder + '/REPORT';
  const fullPath = (p) => (p.startsWith('/') ? p : FS.cwd() + '/' + p).replace(/\/+$/, '') || '/';

  function storeNames() {
    if (!FS.analyzePath(saveFolder).exists) return [];
    return FS.readdir(saveFolder).filter((n) => /\.DAT$/i.test(n)).map((n) => n.slice(0, -4)).sort();
  }

  // CRC-32 for the archive.
  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();
  function crc32(bytes) {
    let c = 0xFFFFFFFF;
    for (let i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return (c ^ 0xFFFFFFFF) >>> 0;
  }

  // The name again in Info-ZIP's Unicode path field, which unzip reads where
  // it ignores the UTF-8 flag.
  function unicodePath(name) {
    const field = new DataView(new ArrayBuffer(9 + name.length));
    field.setUint16(0, 0x7075, true);
    field.setUint16(2, 5 + name.length, true);
    field.setUint8(4, 1);
    field.setUint32(5, crc32(name), true);
    new Uint8Array(field.buffer, 9).set(name);
    return new Uint8Array(field.buffer);
  }

  // A ZIP archive of stored (uncompressed) files: [{name, bytes}].
  function zip(files) {
    const encoder = new TextEncoder();
    const parts = [];
    const central = [];
    let offset = 0;
    const now = new Date();
    const dosTime = (now.getHours() << 11) | (now.getMinutes() << 5) | (now.getSeconds() >> 1);
    const dosDate = ((now.getFullYear() - 1980) << 9) | ((now.getMonth() + 1) << 5) | now.getDate();
    for (const file of files) {
      const name = encoder.encode(file.name);
      const extra = unicodePath(name);
      const crc = crc32(file.bytes);
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      local.setUint16(4, 20, true);
      local.setUint16(6, 0x0800, true);  // UTF-8 names
      local.setUint16(10, dosTime, true);
      local.setUint16(12, dosDate, true);
      local.setUint32(14, crc, true);
      local.setUint32(18, file.bytes.length, true);
      local.setUint32(22, file.bytes.length, true);
      local.setUint16(26, name.length, true);
      local.setUint16(28, extra.length, true);
      parts.push(local.buffer, name, extra, file.bytes);
      const entry = new DataView(new ArrayBuffer(46));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 20, true);
      entry.setUint16(6, 20, true);
      entry.setUint16(8, 0x0800, true);
      entry.setUint16(12, dosTime, true);
      entry.setUint16(14, dosDate, true);
      entry.setUint32(16, crc, true);
      entry.setUint32(20, file.bytes.length, true);
      entry.setUint32(24, file.bytes.length, true);
      entry.setUint16(28, name.length, true);
      entry.setUint16(30, extra.length, true);
      entry.setUint32(42, offset, true);
      central.push(entry.buffer, name, extra);
      offset += 30 + name.length + extra.length + file.bytes.length;
    }
    const centralSize = central.reduce((n, p) => n + p.byteLength, 0);  // ArrayBuffers and Uint8Arrays alike
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...central, end.buffer], { type: 'application/zip' });
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The store's save and its report file, as they lie in the game folder.
  function storeFiles(name) {
    const files = [];
    for (const [where, folder, ext] of [[saveFolder, 'SAVE', '.DAT'], [reportFolder, 'REPORT', '.KLT']]) {
      const path = where + '/' + name + ext;
      if (FS.analyzePath(path).exists) files.push({ name: folder + '/' + name + ext, bytes: FS.readFile(path) });
    }
    return files;
  }

  function showStores() {
    const list = document.getElementById('stores');
    list.textContent = '';
    const names = storeNames();
    if (names.length === 0) list.textContent = 'No store saved yet.';
    for (const name of names) {
      const button = document.createElement('button');
      button.textContent = name;
      button.title = 'Download ' + name + '.DAT and ' + name + '.KLT';
      button.onclick = () => download(zip(storeFiles(name)), name + '.zip');
      list.appendChild(button);
    }
  }

  // Reads a ZIP archive's files: stored or deflated entries.
  async function unzip(buffer) {
    const view = new DataView(buffer);
    const files = [];
    let at = 0;
    while (at + 30 <= buffer.byteLength && view.getUint32(at, true) === 0x04034b50) {
      const flags = view.getUint16(at + 6, true);
      const method = view.getUint16(at + 8, true);
      const size = view.getUint32(at + 18, true);
      const nameLength = view.getUint16(at + 26, true);
      const extraLength = view.getUint16(at + 28, true);
      if (flags & 8) throw new Error('an archive written as a stream; unpack it and upload its files');
      const name = new TextDecoder(flags & 0x0800 ? 'utf-8' : 'shift_jis').decode(new Uint8Array(buffer, at + 30, nameLength));
      const data = new Uint8Array(buffer, at + 30 + nameLength + extraLength, size);
      let bytes;
      if (method === 0) bytes = new Uint8Array(data);
      else if (method === 8) bytes = new Uint8Array(await new Response(new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'))).arrayBuffer());
      else throw new Error(name + ': a compression this page cannot read');
      files.push({ name: name.split('/').pop(), bytes });
      at += 30 + nameLength + extraLength + size;
    }
    return files;
  }

  // A store's files into the game folder: saves (.DAT) to SAVE/, report
  // files (.KLT) to REPORT/; anything else is refused.
  async function upload(fileList) {
    const message = document.getElementById('store-message');
    try {
      let files = [];
      for (const file of fileList) {
        const buffer = await file.arrayBuffer();
        if (/\.zip$/i.test(file.name)) files = files.concat(await unzip(buffer));
        else files.push({ name: file.name, bytes: new Uint8Array(buffer) });
      }
      const placed = [];
      for (const file of files) {
        const folder = /\.DAT$/i.test(file.name) ? 'SAVE' : /\.KLT$/i.test(file.name) ? 'REPORT' : null;
        if (!folder) throw new Error(file.name + ' is neither a save (.DAT) nor a report file (.KLT)');
        if (!/^[^/\\]{1,12}$/.test(file.name)) throw new Error(file.name + ': not a name the game gives its files');
      }
      for (const file of files) {
        const folder = /\.DAT$/i.test(file.name) ? saveFolder : reportFolder;
        FS.mkdirTree(folder);
        FS.writeFile(folder + '/' + file.name.toUpperCase(), file.bytes);
        placed.push(folder.replace(kGameFolder + '/', '') + '/' + file.name.toUpperCase());
      }
      const answer = await syncStorage();
      message.textContent = answer === 0 ? 'Stored: ' + placed.join(', ') + ' (continue the store from the title menu)'
        : 'The browser did not keep the files (' + (answer === 1 ? 'its storage is full' : 'it refused them') + ')';
    } catch (e) {
      message.textContent = 'Not stored: ' + e.message;
    }
    showStores();
  }

  // --- the page's buttons ---

  function button(id, action) {
    const b = document.getElementById(id);
    if (b) b.addEventListener('click', () => { startAudio(); action(); field.focus(); });
  }
  button('help-button', () => push('B\thelp'));
  button('guide-button', () => push('B\tguide'));
  button('scale-button', () => push('B\tscale'));
  button('mute-button', () => push('B\tmute'));
  button('quieter-button', () => push('B\tquieter'));
  button('louder-button', () => push('B\tlouder'));
  button('pause-button', () => push('B\tpause'));
  button('fullscreen-button', () => window.NeboPage.toggleFullscreen());
  button('screenshot-button', () => window.NeboPage.screenshot());
  button('stores-button', showStores);
  const uploadInput = document.getElementById('upload');
  if (uploadInput) uploadInput.addEventListener('change', () => { upload(uploadInput.files); uploadInput.value = ''; });

  // --- what the program calls ---

  window.NeboPage = {
    open(wholeScale, fullscreen) {
      integerScale = wholeScale;
      frameCanvas.width = kFrameWidth;
      frameCanvas.height = frameHeight;
      document.title = 'NEBO';
      layout();
      if (fullscreen) this.toggleFullscreen();
      field.focus();
      return true;
    },
    takeEvents() {
      const text = events.join('\n');
      events = [];
      return text;
    },
    // Resolves true when an event came, false when the time ran out.
    wait(ms) {
      return new Promise((resolve) => {
        if (events.length) { resolve(true); return; }
        const timer = setTimeout(() => { wake = null; resolve(false); }, ms);
        wake = () => { clearTimeout(timer); resolve(true); };
      });
    },
    // The browser's turn, without the few milliseconds a timer would cost.
    turn() {
      return new Promise((resolve) => { turnWaiting.push(resolve); turnChannel.port2.postMessage(0); });
    },
    present(pixels, width, height, barHeight) {
      if (height + barHeight !== frameHeight) {
        frameHeight = height + barHeight;
        frameCanvas.height = frameHeight;
        layout();
      }
      frameContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height + barHeight), 0, 0);
      draw();
      const now = performance.now();
      if (presents.count === 0) timing.firstFrame = now;
      presents.last = now;
      ++presents.count;
      // Two frames of a day in a row: the time between them counts.
      if (barHeight > 0 && showsPace(pixels, height, barHeight)) {
        if (presents.dayLast > 0) presents.dayLongestGap = Math.max(presents.dayLongestGap, now - presents.dayLast);
        presents.dayLast = now;
        ++presents.dayCount;
      } else {
        presents.dayLast = 0;
      }
    },
    textInput(on, row, column) {
      textInputOn = on;
      textRow = row;
      textColumn = column;
      field.value = '';
      placeField();
      field.focus();
    },
    integerScale(on) { integerScale = on; layout(); },
    blinkSteady() { return params.get('blink') === 'steady'; },
    toggleFullscreen() {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(() => {});
    },
    // The frame as shown, as a PNG download.
    screenshot() {
      const shot = document.createElement('canvas');
      shot.width = kFrameWidth;
      shot.height = kFrameHeight;
      shot.getContext('2d').drawImage(frameCanvas, 0, 0);
      const stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
      shot.toBlob((blob) => download(blob, 'nebo-' + stamp + '.png'), 'image/png');
    },
    alert(message) { window.alert(message); },
    audioTime() { return audio && audio.state === 'running' ? audio.currentTime : -1; },
    audioQueuedUntil() { return queuedUntil; },
    audioQueue(samples, rate) {
      const buffer = audio.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(samples, 0);
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      const at = Math.max(queuedUntil, audio.currentTime);
      source.start(at);
      queuedUntil = at + buffer.duration;
    },
    audioReset() { queuedUntil = 0; },
    syncStorage,

    // For the tests and the benchmark: the frame (640 x 400 RGBA, base64),
    // the program's exit status, the frame times.
    frame() {
      const data = frameContext.getImageData(0, 0, kFrameWidth, kFrameHeight).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      return btoa(text);
    },
    exitStatus: null,
    presents,
    browserFrames,
    timing,
    storeNames,
    storeFolders(saves, reports) {
      saveFolder = fullPath(saves);
      reportFolder = fullPath(reports);
    },
    readFile(path) { return FS.analyzePath(path).exists ? Array.from(FS.readFile(path)) : null; },
  };

  // --- the program's start ---

  // The command line of the run from the page's parameters.
  function programArguments() {
    const args = [];
    const number = (name) => { const v = params.get(name); return v !== null && /^\d+$/.test(v) ? v : null; };
    if (number('seed') !== null) args.push('--seed=' + number('seed'));
    if (number('step') !== null) args.push('--step-ms=' + number('step'));
    if (number('days') !== null) args.push('--days=' + number('days'));
    if (params.get('rules') === 'revised' || params.get('rules') === 'original') args.push('--rules=' + params.get('rules'));
    if (params.get('lang') === 'en' || params.get('lang') === 'ja') args.push('--lang=' + params.get('lang'));
    if (params.get('guide') === 'off') args.push('--no-guide');
    if (params.get('mute') === 'on') args.push('--mute');
    if (params.get('integer') === 'on') args.push('--integer-scale');
    if (params.has('keys')) args.push('--keys=/tmp/keys.txt');
    if (params.has('csv')) args.push('--csv=/tmp/days.csv');
    if (params.get('dump') === '1') args.push('--dump-screen=/tmp/dump');
    args.push(kGameFolder);
    return args;
  }

  // The program's end. A main that waited for the page returns when its
  // stack has been rewound for the last time, where emscripten's own start
  // no longer looks: the page takes its status then (Asyncify.whenDone)
  // and ends the runtime itself.
  function runProgram() {
    timing.started = performance.now();
    Module.callMain(programArguments());
    if (!Asyncify.currData) return;  // ended without ever waiting: onExit has run
    Asyncify.whenDone().then((code) => {
      try { exit(code); } catch (e) { /* the ExitStatus that ends the runtime */ }
    }, (error) => Module.onAbort(error));
  }

  const status = document.getElementById('status');
  window.Module = {
    noInitialRun: true,
    preRun: [() => {
      ENV.XDG_CONFIG_HOME = kConfigFolder;
      ENV.HOME = kStoreRoot;
      ensureFolder(kStoreRoot);
      if (params.has('keys')) FS.writeFile('/tmp/keys.txt', params.get('keys'));
      // storage=none: a game folder in memory, for a run that must not meet
      // the player's stores (the benchmark).
      if (params.get('storage') === 'none') return;
      FS.mount(IDBFS, {}, kStoreRoot);
      addRunDependency('store');
      FS.syncfs(true, (error) => {
        if (error) console.error('nebo: the browser storage cannot be read:', error);
        removeRunDependency('store');
      });
    }],
    onRuntimeInitialized() {
      ensureFolder(kConfigFolder);
      copyShipped(kShippedFolder, kGameFolder);
      if (status) status.textContent = '';
      showStores();
      // The copied files are stored before the program starts: a sync still
      // under way would take the program's first writes along with them,
      // confirmed or not.
      if (params.get('storage') === 'none') setTimeout(runProgram, 0);
      else FS.syncfs(false, () => setTimeout(runProgram, 0));
    },
    print: (text) => console.log(text),
    // The program's stderr: its own messages, not faults of the page.
    printErr: (text) => console.warn(text),
    onExit(code) {
      timing.ended = performance.now();
      window.NeboPage.exitStatus = code;
      if (status) status.textContent = 'The game has ended (status ' + code + '). Reload the page to play again.';
      showStores();
    },
    onAbort(what) {
      window.NeboPage.exitStatus = -1;
      if (status) status.textContent = 'The game stopped: ' + what;
    },
    setStatus(text) { if (status && text) status.textContent = text; },
  };
})();
