// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The program's one window in the page: its controls and their handlers, named
// as the desktop window's. What the window shows and decides comes from the
// core; this is the view.
import { Core, decodeBase64 } from './core.js';
import { DrawingArea } from './drawing-area.js';
import { LiveLines } from './live-lines.js';
import { buildWindow } from './layout.js';
import { showMessage } from './messages.js';
import { ContextMenu, copyToClipboard, download, downloadSvg } from './picture-actions.js';
import { DrawingRun } from './run.js';
import { fitToViewport } from './scale.js';
import { snapshot } from './snapshot.js';

const BlackColor = 0x000000;
// How long the selections must stay unchanged before the run's own pixels
// replace the preview, as in the desktop window.
const SettleMilliseconds = 150;
// The check marks a run reads, in the order the core takes them; the slider follows.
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
    this.run = new DrawingRun(worker, this.area, (run) => this.RunFinished(run));
    this.live = new LiveLines(worker, (pixels, exact) => this.ShowLivePicture(pixels, exact));
    this.settle = 0;
    worker.addEventListener('message', (event) => this.Progress(event.data));
    this.convention = storedConvention();
    this.svgRequests = 0;
    this.menu = new ContextMenu(this.form, [
      { caption: 'Bild speichern …', shortcut: 'Strg+S', action: () => this.SavePicture() },
      { caption: 'Bild als SVG speichern …', action: () => this.SaveSvgPicture() },
      { caption: 'Bild kopieren', action: () => this.Button7Click() },
      null,
      {
        caption: 'Elektronenflussrichtung',
        checked: () => this.convention === 'electronFlow',
        action: () => this.SetConvention('electronFlow'),
      },
      {
        caption: 'technische Stromrichtung',
        checked: () => this.convention === 'conventional',
        action: () => this.SetConvention('conventional'),
      },
    ]);
    this.ConnectHandlers();
    this.FormCreate();
  }

  checked(name) {
    return this[name].querySelector('input').checked;
  }

  // The controls that decide a run, as they stand; what they select is the core's to say.
  CurrentControls() {
    const controls = {};
    for (const name of ControlsOfARun) {
      controls[name] = this.checked(name);
    }
    controls.ScrollBar1 = Number(this.ScrollBar1.value);
    return controls;
  }

  ConnectHandlers() {
    for (const name of ['Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7']) {
      this[name].addEventListener('click', () => this[`${name}Click`]());
    }
    // A radio button's handler runs only when it becomes selected, a check
    // box's on every change; "einfarbig" and "zweifarbig" have none.
    for (const name of ['RadioButton1', 'RadioButton2', 'RadioButton3', 'RadioButton5', 'RadioButton6',
      'RadioButton7', 'RadioButton8', 'CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4']) {
      this[name].querySelector('input').addEventListener('change', () => this[`${name}Click`]());
    }
    this.ScrollBar1.addEventListener('input', () => this.ScrollBar1Change());
    // Following the lines comes after each control's own handler, so it sees
    // the selections, the labels and the magnet as the handler left them.
    for (const name of ['RadioButton1', 'RadioButton2', 'RadioButton3', 'RadioButton4', 'RadioButton5',
      'RadioButton6', 'RadioButton7', 'RadioButton8', 'RadioButton9', 'CheckBox1', 'CheckBox2', 'CheckBox3']) {
      this[name].querySelector('input').addEventListener('change', () => this.FollowSettings());
    }
    this.ScrollBar1.addEventListener('input', () => this.FollowSettings());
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
  }

  FormCreate() {
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    this.area.clear();
    this.PlaceElectromagnet();
    this.PaintBox1.dataset.run = 'idle';
  }

  PlaceElectromagnet() {
    const position = Number(this.ScrollBar1.value);
    for (const control of this.layout.controls.filter((c) => c.followsMagnet)) {
      this[control.name].style.left = `${this.core.magnetLeft(control.bounds[0], position)}px`;
    }
  }

  ShowMarkers(topCross, topDot) {
    this.Image5.hidden = !topCross;
    this.Image4.hidden = !topCross;
    this.Image2.hidden = !topDot;
    this.Image3.hidden = !topDot;
  }

  HideCurrentMarkers() {
    this.ShowMarkers(false, false);
  }

  ShowMarkerPair(pair) {
    this.ShowMarkers(pair === 'crossOnTop', pair === 'dotOnTop');
  }

  ShownMarkers() {
    if (!this.Image5.hidden) {
      return 'crossOnTop';
    }
    return this.Image2.hidden ? 'none' : 'dotOnTop';
  }

  UpdateCurrentMarkers() {
    this.ShowMarkerPair(this.core.markers(this.CurrentControls(), this.convention));
  }

  // The markers on show tell of the run that drew the picture; the same
  // current in the other convention is the other symbol at each place.
  SetConvention(convention) {
    if (convention === this.convention) {
      return;
    }
    this.convention = convention;
    storeConvention(convention);
    this.ShowMarkerPair(this.core.inOtherConvention(this.ShownMarkers()));
  }

  // Tests set data-steps-per-second on the drawing area; 0 draws at full speed.
  StepsPerSecond() {
    const chosen = this.PaintBox1.dataset.stepsPerSecond;
    return chosen === undefined ? this.core.defaultStepsPerSecond() : Number(chosen);
  }

  ClearDrawingArea() {
    // The picture as it stands when the run is cancelled is the run's snapshot.
    if (this.run.running()) {
      this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    }
    this.run.abandon();
    this.worker.postMessage({ type: 'clear' });
    this.area.clear();
    this.PaintBox1.dataset.run = 'idle';
  }

  // The controls whose choice changes the lines clear the picture, unless the
  // lines follow: then the next complete picture replaces this one whole, and
  // clearing first would only make the lines flicker.
  ClearForChange() {
    if (this.FollowingLines()) {
      this.run.abandon();
      this.PaintBox1.dataset.run = 'idle';
      return;
    }
    this.ClearDrawingArea();
  }

  FollowingLines() {
    return this.checked('CheckBox4');
  }

  // "Linien mitführen": the preview of the selections at once, the run's own
  // pixels once they have rested for a moment.
  FollowSettings() {
    if (!this.FollowingLines()) {
      return;
    }
    this.run.abandon();
    this.PaintBox1.dataset.run = 'idle';
    this.UpdateCurrentMarkers();
    this.live.request(this.CurrentControls(), false);
    this.PaintBox1.dataset.live = 'following';
    clearTimeout(this.settle);
    this.settle = setTimeout(() => {
      this.settle = 0;
      this.live.request(this.CurrentControls(), true);
    }, SettleMilliseconds);
  }

  StopFollowing() {
    clearTimeout(this.settle);
    this.settle = 0;
    this.live.stop();
    delete this.PaintBox1.dataset.live;
  }

  ShowLivePicture(pixels, exact) {
    if (!this.FollowingLines() || this.run.running()) {
      return;
    }
    this.area.replace(pixels);
    if (exact) {
      this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    }
    // Tests wait for 'rested': the run's own pixels, nothing more asked for.
    this.PaintBox1.dataset.live = exact && this.settle === 0 && this.live.idle() ? 'rested' : 'following';
  }

  RunFinished(run) {
    if (run.abandoned || this.run.running()) {
      return;
    }
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    this.PaintBox1.dataset.run = 'done';
  }

  // The steps the current run has taken, for whoever watches the page.
  Progress(message) {
    if (message.type === 'failed') {
      this.Failed(message.message);
    } else if (message.type === 'svg') {
      if (message.request === this.svgRequests) {
        downloadSvg(message.text);
      }
    } else if (message.run !== undefined && message.run === this.run.current?.id) {
      this.PaintBox1.dataset.steps = message.steps;
    }
  }

  Failed(message) {
    console.error(message);
    showMessage(this.form, 'ErrorMessage', 'Beim Zeichnen ist ein Fehler aufgetreten. Bitte laden Sie die Seite neu.');
  }

  Button1Click() {
    if (this.run.running()) {
      return;
    }
    if (this.FollowingLines()) {
      // The lesson's growing run, from an empty area.
      this.StopFollowing();
      this.ClearDrawingArea();
    }
    this.UpdateCurrentMarkers();
    this.run.start(this.CurrentControls(), this.StepsPerSecond());
    this.PaintBox1.dataset.run = 'running';
    this.PaintBox1.dataset.steps = 0;
  }

  Button2Click() {
    this.run.cancel();
    window.close();
    // Only a window a script opened may be closed by a script.
    setTimeout(() => {
      if (!window.closed) {
        showMessage(this.form, 'EndMessage', 'Induktar ist beendet. Sie können dieses Fenster jetzt schließen.', []);
      }
    }, 100);
  }

  Button3Click() {
    this.StopFollowing();
    this.ClearDrawingArea();
    this.HideCurrentMarkers();
  }

  Button4Click() {
    this.run.cancel();
  }

  Button5Click() {
    this.Panel9.hidden = true;
    // The picture comes back only after the events already waiting have run.
    setTimeout(() => this.area.drawPicture(this.PictureBuffer));
  }

  Button6Click() {
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    this.Panel9.hidden = false;
  }

  Button7Click() {
    this.area.drawFrame(BlackColor);
    this.PictureBuffer = snapshot(this.form, this.PaintBox1);
    copyToClipboard(this.form, this.PictureBuffer);
  }

  SavePicture() {
    download(snapshot(this.form, this.PaintBox1, { framed: true }));
  }

  // The worker holds the lines; it answers after the steps already asked of it.
  SaveSvgPicture() {
    const view = {
      black: this.checked('CheckBox3'),
      position: Number(this.ScrollBar1.value),
      reversed: this.checked('CheckBox2'),
      markers: this.ShownMarkers(),
    };
    this.worker.postMessage({ type: 'svg', request: ++this.svgRequests, view });
  }

  RadioButton1Click() {
    this.ClearForChange();
  }

  RadioButton2Click() {
    this.ClearForChange();
  }

  // The start set and the colour mode are read when a run starts; choosing
  // them keeps the picture, so lines of both start sets can share one.
  RadioButton3Click() {}

  RadioButton8Click() {}

  RadioButton5Click() {}

  CheckBox1Click() {
    this.Panel7.hidden = !this.checked('CheckBox1');
  }

  CheckBox2Click() {
    const reversed = this.checked('CheckBox2');
    this.Label1.textContent = reversed ? 'S' : 'N';
    this.Label2.textContent = reversed ? 'N' : 'S';
    this.Button3.click();
  }

  RadioButton6Click() {
    this.ClearForChange();
  }

  RadioButton7Click() {
    this.ClearForChange();
  }

  CheckBox3Click() {
    const black = this.checked('CheckBox3');
    this.Image6.hidden = !black;
    this.Image1.hidden = black;
    this.ClearForChange();
  }

  CheckBox4Click() {
    if (this.FollowingLines()) {
      this.FollowSettings();
    } else {
      this.StopFollowing();
    }
  }

  ScrollBar1Change() {
    this.ClearForChange();
    this.PlaceElectromagnet();
  }
}

async function start() {
  const module = await WebAssembly.compile(decodeBase64(document.getElementById('induktar-core').textContent));
  const [core, worker] = await Promise.all([Core.load(module), startWorker(module)]);
  const layout = core.layout();
  const controls = buildWindow(layout, document.getElementById(layout.name), assets);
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
