// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The C++ core as the page sees it: the WebAssembly module's exports behind a
// few plain functions. Both the page and the worker instantiate the same
// compiled module; the page asks it about the layout, the electromagnet's
// place and the markers, the worker traces with it.

// The module links a small C library that may name system calls (output,
// exit) on paths the page never takes. Each such import fails loudly instead
// of doing something quietly wrong.
function importsFor(module) {
  const imports = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') {
      throw new Error(`Induktar: unerwarteter Import ${from}.${name}`);
    }
    imports[from] ??= {};
    imports[from][name] = (...args) => {
      throw new Error(`Induktar: ${from}.${name}(${args.join(', ')}) ist im Browser nicht vorhanden`);
    };
  }
  // Growing the memory needs nothing from the page; the views are made afresh on every read.
  if (imports.env?.emscripten_notify_memory_growth) {
    imports.env.emscripten_notify_memory_growth = () => {};
  }
  return imports;
}

export function decodeBase64(text) {
  const binary = atob(text.replace(/\s+/g, ''));
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) {
    bytes[i] = binary.charCodeAt(i);
  }
  return bytes;
}

// A run's controls cross into the module as nine integers: the check marks of
// "Ring", "Felder addieren", "einschalten", " umpolen", "groß", "einfarbig",
// "zweifarbig" and "schwarzer Hintergrund", then the slider's position. The
// core decides what they select.
function controlArguments(c) {
  return [
    c.RadioButton8 ? 1 : 0,
    c.CheckBox1 ? 1 : 0,
    c.RadioButton1 ? 1 : 0,
    c.CheckBox2 ? 1 : 0,
    c.RadioButton6 ? 1 : 0,
    c.RadioButton4 ? 1 : 0,
    c.RadioButton9 ? 1 : 0,
    c.CheckBox3 ? 1 : 0,
    c.ScrollBar1,
  ];
}

export const MarkerPairs = ['none', 'crossOnTop', 'dotOnTop'];
// What the markers show: the electrons' flow or the conventional current.
export const Conventions = ['electronFlow', 'conventional'];

export class Core {
  constructor(instance) {
    this.exports = instance.exports;
    this.exports._initialize?.();
  }

  static async load(module) {
    return new Core(await WebAssembly.instantiate(module, importsFor(module)));
  }

  text(pointer) {
    const bytes = new Uint8Array(this.exports.memory.buffer, pointer);
    return new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
  }

  layout() {
    return JSON.parse(this.text(this.exports.induktar_layout_json()));
  }

  magnetLeft(base, position) {
    return this.exports.induktar_magnet_left(base, position);
  }

  markers(controls, convention) {
    return MarkerPairs[this.exports.induktar_markers(...controlArguments(controls), Conventions.indexOf(convention))];
  }

  // The same current in the other convention.
  inOtherConvention(pair) {
    return MarkerPairs[this.exports.induktar_other_convention(MarkerPairs.indexOf(pair))];
  }

  clearLines() {
    this.exports.induktar_clear_lines();
  }

  // The framed picture as SVG: the scene as shown and the lines since the last clear.
  svg({ black, position, reversed, markers }) {
    return this.text(this.exports.induktar_svg(black ? 1 : 0, position, reversed ? 1 : 0, MarkerPairs.indexOf(markers)));
  }

  defaultStepsPerSecond() {
    return this.exports.induktar_default_steps_per_second();
  }

  stepsDue(elapsedMilliseconds, stepsPerSecond, stepsDrawn) {
    return this.exports.induktar_steps_due(Math.floor(elapsedMilliseconds * 1e6), stepsPerSecond, stepsDrawn);
  }

  start(controls) {
    this.exports.induktar_start(...controlArguments(controls));
  }

  // Takes at most maxSteps steps; returns the plotted pixels as a copy, two
  // words a pixel (px | py << 16, colour 0x00BBGGRR).
  advance(maxSteps) {
    const count = this.exports.induktar_advance(maxSteps);
    const words = new Uint32Array(this.exports.memory.buffer, this.exports.induktar_plotted(), 2 * count);
    return words.slice();
  }

  // The complete picture of these controls' settings, pixels as advance() gives them:
  // the run's own when exact, the faster preview otherwise.
  completePicture(controls, exact) {
    const count = this.exports.induktar_complete_picture(exact ? 1 : 0, ...controlArguments(controls));
    const words = new Uint32Array(this.exports.memory.buffer, this.exports.induktar_plotted(), 2 * count);
    return words.slice();
  }

  cancel() {
    this.exports.induktar_cancel();
  }

  running() {
    return this.exports.induktar_running() !== 0;
  }

  stepsTaken() {
    return this.exports.induktar_steps_taken();
  }
}
