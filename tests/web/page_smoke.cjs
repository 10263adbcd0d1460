// The browser game in a real browser, headless, as a player would use it:
// the page loads with its progress bar, the home scene's start button opens
// a level, three taps on equal tiles crush them, the debug panel's Win wins
// it and a reload finds the progress. Then the save's crash promise: the
// tab is closed, and the whole browser killed, while the game is saving as
// fast as it can, and the next start reads a whole save that kept the
// progress. Last, a save that cannot be read is kept aside and the player
// is told. Screenshots along the way go to OUTDIR, each checked not blank.
//
//   node tests/web/page_smoke.cjs SITE_DIR OUTDIR chromium|firefox
//
// SITE_DIR is the built page (build/web/src/app/web); it is served on
// 127.0.0.1 by a server of this script's own, stopped at the end. The
// browsers are Debian's chromium and firefox-esr, driven by puppeteer-core
// from web/node_modules (scripts/deps.sh web installs both).
"use strict";

const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { createRequire } = require("module");

const [siteDir, outDir, browserName] = process.argv.slice(2);
const browsers = {
  chromium: {
    browser: "chrome",
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--autoplay-policy=no-user-gesture-required"],
  },
  firefox: { browser: "firefox", executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr", args: [] },
};
if (!siteDir || !outDir || !browsers[browserName]) {
  console.error("usage: node tests/web/page_smoke.cjs SITE_DIR OUTDIR chromium|firefox");
  process.exit(2);
}

const kViewport = { width: 450, height: 800 };
const kLoadSeconds = 120;   // the page's download, compile and first frame on a loaded machine
const kStepSeconds = 60;    // any one thing the game is asked to do, on a loaded machine
const kSavingSeconds = 120; // the saves written while the page is closed or killed
const kWholeRunSeconds = 480;

const seconds = (s) => new Promise((resolve) => setTimeout(resolve, s * 1000));

function loadPuppeteer() {
  const projectRequire = createRequire(path.join(__dirname, "..", "..", "web", "package.json"));
  try {
    return projectRequire("puppeteer-core");
  } catch (error) {
    throw new Error(`puppeteer-core is not installed in web/node_modules (run scripts/deps.sh web): ${error.message}`);
  }
}

// The page's folder on 127.0.0.1 at a free port, with the sizes the loading
// bar needs.
function serve(root) {
  const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream", ".woff2": "font/woff2",
  };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Content-Length": bytes.length,
        "Cache-Control": "no-store",
      });
      response.end(bytes);
    });
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => resolve(server));
  });
}

class Smoke {
  constructor(puppeteer, base) {
    this.puppeteer = puppeteer;
    this.base = base;
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), `tritile-smoke-${browserName}-`));
    this.problems = [];
    this.browser = null;
    this.commits = new Set();  // every text the game gave the save, as far as seen
  }

  async launch() {
    const { browser, executablePath, args } = browsers[browserName];
    this.browser = await this.puppeteer.launch({
      browser, executablePath, args, headless: true, userDataDir: this.profile,
      protocolTimeout: kStepSeconds * 1000, timeout: kLoadSeconds * 1000,
    });
  }

  // A new tab at `query`, with the game running in it.
  async open(query) {
    const page = await this.browser.newPage();
    await page.setViewport(kViewport);
    page.on("pageerror", (error) => this.problems.push(`page error: ${error.message}`));
    page.on("console", (message) => {
      if (message.type() === "error") this.problems.push(`console error: ${message.text()}`);
    });
    page.on("response", (response) => {
      if (response.status() >= 400) this.problems.push(`${response.status()} for ${response.url()}`);
    });
    // What the loading bar showed, and every write of the save.
    await page.evaluateOnNewDocument(() => {
      window.smokeProgress = [];
      window.smokeWrites = 0;
      window.smokeTexts = new Set();
      // The save as the page found it, before the game writes its own.
      window.smokeFoundSave = window.localStorage.getItem("tritile.save");
      new MutationObserver(() => {
        const bar = document.getElementById("loading");
        if (bar) window.smokeProgress.push(Number(bar.getAttribute("aria-valuenow")));
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ["aria-valuenow"] });
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key === "tritile.save") {
          window.smokeWrites += 1;
          window.smokeTexts.add(String(value));
        }
        return setItem.call(this, key, value);
      };
    });
    await page.goto(`${this.base}/${query}`, { waitUntil: "load", timeout: kLoadSeconds * 1000 });
    await this.until(page, "the game started", (p) => p && p.scene, kLoadSeconds);
    return page;
  }

  async probe(page) {
    return page.evaluate(() => {
      if (!window.Module || !window.Module.calledRun) return null;
      const text = window.Module._tritile_probe();
      if (!text) return null;
      const page = JSON.parse(window.Module.UTF8ToString(text));
      window.Module._free(text);
      return page;
    });
  }

  // Waits until `test` holds of the probe; on a timeout says what was awaited
  // and what the page showed last.
  async until(page, what, test, limit = kStepSeconds) {
    const end = Date.now() + limit * 1000;
    let last = null;
    for (;;) {
      last = await this.probe(page);
      if (test(last)) return last;
      if (Date.now() > end) {
        const shown = last ? { ...last, tiles: last.tiles && `${last.tiles.length} pickable` } : "nothing";
        const told = this.problems.length ? `; the page reported: ${this.problems.join(" | ")}` : "";
        throw new Error(`${what}: not within ${limit} s; the page last showed ${JSON.stringify(shown)}${told}`);
      }
      await seconds(0.1);
    }
  }

  // A real tap (pointer events through the browser) on a pixel of the
  // game's 1080 x 1920 canvas.
  async tap(page, at) {
    const box = await (await page.$("canvas")).boundingBox();
    await page.mouse.click(box.x + (at.x * box.width) / 1080, box.y + (at.y * box.height) / 1920);
  }

  // The page as a picture in OUTDIR, which must show more than a plain fill:
  // the browser decodes its own screenshot and counts its colours.
  async shoot(page, name) {
    const file = path.join(outDir, `${browserName}-${name}.png`);
    const png = await page.screenshot({ encoding: "base64" });
    fs.writeFileSync(file, Buffer.from(png, "base64"));
    const look = await page.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const counts = new Map();
      for (let i = 0; i < pixels.length; i += 4) {
        // Colours in steps of 16, so noise does not count as a picture.
        const colour = ((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4);
        counts.set(colour, (counts.get(colour) || 0) + 1);
      }
      return { colours: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4) };
    }, png);
    // The game letterboxes on black; its canvas takes most of the page.
    if (look.colours < 40 || look.commonest > 0.6) {
      throw new Error(`the screenshot ${file} looks blank: ${look.colours} colours, ` +
                      `the commonest on ${Math.round(look.commonest * 100)}% of it`);
    }
    console.log(`screenshot ${file}: ${look.colours} colours`);
  }

  // Keeps what the page wrote to its save so far, before it is left.
  async remember(page) {
    for (const text of await page.evaluate(() => [...window.smokeTexts])) this.commits.add(text);
  }

  async foundSave(page) {
    return page.evaluate(() => window.smokeFoundSave);
  }

  // The save after a fresh start: no trouble told, the item exactly the text
  // of one of the game's commits, and (with `before`) the progress at least
  // as far as that.
  async expectWholeSave(page, what, before = null) {
    const shown = await this.probe(page);
    if (shown.saveNotice) throw new Error(`${what}: the game said of the save "${shown.saveNotice}"`);
    const text = await this.foundSave(page);
    if (!this.commits.has(text)) {
      throw new Error(`${what}: the saved item is none of the ${this.commits.size} texts the game saved: ` +
                      `${String(text).slice(0, 300)}`);
    }
    if (before && (shown.highestLevel < before.highestLevel || shown.coins < before.coins)) {
      throw new Error(`${what}: progress went back, from level ${before.highestLevel} and ` +
                      `${before.coins} coins to level ${shown.highestLevel} and ${shown.coins} coins`);
    }
    return shown;
  }

  // Presses the debug panel's Coins button as fast as the page can run, so
  // that the game commits a changed save on nearly every frame, until the
  // save has been written `writes` times.
  async saveHard(page, writes) {
    const shown = await this.until(page, "the debug panel's Coins button", (p) => p && p.addCoins);
    await page.evaluate((at) => {
      window.smokeWrites = 0;
      window.smokeSaving = setInterval(() => window.Module._tritile_press(at.x, at.y), 4);
    }, shown.addCoins);
    // A loaded machine (the other tests of a parallel run) can slow the page
    // to a few frames a second, and the game writes at most once a frame.
    const end = Date.now() + kSavingSeconds * 1000;
    while ((await page.evaluate(() => window.smokeWrites)) < writes) {
      if (Date.now() > end) throw new Error(`the game did not write its save ${writes} times within ${kSavingSeconds} s`);
      await seconds(0.05);
    }
  }

  async playLevelFromHome() {
    const page = await this.open("?debug");
    const progress = await page.evaluate(() => window.smokeProgress);
    if (!progress.length || progress[progress.length - 1] !== 100 ||
        progress.some((share, i) => i > 0 && share < progress[i - 1])) {
      throw new Error(`the loading bar did not rise to 100%: it showed ${JSON.stringify(progress)}`);
    }
    // Our emoji, as a face the browser draws or as that face's pictures.
    const emoji = await page.evaluate(() => ({
      face: [...document.fonts].some((face) => face.family.replace(/"/g, "") === "Tritile Emoji" && face.status === "loaded"),
      pictures: window.TritileEmoji ? window.TritileEmoji.pictures.size : 0,
    }));
    if (!emoji.face && emoji.pictures === 0) throw new Error("neither our emoji face nor its pictures were loaded");
    console.log(emoji.face ? "emoji: our face" : `emoji: our face's ${emoji.pictures} pictures`);
    const home = await this.until(page, "the home scene's start button", (p) => p && p.scene === "HomeScene" && p.start);
    await seconds(1);  // the home scene's animations settle for the picture
    await this.shoot(page, "home");
    await this.tap(page, home.start);
    // A new player's first level opens with its tutorial, which holds the
    // taps until "Got it!" is pressed, as a player would.
    await this.until(page, "the first level's tutorial", (p) => p && p.scene === "GameScene" && p.gotIt);
    await seconds(1);  // the popup grows in; its button is read where it came to rest
    await this.shoot(page, "tutorial");
    await this.tap(page, (await this.until(page, "the tutorial's Got it", (p) => p.gotIt)).gotIt);
    await this.until(page, "the tutorial closed", (p) => !p.gotIt);
    await seconds(1);  // its closing animation ends
    const level = await this.until(page, "a level with tiles to tap",
                                   (p) => p && p.scene === "GameScene" && p.tiles && p.tiles.length >= 3);
    await seconds(1);
    await this.shoot(page, "level");

    // Three tiles of one picture, each taken as it can be tapped.
    const counts = new Map();
    for (const tile of level.tiles) counts.set(tile.tag, (counts.get(tile.tag) || 0) + 1);
    const tag = [...counts].find(([, count]) => count >= 3)?.[0];
    if (tag === undefined) throw new Error(`no three equal tiles to tap in ${JSON.stringify(level.tiles)}`);
    for (let taken = 1; taken <= 3; taken++) {
      const now = await this.until(page, `a tile of ${tag} to tap`, (p) => p.tiles.some((t) => t.tag === tag));
      await this.tap(page, now.tiles.find((t) => t.tag === tag));
      if (taken < 3) await this.until(page, `tile ${taken} in the bar`, (p) => p.inBar === taken);
    }
    await this.until(page, "three tiles crushed", (p) => p.tilesLeft === level.tilesLeft - 3 && p.inBar === 0);
    await this.shoot(page, "crushed");

    await this.tap(page, (await this.until(page, "the debug panel's Win button", (p) => p.win)).win);
    const won = await this.until(page, "the level won and the next one open",
                                 (p) => p.won && p.highestLevel > level.highestLevel);
    await seconds(1.5);  // the win panel's entrance
    await this.shoot(page, "won");

    await this.remember(page);
    await page.reload({ waitUntil: "load", timeout: kLoadSeconds * 1000 });
    await this.until(page, "the home scene after a reload", (p) => p && p.scene === "HomeScene", kLoadSeconds);
    await this.expectWholeSave(page, "after a reload", won);
    return page;
  }

  async closeTabWhileSaving(page) {
    await this.remember(page);
    await page.goto(`${this.base}/?level=2&debug`, { waitUntil: "load" });
    await this.until(page, "level 2", (p) => p && p.scene === "GameScene", kLoadSeconds);
    const before = await this.probe(page);
    await this.saveHard(page, 30);
    await this.remember(page);
    await page.close();
    const next = await this.open("");
    const after = await this.expectWholeSave(next, "after the tab was closed while saving", before);
    console.log(`tab closed while saving: the save read whole at ${after.coins} coins (${before.coins} before)`);
    return next;
  }

  // A browser puts its storage on disk some seconds after a write, later
  // when a page writes often, so a killed one may come back with an older
  // commit: but always a whole one.
  async killBrowserWhileSaving(page) {
    await this.remember(page);
    // Level 7 opens without a tutorial: the popups of levels 3 to 5 come
    // after a delay and hold every tap, the debug panel's too, so on a slow
    // page they could arrive before the thirty writes and stop them.
    await page.goto(`${this.base}/?level=7&debug`, { waitUntil: "load" });
    await this.until(page, "level 7", (p) => p && p.scene === "GameScene", kLoadSeconds);
    await this.saveHard(page, 30);
    await this.remember(page);
    this.browser.process().kill("SIGKILL");
    await this.browser.disconnect().catch(() => {});
    this.browser = null;
    await this.launch();
    const next = await this.open("");
    const after = await this.expectWholeSave(next, "after the browser was killed while saving");
    console.log(`browser killed while saving: the save read whole at level ${after.highestLevel}, ${after.coins} coins`);
    return next;
  }

  async unreadableSaveIsKeptAside(page) {
    const broken = '{"HighestLevel": 7, "Coins": 1';  // cut off mid-write
    await page.evaluate((text) => window.localStorage.setItem("tritile.save", text), broken);
    await page.reload({ waitUntil: "load", timeout: kLoadSeconds * 1000 });
    const shown = await this.until(page, "the plate telling of the unreadable save",
                                   (p) => p && p.saveNotice, kLoadSeconds);
    if (!/could not be read/.test(shown.saveNotice)) throw new Error(`the plate said "${shown.saveNotice}"`);
    const kept = await page.evaluate(() => {
      const names = Object.keys(window.localStorage).filter((name) => name.startsWith("tritile.save.unreadable-"));
      return names.map((name) => window.localStorage.getItem(name));
    });
    if (kept.length !== 1 || kept[0] !== broken) {
      throw new Error(`the unreadable save was not kept aside as it was: ${JSON.stringify(kept)}`);
    }
    await seconds(1);
    await this.shoot(page, "unreadable-save");
  }

  async run() {
    await this.launch();
    let page = await this.playLevelFromHome();
    page = await this.closeTabWhileSaving(page);
    page = await this.killBrowserWhileSaving(page);
    await this.unreadableSaveIsKeptAside(page);
    if (this.problems.length) throw new Error(`the page reported:\n  ${this.problems.join("\n  ")}`);
  }

  async stop() {
    if (this.browser) await this.browser.close().catch(() => this.browser.process()?.kill("SIGKILL"));
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

async function main() {
  if (!fs.existsSync(path.join(siteDir, "tritile.wasm"))) throw new Error(`no built page in ${siteDir}`);
  fs.mkdirSync(outDir, { recursive: true });
  const puppeteer = loadPuppeteer();
  const server = await serve(path.resolve(siteDir));
  const smoke = new Smoke(puppeteer, `http://127.0.0.1:${server.address().port}`);
  const deadline = setTimeout(() => {
    console.error(`FAILED in ${browserName}: the smoke test did not end within ${kWholeRunSeconds} s`);
    process.exit(1);
  }, kWholeRunSeconds * 1000);
  try {
    await smoke.run();
    console.log(`passed in ${browserName}`);
  } finally {
    clearTimeout(deadline);
    await smoke.stop();
    server.closeAllConnections();
    server.close();
  }
}

main().catch((error) => {
  console.error(`FAILED in ${browserName}: ${error.message}`);
  process.exit(1);
});
