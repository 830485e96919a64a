// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Traces a run away from the page, so that the page never waits for the core.
// The page starts one such worker that it talks to, and helpers beside it:
// the lines of a complete picture are independent, so the worker and its
// helpers trace a part of them each, and the worker joins the parts.
//
// The page sends:
//   { type: 'init', module, helpers }                the compiled core and a port to each helper, once
//   { type: 'start', run, settings, instant, stepsPerSecond } a new run; 0 steps a second draws at full speed
//   { type: 'cancel', run }                          the cancel rule: every remaining line takes one more step
//   { type: 'picture', serial, settings, instant, exact } the complete picture at once, for lines that follow
//   { type: 'clear' }                                the area was cleared: a new scale draws none of its lines
//   { type: 'shown', serial }                        the page shows that complete picture: its lines are the area's
//   { type: 'scale', scale }                         the screen's device pixels a pixel of the area
// Settings cross as the core's settings code; an instant of the experiment as
// { ring, step, course } (the companion slider's step, its course by the core's code), absent for
// the still picture. The worker answers:
//   { type: 'ready' }
//   { type: 'plotted', run, pixels, steps }          pixels: { area, device }, see below
//   { type: 'finished', run, steps, cancelled }      after the run's last pixels
//   { type: 'picture', serial, pixels, exact }       the complete picture asked for
//   { type: 'rescaled', scale, pixels, width, height } every line since the last clear at the new scale
//   { type: 'failed', message }
// Pixels come as Uint32Arrays, px | py << 16 and the colour per pixel: `area` the
// drawing area's own, `device` the same lines one device pixel wide at the scale
// last set, in a layer of width x height device pixels; with them `steps`, a
// Float64Array of the steps that traced them, which the page keeps for its SVG picture.
// Messages are handled in order, each after the last has ended, so a cancel
// always ends its run before a later start and a new scale waits for the
// picture being joined.
// The pace, the slice's budget and the tick are the core's.
//
// A helper gets { type: 'init', module, port } instead and answers on its port
// only: for { type: 'part', settings, instant, exact, part, parts, scale } it
// sends { type: 'part', part, words }, the part's lines with their pixels at
// that scale, as the core's words.
import { Core } from './core.js';

let core = null;
let run = null;
// The ports to the helpers, and what waits for each one's part.
let helpers = [];
const partWanted = new Map();
// The screen's device pixels a pixel of the area, at which the helpers draw too.
let scale = 1;

function post(message, pixels) {
  self.postMessage(message, pixels ? Object.values(pixels).map((words) => words.buffer) : []);
}

function plotted(pixels) {
  if (pixels.area.length > 0 || pixels.device.length > 0 || pixels.steps.length > 0) {
    post({ type: 'plotted', run: run.id, pixels, steps: core.stepsTaken() }, pixels);
  }
}

function finish(cancelled) {
  post({ type: 'finished', run: run.id, steps: core.stepsTaken(), cancelled });
  clearTimeout(run.timer);
  run = null;
}

function slice() {
  plotted(core.slice(performance.now() - run.paceStart, run.stepsPerSecond));
  if (!core.running()) {
    finish(false);
    return;
  }
  // At full speed the next slice follows at once; paced, it waits for the next tick.
  run.timer = setTimeout(slice, run.stepsPerSecond > 0 ? core.tickMilliseconds() : 0);
}

function start(message) {
  core.start(message.settings, message.instant);
  run = { id: message.run, stepsPerSecond: message.stepsPerSecond, paceStart: performance.now(), timer: 0 };
  slice();
}

function cancel(message) {
  if (!run || run.id !== message.run) {
    return;
  }
  const pixels = core.cancel();
  post({ type: 'plotted', run: run.id, pixels, steps: core.stepsTaken() }, pixels);
  finish(true);
}

// The last complete picture drawn; its lines become the area's once the page shows it.
let lastPicture = 0;

// A part of the picture from each helper, the first part traced here meanwhile.
async function picture(message) {
  const { settings, exact, instant } = message;
  const parts = helpers.length + 1;
  const traced = helpers.map(
    (port, helper) =>
      new Promise((resolve) => {
        partWanted.set(helper + 1, resolve);
        port.postMessage({ type: 'part', settings, exact, instant, part: helper + 1, parts, scale });
      }),
  );
  core.beginParts(settings, exact, instant, parts);
  for (const { part, words } of await Promise.all(traced)) {
    core.addPart(part, words);
  }
  const pixels = core.joinParts();
  lastPicture = message.serial;
  post({ type: 'picture', serial: message.serial, pixels, exact: message.exact }, pixels);
}

function serveAsHelper(port) {
  port.onmessage = ({ data }) => {
    const words = core.tracePart(data.settings, data.exact, data.instant, data.part, data.parts, data.scale);
    port.postMessage({ type: 'part', part: data.part, words }, [words.buffer]);
  };
}

const handlers = {
  async init(message) {
    core = await Core.load(message.module);
    if (message.port) {
      serveAsHelper(message.port);
    }
    helpers = message.helpers ?? [];
    for (const port of helpers) {
      port.onmessage = ({ data }) => {
        partWanted.get(data.part)(data);
        partWanted.delete(data.part);
      };
    }
    post({ type: 'ready' });
  },
  start,
  cancel,
  picture,
  clear() {
    core.clearLines();
  },
  shown(message) {
    if (message.serial === lastPicture) {
      core.keepPicture();
    }
  },
  scale(message) {
    scale = message.scale;
    const { device, width, height } = core.rescale(message.scale);
    post({ type: 'rescaled', scale: message.scale, pixels: { device }, width, height }, { device });
  },
};

let handled = Promise.resolve();

self.onmessage = (event) => {
  handled = handled.then(async () => {
    try {
      await handlers[event.data.type](event.data);
    } catch (error) {
      post({ type: 'failed', message: String(error?.stack ?? error) });
    }
  });
};
