// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The one door through which the page's tests and benchmarks reach what a
// user cannot see or set: window.induktarProbe. It reads the page's state
// when asked and keeps nothing of its own but the operations it was asked to
// record, so that the page does no work for whoever watches it. The drawing area's data-pictures, data-instant, data-run
// and data-live are the page's other face for watchers and stay as they are.
export class PageProbe {
  constructor(form) {
    this.form = form;
    this.recorded = null;
  }

  // From now on, every operation the page hands to the core's behaviour is
  // recorded, its control's role; operations() lists them.
  recordOperations() {
    if (this.recorded === null) {
      const operate = this.form.core.operate.bind(this.form.core);
      this.form.core.operate = (role, value) => {
        this.recorded.push(role);
        operate(role, value);
      };
    }
    this.recorded = [];
  }

  // The roles operated since recordOperations(), in order.
  operations() {
    return this.recorded ?? [];
  }

  // The drawing area's scene settings as the core codes them, as the worker takes them.
  settings() {
    return this.form.core.settings();
  }

  // Where the core places the windows in a viewport of this size, with the companion shown or not.
  placement(width, height, companionShown) {
    return this.form.core.placeInViewport(width, height, companionShown);
  }

  // Every check box and radio button of the main window by name, checked or
  // not, and the magnet's slider: { RadioButton8: true, …, ScrollBar1: 40 }.
  controls() {
    const controls = {};
    for (const { name, kind } of this.form.layout.controls) {
      if (kind === 'checkbox' || kind === 'radio') {
        controls[name] = this.form.checked(name);
      }
    }
    controls.ScrollBar1 = Number(this.form.ScrollBar1.value);
    return controls;
  }

  // The settings the current run was started with, in words:
  // { ring, addFields, switchOn, reversed, largeDbDt, colorMode, black, position }; null before any run.
  lastRun() {
    const run = this.form.run.current;
    return run ? this.form.core.settingsOf(run.settings) : null;
  }

  // The steps the current run has taken, as the worker last said.
  steps() {
    return this.form.run.current?.steps ?? 0;
  }

  // A run is in the worker whose pixels still count.
  runInFlight() {
    return this.form.run.running();
  }

  // No picture of "Linien mitführen" is being drawn or waited for.
  linesAtRest() {
    return this.form.core.linesAtRest();
  }

  // Steps a second of the runs started from now on; 0 draws as fast as can be.
  setPace(stepsPerSecond) {
    this.form.core.setStepsPerSecond(stepsPerSecond);
  }
}
