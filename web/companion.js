// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The companion window "Zeitverlauf" in the page: a window of its own beside
// or beneath the main one, with a title bar that closes it, its controls from
// the core's table, the graphs drawn from the shapes the behaviour hands over,
// and the graphs' menu: the graphs as PNG or SVG, the table as CSV, the
// graphs on the clipboard and printed, each with the caption that says what
// they show.
import { ContextMenu } from './context-menu.js';
import { buildWindow, setCaptions } from './layout.js';
import { copyToClipboard, download, downloadSvg, downloadText } from './picture-actions.js';
import { paintShapes } from './shapes.js';


export class CompanionWindow {
  // onClose(): the user closed the window; onPrint(svgText): print the graphs.
  constructor(core, layout, assets, onClose, onPrint) {
    this.core = core;
    this.onPrint = onPrint;
    this.layout = layout;
    this.frame = document.createElement('section');
    this.frame.id = `${layout.name}Frame`;
    this.frame.className = 'companion';
    this.frame.hidden = true;
    this.frame.style.setProperty('--title-bar', `${layout.titleBar}px`);
    this.frame.setAttribute('aria-labelledby', `${layout.name}Title`);
    const bar = document.createElement('div');
    bar.className = 'titlebar';
    this.title = document.createElement('span');
    this.title.id = `${layout.name}Title`;
    this.closer = document.createElement('button');
    this.closer.type = 'button';
    this.closer.id = `${layout.name}Close`;
    this.closer.textContent = '×';
    this.closer.addEventListener('click', onClose);
    bar.append(this.title, this.closer);
    const body = document.createElement('div');
    body.id = layout.name;
    this.frame.append(bar, body);
    this.frame.addEventListener('keydown', (event) => event.key === 'Escape' && !event.defaultPrevented && onClose());
    document.getElementById('Screen').append(this.frame);
    this.controls = buildWindow(layout, body, assets);
    this.graphs = this.controls.get('PaintBox2');
    this.menu = new ContextMenu(`${layout.name}Menu`, '');
    this.menu.attach(this.graphs);
  }

  shown() {
    return !this.frame.hidden;
  }

  show(visible) {
    this.frame.hidden = !visible;
  }

  // Every word of the window in the language; texts: the page's.
  setLanguage(layout, texts) {
    this.title.textContent = layout.caption;
    this.closer.setAttribute('aria-label', texts.close);
    this.closer.title = texts.close;
    setCaptions(layout, this.controls);
    this.graphs.setAttribute('aria-label', layout.caption);
    this.menu.setName(layout.caption);
    const name = (extension) => this.core.companionFileName(extension);
    this.menu.setEntries([
      { caption: texts.saveGraphs, action: () => download(this.GraphsPicture(), name('png')) },
      { caption: texts.saveGraphsSvg, action: () => downloadSvg(this.core.companionSvg(), name('svg')) },
      { caption: texts.saveTable, action: () => downloadText(this.core.companionCsv(), name('csv'), 'text/csv') },
      { caption: texts.copyGraphs, action: () => copyToClipboard(this.GraphsPicture(), texts, layout.caption) },
      { caption: texts.printGraphs, action: () => this.onPrint(this.core.companionSvg()) },
    ]);
  }

  // The graphs with their caption, as saved and copied.
  GraphsPicture() {
    const scale = this.core.graphsPictureScale();
    const picture = this.core.companionPicture();
    const canvas = document.createElement('canvas');
    canvas.width = picture.width * scale;
    canvas.height = picture.height * scale;
    paintShapes(canvas.getContext('2d'), picture.shapes, { scale });
    return canvas;
  }
}
