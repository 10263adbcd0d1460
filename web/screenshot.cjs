// Takes a screenshot of the browser game with headless Chromium and prints
// what the page logged, for looking at the web build without a display.
//   node web/screenshot.cjs URL OUT.png [SECONDS] [TAPS]
// TAPS: "x,y;x,y" presses in canvas pixels (1080 x 1920), one a second
// after the page is running. Needs puppeteer-core and Debian's
// chromium (scripts/deps.sh web installs both).
"use strict";
const puppeteer = require("puppeteer-core");

async function main() {
  const [url, out, seconds = "3", taps = ""] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--window-size=540,960"],
    headless: true,
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960 });
    page.on("console", (message) => console.log(`[page ${message.type()}] ${message.text()}`));
    page.on("pageerror", (error) => console.log(`[page error] ${error.message}`));
    page.on("response", (response) => {
      if (response.status() >= 400) console.log(`[page ${response.status()}] ${response.url()}`);
    });
    await page.goto(url, { waitUntil: "load" });
    await page.waitForFunction(() => window.Module && window.Module.calledRun, { timeout: 60000 });
    for (const tap of taps.split(";").filter(Boolean)) {
      await new Promise((resolve) => setTimeout(resolve, 1000));
      const [x, y] = tap.split(",").map(Number);
      const box = await (await page.$("canvas")).boundingBox();
      await page.mouse.click(box.x + (x * box.width) / 1080, box.y + (y * box.height) / 1920);
    }
    await new Promise((resolve) => setTimeout(resolve, Number(seconds) * 1000));
    await page.screenshot({ path: out });
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
