// The page's half of the drawing for the web platform's tests under node:
// Module.page (web/tritile-page.js in the browser) and the canvas's 2D
// context, each call recorded in fakePage instead of drawn.
globalThis.fakePage = { uploads: [], pictures: [], fills: 0, glyphs: 0, texts: [], clips: [] };
Module.page = {
  begin: () => {
    fakePage.pictures = [];
    fakePage.fills = 0;
    fakePage.glyphs = 0;
    fakePage.texts = [];
    fakePage.clips = [];
  },
  upload: (id, rgba, w, h) => fakePage.uploads.push({ id, w, h }),
  picture: (id, m, w, h, part, tint) => fakePage.pictures.push({ id, m, w, h, part, tint }),
  fill: () => (fakePage.fills += 1),
  glyphs: () => (fakePage.glyphs += 1),
};
const fakeContext = {
  path: [],
  transform: [1, 0, 0, 1, 0, 0],
  font: "",
  setTransform(...m) { this.transform = m; },
  save() {},
  restore() {},
  beginPath() { this.path = []; },
  moveTo(x, y) { this.path.push([x, y]); },
  lineTo(x, y) { this.path.push([x, y]); },
  closePath() {},
  clip() { fakePage.clips.push({ points: this.path.length, transform: this.transform }); },
  fill() { fakePage.clips.push({ points: this.path.length, transform: this.transform, filled: true }); },
  fillText(text, x, y) {
    const [a, b, c, d, e, f] = this.transform;
    const px = parseFloat(/([0-9.]+)px/.exec(this.font)[1]);
    fakePage.texts.push({ text, px, x: a * x + c * y + e, y: b * x + d * y + f });
  },
};
Module.canvas = { getContext: () => fakeContext };
