// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window shown whole in any viewport: 1:1 at exactly its own size, scaled
// as one otherwise, keeping its proportions, centred in the room left over;
// fitted again whenever the viewport changes (a resized window, a turned
// device, a zoomed page). The viewport is the layout viewport, which nothing
// of the page widens, so a pinch zoom stays a zoom.

// Turning the device must enlarge the window by this much for the hint to say so.
const WorthTurning = 1.25;

function fitIn(viewWidth, viewHeight, width, height) {
  return Math.min(viewWidth / width, viewHeight / height);
}

// onScale(scale): the screen's device pixels to a pixel of the window, after every fit.
// hint: shown while a touch device held upright would show the window larger turned.
export function fitToViewport(form, width, height, { onScale, hint }) {
  const fit = () => {
    const viewWidth = document.documentElement.clientWidth;
    const viewHeight = document.documentElement.clientHeight;
    const scale = fitIn(viewWidth, viewHeight, width, height);
    const left = (viewWidth - width * scale) / 2;
    const top = (viewHeight - height * scale) / 2;
    form.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    form.style.visibility = 'visible';
    const turned = fitIn(viewHeight, viewWidth, width, height);
    hint.hidden = !(matchMedia('(pointer: coarse)').matches && turned >= WorthTurning * scale);
    onScale(scale * devicePixelRatio);
  };
  addEventListener('resize', fit);
  screen.orientation?.addEventListener('change', fit);
  fit();
}
