// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// "Linien mitführen": complete pictures from the worker, the latest asked for
// first. The worker draws one picture at a time; while it is busy only the
// newest request waits, so a slider that keeps moving still gets pictures. A
// picture older than one already shown, or asked for before stop(), is dropped.

export class LiveLines {
  // onPicture(pixels, exact) is called with each picture that is still wanted.
  constructor(worker, onPicture) {
    this.worker = worker;
    this.onPicture = onPicture;
    this.serial = 0;
    this.shown = 0;
    this.busy = false;
    this.waiting = null;
    worker.addEventListener('message', (event) => this.receive(event.data));
  }

  request(controls, exact) {
    this.waiting = { type: 'picture', serial: ++this.serial, controls, exact };
    this.send();
  }

  stop() {
    this.shown = ++this.serial;
    this.waiting = null;
  }

  // Nothing is being drawn or waits to be.
  idle() {
    return !this.busy && this.waiting === null;
  }

  send() {
    if (!this.busy && this.waiting) {
      this.worker.postMessage(this.waiting);
      this.busy = true;
      this.waiting = null;
    }
  }

  receive(message) {
    if (message.type !== 'picture') {
      return;
    }
    this.busy = false;
    if (message.serial > this.shown) {
      this.shown = message.serial;
      this.onPicture(message.pixels, message.exact);
    }
    this.send();
  }
}
