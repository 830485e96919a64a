// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// What the page keeps from one visit to the next, as the window keeps its
// settings: what the markers show and the language chosen in the menu. A
// browser that keeps nothing for pages opened from a file keeps them for this
// visit only.

const PreferenceKeys = { convention: 'induktar.convention', language: 'induktar.language' };

export function storedPreference(name) {
  try {
    return localStorage.getItem(PreferenceKeys[name]);
  } catch {
    return null;
  }
}

export function storePreference(name, value) {
  try {
    localStorage.setItem(PreferenceKeys[name], value);
  } catch {
    // Kept for this visit only.
  }
}
