// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area (PaintBox1): a transparent layer over the scene. Plotted
// lines stay in the layer until the area is cleared; clearing lets the scene,
// the electromagnet and the markers beneath show again.

const Opaque = 0xff000000;

export class DrawingArea {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.image = this.context.createImageData(canvas.width, canvas.height);
    // Little-endian RGBA bytes read as one word are 0xAABBGGRR: the core's colour with alpha on top.
    this.words = new Uint32Array(this.image.data.buffer);
    this.dirty = null;
    this.frameRequest = 0;
  }

  get width() {
    return this.canvas.width;
  }

  get height() {
    return this.canvas.height;
  }

  // pixels: px | py << 16 and the colour 0x00BBGGRR, two words a pixel. The
  // screen catches up at the next frame, not once per pixel.
  plot(pixels) {
    for (let i = 0; i < pixels.length; i += 2) {
      this.set(pixels[i] & 0xffff, pixels[i] >>> 16, pixels[i + 1]);
    }
  }

  set(px, py, color) {
    this.words[py * this.width + px] = (Opaque | color) >>> 0;
    const d = this.dirty;
    if (!d) {
      this.dirty = { left: px, top: py, right: px, bottom: py };
    } else {
      d.left = Math.min(d.left, px);
      d.top = Math.min(d.top, py);
      d.right = Math.max(d.right, px);
      d.bottom = Math.max(d.bottom, py);
    }
    this.frameRequest ||= requestAnimationFrame(() => this.flush());
  }

  flush() {
    cancelAnimationFrame(this.frameRequest);
    this.frameRequest = 0;
    const d = this.dirty;
    if (d) {
      this.dirty = null;
      this.context.putImageData(this.image, 0, 0, d.left, d.top, d.right - d.left + 1, d.bottom - d.top + 1);
    }
  }

  clear() {
    this.words.fill(0);
    this.dirty = { left: 0, top: 0, right: this.width - 1, bottom: this.height - 1 };
    this.flush();
  }

  // A complete picture, pixels as plot() takes them, replaces whatever the layer held.
  replace(pixels) {
    this.words.fill(0);
    this.plot(pixels);
    this.dirty = { left: 0, top: 0, right: this.width - 1, bottom: this.height - 1 };
    this.flush();
  }

  // The one-pixel frame round the edge of the area.
  drawFrame(color) {
    const right = this.width - 1;
    const bottom = this.height - 1;
    for (let px = 0; px <= right; ++px) {
      this.set(px, 0, color);
      this.set(px, bottom, color);
    }
    for (let py = 0; py <= bottom; ++py) {
      this.set(0, py, color);
      this.set(right, py, color);
    }
    this.flush();
  }

  // An opaque picture of the whole area replaces whatever the layer held.
  drawPicture(canvas) {
    const picture = canvas.getContext('2d').getImageData(0, 0, this.width, this.height);
    this.words.set(new Uint32Array(picture.data.buffer));
    this.dirty = { left: 0, top: 0, right: this.width - 1, bottom: this.height - 1 };
    this.flush();
  }
}
