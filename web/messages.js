// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The page's messages: a text and its buttons over the window, which waits
// for none of them. Each button closes the message and then does its action.

// Without actions the message stays: the page has nothing more to offer.
export function showMessage(form, id, text, actions = [{ caption: 'OK' }]) {
  document.getElementById(id)?.remove();
  const dialog = document.createElement('div');
  dialog.id = id;
  dialog.className = 'dialog';
  dialog.setAttribute('role', 'alertdialog');
  const body = document.createElement('div');
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  const row = document.createElement('div');
  row.className = 'actions';
  for (const { caption, action } of actions) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.addEventListener('click', () => {
      dialog.remove();
      action?.();
    });
    row.append(button);
  }
  body.append(paragraph, row);
  dialog.append(body);
  form.append(dialog);
  row.firstChild?.focus();
  return dialog;
}
