// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window shown whole in any viewport: 1:1 at exactly its own size, scaled
// as one otherwise, keeping its proportions, centred in the room left over.

export function fitToViewport(form, width, height) {
  const fit = () => {
    const scale = Math.min(innerWidth / width, innerHeight / height);
    const left = (innerWidth - width * scale) / 2;
    const top = (innerHeight - height * scale) / 2;
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  };
  addEventListener('resize', fit);
  fit();
}
