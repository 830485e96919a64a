// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The C++ core as the page sees it: the WebAssembly module's exports behind a
// few plain functions. Both the page and the worker instantiate the same
// compiled module; the page runs the window's behaviour with it, the worker
// traces with it.

// The module links a small C library that may name system calls (output,
// exit) on paths the page never takes. Each such import fails loudly instead
// of doing something quietly wrong; the page's clock is the one import the
// module really uses.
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
  if (imports.env?.induktar_now_milliseconds) {
    imports.env.induktar_now_milliseconds = () => performance.now();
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

export class Core {
  constructor(instance) {
    this.exports = instance.exports;
    this.exports._initialize?.();
    // The core's names of its values, in their order: { commandKinds, conventions, runStates, liveStates }.
    this.names = JSON.parse(this.take(this.exports.induktar_names()));
  }

  static async load(module) {
    return new Core(await WebAssembly.instantiate(module, importsFor(module)));
  }

  // A text the module handed over, its own allocation: read, then freed.
  take(pointer) {
    const bytes = new Uint8Array(this.exports.memory.buffer, pointer);
    const text = new TextDecoder().decode(bytes.subarray(0, bytes.indexOf(0)));
    this.exports.induktar_free(pointer);
    return text;
  }

  // Calls `use` with a text in the module's memory, as pointer and length, and frees it after.
  withText(text, use) {
    const bytes = new TextEncoder().encode(text);
    const at = this.exports.induktar_alloc(bytes.length);
    new Uint8Array(this.exports.memory.buffer, at, bytes.length).set(bytes);
    try {
      return use(at, bytes.length);
    } finally {
      this.exports.induktar_free(at);
    }
  }

  // What the export `name` returns for a text and the further arguments, as a text.
  textOf(name, text, ...args) {
    return this.withText(text, (at, length) => this.take(this.exports[name](at, length, ...args)));
  }

  // The window's layout with its captions in the language.
  layout(language) {
    return JSON.parse(this.textOf('induktar_layout_json', language));
  }

  // The companion window "Zeitverlauf", as layout() gives the main window.
  companionLayout(language) {
    return JSON.parse(this.textOf('induktar_companion_layout_json', language));
  }

  // Every text of the page besides the captions, in the language:
  // { texts: { key: text }, start: { key: text }, info, languages: [{ code, name }] }.
  pageTexts(language) {
    return JSON.parse(this.textOf('induktar_page_texts', language));
  }

  // The language the program speaks for the reader's languages, most preferred first: the desktop's rule.
  chooseLanguage(preferred) {
    return this.textOf('induktar_choose_language', preferred.join('\0'));
  }

  // The file of a picture with words in a language.
  pictureIn(picture, language) {
    return this.textOf('induktar_picture_in', `${picture}\0${language}`);
  }

  // What a shape control or a picture of the scene shows, in its own coordinates: [{ kind, color, ... }], see shapes.js.
  controlShapes(name) {
    return JSON.parse(this.textOf('induktar_control_shapes', name));
  }

  // Where the windows go in a viewport of this size, the core's rule:
  // { scale, main: [left, top], companion: [left, top] }, the places in the
  // viewport's pixels.
  placeInViewport(width, height, companionShown) {
    return JSON.parse(this.take(this.exports.induktar_place_in_viewport(width, height, companionShown ? 1 : 0)));
  }

  // Which way turning the device would show the windows larger ('upright' or
  // 'sideways'), or null where it gains too little.
  turnToEnlarge(width, height, companionShown) {
    return this.take(this.exports.induktar_turn_to_enlarge(width, height, companionShown ? 1 : 0)) || null;
  }

  // ---- The window's behaviour (the page's main thread).

  createForm(language, convention) {
    const index = this.names.conventions.indexOf(convention);
    this.withText(language, (at, length) => this.exports.induktar_form_create(at, length, index));
  }

  operate(role, value) {
    this.exports.induktar_operate(role, value);
  }

  timerDue(timer) {
    this.exports.induktar_timer_due(timer);
  }

  companionClosed() {
    this.exports.induktar_companion_closed();
  }

  // The caption of a printed picture of the drawing area; empty for a still picture.
  pictureCaption() {
    return this.take(this.exports.induktar_picture_caption());
  }

  // The slider step the companion's cursor stands at.
  companionStep() {
    return this.exports.induktar_companion_step();
  }

  // The companion's graphs with the cursor and their caption as SVG, and its
  // time course as a table with the caption.
  companionSvg() {
    return this.take(this.exports.induktar_companion_svg());
  }

  // The same graphs to paint: { width, height, shapes }.
  companionPicture() {
    return JSON.parse(this.take(this.exports.induktar_companion_picture()));
  }

  // The name to offer for a file of the course: what it holds, ring and switching.
  companionFileName(extension) {
    return this.textOf('induktar_companion_file_name', extension);
  }

  // Pixels a unit of the graphs saved or copied as a picture.
  graphsPictureScale() {
    return this.exports.induktar_graphs_picture_scale();
  }

  companionCsv() {
    return this.take(this.exports.induktar_companion_csv());
  }

  runFinished(run) {
    this.exports.induktar_run_finished(run);
  }

  pictureDone(serial, drawn) {
    this.exports.induktar_picture_done(serial, drawn ? 1 : 0);
  }

  chooseConvention(convention) {
    this.exports.induktar_choose_convention(this.names.conventions.indexOf(convention));
  }

  chooseLanguageOfForm(language) {
    this.withText(language, (at, length) => this.exports.induktar_choose_language_of_form(at, length));
  }

  setStepsPerSecond(stepsPerSecond) {
    this.exports.induktar_set_steps_per_second(stepsPerSecond);
  }

  stepsPerSecond() {
    return this.exports.induktar_steps_per_second();
  }

  // What the behaviour asks the page to do, oldest first, and the controls whose state changed:
  // { commands: [{ kind, ... }], controls: [{ control, visible, checked, value, left, description, text? }] }.
  takeUpdate() {
    return JSON.parse(this.take(this.exports.induktar_take_update()));
  }

  runState() {
    return this.names.runStates[this.exports.induktar_run_state()];
  }

  liveState() {
    return this.names.liveStates[this.exports.induktar_live_state()];
  }

  // No picture of "Linien mitführen" is being drawn or waited for.
  linesAtRest() {
    return this.exports.induktar_lines_at_rest() !== 0;
  }

  settings() {
    return this.exports.induktar_settings();
  }

  // The settings of the page's address (what follows '#'), as the page carries them out:
  // { operations: [[role, value]], convention: index of names.conventions or -1, language, note }, the
  // note saying in `language` (or the address's) what was left out.
  addressLesson(fragment, language) {
    return JSON.parse(this.textOf('induktar_address_lesson', `${fragment}\0${language}`));
  }

  // What the window shows as an address's fragment, with the language where `withLanguage`.
  formAddress(withLanguage) {
    return this.take(this.exports.induktar_form_address(withLanguage ? 1 : 0));
  }

  // A settings code in words: { ring, addFields, switchOn, reversed, largeDbDt, colorMode, black, position }.
  settingsOf(code) {
    return JSON.parse(this.take(this.exports.induktar_settings_json(code)));
  }

  // ---- Tracing (the worker).

  tickMilliseconds() {
    return this.exports.induktar_tick_milliseconds();
  }

  // Pixels the module plotted last, as copies: two words a pixel (px | py << 16, colour 0x00BBGGRR);
  // `area` the drawing area's own, `device` the same lines at the screen's resolution;
  // `steps` what traced them, four numbers a step, for the main thread's SVG picture.
  plotted(count) {
    const words = (at, n) => new Uint32Array(this.exports.memory.buffer, at, 2 * n).slice();
    return {
      area: words(this.exports.induktar_plotted(), count),
      device: words(this.exports.induktar_device_plotted(), this.exports.induktar_device_count()),
      steps: new Float64Array(this.exports.memory.buffer, this.exports.induktar_steps(),
        this.exports.induktar_step_count()).slice(),
    };
  }

  // Draws the lines from now on at `scale` device pixels a pixel; returns every line since the
  // area was cleared at that scale, as plotted()'s `device`, with the layer's size in device pixels.
  rescale(scale) {
    const { device } = this.plotted(this.exports.induktar_rescale(scale));
    return { device, width: this.exports.induktar_device_width(), height: this.exports.induktar_device_height() };
  }

  // instant: { ring, step, course } of the experiment, or undefined for the still picture.
  start(settings, instant) {
    this.exports.induktar_start(settings, instant?.ring ?? -1, instant?.step ?? 0, instant?.course ?? 0);
  }

  // The steps due `paceMilliseconds` after the run began, within a slice's budget.
  slice(paceMilliseconds, stepsPerSecond) {
    return this.plotted(this.exports.induktar_slice(paceMilliseconds, stepsPerSecond));
  }

  // The cancel rule: every remaining line takes one more step, at once.
  cancel() {
    return this.plotted(this.exports.induktar_cancel());
  }

  // ---- A complete picture of these settings, the run's own when exact and the faster preview
  // otherwise, traced in `parts` parts by as many workers: each traces part k of them, one joins them.

  // Part k's lines as words for the worker that joins them.
  // Its pixels are drawn at `scale` device pixels a pixel, the joining worker's.
  tracePart(settings, exact, instant, part, parts, scale) {
    const count = this.exports.induktar_trace_part(exact ? 1 : 0, settings, instant?.ring ?? -1, instant?.step ?? 0,
      instant?.course ?? 0, part, parts, scale);
    return new Uint32Array(this.exports.memory.buffer, this.exports.induktar_part_words(), count).slice();
  }

  // A new picture: traces its first part here.
  beginParts(settings, exact, instant, parts) {
    this.exports.induktar_begin_parts(exact ? 1 : 0, settings, instant?.ring ?? -1, instant?.step ?? 0,
      instant?.course ?? 0, parts);
  }

  // Part k as another worker traced it.
  addPart(part, words) {
    // The room first: making it may grow the memory, which detaches the buffer seen before.
    const room = this.exports.induktar_part_buffer(words.length);
    new Uint32Array(this.exports.memory.buffer, room, words.length).set(words);
    this.exports.induktar_add_part(part);
  }

  // The whole picture's pixels, as slice()'s.
  joinParts() {
    return this.plotted(this.exports.induktar_join_parts());
  }

  // The page shows the last complete picture: its lines are the area's now.
  keepPicture() {
    this.exports.induktar_keep_picture();
  }

  clearLines() {
    this.exports.induktar_clear_lines();
  }

  // The framed picture as SVG: the scene the behaviour shows, and the lines of `steps`, the
  // Float64Arrays of steps the worker traced (its plotted()'s `steps`) that the area shows, in order.
  svg(steps) {
    this.exports.induktar_clear_steps();
    for (const part of steps) {
      // The room first: making it may grow the memory, which detaches the buffer seen before.
      const room = this.exports.induktar_step_room(part.length);
      new Float64Array(this.exports.memory.buffer, room, part.length).set(part);
      this.exports.induktar_add_steps();
    }
    return this.take(this.exports.induktar_svg());
  }

  running() {
    return this.exports.induktar_running() !== 0;
  }

  stepsTaken() {
    return this.exports.induktar_steps_taken();
  }
}
