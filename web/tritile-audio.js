// The page's sound: the effects and the music that src/platform/web's
// WebAudioEffects and WebAudioMusic hand over as samples, played on one
// WebAudio context. A page may sound only after a gesture, so the context
// starts on the first press (start()); a tab in the background is silent,
// its context suspended until it shows again, as its frames stop too.
"use strict";

window.TritileSound = (() => {
  // The samples copied out of the module's heap, which frees them.
  const bufferOf = (samples, channels, rate) => {
    const frames = Math.floor(samples.length / channels);
    const buffer = new AudioBuffer({ length: Math.max(1, frames), numberOfChannels: channels, sampleRate: rate });
    for (let channel = 0; channel < channels; ++channel) {
      const data = buffer.getChannelData(channel);
      for (let i = 0; i < frames; ++i) data[i] = samples[i * channels + channel] / 32768;
    }
    return buffer;
  };

  // The output of one voice (effects or music): its level, mute kept apart.
  const makeLevel = () => ({
    gain: null,
    volume: 1,
    muted: false,
    set(volume, muted) {
      if (volume >= 0) this.volume = volume;
      if (muted >= 0) this.muted = muted === 1;
      this.apply();
    },
    apply() {
      if (this.gain) this.gain.gain.value = this.muted ? 0 : this.volume;
    },
  });

  const audio = {
    context: null,
    effectsLevel: makeLevel(),
    musicLevel: makeLevel(),
    clips: new Map(),   // path -> AudioBuffer
    loops: new Map(),   // loop id -> source
    voices: new Set(),  // every effect still sounding
    start() {
      if (!this.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        this.context = new Context();
        for (const level of [this.effectsLevel, this.musicLevel]) {
          level.gain = this.context.createGain();
          level.gain.connect(this.context.destination);
          level.apply();
        }
      }
      if (this.context.state === "suspended" && !document.hidden) this.context.resume();
    },
    running() {
      return !!this.context && this.context.state === "running";
    },
    clip(path, samples, channels, rate) {
      this.clips.set(path, bufferOf(samples, channels, rate));
    },
    play(path, loopId) {
      const buffer = this.clips.get(path);
      if (!buffer || !this.running()) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loopId > 0;
      source.connect(this.effectsLevel.gain);
      source.onended = () => {
        this.voices.delete(source);
        if (this.loops.get(loopId) === source) this.loops.delete(loopId);
      };
      this.voices.add(source);
      if (loopId > 0) this.loops.set(loopId, source);
      source.start();
    },
    stop(loopId) {
      const source = this.loops.get(loopId);
      if (source) source.stop();
    },
    stopAll() {
      for (const source of this.voices) source.stop();
    },
    level(volume, muted) {
      this.effectsLevel.set(volume, muted);
    },
  };

  // The one song: what the game wants of it (playing, paused, stopped) is
  // kept here, so a song that arrives later, or a context that starts
  // later, begins where the game expects.
  const music = {
    buffer: null,
    source: null,
    loop: true,
    wanted: "stopped",
    offset: 0,      // seconds into the song where it goes on from
    startedAt: 0,   // the context's time at which offset 0 would have played
    ended: false,   // a song that does not loop played to its end
    song(samples, channels, rate) {
      this.silence();
      this.buffer = samples.length > 0 ? bufferOf(samples, channels, rate) : null;
      this.sound();
    },
    play(loop) {
      this.silence();
      this.loop = loop;
      this.wanted = "playing";
      this.offset = 0;
      this.ended = false;
      this.sound();
    },
    stop() {
      this.silence();
      this.wanted = "stopped";
      this.offset = 0;
    },
    pause() {
      if (this.wanted !== "playing") return;
      this.offset = this.position();
      this.silence();
      this.wanted = "paused";
    },
    resume() {
      this.wanted = "playing";
      this.ended = false;
      this.sound();
    },
    finished() {
      return this.ended;
    },
    level(volume, muted) {
      audio.musicLevel.set(volume, muted);
    },
    position() {
      if (!this.source || !this.buffer) return this.offset;
      const elapsed = audio.context.currentTime - this.startedAt;
      return this.loop ? elapsed % this.buffer.duration : Math.min(elapsed, this.buffer.duration);
    },
    sound() {
      if (this.wanted !== "playing" || !this.buffer || this.source || !audio.running()) return;
      const source = audio.context.createBufferSource();
      source.buffer = this.buffer;
      source.loop = this.loop;
      source.connect(audio.musicLevel.gain);
      source.onended = () => {
        if (this.source !== source) return;
        this.source = null;
        this.offset = 0;
        this.ended = true;
      };
      const from = this.offset % this.buffer.duration;
      this.startedAt = audio.context.currentTime - from;
      this.source = source;
      source.start(0, from);
    },
    silence() {
      const source = this.source;
      this.source = null;
      if (source) source.stop();
    },
  };

  // Suspending the context holds its clock, so the song's position holds.
  document.addEventListener("visibilitychange", () => {
    if (!audio.context) return;
    if (document.hidden) audio.context.suspend();
    else audio.context.resume();
  });

  return { audio, music };
})();
