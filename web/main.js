// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The program's one window in the page: its controls and their handlers, named
// as the desktop window's. What the window shows and decides comes from the
// core; this is the view.
import { PageAddress } from './address.js';
import { Announcer } from './announcer.js';
import { CompanionWindow } from './companion.js';
import { ContextMenu } from './context-menu.js';
import { Core, decodeBase64 } from './core.js';
import { DrawingArea } from './drawing-area.js';
import { setInfoText } from './info-text.js';
import { buildWindow, paintAtScale, setCaptions, setGraphsLayer } from './layout.js';
import { showMessage } from './messages.js';
import { copyToClipboard, download, downloadSvg } from './picture-actions.js';
import { storedPreference, storePreference } from './preferences.js';
import { PicturePrinting } from './printing.js';
import { PageProbe } from './probe.js';
import { DrawingRun } from './run.js';
import { fitToViewport } from './scale.js';
import { snapshot } from './snapshot.js';
import { packedStartTexts, showStartFailure } from './start-failure.js';

// The picture with words in a language, where the page has it, else the original.
function assetsIn(core, language) {
  const block = (name) => document.querySelector(`script[data-asset="${name}"]`);
  return {
    url(name) {
      const found = block(core.pictureIn(name, language)) ?? block(name);
      return `data:${found.dataset.mime};base64,${found.textContent.trim()}`;
    },
    shapes: (name) => core.controlShapes(name),
  };
}

// The reader's language by the desktop's rule, the one chosen in the menu most preferred.
function pageLanguage(core) {
  const chosen = storedPreference('language');
  return core.chooseLanguage(chosen ? [chosen, ...navigator.languages] : navigator.languages);
}

// The workers that trace: one for each of the device's processors, as many
// as help, since the page's own thread has little to do while they trace.
const MaxWorkers = 8;

function workerCount() {
  return Math.max(1, Math.min(MaxWorkers, navigator.hardwareConcurrency || 1));
}

// `roles`: { helpers } for the worker the page talks to, { port } for a helper of it.
function startWorker(module, roles) {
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
    worker.postMessage({ type: 'init', module, ...roles }, [...(roles.helpers ?? []), ...(roles.port ? [roles.port] : [])]);
  });
}

// The worker the page talks to, with its helpers started and connected to it.
async function startWorkers(module) {
  const channels = Array.from({ length: workerCount() - 1 }, () => new MessageChannel());
  const helpers = channels.map((channel) => startWorker(module, { port: channel.port2 }));
  const [worker] = await Promise.all([startWorker(module, { helpers: channels.map((c) => c.port1) }), ...helpers]);
  return worker;
}

// The page's view of the window: elements and their wiring, painting, files,
// clipboard and print. What operating a control means, and what follows from
// it, is the core's (FormController); the page tells it what happened and
// carries out the commands it asks for and shows the controls' states.
class Form1 {
  constructor(core, layout, controls, worker, language) {
    this.core = core;
    this.layout = layout;
    this.form = controls.get(layout.name);
    this.companion = new CompanionWindow(
      core,
      core.companionLayout(language),
      assetsIn(core, language),
      () => this.CloseCompanion(),
      (svgText) => this.printing.print(svgText),
    );
    this.controls = new Map([...controls, ...this.companion.controls]);
    this.pending = [];
    this.dispatching = false;
    for (const [name, element] of this.controls) {
      this[name] = element;
    }
    this.worker = worker;
    this.area = new DrawingArea(this.PaintBox1, layout.drawingArea);
    this.run = new DrawingRun(
      worker,
      this.area,
      (id) => this.dispatch(() => core.runFinished(id)),
      (steps) => this.shownSteps.push(steps),
    );
    // The complete pictures of "Linien mitführen" by serial, until shown or dropped,
    // and the companion slider's step each was asked for.
    this.pictures = new Map();
    // The steps of the lines the area shows, for the SVG picture: a shown picture
    // replaces them, a run adds to them, clearing the area empties them. They go
    // into the core only when the picture is asked for, so that following pictures cost nothing here.
    this.shownSteps = [];
    this.pictureSteps = new Map();
    // For whoever watches the page: the complete pictures shown since it opened,
    // and the step of the one shown while the companion is open.
    this.PaintBox1.dataset.pictures = 0;
    this.timers = new Map();
    worker.addEventListener('message', (event) => this.Progress(event.data));
    // What to do with each SVG picture asked of the worker, by request.
    this.menu = new ContextMenu('ContextMenu', '');
    this.menu.attach(this.PaintBox1);
    this.PaintBox1.setAttribute('role', 'img');
    this.announcer = new Announcer(document.body);
    this.printing = new PicturePrinting(
      () => snapshot(this.form, this.area, { framed: true }),
      () => core.pictureCaption(),
    );
    this.hint = document.getElementById('RotateHint');
    this.ConnectHandlers();
    this.convention = storedPreference('convention') === 'conventional' ? 'conventional' : 'electronFlow';
    this.ShowLanguage(language);
    this.PictureBuffer = snapshot(this.form, this.area);
    this.runState = 'idle';
    this.dispatch(() => core.createForm(language, this.convention));
    const windows = [
      { element: this.form, shown: () => true },
      { element: this.companion.frame, shown: () => this.companion.shown() },
    ];
    this.refit = fitToViewport(core, windows, {
      onScale: (scale) => this.Rescale(scale),
      hint: this.hint,
      hintText: (turn) => this.texts[turn === 'upright' ? 'rotateUpright' : 'rotate'],
    });
  }

  // Every word of the page in the language: captions, menu, info page, messages to come.
  ShowLanguage(language) {
    this.language = language;
    const { texts, info, languages } = this.core.pageTexts(language);
    this.texts = texts;
    document.documentElement.lang = language;
    const layout = this.core.layout(language);
    document.title = layout.caption;
    setCaptions(layout, this.controls);
    this.companion.setLanguage(this.core.companionLayout(language), texts);
    this.Image7.src = assetsIn(this.core, language).url(this.layout.controls.find((c) => c.name === 'Image7').picture);
    setInfoText(this.Panel9, info);
    this.PaintBox1.setAttribute('aria-label', texts.area);
    // The rotate hint in the new language, where it shows.
    this.refit?.();
    this.menu.setName(texts.area);
    this.menu.setEntries(this.MenuEntries(languages));
  }

  MenuEntries(languages) {
    const t = this.texts;
    // "Bild kopieren" does what "Zwischenablager" does.
    const copy = this.layout.controls.find((control) => control.name === 'Button7').role;
    const convention = (name) => ({
      caption: t[name],
      checked: () => this.convention === name,
      action: () => this.dispatch(() => this.core.chooseConvention(name)),
    });
    const language = ({ code, name }) => ({
      caption: name,
      checked: () => this.language === code,
      action: () => this.ChooseLanguage(code),
    });
    return [
      { caption: t.save, shortcut: t.saveKeys, keys: 'Control+S', action: () => this.SavePicture() },
      { caption: t.saveSvg, action: () => this.SaveSvgPicture() },
      { caption: t.copy, action: () => this.operate(copy) },
      { caption: t.print, shortcut: t.printKeys, keys: 'Control+P', action: () => this.PrintPicture() },
      { caption: t.copyLink, action: () => this.address.copyLink() },
      null,
      convention('electronFlow'),
      convention('conventional'),
      null,
      ...languages.map(language),
    ];
  }

  ChooseLanguage(language) {
    storePreference('language', language);
    this.ShowLanguage(language);
    this.dispatch(() => this.core.chooseLanguageOfForm(language));
  }

  checked(name) {
    return this[name].querySelector('input').checked;
  }

  // Tells the behaviour what happened, carries out its commands and shows the
  // controls it changed. An event raised meanwhile waits: the behaviour is
  // never asked while it is being answered.
  dispatch(event) {
    this.pending.push(event);
    if (this.dispatching) {
      return;
    }
    this.dispatching = true;
    try {
      while (this.pending.length > 0) {
        this.pending.shift()();
        const { commands, controls } = this.core.takeUpdate();
        // The commands first: a snapshot they ask for sees the area as the event found it.
        // A new complete picture is asked of the workers before the page paints the
        // last one, so that both go on at once; asking changes nothing on the page.
        for (const command of [...commands.filter(asksForPicture), ...commands.filter((c) => !asksForPicture(c))]) {
          this.commands[command.kind].call(this, command);
        }
        for (const state of controls) {
          this.ShowControl(state);
        }
      }
    } finally {
      this.dispatching = false;
    }
    this.ShowRunState(this.core.runState());
    this.address?.follow();
    const live = this.core.liveState();
    if (live === 'off') {
      delete this.PaintBox1.dataset.live;
    } else {
      this.PaintBox1.dataset.live = live;
    }
  }

  // The control as its state says; what already shows so is left alone. Setting
  // an element's properties raises no event, so nothing comes back as the user's.
  ShowControl({ control, visible, checked, value, left, description, text }) {
    const element = this[control];
    const input = element.querySelector('input');
    const set = (target, key, wanted) => target[key] !== wanted && (target[key] = wanted);
    set(element, 'hidden', !visible);
    if (input) {
      set(input, 'checked', checked);
    } else if (element.type === 'range') {
      set(element, 'value', String(value));
    }
    set(element.style, 'left', `${left}px`);
    if (text !== undefined) {
      set(element.querySelector('span') ?? element, 'textContent', text);
    }
    if (description && element.getAttribute('aria-description') !== description) {
      element.setAttribute('aria-description', description);
    }
  }

  // A run's start and end, for whoever watches the page and for screen readers.
  ShowRunState(state) {
    if (state !== this.runState) {
      this.runState = state;
      const said = { running: this.texts.drawing, done: this.texts.finished }[state];
      if (said) {
        this.announcer.say(said);
      }
    }
    this.PaintBox1.dataset.run = state;
  }

  // Both windows' controls, as their tables list them.
  get tables() {
    return [...this.layout.controls, ...this.companion.layout.controls];
  }

  operate(role, value = 1) {
    this.dispatch(() => this.core.operate(role, value));
  }

  ShowCompanion(visible) {
    if (!visible) {
      delete this.PaintBox1.dataset.instant;
    }
    if (visible !== this.companion.shown()) {
      this.companion.show(visible);
      this.refit();
    }
  }

  CloseCompanion() {
    this.ShowCompanion(false);
    this.dispatch(() => this.core.companionClosed());
  }

  // A radio button is operated when it becomes selected, a check box on every
  // change, the slider on every move.
  ConnectHandlers() {
    for (const control of this.tables.filter((c) => c.role !== 0)) {
      const element = this[control.name];
      if (control.kind === 'button') {
        element.addEventListener('click', () => this.operate(control.role));
      } else if (control.kind === 'radio' || control.kind === 'checkbox') {
        const input = element.querySelector('input');
        input.addEventListener('change', () => this.operate(control.role, input.checked ? 1 : 0));
      } else if (control.kind === 'slider') {
        element.addEventListener('input', () => this.operate(control.role, Number(element.value)));
      }
    }
    addEventListener('keydown', (event) => {
      const key = (event.ctrlKey || event.metaKey) && !this.form.inert ? event.key.toLowerCase() : '';
      const shortcuts = { s: () => this.SavePicture(), p: () => this.PrintPicture() };
      if (key in shortcuts) {
        event.preventDefault();
        shortcuts[key]();
      }
    });
  }

  // The screen shows `scale` device pixels a pixel of the window: the scene at
  // once, the lines when the worker has drawn them anew.
  Rescale(scale) {
    if (scale !== this.scale) {
      this.scale = scale;
      paintAtScale(this.controls, scale);
      this.worker.postMessage({ type: 'scale', scale });
    }
  }

  // What the worker sends besides a run's pixels.
  Progress(message) {
    if (message.type === 'failed') {
      this.Failed(message.message);
    } else if (message.type === 'rescaled') {
      this.area.rescale(message.scale, message.width, message.height, message.pixels.device);
    } else if (message.type === 'picture') {
      this.pictures.set(message.serial, message.pixels);
      this.dispatch(() => this.core.pictureDone(message.serial, true));
      this.pictures.delete(message.serial);
    }
  }

  Message(id, text, actions, options = {}) {
    return showMessage({ id, name: document.title, text, actions, ...options });
  }

  Failed(message) {
    console.error(message);
    this.Message('ErrorMessage', this.texts.failed, [{ caption: this.texts.ok }]);
  }

  SavePicture() {
    download(snapshot(this.form, this.area, { framed: true }), this.texts.pictureName);
  }

  // The area's lines and the scene shown are both in this thread's core.
  WithSvgPicture(use) {
    use(this.core.svg(this.shownSteps));
  }

  SaveSvgPicture() {
    this.WithSvgPicture((text) => downloadSvg(text, this.texts.vectorPictureName));
  }

  PrintPicture() {
    this.WithSvgPicture((text) => this.printing.print(text, this.core.pictureCaption()));
  }

  CloseWindow() {
    // Nothing of the ended windows may be operated any more, not even by keys.
    this.form.inert = true;
    this.companion.frame.inert = true;
    this.menu.close();
    window.close();
    // Only a window a script opened may be closed by a script.
    setTimeout(() => {
      if (!window.closed) {
        this.Message('EndMessage', this.texts.ended, [{ caption: this.texts.restart, action: () => location.reload() }], {
          lasting: true,
        });
      }
    }, 100);
  }
}

function asksForPicture(command) {
  return command.kind === 'drawPicture';
}

// An instant of the experiment as the worker takes it, or undefined for the still picture.
function instantOf(ring, step, course) {
  return ring === undefined ? undefined : { ring, step, course };
}

// What each command of the behaviour does to the page: one for each kind the
// core names (a test holds the two lists side by side).
Form1.prototype.commands = {
  showCompanion() {
    this.ShowCompanion(true);
  },
  closeCompanion() {
    this.ShowCompanion(false);
  },
  clearArea() {
    this.run.abandonAll();
    this.worker.postMessage({ type: 'clear' });
    this.shownSteps = [];
    this.area.clear();
  },
  startRun({ run, settings, ring, step, course, stepsPerSecond }) {
    this.run.start(run, settings, instantOf(ring, step, course), stepsPerSecond);
  },
  cancelRun({ run }) {
    this.run.cancel(run);
  },
  abandonRun({ run }) {
    this.run.abandonAll();
    this.run.cancel(run);
  },
  drawPicture({ serial, settings, ring, step, course, exact }) {
    this.pictureSteps.set(serial, step);
    this.worker.postMessage({ type: 'picture', serial, settings, instant: instantOf(ring, step, course), exact });
  },
  // The worker draws one picture at a time to its end; the behaviour drops it when it comes.
  giveUpPicture() {},
  showPicture({ serial }) {
    const picture = this.pictures.get(serial);
    this.area.replace(picture);
    this.shownSteps = [picture.steps];
    const step = this.pictureSteps.get(serial);
    for (const asked of this.pictureSteps.keys()) {
      if (asked <= serial) {
        this.pictureSteps.delete(asked);
      }
    }
    this.PaintBox1.dataset.pictures = Number(this.PaintBox1.dataset.pictures) + 1;
    if (step === undefined) {
      delete this.PaintBox1.dataset.instant;
    } else {
      this.PaintBox1.dataset.instant = step;
    }
    this.worker.postMessage({ type: 'shown', serial });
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
    this.PictureBuffer = snapshot(this.form, this.area);
  },
  drawFrame() {
    this.area.drawFrame();
  },
  copyToClipboard() {
    copyToClipboard(this.PictureBuffer, this.texts, document.title);
  },
  closeWindow() {
    this.CloseWindow();
  },
  showShapes({ control, layer, shapes }) {
    setGraphsLayer(this[control], layer, shapes, this.scale ?? 1);
    // The graphs say the step of their cursor, as the drawing area that of its picture.
    if (control === 'PaintBox2') {
      this[control].dataset.instant = this.core.companionStep();
    }
  },
  conventionChosen({ convention }) {
    this.convention = this.core.names.conventions[convention];
    storePreference('convention', this.convention);
  },
};

async function start() {
  const module = await WebAssembly.compile(decodeBase64(document.getElementById('induktar-core').textContent));
  const core = await Core.load(module);
  const language = pageLanguage(core);
  let worker;
  try {
    worker = await startWorkers(module);
  } catch (error) {
    console.error(error);
    showStartFailure('noWorker', { language, texts: core.pageTexts(language).start });
    return;
  }
  const layout = core.layout(language);
  const controls = buildWindow(layout, document.getElementById(layout.name), assetsIn(core, language));
  const pictures = [...controls.values()].map((element) => element.unit ?? element).filter((e) => e.decode);
  const faces = ['bold', 'normal'].map((weight) => document.fonts.load(`${weight} ${layout.fontPixels}px "${layout.fontFamily}"`));
  await Promise.all([...pictures.map((picture) => picture.decode()), ...faces]);
  const form = new Form1(core, layout, controls, worker, language);
  form.address = new PageAddress(form);
  form.address.open();
  window.induktar = form;
  window.induktarProbe = new PageProbe(form);
}

start().catch((error) => {
  console.error(error);
  showStartFailure(typeof WebAssembly === 'object' ? 'failed' : 'noWebAssembly', packedStartTexts());
});
