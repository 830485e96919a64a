// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// Pictures out of the page: the clipboard and the downloads ("Bild speichern …").
import { showMessage } from './messages.js';

function pngOf(canvas) {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('PNG'))), 'image/png'),
  );
}

function offer(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

export async function download(canvas, name) {
  offer(await pngOf(canvas), name);
}

export function downloadText(text, name, type) {
  offer(new Blob([text], { type }), name);
}

export function downloadSvg(text, name) {
  downloadText(text, name, 'image/svg+xml');
}

// The clipboard takes a picture only while the click that asked for it is
// fresh, so the PNG is handed over as a promise at once. Where the browser
// refuses, the message offers the file instead. texts: the page's, windowName
// the message's name.
export async function copyToClipboard(canvas, texts, windowName) {
  try {
    if (!navigator.clipboard?.write || typeof ClipboardItem === 'undefined') {
      throw new Error('no clipboard');
    }
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': pngOf(canvas) })]);
    showCopiedNote(texts.copied);
    return true;
  } catch {
    showMessage({
      id: 'ClipboardMessage',
      name: windowName,
      text: texts.noClipboard,
      actions: [{ caption: texts.save, action: () => download(canvas, texts.pictureName) }, { caption: texts.cancel }],
    });
    return false;
  }
}

// A copy leaves no other trace on the screen: a short note says that it was
// made, and screen readers hear it.
const NoteMilliseconds = 1500;

function showCopiedNote(text) {
  let note = document.getElementById('CopiedNote');
  if (!note) {
    note = document.createElement('div');
    note.id = 'CopiedNote';
    note.setAttribute('role', 'status');
    document.body.append(note);
  }
  note.textContent = text;
  note.hidden = false;
  clearTimeout(note.timer);
  note.timer = setTimeout(() => {
    note.hidden = true;
  }, NoteMilliseconds);
}
