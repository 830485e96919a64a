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

// The arrangement of the shown windows that shows them largest in a view of this size.
function largest(shown, viewWidth, viewHeight) {
  return arrangements(shown)
    .map((a) => ({ ...a, scale: fitIn(viewWidth, viewHeight, a.width, a.height) }))
    .reduce((a, b) => (b.scale > a.scale ? b : a));
}

// Which way a touch device should be turned to show the windows larger
// ('sideways' or 'upright'), or null where turning gains too little.
function worthTurning(shown, viewWidth, viewHeight, coarsePointer) {
  const now = largest(shown, viewWidth, viewHeight).scale;
  const turned = largest(shown, viewHeight, viewWidth).scale;
  if (!coarsePointer || turned < WorthTurning * now) {
    return null;
  }
  return viewWidth > viewHeight ? 'upright' : 'sideways';
}

// windows: [{ element, width, height, shown() }], the main window first.
// onScale(scale): the screen's device pixels to a pixel of the windows, after every fit.
// hint: shown on a touch device where turning it would show the windows
// larger, beneath them, never over them; hintText(turn) says which way.
// Returns the fit, for when a window opens or closes.
export function fitToViewport(windows, { onScale, hint, hintText }) {
  const fit = () => {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const shown = windows.filter((w) => w.shown());
    const turn = worthTurning(shown, viewWidth, viewHeight, matchMedia('(pointer: coarse)').matches);
    hint.hidden = turn === null;
    if (turn !== null) {
      hint.textContent = hintText(turn);
    }
    // The windows fit into the room above the hint.
    const roomHeight = viewHeight - (turn === null ? 0 : hint.offsetHeight);
    const best = largest(shown, viewWidth, roomHeight);
    const left = (viewWidth - best.width * best.scale) / 2;
    const top = (roomHeight - best.height * best.scale) / 2;
    shown.forEach((w, index) => {
      const [x, y] = best.places[index];
      w.element.style.transform = `translate(${left + x * best.scale}px, ${top + y * best.scale}px) scale(${best.scale})`;
      w.element.style.visibility = 'visible';
    });
    onScale(best.scale * devicePixelRatio);
  };
  addEventListener('resize', fit);
  screen.orientation?.addEventListener('change', fit);
  fit();
  return fit;
}
