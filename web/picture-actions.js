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

export async function download(canvas) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(await pngOf(canvas));
  link.download = PictureName;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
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

// A menu of the given entries at the pointer: [{ caption, shortcut, action }].
export class ContextMenu {
  constructor(form, entries) {
    this.form = form;
    this.element = document.createElement('div');
    this.element.id = 'ContextMenu';
    this.element.setAttribute('role', 'menu');
    this.element.hidden = true;
    for (const { caption, shortcut, action } of entries) {
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', 'menuitem');
      const label = document.createElement('span');
      label.textContent = caption;
      const keys = document.createElement('span');
      keys.textContent = shortcut ?? '';
      item.append(label, keys);
      item.addEventListener('click', () => {
        this.close();
        action();
      });
      this.element.append(item);
    }
    form.append(this.element);
    addEventListener('pointerdown', (event) => this.element.contains(event.target) || this.close(), true);
    addEventListener('keydown', (event) => event.key === 'Escape' && this.close());
    addEventListener('blur', () => this.close());
  }

  // x, y in the window's own pixels.
  openAt(x, y) {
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
