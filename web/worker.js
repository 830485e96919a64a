// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Traces a run away from the page, so that the page never waits for the core.
//
// The page sends:
//   { type: 'init', module }                      the compiled core, once
//   { type: 'start', run, controls, stepsPerSecond } a new run from the controls as they stood; 0 steps a second draws at full speed
//   { type: 'cancel', run }                        the cancel rule: every remaining line takes one more step
//   { type: 'picture', serial, controls, exact }  the complete picture at once, for lines that follow
//   { type: 'clear' }                              the area was cleared: the SVG picture has no lines
//   { type: 'svg', request, view }                 the framed picture as SVG, view: { black, position, reversed, markers }
// The worker answers:
//   { type: 'ready' }
//   { type: 'plotted', run, pixels, steps }        pixels: Uint32Array, px | py << 16 and colour per pixel
//   { type: 'finished', run, steps, cancelled }    after the run's last pixels
//   { type: 'picture', serial, pixels, exact }     the complete picture asked for
//   { type: 'svg', request, text }
//   { type: 'failed', message }
// Messages are handled in order, so a cancel always ends its run before a later start.
import { Core } from './core.js';

// A slice keeps the worker busy for at most this long, so that a cancel waits no longer.
const SliceBudgetMilliseconds = 4;
// Steps between two looks at the clock within a slice.
const StepsPerChunk = 32;
// About the screen's rate: each tick draws what the pace says is due.
const TickMilliseconds = 10;

let core = null;
let run = null;

function post(message, pixels) {
  self.postMessage(message, pixels ? [pixels.buffer] : []);
}

function finish(cancelled) {
  post({ type: 'finished', run: run.id, steps: core.stepsTaken(), cancelled });
  clearTimeout(run.timer);
  run = null;
}

function slice() {
  const due = core.stepsDue(performance.now() - run.paceStart, run.stepsPerSecond, core.stepsTaken());
  const sliceStart = performance.now();
  const chunks = [];
  let count = 0;
  for (let done = 0; done < due && core.running() && performance.now() - sliceStart < SliceBudgetMilliseconds;
    done += StepsPerChunk) {
    const pixels = core.advance(Math.min(StepsPerChunk, due - done));
    chunks.push(pixels);
    count += pixels.length;
  }
  if (count > 0) {
    const pixels = new Uint32Array(count);
    let at = 0;
    for (const chunk of chunks) {
      pixels.set(chunk, at);
      at += chunk.length;
    }
    post({ type: 'plotted', run: run.id, pixels, steps: core.stepsTaken() }, pixels);
  }
  if (!core.running()) {
    finish(false);
    return;
  }
  // At full speed the next slice follows at once; paced, it waits for the next tick.
  run.timer = setTimeout(slice, run.stepsPerSecond > 0 ? TickMilliseconds : 0);
}

function start(message) {
  core.start(message.controls);
  run = { id: message.run, stepsPerSecond: message.stepsPerSecond, paceStart: performance.now(), timer: 0 };
  slice();
}

function cancel(message) {
  if (!run || run.id !== message.run) {
    return;
  }
  core.cancel();
  const pixels = core.advance(Number.MAX_SAFE_INTEGER);
  post({ type: 'plotted', run: run.id, pixels, steps: core.stepsTaken() }, pixels);
  finish(true);
}

function picture(message) {
  const pixels = core.completePicture(message.controls, message.exact);
  post({ type: 'picture', serial: message.serial, pixels, exact: message.exact }, pixels);
}

const handlers = {
  async init(message) {
    core = await Core.load(message.module);
    post({ type: 'ready' });
  },
  start,
  cancel,
  picture,
  clear() {
    core.clearLines();
  },
  svg(message) {
    post({ type: 'svg', request: message.request, text: core.svg(message.view) });
  },
};

self.onmessage = async (event) => {
  try {
    await handlers[event.data.type](event.data);
  } catch (error) {
    post({ type: 'failed', message: String(error?.stack ?? error) });
  }
};
