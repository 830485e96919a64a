// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A polite live region: screen readers say what it is told when they are free.

export class Announcer {
  constructor(parent) {
    this.element = document.createElement('div');
    this.element.id = 'Announcements';
    this.element.className = 'spoken';
    this.element.setAttribute('aria-live', 'polite');
    parent.append(this.element);
  }

  say(text) {
    this.element.textContent = text;
  }
}
