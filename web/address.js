// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The page's address holds its setting: opened at induktar.html#start=ring&add
// it shows that setting, and as the settings change the address follows,
// replacing its entry instead of adding one per change, so that the address
// bar always holds the link to what is shown. The words are the core's, the
// same as the window's command line.
import { showMessage } from './messages.js';
import { storedPreference } from './preferences.js';

// The browser ignores an address changed too often; a played event changes it
// fifty times a second, so it follows at most this often, the last change always.
const FollowMilliseconds = 200;

// Operates the control of `role` as a user would, so that it shows the value.
function operateAsAUser(form, role, value) {
  const control = form.tables.find((c) => c.role === role);
  const element = form[control.name];
  if (control.kind === 'button') {
    element.click();
  } else if (control.kind === 'slider') {
    element.value = value;
    form.operate(control.role, Number(element.value));
  } else {
    const input = element.querySelector('input');
    if (input.checked !== (value !== 0)) {
      input.checked = value !== 0;
      form.operate(control.role, value);
    }
  }
}

// The polite line that says what of the address was left out; text only.
function showNote(text) {
  const note = document.getElementById('AddressNote');
  note.textContent = text;
  note.hidden = text === '';
}

export class PageAddress {
  constructor(form) {
    this.form = form;
    // A language the link or the menu chose stays in the address; else a link
    // opens in each reader's own.
    this.languageChosen = storedPreference('language') !== null;
    this.pending = null;
    document.getElementById('AddressNote').addEventListener('click', () => showNote(''));
    addEventListener('hashchange', () => this.open());
  }

  // Shows the setting of the address; what it cannot hold is left out and named.
  open() {
    const form = this.form;
    const lesson = form.core.addressLesson(location.hash.replace(/^#/, ''), form.language);
    if (lesson.language !== '') {
      this.languageChosen = true;
      if (lesson.language !== form.language) {
        form.ShowLanguage(lesson.language);
        form.dispatch(() => form.core.chooseLanguageOfForm(lesson.language));
      }
    }
    for (const [role, value] of lesson.operations) {
      operateAsAUser(form, role, value);
    }
    const convention = form.core.names.conventions[lesson.convention];
    if (convention !== undefined && convention !== form.convention) {
      form.dispatch(() => form.core.chooseConvention(convention));
    }
    showNote(lesson.note);
  }

  // The settings changed, or may have: the address follows soon.
  follow() {
    this.pending ??= setTimeout(() => {
      this.pending = null;
      this.replace();
    }, FollowMilliseconds);
  }

  replace() {
    const address = this.link();
    if (address === location.href || (!address.includes('#') && location.hash === '')) {
      return;
    }
    try {
      history.replaceState(history.state, '', address);
    } catch {
      // A frame whose sandbox keeps its address: the page works on without it.
    }
  }

  // The link to the setting as shown.
  link() {
    const fragment = this.form.core.formAddress(this.languageChosen || storedPreference('language') !== null);
    return `${location.href.split('#')[0]}${fragment ? `#${fragment}` : ''}`;
  }

  // "Link zu dieser Einstellung kopieren": where the browser keeps the
  // clipboard from the page (a frame without the permission), the message
  // shows the link to copy by hand.
  async copyLink() {
    const link = this.link();
    try {
      await navigator.clipboard.writeText(link);
    } catch {
      const texts = this.form.texts;
      showMessage({
        id: 'LinkMessage',
        name: document.title,
        text: `${texts.noClipboardLink} ${link}`,
        actions: [{ caption: texts.ok }],
      });
    }
  }
}
