// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The info page's words as text for screen readers, which cannot read its
// picture: the same words as the picture, from the core, in headings and
// paragraphs that only assistive technology sees.

// info: { title, sections: [{ heading, text }], dot, cross }, as the core writes it.
export function setInfoText(panel, info) {
  let text = panel.querySelector('.spoken');
  if (!text) {
    text = document.createElement('div');
    text.className = 'spoken';
    panel.prepend(text);
  }
  const block = (tag, words) => {
    const element = document.createElement(tag);
    element.textContent = words;
    return element;
  };
  text.replaceChildren(
    block('h2', info.title),
    ...info.sections.flatMap(({ heading, text: words }) => [block('h3', heading), block('p', words)]),
    block('p', info.dot),
    block('p', info.cross),
  );
}
