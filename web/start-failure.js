// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// When the page cannot run: why, in the reader's language, and what to do
// instead, readable on any screen.

// Without the core, its texts are those web/pack.py wrote into the page from
// the translations, and its language rule is followed here for this one
// message: the first of the reader's languages that the program speaks,
// English where it speaks none.
export function packedStartTexts() {
  const packed = JSON.parse(document.getElementById('induktar-start-texts').textContent);
  const language =
    navigator.languages
      .map((tag) => tag.split(/[-_]/)[0].toLowerCase())
      .find((code) => Object.hasOwn(packed, code)) ?? 'en';
  return { language, texts: packed[language] };
}

// reason: the key of the text that says why ('noWebAssembly', 'noWorker', 'failed').
export function showStartFailure(reason, { language, texts }) {
  document.documentElement.lang = language;
  const box = document.createElement('div');
  box.className = 'failure';
  box.setAttribute('role', 'alert');
  const line = (tag, text) => {
    const element = document.createElement(tag);
    element.textContent = text;
    return element;
  };
  box.append(line('h1', texts.title), line('p', texts[reason]), line('p', texts.advice));
  document.body.replaceChildren(box);
}
