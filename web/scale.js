// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The windows shown whole in any viewport: the main window alone, or with the
// companion window "Zeitverlauf" beside it or beneath it, where the core's
// rule places them, scaled as one and centred; fitted again whenever the
// viewport changes (a resized window, a turned device, a zoomed page) or a
// window opens or closes. The viewport is the layout viewport, which nothing
// of the page widens, so a pinch zoom stays a zoom.

// windows: [main, companion], each { element, shown() }.
// onScale(scale): the screen's device pixels to a pixel of the windows, after every fit.
// hint: shown on a touch device where turning it would show the windows
// larger (the core says where), beneath them, never over them; hintText(turn)
// says which way.
// Returns the fit, for when a window opens or closes.
export function fitToViewport(core, [main, companion], { onScale, hint, hintText }) {
  const fit = () => {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const both = companion.shown();
    const turn = matchMedia('(pointer: coarse)').matches ? core.turnToEnlarge(viewWidth, viewHeight, both) : null;
    hint.hidden = turn === null;
    if (turn !== null) {
      hint.textContent = hintText(turn);
    }
    // The windows fit into the room above the hint.
    const roomHeight = viewHeight - (turn === null ? 0 : hint.offsetHeight);
    const placed = core.placeInViewport(viewWidth, roomHeight, both);
    const place = (element, [left, top]) => {
      element.style.transform = `translate(${left}px, ${top}px) scale(${placed.scale})`;
      element.style.visibility = 'visible';
    };
    place(main.element, placed.main);
    if (both) {
      place(companion.element, placed.companion);
    }
    onScale(placed.scale * devicePixelRatio);
  };
  addEventListener('resize', fit);
  screen.orientation?.addEventListener('change', fit);
  fit();
  return fit;
}
