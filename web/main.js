// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The program's one window in the page: its controls and their handlers, named
// as the desktop window's. What the window shows and decides comes from the
// core; this is the view.
import { Conventions, Core, decodeBase64 } from './core.js';
import { DrawingArea } from './drawing-area.js';
import { buildWindow } from './layout.js';
import { showMessage } from './messages.js';
import { ContextMenu, copyToClipboard, download, downloadSvg } from './picture-actions.js';
import { DrawingRun } from './run.js';
import { fitToViewport } from './scale.js';
import { snapshot } from './snapshot.js';

const BlackColor = 0x000000;
// The check marks that decide a run; the slider follows.
const ControlsOfARun = ['RadioButton8', 'CheckBox1', 'RadioButton1', 'CheckBox2', 'RadioButton6',
  'RadioButton4', 'RadioButton9', 'CheckBox3'];

// The page's one stored preference, as the window's: what the markers show.
const ConventionKey = 'induktar.convention';

function storedConvention() {
  try {
    return localStorage.getItem(ConventionKey) === 'conventional' ? 'conventional' : 'electronFlow';
  } catch {
    return 'electronFlow'; // a browser that keeps nothing for pages opened from a file
  }
}

function storeConvention(convention) {
  try {
    localStorage.setItem(ConventionKey, convention);
  } catch {
    // Remembered for this visit only.
  }
}

const assets = {
  url(name) {
    const block = document.querySelector(`script[data-asset="${name}"]`);
    return `data:${block.dataset.mime};base64,${block.textContent.trim()}`;
  },
};

function startWorker(module) {
  const source = document.getElementById('induktar-worker').textContent;
  const worker = new Worker(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })));
  return new Promise((resolve, reject) => {
    worker.onmessage = (event) => {
      worker.onmessage = null;
      if (event.data.type === 'ready') {
        resolve(worker);
      } else {
        reject(new Error(event.data.message));
      }
    };
    worker.onerror = (event) => reject(new Error(event.message));
    worker.postMessage({ type: 'init', module });
  });
}

// The page's view of the window: elements and their wiring, painting, files,
// clipboard and print. What operating a control means, and what follows from
// it, is the core's (FormController); the page tells it what happened and
// carries out the effects it asks for.
class Form1 {
  constructor(core, layout, controls, worker) {
    this.core = core;
    this.layout = layout;
    this.controls = controls;
    this.form = controls.get(layout.name);
    for (const [name, element] of controls) {
      this[name] = element;
    }
    this.worker = worker;
    this.area = new DrawingArea(this.PaintBox1);
    this.run = new DrawingRun(worker, this.area, (id) => this.dispatch(() => core.runFinished(id)));
    // The complete pictures of "Linien mitführen" by serial, until shown or dropped.
    this.pictures = new Map();
    this.timers = new Map();
    worker.addEventListener('message', (event) => this.Progress(event.data));
    this.svgRequests = 0;
    this.menu = new ContextMenu(this.form, [
      { caption: 'Bild speichern …', shortcut: 'Strg+S', action: () => this.SavePicture() },
      { caption: 'Bild als SVG speichern …', action: () => this.SaveSvgPicture() },
      { caption: 'Bild kopieren', action: () => this.operate('Button7') },
      null,
      {
        caption: 'Elektronenflussrichtung',
        checked: () => this.convention === 'electronFlow',
        action: () => this.dispatch(() => core.chooseConvention('electronFlow')),
      },
      {
        caption: 'technische Stromrichtung',
        checked: () => this.convention === 'conventional',
        action: () => this.dispatch(() => core.chooseConvention('conventional')),
      },
    ]);
    this.ConnectHandlers();
    this.convention = storedConvention();
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    this.dispatch(() => core.createForm('de', this.convention));
  }

  checked(name) {
    return this[name].querySelector('input').checked;
  }

  // The check marks and the slider as they stand, for whoever watches the page.
  CurrentControls() {
    const controls = {};
    for (const name of ControlsOfARun) {
      controls[name] = this.checked(name);
    }
    controls.ScrollBar1 = Number(this.ScrollBar1.value);
    return controls;
  }

  // Tells the behaviour what happened and carries out what it asks for.
  dispatch(event) {
    event();
    for (const effect of this.core.takeEffects()) {
      this.effects[effect.kind].call(this, effect);
    }
    this.PaintBox1.dataset.run = this.core.runState();
    const live = this.core.liveState();
    if (live === 'off') {
      delete this.PaintBox1.dataset.live;
    } else {
      this.PaintBox1.dataset.live = live;
    }
  }

  operate(name, value = 1) {
    const role = this.layout.controls.find((control) => control.name === name).role;
    this.dispatch(() => this.core.operate(role, value));
  }

  // A radio button is operated when it becomes selected, a check box on every
  // change, the slider on every move.
  ConnectHandlers() {
    for (const control of this.layout.controls.filter((c) => c.role !== 0)) {
      const element = this[control.name];
      if (control.kind === 'button') {
        element.addEventListener('click', () => this.operate(control.name));
      } else if (control.kind === 'radio' || control.kind === 'checkbox') {
        const input = element.querySelector('input');
        input.addEventListener('change', () => this.operate(control.name, input.checked ? 1 : 0));
      } else if (control.kind === 'slider') {
        element.addEventListener('input', () => this.operate(control.name, Number(element.value)));
      }
    }
    this.PaintBox1.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      const frame = this.form.getBoundingClientRect();
      const scale = frame.width / this.form.offsetWidth;
      this.menu.openAt((event.clientX - frame.left) / scale, (event.clientY - frame.top) / scale);
    });
    addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 's') {
        event.preventDefault();
        this.SavePicture();
      }
    });
    // Tests set data-steps-per-second on the drawing area; 0 draws at full speed.
    new MutationObserver(() => this.core.setStepsPerSecond(this.StepsPerSecond())).observe(this.PaintBox1, {
      attributes: true,
      attributeFilter: ['data-steps-per-second'],
    });
  }

  StepsPerSecond() {
    const chosen = this.PaintBox1.dataset.stepsPerSecond;
    return chosen === undefined ? this.core.stepsPerSecond() : Number(chosen);
  }

  // The steps the current run has taken, for whoever watches the page.
  Progress(message) {
    if (message.type === 'failed') {
      this.Failed(message.message);
    } else if (message.type === 'svg') {
      if (message.request === this.svgRequests) {
        downloadSvg(message.text);
      }
    } else if (message.type === 'picture') {
      this.pictures.set(message.serial, message.pixels);
      this.dispatch(() => this.core.pictureDone(message.serial, true));
      this.pictures.delete(message.serial);
    } else if (message.run !== undefined && message.run === this.run.current?.id) {
      this.PaintBox1.dataset.steps = message.steps;
    }
  }

  Failed(message) {
    console.error(message);
    showMessage(this.form, 'ErrorMessage', 'Beim Zeichnen ist ein Fehler aufgetreten. Bitte laden Sie die Seite neu.');
  }

  SavePicture() {
    download(snapshot(this.form, this.PaintBox1, { framed: true }));
  }

  // The worker holds the lines; it answers after the steps already asked of it.
  SaveSvgPicture() {
    this.worker.postMessage({
      type: 'svg',
      request: ++this.svgRequests,
      settings: this.core.settings(),
      markers: this.core.shownMarkers(),
    });
  }

  CloseWindow() {
    window.close();
    // Only a window a script opened may be closed by a script.
    setTimeout(() => {
      if (!window.closed) {
        showMessage(this.form, 'EndMessage', 'Induktar ist beendet. Sie können dieses Fenster jetzt schließen.', []);
      }
    }, 100);
  }
}

// An instant of the experiment as the worker takes it, or undefined for the still picture.
function instantOf(ring, microseconds) {
  return ring === undefined ? undefined : { ring, microseconds };
}

// What each effect of the behaviour does to the page.
Form1.prototype.effects = {
  show({ control, visible }) {
    if (this[control]) {
      this[control].hidden = !visible;
    }
  },
  setText({ control, text }) {
    this[control].textContent = text;
  },
  moveTo({ control, left }) {
    this[control].style.left = `${left}px`;
  },
  clearArea() {
    this.run.abandonAll();
    this.worker.postMessage({ type: 'clear' });
    this.area.clear();
  },
  startRun({ run, settings, ring, microseconds, stepsPerSecond }) {
    this.run.start(run, settings, instantOf(ring, microseconds), this.core.settingsOf(settings), stepsPerSecond);
    this.PaintBox1.dataset.steps = 0;
  },
  cancelRun({ run }) {
    this.run.cancel(run);
  },
  abandonRun({ run }) {
    this.run.abandonAll();
    this.run.cancel(run);
  },
  drawPicture({ serial, settings, ring, microseconds, exact }) {
    this.worker.postMessage({ type: 'picture', serial, settings, instant: instantOf(ring, microseconds), exact });
  },
  // The worker draws one picture at a time to its end; the behaviour drops it when it comes.
  giveUpPicture() {},
  showPicture({ serial }) {
    this.area.replace(this.pictures.get(serial));
  },
  startTimer({ timer, milliseconds }) {
    clearTimeout(this.timers.get(timer));
    this.timers.set(
      timer,
      setTimeout(() => this.dispatch(() => this.core.timerDue(timer)), milliseconds),
    );
  },
  stopTimer({ timer }) {
    clearTimeout(this.timers.get(timer));
    this.timers.delete(timer);
  },
  takeSnapshot() {
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
  },
  drawFrame() {
    this.area.drawFrame(BlackColor);
  },
  copyToClipboard() {
    copyToClipboard(this.form, this.PictureBuffer);
  },
  closeWindow() {
    this.CloseWindow();
  },
  describe({ control, text }) {
    this[control]?.setAttribute('aria-description', text);
  },
  setValue({ control, value }) {
    if (this[control]) {
      this[control].value = value;
    }
  },
  showShapes() {},
  conventionChosen({ convention }) {
    this.convention = Conventions[convention];
    storeConvention(this.convention);
  },
};

async function start() {
  const module = await WebAssembly.compile(decodeBase64(document.getElementById('induktar-core').textContent));
  const [core, worker] = await Promise.all([Core.load(module), startWorker(module)]);
  const layout = core.layout();
  const controls = buildWindow(layout, document.getElementById(layout.name), {
    ...assets,
    shapes: (name) => core.controlShapes(name),
  });
  fitToViewport(controls.get(layout.name), layout.width, layout.height);
  const pictures = [...document.querySelectorAll('img.picture')].map((image) => image.decode());
  const faces = ['bold', 'normal'].map((weight) => document.fonts.load(`${weight} ${layout.fontPixels}px "${layout.fontFamily}"`));
  await Promise.all([...pictures, ...faces]);
  window.induktar = new Form1(core, layout, controls, worker);
}

start().catch((error) => {
  console.error(error);
  document.body.textContent = `Induktar konnte nicht starten: ${error.message}`;
});
