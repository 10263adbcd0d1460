// The page's half of the browser game: the canvas drawing that
// src/platform/web/PageCanvas asks for, and the presses it is told of.
"use strict";

(() => {
  const canvas = document.getElementById("game");
  const context = canvas.getContext("2d");
  const pictures = new Map();   // id -> canvas with the painted picture
  const tinted = new Map();     // id|tint -> canvas with the tint applied
  // Our own fonts (tritile-loader.js adds them before the game starts),
  // in the order the desktop falls back through its faces, each role's own
  // face first.
  let fonts = {
    default: '"Tritile Sans", "Tritile CJK JP", "Tritile CJK KR", "Tritile Emoji", sans-serif',
    title: '"Tritile Sans Bold", "Tritile CJK JP", "Tritile CJK KR", "Tritile Emoji", sans-serif',
    outlined: '"Tritile Sans Bold", "Tritile CJK JP", "Tritile CJK KR", "Tritile Emoji", sans-serif',
    JapaneseFont: '"Tritile CJK JP", "Tritile Sans", "Tritile CJK KR", "Tritile Emoji", sans-serif',
    KoreanFont: '"Tritile CJK KR", "Tritile Sans", "Tritile CJK JP", "Tritile Emoji", sans-serif',
  };
  let emoji = '"Tritile Emoji", "Tritile Sans", "Tritile CJK JP", sans-serif';
  // Where the browser does not draw our emoji face (tritile-loader.js found
  // out), tiles take its pictures from window.TritileEmoji and other emoji
  // are set in the system's colour emoji face.
  let facesChosen = false;
  let emojiPictures = new Map();
  function chooseFaces() {
    facesChosen = true;
    if (!window.TritileEmoji || window.TritileEmoji.faceDraws) return;
    console.log("this browser does not draw our emoji face: tiles use its pictures, other emoji the system's");
    emojiPictures = window.TritileEmoji.pictures;
    const without = (stack) => stack.replace('"Tritile Emoji", ', "");
    fonts = Object.fromEntries(Object.entries(fonts).map(([role, stack]) => [role, without(stack)]));
    emoji = without(emoji);
  }

  const css = (c) => `rgba(${Math.round(c[0] * 255)}, ${Math.round(c[1] * 255)}, ${Math.round(c[2] * 255)}, ${c[3]})`;
  const isWhite = (c) => c[0] >= 0.999 && c[1] >= 0.999 && c[2] >= 0.999;

  // A picture multiplied by a colour, its own alpha kept; made once per tint.
  function tintedPicture(key, source, tint) {
    if (isWhite(tint)) return source;
    const tintKey = `${key}|${tint[0].toFixed(3)},${tint[1].toFixed(3)},${tint[2].toFixed(3)}`;
    let made = tinted.get(tintKey);
    if (!made) {
      made = document.createElement("canvas");
      made.width = source.width;
      made.height = source.height;
      const c = made.getContext("2d");
      c.drawImage(source, 0, 0);
      c.globalCompositeOperation = "multiply";
      c.fillStyle = css([tint[0], tint[1], tint[2], 1]);
      c.fillRect(0, 0, made.width, made.height);
      c.globalCompositeOperation = "destination-in";
      c.drawImage(source, 0, 0);
      if (tinted.size > 4000) tinted.clear();
      tinted.set(tintKey, made);
    }
    return made;
  }

  // A tile's glyphs set in a box of w x h pixels, so they take a tint as a
  // painted picture does (a covered tile is shaded, emoji and all).
  const glyphCache = new Map();
  function glyphPicture(text, ink, w, h) {
    const width = Math.max(1, Math.round(w));
    const height = Math.max(1, Math.round(h));
    const key = `glyph|${ink}|${width}x${height}|${text}`;
    let made = glyphCache.get(key);
    if (!made) {
      made = document.createElement("canvas");
      made.width = width;
      made.height = height;
      const c = made.getContext("2d");
      const size = Math.min(width, height) * 0.78;
      const picture = ink ? null : emojiPictures.get(text);
      if (picture) {
        // The face's bitmap at the size the face would set it.
        const [w, h] = [Math.min(width, picture.width * size), picture.height * size];
        c.drawImage(picture.image, (width - w) / 2, (height - h) / 2, w, h);
      } else {
        c.font = `${size}px ${ink ? fonts.default : emoji}`;
        c.textAlign = "center";
        c.textBaseline = "middle";
        c.fillStyle = ink ? "#333" : "#000";
        c.fillText(text, width / 2, height / 2, width);
      }
      if (glyphCache.size > 2000) glyphCache.clear();
      glyphCache.set(key, made);
    }
    return { key, made };
  }

  const { audio, music } = window.TritileSound;

  const page = {
    audio,
    music,
    begin(r, g, b) {
      if (!facesChosen) chooseFaces();
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.globalAlpha = 1;
      context.fillStyle = css([r, g, b, 1]);
      context.fillRect(0, 0, canvas.width, canvas.height);
    },
    upload(id, rgba, w, h) {
      const picture = document.createElement("canvas");
      picture.width = w;
      picture.height = h;
      picture.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), w, h), 0, 0);
      pictures.set(id, picture);
    },
    picture(id, m, w, h, part, tint) {
      const source = pictures.get(id);
      if (!source || part[2] <= 0 || part[3] <= 0) return;
      context.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      context.globalAlpha = tint[3];
      const image = tintedPicture(`picture|${id}`, source, tint);
      const [x, y, pw, ph] = [part[0] * w, part[1] * h, part[2] * w, part[3] * h];
      const [sx, sy] = [image.width / w, image.height / h];
      context.drawImage(image, x * sx, y * sy, pw * sx, ph * sy, x, y, pw, ph);
    },
    fill(m, w, h, colour) {
      context.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      context.globalAlpha = 1;
      context.fillStyle = css(colour);
      context.fillRect(0, 0, w, h);
    },
    glyphs(text, ink, m, w, h, tint) {
      const { key, made } = glyphPicture(text, ink, w, h);
      context.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      context.globalAlpha = tint[3];
      context.drawImage(tintedPicture(key, made, tint), 0, 0, w, h);
    },
    // runs: [{text, colour}], lines broken at "\n" inside any run.
    text(runs, role, size, column, row, m, w, h) {
      const lines = [[]];
      for (const run of runs) {
        run.text.split("\n").forEach((piece, i) => {
          if (i > 0) lines.push([]);
          if (piece) lines[lines.length - 1].push({ text: piece, colour: run.colour });
        });
      }
      context.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
      context.globalAlpha = 1;
      context.textAlign = "left";
      context.textBaseline = "middle";
      const family = fonts[role] || fonts.default;
      context.font = `${size}px ${family}`;
      const widths = lines.map((line) => line.reduce((sum, piece) => sum + context.measureText(piece.text).width, 0));
      // Too wide a line sets the whole text smaller, as a label shrinks to fit.
      const fit = Math.min(1, ...widths.map((width) => (width > 0 ? w / width : 1)));
      const shown = size * fit;
      context.font = `${shown}px ${family}`;
      const lineHeight = shown * 1.2;
      const blockHeight = lineHeight * lines.length;
      const top = row === 0 ? 0 : row === 1 ? (h - blockHeight) / 2 : h - blockHeight;
      lines.forEach((line, i) => {
        const width = widths[i] * fit;
        let x = column === 0 ? 0 : column === 1 ? (w - width) / 2 : w - width;
        for (const piece of line) {
          context.fillStyle = css(piece.colour);
          context.fillText(piece.text, x, top + lineHeight * (i + 0.5));
          x += context.measureText(piece.text).width;
        }
      });
    },
  };

  // Where a pointer event lands, in the canvas's own 1080 x 1920 pixels.
  const canvasPixel = (event) => {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / box.width, (event.clientY - box.top) * canvas.height / box.height];
  };

  // A press; the pointer is then held to the canvas, so a drag that leaves
  // it goes on scrolling and its release is seen.
  canvas.addEventListener("pointerdown", (event) => {
    event.preventDefault();
    audio.start();
    if (canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
    if (Module.calledRun) Module._tritile_press(...canvasPixel(event));
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.buttons !== 0 && Module.calledRun) Module._tritile_pointer_move(...canvasPixel(event));
  });
  for (const name of ["pointerup", "pointercancel"]) {
    canvas.addEventListener(name, () => {
      if (Module.calledRun) Module._tritile_pointer_up();
    });
  }
  // A wheel's turn, in notches away from the player: a line or a page as
  // the browser counts them, or 100 pixels.
  canvas.addEventListener("wheel", (event) => {
    event.preventDefault();
    const perNotch = event.deltaMode === 1 ? 3 : event.deltaMode === 2 ? 1 : 100;
    if (Module.calledRun) Module._tritile_wheel(...canvasPixel(event), -event.deltaY / perNotch);
  }, { passive: false });

  // What touch-action cannot stop everywhere: a long press's menu and the
  // pinch gestures of browsers that zoom a page whatever its viewport says.
  for (const name of ["contextmenu", "gesturestart", "gesturechange", "dblclick"]) {
    document.addEventListener(name, (event) => event.preventDefault(), { passive: false });
  }

  window.Module = {
    page,
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    locateFile: (path) => path,
  };
})();
