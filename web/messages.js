// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The page's messages, as a window's message boxes: a dialog named after its
// window, with a text and its buttons, over everything else until a button
// closes it. Each button closes the message and then does its action. Escape
// closes it too, unless it is `lasting`: then only its buttons lead on.

// { id, name: the window's caption, text, actions: [{ caption, action }], lasting }
export function showMessage({ id, name, text, actions, lasting = false }) {
  document.getElementById(id)?.remove();
  const dialog = document.createElement('dialog');
  dialog.id = id;
  dialog.className = 'message';
  dialog.setAttribute('role', 'alertdialog');
  dialog.setAttribute('aria-label', name);
  const paragraph = document.createElement('p');
  paragraph.id = `${id}Text`;
  paragraph.textContent = text;
  dialog.setAttribute('aria-describedby', paragraph.id);
  const row = document.createElement('div');
  row.className = 'actions';
  for (const { caption, action } of actions) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.addEventListener('click', () => {
      dialog.close();
      action?.();
    });
    row.append(button);
  }
  dialog.append(paragraph, row);
  dialog.addEventListener('cancel', (event) => lasting && event.preventDefault());
  dialog.addEventListener('close', () => dialog.remove());
  document.body.append(dialog);
  dialog.showModal();
  row.firstChild.focus();
  return dialog;
}
