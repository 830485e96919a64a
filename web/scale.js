// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The windows shown whole in any viewport: the main window alone, or with the
// companion window "Zeitverlauf" beside it or beneath it, whichever shows
// them larger. 1:1 at exactly their own size, scaled as one otherwise,
// keeping their proportions, centred in the room left over; fitted again
// whenever the viewport changes (a resized window, a turned device, a zoomed
// page) or a window opens or closes. The viewport is the layout viewport,
// which nothing of the page widens, so a pinch zoom stays a zoom.

// Turning the device must enlarge the windows by this much for the hint to say so.
const WorthTurning = 1.25;
// Between two windows shown together, in the windows' pixels.
const Gap = 8;

function fitIn(viewWidth, viewHeight, width, height) {
  return Math.min(viewWidth / width, viewHeight / height);
}

// Where each shown window lies, in the windows' own pixels, side by side or
// one above the other, and the size of the whole.
function arrangements(shown) {
  if (shown.length === 1) {
    return [{ width: shown[0].width, height: shown[0].height, places: [[0, 0]] }];
  }
  const [a, b] = shown;
  return [
    { width: a.width + Gap + b.width, height: Math.max(a.height, b.height), places: [[0, 0], [a.width + Gap, 0]] },
    { width: Math.max(a.width, b.width), height: a.height + Gap + b.height, places: [[0, 0], [0, a.height + Gap]] },
  ];
}

// windows: [{ element, width, height, shown() }], the main window first.
// onScale(scale): the screen's device pixels to a pixel of the windows, after every fit.
// hint: shown while a touch device held upright would show the windows larger turned.
// Returns the fit, for when a window opens or closes.
export function fitToViewport(windows, { onScale, hint }) {
  const fit = () => {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const shown = windows.filter((w) => w.shown());
    const scaled = arrangements(shown).map((a) => ({ ...a, scale: fitIn(viewWidth, viewHeight, a.width, a.height) }));
    const best = scaled.reduce((a, b) => (b.scale > a.scale ? b : a));
    const left = (viewWidth - best.width * best.scale) / 2;
    const top = (viewHeight - best.height * best.scale) / 2;
    shown.forEach((w, index) => {
      const [x, y] = best.places[index];
      w.element.style.transform = `translate(${left + x * best.scale}px, ${top + y * best.scale}px) scale(${best.scale})`;
      w.element.style.visibility = 'visible';
    });
    const turned = Math.max(...arrangements(shown).map((a) => fitIn(viewHeight, viewWidth, a.width, a.height)));
    hint.hidden = !(matchMedia('(pointer: coarse)').matches && turned >= WorthTurning * best.scale);
    onScale(best.scale * devicePixelRatio);
  };
  addEventListener('resize', fit);
  screen.orientation?.addEventListener('change', fit);
  fit();
  return fit;
}
