// The part of a page's canvas that measuring text needs, for the web
// platform's tests under node: every character of a text font half the
// pixel size wide, of the emoji font as wide as the size, and a font's
// ascent and descent 0.8 and 0.2 of it. The fonts asked for are recorded.
globalThis.window = globalThis;
globalThis.fakeFonts = { asked: [] };
globalThis.document = {
  createElement: () => ({
    getContext: () => ({
      font: "",
      measureText(text) {
        fakeFonts.asked.push(this.font);
        const px = parseFloat(/([0-9.]+)px/.exec(this.font)[1]);
        const share = this.font.includes("Emoji") ? 1 : 0.5;
        return { width: [...text].length * px * share, fontBoundingBoxAscent: px * 0.8, fontBoundingBoxDescent: px * 0.2 };
      },
    }),
  }),
};
