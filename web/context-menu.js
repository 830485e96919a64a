// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// A context menu for everyone: it opens over its target by a right click, by
// a long press on a touch screen, and by Shift+F10 or the Menu key while the
// target has the focus. The arrow keys move between its entries, Enter or
// Space chooses one, Escape closes it and gives the focus back to the target.
// It lies over the page at the screen's own size, however small the window
// is shown, so that it can be read and touched.

// How long a finger rests before the menu opens, and how far it may wander.
const LongPressMilliseconds = 500;
const LongPressSlack = 10;

export class ContextMenu {
  // name: what a screen reader calls the menu.
  constructor(id, name) {
    this.element = document.createElement('div');
    this.element.id = id;
    this.element.className = 'menu';
    this.element.setAttribute('role', 'menu');
    this.element.setAttribute('aria-label', name);
    this.element.hidden = true;
    this.choices = [];
    this.target = null;
    document.body.append(this.element);
    this.element.addEventListener('keydown', (event) => this.key(event));
    addEventListener('pointerdown', (event) => this.element.contains(event.target) || this.close(), true);
    addEventListener('blur', () => this.close());
  }

  // entries: [{ caption, shortcut, keys, action, checked }], null for a separator.
  // `shortcut` is shown, `keys` tells screen readers (aria-keyshortcuts);
  // `checked`, if given, tells whether the entry is the chosen one of its group.
  setEntries(entries) {
    this.choices = [];
    this.element.replaceChildren(...entries.map((entry) => (entry ? this.item(entry) : this.separator())));
  }

  setName(name) {
    this.element.setAttribute('aria-label', name);
  }

  item({ caption, shortcut, keys, action, checked }) {
    const item = document.createElement('button');
    item.type = 'button';
    item.tabIndex = -1;
    item.setAttribute('role', checked ? 'menuitemradio' : 'menuitem');
    const label = document.createElement('span');
    label.textContent = caption;
    item.append(label);
    if (shortcut) {
      const hint = document.createElement('span');
      hint.className = 'shortcut';
      hint.textContent = shortcut;
      hint.setAttribute('aria-hidden', 'true');
      item.setAttribute('aria-keyshortcuts', keys);
      item.append(hint);
    }
    item.addEventListener('click', () => {
      this.close();
      this.target?.focus();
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

  // The target opens the menu; it takes the focus, so that keys can open it too.
  attach(target) {
    this.target = target;
    target.tabIndex = 0;
    target.setAttribute('aria-haspopup', 'menu');
    target.addEventListener('contextmenu', (event) => {
      event.preventDefault();
      this.openAt(event.clientX, event.clientY);
    });
    target.addEventListener('keydown', (event) => {
      if ((event.shiftKey && event.key === 'F10') || event.key === 'ContextMenu') {
        event.preventDefault();
        const r = target.getBoundingClientRect();
        this.openAt(r.left + r.width / 2, r.top + r.height / 2);
      }
    });
    this.pressLong(target);
  }

  // Browsers that make no context menu of a long press still get one.
  pressLong(target) {
    let press = null;
    const release = () => {
      clearTimeout(press?.timer);
      press = null;
    };
    target.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'touch') {
        return;
      }
      const { clientX: x, clientY: y } = event;
      press = { x, y, timer: setTimeout(() => this.openAt(x, y), LongPressMilliseconds) };
    });
    target.addEventListener('pointermove', (event) => {
      if (press && Math.hypot(event.clientX - press.x, event.clientY - press.y) > LongPressSlack) {
        release();
      }
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) {
      target.addEventListener(end, release);
    }
  }

  // x, y in the viewport's pixels; the menu stays inside the viewport.
  openAt(x, y) {
    for (const { item, checked } of this.choices) {
      item.setAttribute('aria-checked', String(checked()));
    }
    this.element.hidden = false;
    const left = Math.max(0, Math.min(x, innerWidth - this.element.offsetWidth));
    const top = Math.max(0, Math.min(y, innerHeight - this.element.offsetHeight));
    Object.assign(this.element.style, { left: `${left}px`, top: `${top}px` });
    this.items()[0].focus();
  }

  close() {
    this.element.hidden = true;
  }

  items() {
    return [...this.element.querySelectorAll('[role^="menuitem"]')];
  }

  key(event) {
    const items = this.items();
    const at = items.indexOf(document.activeElement);
    const moves = {
      ArrowDown: at + 1,
      ArrowUp: at - 1,
      Home: 0,
      End: items.length - 1,
    };
    if (event.key in moves) {
      event.preventDefault();
      items[(moves[event.key] + items.length) % items.length].focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      this.close();
      this.target?.focus();
    }
  }
}
