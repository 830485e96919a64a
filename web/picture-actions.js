// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Pictures out of the page: the clipboard, a download ("Bild speichern …"),
// Ctrl+S and the drawing area's context menu.
import { showMessage } from './messages.js';

export const PictureName = 'Feldlinien.png';

function pngOf(canvas) {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('PNG'))), 'image/png'),
  );
}

export const VectorPictureName = 'Feldlinien.svg';

function offer(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

export async function download(canvas) {
  offer(await pngOf(canvas), PictureName);
}

export function downloadSvg(text) {
  offer(new Blob([text], { type: 'image/svg+xml' }), VectorPictureName);
}

// The clipboard takes a picture only while the click that asked for it is
// fresh, so the PNG is handed over as a promise at once.
export async function copyToClipboard(form, canvas) {
  try {
    if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined') {
      throw new Error('no clipboard');
    }
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(canvas) })]);
    return true;
  } catch {
    showMessage(
      form,
      'ClipboardMessage',
      'Der Browser lässt das Bild nicht in die Zwischenablage. Sie können es stattdessen als Datei speichern.',
      [{ caption: 'Bild speichern …', action: () => download(canvas) }, { caption: 'Abbrechen' }],
    );
    return false;
  }
}

// A menu of the given entries at the pointer: [{ caption, shortcut, action,
// checked }], where checked, if given, tells whether the entry is the chosen
// one of its group; null stands for a separator.
export class ContextMenu {
  constructor(form, entries) {
    this.form = form;
    this.element = document.createElement('div');
    this.element.id = 'ContextMenu';
    this.element.setAttribute('role', 'menu');
    this.element.hidden = true;
    this.choices = [];
    for (const entry of entries) {
      this.element.append(entry ? this.item(entry) : this.separator());
    }
    form.append(this.element);
    addEventListener('pointerdown', (event) => this.element.contains(event.target) || this.close(), true);
    addEventListener('keydown', (event) => event.key === 'Escape' && this.close());
    addEventListener('blur', () => this.close());
  }

  item({ caption, shortcut, action, checked }) {
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', checked ? 'menuitemradio' : 'menuitem');
    const label = document.createElement('span');
    label.textContent = caption;
    const keys = document.createElement('span');
    keys.textContent = shortcut ?? '';
    item.append(label, keys);
    item.addEventListener('click', () => {
      this.close();
      action();
    });
    if (checked) {
      this.choices.push({ item, checked });
    }
    return item;
  }

  separator() {
    const line = document.createElement('hr');
    line.setAttribute('role', 'separator');
    return line;
  }

  // x, y in the window's own pixels.
  openAt(x, y) {
    for (const { item, checked } of this.choices) {
      item.setAttribute('aria-checked', String(checked()));
    }
    this.element.hidden = false;
    const left = Math.min(x, this.form.offsetWidth - this.element.offsetWidth);
    const top = Math.min(y, this.form.offsetHeight - this.element.offsetHeight);
    Object.assign(this.element.style, { left: `${left}px`, top: `${top}px` });
    this.element.firstChild.focus();
  }

  close() {
    this.element.hidden = true;
  }
}
