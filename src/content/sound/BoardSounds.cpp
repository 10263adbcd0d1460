/*
 * Builds the board's clips in one pattern: make a mono Signal, render tones and noise into it at
 * their start times in seconds, and return it. The amplitudes set the balance between the layers
 * of a clip, while ClipSynthesizer passes the peak for the finished clip to ToPcm. Noise voices
 * carry fixed seeds, so a clip comes out the same each time. A voice's start plus its length
 * should stay within the Signal's length, which leaves a little silence at the end.
 */
#include "content/sound/BoardSounds.h"

#include <cmath>

#include "content/sound/Voices.h"

namespace tritile::content {
namespace {
using Mode = StateVariableFilter::Mode;
}

Signal BoardSounds::TileTap() {
  Signal s(1, 0.1);
  Tone body;
  body.length = 0.06;
  body.hz = 950.0;
  body.endHz = 620.0;
  body.amp = 0.7f;
  // One millisecond is about 44 samples, short enough to be heard as a click yet still a ramp and
  // not a step.
  body.attack = 0.001;
  body.decay = 0.014;
  body.release = 0.02;
  body.wave = Tone::Wave::Triangle;
  body.RenderInto(s);
  Voices::Hiss(s, 0.0, 0.02, 0.3f, Mode::BandPass, 2400.0f, 0.0f, 0.006, 31);
  return s;
}

// Takes TileTap's build at about a third of the pitch, with a sine in place of the triangle, which
// removes the overtones that make the other tap bright.
Signal BoardSounds::CoveredTileTap() {
  Signal s(1, 0.12);
  Tone body;
  body.length = 0.07;
  body.hz = 340.0;
  body.endHz = 250.0;
  body.amp = 0.6f;
  body.attack = 0.002;
  body.decay = 0.02;
  body.release = 0.03;
  body.wave = Tone::Wave::Sine;
  body.RenderInto(s);
  // The knock of wood, kept low so it does not click like a pick.
  Voices::Hiss(s, 0.0, 0.025, 0.2f, Mode::LowPass, 900.0f, 0.0f, 0.008, 37);
  return s;
}

// Noise that darkens from 3000 to 500 Hz gives the crumble and the falling thump its weight; the
// quiet ping comes 30 ms later, clear of the impact.
Signal BoardSounds::Crush() {
  Signal s(1, 0.35);
  Voices::Hiss(s, 0.0, 0.28, 0.8f, Mode::LowPass, 3000.0f, 500.0f, 0.07, 32);
  Voices::Thump(s, 0.0, 200.0, 90.0, 0.1, 0.6f);
  Voices::Ping(s, 0.03, 91, 0.2, 0.15f);
  return s;
}

Signal BoardSounds::Undo() {
  Signal s(1, 0.35);
  Voices::Glide(s, 0.0, 900.0, 420.0, 0.26, 0.6f, Tone::Wave::Warm);
  Voices::Hiss(s, 0.0, 0.25, 0.25f, Mode::BandPass, 3000.0f, 900.0f, 0.12, 33);
  return s;
}

// Three bells climb 70 ms apart and ring over one another as a chord. The last starts at 0.14 and
// lasts 0.45, so it ends at 0.59, just inside the 0.6 second clip.
Signal BoardSounds::Hint() {
  Signal s(1, 0.6);
  Voices::Bell(s, 0.0, 88, 0.4, 0.45f);
  Voices::Bell(s, 0.07, 91, 0.4, 0.45f);
  Voices::Bell(s, 0.14, 96, 0.45, 0.45f);
  Voices::Hiss(s, 0.05, 0.4, 0.08f, Mode::HighPass, 7000.0f, 0.0f, 0.15, 34);
  return s;
}

Signal BoardSounds::Shuffle() {
  Signal s(1, 0.5);
  // A riffle speeds up as the cards fall together.
  constexpr int kTicks = 9;
  for (int k = 0; k < kTicks; ++k) {
    // An exponent above 1 shrinks the gaps: tick 1 falls at about 0.061 s, while ticks 7 and 8
    // fall at 0.351 and 0.382, only 0.03 apart. An exponent of 1 would space them evenly.
    const double t = 0.4 * (1.0 - std::pow(1.0 - static_cast<double>(k) / kTicks, 1.4));
    // The filter climbs from 2500 to 3700 Hz over the nine ticks, and each tick has its own seed
    // so they do not sound like one sample repeated.
    Voices::Hiss(s, t, 0.03, 0.6f, Mode::BandPass, 2500.0f + 150.0f * static_cast<float>(k), 0.0f,
                 0.008, 40u + static_cast<unsigned>(k));
  }
  return s;
}

Signal BoardSounds::TileSmoke() {
  Signal s(1, 0.4);
  NoiseBurst puff;
  puff.length = 0.36;
  puff.amp = 0.8f;
  puff.attack = 0.015;
  puff.decay = 0.12;
  puff.hz = 700.0f;
  puff.endHz = 350.0f;
  puff.seed = 51;
  puff.RenderInto(s);
  Voices::Hiss(s, 0.0, 0.3, 0.3f, Mode::LowPass, 300.0f, 0.0f, 0.1, 52);
  return s;
}

Signal BoardSounds::BombActivate() {
  Signal s(1, 0.7);
  NoiseBurst fuse;
  fuse.length = 0.65;
  fuse.amp = 0.25f;
  fuse.decay = 0.4;
  fuse.mode = Mode::HighPass;
  fuse.hz = 4500.0f;
  fuse.flutterHz = 30.0f;
  fuse.flutterDepth = 0.7f;
  fuse.seed = 61;
  fuse.RenderInto(s);
  // Two beeps of 0.12 s with 0.1 s of bare fuse between them; the fuse fizzes on after the second
  // ends at 0.34.
  for (double t : {0.0, 0.22}) {
    Tone beep;
    beep.start = t;
    beep.length = 0.12;
    beep.hz = NoteHz(81);
    beep.amp = 0.5f;
    beep.decay = 0.08;
    beep.wave = Tone::Wave::Warm;
    beep.RenderInto(s);
  }
  return s;
}

// The 22 Hz flutter chops the noise into about 19 blade beats over 0.86 s, while the filter and
// the glide beneath rise together as if the fan gathers speed.
Signal BoardSounds::FanBombFlying() {
  Signal s(1, 0.9);
  NoiseBurst blades;
  blades.length = 0.86;
  blades.amp = 0.9f;
  blades.attack = 0.08;
  blades.decay = 0.6;
  blades.release = 0.2;
  blades.hz = 600.0f;
  blades.endHz = 1800.0f;
  blades.resonance = 2.0f;
  blades.flutterHz = 22.0f;
  blades.flutterDepth = 0.8f;
  blades.seed = 62;
  blades.RenderInto(s);
  Voices::Glide(s, 0.0, 180.0, 320.0, 0.8, 0.15f, Tone::Wave::Triangle);
  return s;
}

Signal BoardSounds::FanBombExplode() {
  Signal s(1, 1.1);
  Voices::Hiss(s, 0.0, 1.05, 1.0f, Mode::LowPass, 1500.0f, 120.0f, 0.3, 71);
  Voices::Thump(s, 0.0, 130.0, 38.0, 0.5, 0.9f);
  Voices::Hiss(s, 0.0, 0.15, 0.3f, Mode::BandPass, 2500.0f, 800.0f, 0.04, 72);
  return s;
}

Signal BoardSounds::LightningCharge() {
  Signal s(1, 0.8);
  Tone hum;
  hum.length = 0.72;
  hum.hz = 180.0;
  hum.endHz = 1100.0;
  hum.amp = 0.5f;
  hum.attack = 0.25;
  // Zero holds the level, so the hum stays full after its rise until the release in the last 0.08
  // s.
  hum.decay = 0.0;
  hum.release = 0.08;
  hum.wave = Tone::Wave::Bell;
  hum.fmRatio = 0.5f;
  hum.fmIndex = 2.5f;
  hum.vibratoHz = 14.0f;
  hum.vibratoDepth = 0.03f;
  hum.RenderInto(s);
  NoiseBurst fizz;
  fizz.length = 0.72;
  fizz.amp = 0.2f;
  // Twice the hum's attack, so the fizz swells in behind it.
  fizz.attack = 0.5;
  fizz.decay = 0.0;
  fizz.release = 0.08;
  fizz.hz = 2000.0f;
  fizz.endHz = 6000.0f;
  fizz.seed = 73;
  fizz.RenderInto(s);
  return s;
}

// Splits the strike by pitch and time: a very short high crack, a middle band that sweeps down,
// and a low rumble that outlasts both.
Signal BoardSounds::LightningStrike() {
  Signal s(1, 1.0);
  Voices::Hiss(s, 0.0, 0.06, 0.45f, Mode::HighPass, 5000.0f, 0.0f, 0.015, 81);
  Voices::Hiss(s, 0.0, 0.3, 0.5f, Mode::BandPass, 3000.0f, 600.0f, 0.08, 82);
  Voices::Hiss(s, 0.01, 0.95, 0.8f, Mode::LowPass, 400.0f, 120.0f, 0.35, 83);
  Voices::Thump(s, 0.0, 90.0, 45.0, 0.6, 0.5f);
  return s;
}

Signal BoardSounds::CatRun() {
  Signal s(1, 0.55);
  // Even and odd steps start at 380 and 440 Hz, so the six footfalls alternate like two feet.
  for (int k = 0; k < 6; ++k) {
    const double t = 0.08 * k;
    Voices::Thump(s, t, k % 2 ? 440.0 : 380.0, 260.0, 0.035, 0.5f);
    Voices::Hiss(s, t, 0.02, 0.15f, Mode::BandPass, 1800.0f, 0.0f, 0.005,
                 90u + static_cast<unsigned>(k));
  }
  return s;
}

Signal BoardSounds::CatDropToButton() {
  Signal s(1, 0.4);
  Voices::Thump(s, 0.0, 240.0, 110.0, 0.09, 0.8f);
  Voices::Bell(s, 0.05, 88, 0.3, 0.3f);
  return s;
}

Signal BoardSounds::CatGiftBagFlyIn() {
  Signal s(1, 0.7);
  NoiseBurst whoosh;
  whoosh.length = 0.3;
  whoosh.amp = 0.5f;
  whoosh.attack = 0.2;
  whoosh.decay = 0.0;
  whoosh.release = 0.08;
  whoosh.hz = 500.0f;
  whoosh.endHz = 2500.0f;
  whoosh.seed = 95;
  whoosh.RenderInto(s);
  // The landing and the boing at 0.3 are timed to the end of the whoosh; if its length changes,
  // both starts must move with it.
  Voices::Thump(s, 0.28, 200.0, 100.0, 0.08, 0.5f);
  Tone boing;
  boing.start = 0.3;
  boing.length = 0.3;
  boing.hz = 260.0;
  boing.endHz = 620.0;
  boing.amp = 0.6f;
  boing.decay = 0.2;
  boing.release = 0.1;
  boing.wave = Tone::Wave::Warm;
  boing.vibratoHz = 9.0f;
  boing.vibratoDepth = 0.04f;
  boing.RenderInto(s);
  return s;
}

}  // namespace tritile::content
