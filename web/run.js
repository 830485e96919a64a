// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The page's side of a drawing run: starts and cancels runs in the worker as
// the window's behaviour asks, plots what the worker sends, and reports when a
// run has ended. The worker's protocol is described in worker.js.

export class DrawingRun {
  // onFinished(id) is called once a run's last pixels are in the layer; onSteps(steps)
  // with the steps of every slice plotted, for the SVG picture.
  constructor(worker, area, onFinished, onSteps) {
    this.worker = worker;
    this.area = area;
    this.onFinished = onFinished;
    this.onSteps = onSteps;
    // Runs the worker has not yet reported finished; a cancelled one may still
    // send the last step of each of its lines after a new run has started.
    this.runs = new Map();
    this.current = null;
    worker.addEventListener('message', (event) => this.receive(event.data));
  }

  // settings: the core's code, which the worker reads; instant: the experiment's
  // { ring, step, course } or undefined.
  start(id, settings, instant, stepsPerSecond) {
    const run = { id, settings, stepsPerSecond, abandoned: false, steps: 0 };
    this.runs.set(id, run);
    this.current = run;
    this.worker.postMessage({ type: 'start', run: id, settings, instant, stepsPerSecond });
  }

  cancel(id) {
    if (this.runs.has(id)) {
      this.worker.postMessage({ type: 'cancel', run: id });
    }
  }

  // A run the worker has not yet finished and whose pixels still count.
  running() {
    return [...this.runs.values()].some((run) => !run.abandoned);
  }

  // The area is cleared or replaced: no pixel of a run in flight may land in it.
  abandonAll() {
    for (const run of this.runs.values()) {
      run.abandoned = true;
    }
  }

  receive(message) {
    const run = this.runs.get(message.run);
    if (!run) {
      return;
    }
    run.steps = message.steps;
    if (message.type === 'plotted' && !run.abandoned) {
      this.area.plot(message.pixels);
      this.onSteps(message.pixels.steps);
    } else if (message.type === 'finished') {
      this.runs.delete(run.id);
      this.area.flush();
      this.onFinished(run.id);
    }
  }
}
