// Downloads everything the game needs before it starts, showing how much
// has come: the module's code (tritile.wasm), its data folder
// (tritile.data), our fonts (the emoji as a face, or as its pictures where
// the browser cannot draw that face), and its JavaScript. The module gets the
// code and data from here rather than fetching them again, and starts
// with its fonts in place, so no text is ever set in a stand-in font.
"use strict";

(() => {
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const label = loading.querySelector(".text");
  const fonts = [
    ["Tritile Sans", "fonts/tritile-sans.woff2"],
    ["Tritile Sans Bold", "fonts/tritile-sans-bold.woff2"],
    ["Tritile CJK JP", "fonts/tritile-cjk-jp.woff2"],
    ["Tritile CJK KR", "fonts/tritile-cjk-kr.woff2"],
  ];
  const emojiFace = ["Tritile Emoji", "fonts/tritile-emoji.woff2"];
  const emojiPictures = "fonts/tritile-emoji-pictures.bin";
  // Set once the emoji probe has told which of the two this browser needs.
  let files = [];
  const received = new Map();
  const expected = new Map();

  const megabytes = (bytes) => (bytes / 1e6).toFixed(1);
  function show() {
    const got = [...received.values()].reduce((a, b) => a + b, 0);
    // A size the server did not say (a compressed answer) leaves the share unknown.
    if (expected.size === files.length) {
      const total = [...expected.values()].reduce((a, b) => a + b, 0);
      const share = Math.min(100, Math.floor((got / total) * 100));
      fill.style.width = `${share}%`;
      loading.setAttribute("aria-valuenow", String(share));
      label.textContent = `Loading… ${share}% (${megabytes(got)} of ${megabytes(total)} MB)`;
    } else {
      label.textContent = `Loading… ${megabytes(got)} MB`;
    }
  }

  async function download(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    const length = Number(response.headers.get("Content-Length"));
    if (length > 0 && !response.headers.get("Content-Encoding")) expected.set(url, length);
    show();
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received.set(url, received.get(url) + value.length);
      show();
    }
    const bytes = new Uint8Array(received.get(url));
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes.buffer;
  }

  function fail(error) {
    console.error(error);
    loading.classList.add("failed");
    label.textContent = `The game could not be loaded (${error.message || error}). Reload the page to try again.`;
  }

  // Our emoji face is bitmaps, which not every browser draws from a
  // downloaded face (Firefox does not): a grape set in a face of that grape
  // alone, on a hidden canvas, tells before anything else is fetched.
  async function emojiFaceDraws() {
    const response = await fetch("fonts/tritile-emoji-probe.woff2");
    if (!response.ok) throw new Error(`fonts/tritile-emoji-probe.woff2: ${response.status} ${response.statusText}`);
    try {
      document.fonts.add(await new FontFace("Tritile Emoji Probe", await response.arrayBuffer()).load());
    } catch (error) {
      return false;
    }
    const probe = document.createElement("canvas");
    probe.width = probe.height = 48;
    const c = probe.getContext("2d", { willReadFrequently: true });
    c.font = '40px "Tritile Emoji Probe"';
    c.textBaseline = "middle";
    c.fillText("\u{1F347}", 4, 24);
    const pixels = c.getImageData(0, 0, 48, 48).data;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) return true;
    return false;
  }

  // Where the face does not draw, the tile pictures come as the face's own
  // PNGs (scripts/webfonts writes them), and other emoji are left to the
  // system's colour emoji face (tritile-page.js).
  async function loadEmojiPictures(got) {
    const bytes = new Uint8Array(got[emojiPictures]);
    const indexLength = new DataView(bytes.buffer).getUint32(0, true);
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + indexLength)));
    const pictures = new Map();
    await Promise.all(Object.entries(index.pictures).map(async ([glyphs, [offset, length, width, height]]) => {
      const at = 4 + indexLength + offset;
      const png = new Blob([bytes.subarray(at, at + length)], { type: "image/png" });
      pictures.set(glyphs, { image: await createImageBitmap(png), width: width / index.ppem, height: height / index.ppem });
    }));
    window.TritileEmoji = { faceDraws: false, pictures };
  }

  async function start() {
    const faceDraws = await emojiFaceDraws();
    if (faceDraws) fonts.push(emojiFace);
    files = ["tritile.wasm", "tritile.data", "tritile.js", ...fonts.map(([, url]) => url)];
    if (!faceDraws) files.push(emojiPictures);
    for (const url of files) received.set(url, 0);
    const got = Object.fromEntries(await Promise.all(files.map(async (url) => [url, await download(url)])));
    // A face the browser refuses leaves its letters to the system's fonts
    // rather than the player without a game.
    for (const [family, url] of fonts) {
      try {
        // The bold face says it is bold, so a bold text set in it is not
        // thickened a second time.
        const descriptors = family.endsWith(" Bold") ? { weight: "700" } : {};
        document.fonts.add(await new FontFace(family, got[url], descriptors).load());
      } catch (error) {
        console.warn(`the font ${url} was refused (${error.message || error}); the system's fonts stand in`);
      }
    }
    if (!faceDraws) await loadEmojiPictures(got);
    label.textContent = "Starting…";
    const Module = window.Module;
    Module.getPreloadedPackage = (name) => (name.endsWith("tritile.data") ? got["tritile.data"] : null);
    Module.instantiateWasm = (imports, done) => {
      WebAssembly.instantiate(got["tritile.wasm"], imports).then(
        (result) => done(result.instance, result.module),
        fail);
      return {};
    };
    Module.onRuntimeInitialized = () => loading.remove();
    Module.onAbort = (what) => fail(new Error(String(what)));
    const script = document.createElement("script");
    script.src = URL.createObjectURL(new Blob([got["tritile.js"]], { type: "text/javascript" }));
    script.onerror = () => fail(new Error("tritile.js did not run"));
    document.body.appendChild(script);
  }

  start().catch(fail);
})();
