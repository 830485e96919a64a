// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The page's side of a drawing run: starts and cancels runs in the worker,
// plots what it sends, and tells the page when a run has ended. The worker's
// protocol is described in worker.js.

export class DrawingRun {
  // onFinished(run) is called once a run's last pixels are in the layer.
  constructor(worker, area, onFinished) {
    this.worker = worker;
    this.area = area;
    this.onFinished = onFinished;
    this.nextId = 1;
    // Runs the worker has not yet reported finished; a cancelled one may still
    // send the last step of each of its lines after a new run has started.
    this.runs = new Map();
    this.current = null;
    worker.addEventListener('message', (event) => this.receive(event.data));
  }

  // A run is in flight until it has been cancelled or has finished.
  running() {
    return this.current !== null && !this.current.cancelled;
  }

  start(controls, stepsPerSecond) {
    const run = { id: this.nextId++, controls, stepsPerSecond, cancelled: false, abandoned: false, steps: 0 };
    this.runs.set(run.id, run);
    this.current = run;
    this.worker.postMessage({ type: 'start', run: run.id, controls, stepsPerSecond });
  }

  // The cancel rule is the core's: the worker lets every remaining line take
  // one more step and sends those pixels before it reports the end.
  cancel() {
    if (this.running()) {
      this.current.cancelled = true;
      this.worker.postMessage({ type: 'cancel', run: this.current.id });
    }
  }

  // The area is about to be cleared: the run is cancelled, and its last
  // pixels must not land in the cleared picture.
  abandon() {
    this.cancel();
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
    } else if (message.type === 'finished') {
      this.runs.delete(run.id);
      if (this.current === run) {
        this.current = null;
      }
      this.area.flush();
      this.onFinished(run);
    }
  }
}
