// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area (PaintBox1): a transparent layer over the scene. Plotted
// lines stay in the layer until the area is cleared; clearing lets the scene,
// the electromagnet and the markers beneath show again.
//
// The layer is kept twice: as the area's own 780 x 640 pixels, from which the
// pictures for the clipboard and the files are taken, and on the screen at
// its resolution, `scale` device pixels a pixel, where the core draws the
// same lines one device pixel wide.

const Opaque = 0xff000000;
const AreaWidth = 780;
const AreaHeight = 640;

// Pixels as the worker sends them into a layer of words 0xAABBGGRR (little-endian RGBA):
// px | py << 16 and the colour 0x00BBGGRR, two words a pixel.
function plotInto(words, width, pixels) {
  for (let i = 0; i < pixels.length; i += 2) {
    words[(pixels[i] >>> 16) * width + (pixels[i] & 0xffff)] = (Opaque | pixels[i + 1]) >>> 0;
  }
}

// A layer of words shown on a canvas. What changed reaches the canvas at the
// next frame, tile by tile: a run's lines grow all over the area, and on a
// large screen the rectangle round them all would be most of it every frame.
const TilePixels = 128;

class PixelLayer {
  constructor(canvas) {
    this.canvas = canvas;
    this.context = canvas.getContext('2d', { willReadFrequently: true });
    this.image = this.context.createImageData(canvas.width, canvas.height);
    this.words = new Uint32Array(this.image.data.buffer);
    this.columns = Math.ceil(canvas.width / TilePixels);
    this.dirty = new Uint8Array(this.columns * Math.ceil(canvas.height / TilePixels));
    this.anyDirty = false;
    // The tiles with lines in them: a complete picture that replaces another
    // clears and redraws only those, not the whole screen's pixels.
    this.inked = new Uint8Array(this.dirty.length);
  }

  get width() {
    return this.canvas.width;
  }

  touch(px, py) {
    const tile = Math.floor(py / TilePixels) * this.columns + Math.floor(px / TilePixels);
    this.dirty[tile] = 1;
    this.inked[tile] = 1;
    this.anyDirty = true;
  }

  plot(pixels) {
    plotInto(this.words, this.width, pixels);
    for (let i = 0; i < pixels.length; i += 2) {
      this.touch(pixels[i] & 0xffff, pixels[i] >>> 16);
    }
  }

  fill(left, top, width, height, color) {
    for (let y = top; y < top + height; ++y) {
      this.words.fill((Opaque | color) >>> 0, y * this.width + left, y * this.width + left + width);
      for (let x = left; x < left + width; x += TilePixels) {
        this.touch(x, y);
      }
      this.touch(left + width - 1, y);
    }
  }

  clear() {
    const width = this.width;
    const height = this.canvas.height;
    this.inked.forEach((inked, tile) => {
      if (inked) {
        const left = (tile % this.columns) * TilePixels;
        const top = Math.floor(tile / this.columns) * TilePixels;
        const right = Math.min(left + TilePixels, width);
        for (let y = top; y < Math.min(top + TilePixels, height); ++y) {
          this.words.fill(0, y * width + left, y * width + right);
        }
        this.dirty[tile] = 1;
        this.anyDirty = true;
      }
    });
    this.inked.fill(0);
  }

  flush() {
    if (!this.anyDirty) {
      return;
    }
    this.anyDirty = false;
    this.dirty.forEach((dirty, tile) => {
      if (dirty) {
        const left = (tile % this.columns) * TilePixels;
        const top = Math.floor(tile / this.columns) * TilePixels;
        this.context.putImageData(this.image, 0, 0, left, top, TilePixels, TilePixels);
      }
    });
    this.dirty.fill(0);
  }
}

export class DrawingArea {
  constructor(canvas) {
    this.canvas = canvas;
    this.area = new Uint32Array(AreaWidth * AreaHeight);
    this.screen = new PixelLayer(canvas);
    this.scale = 1;
    // "Zwischenablage" framed the lines; the frame stays until the area is cleared.
    this.framed = false;
    this.frameRequest = 0;
  }

  get width() {
    return AreaWidth;
  }

  get height() {
    return AreaHeight;
  }

  // pixels: { area, device } as the worker sends them. The screen catches up at the next frame.
  plot({ area, device }) {
    plotInto(this.area, AreaWidth, area);
    this.screen.plot(device);
    this.frameRequest ||= requestAnimationFrame(() => this.flush());
  }

  // One pixel of the area, on the screen as the block of device pixels it covers.
  set(px, py, color) {
    this.area[py * AreaWidth + px] = (Opaque | color) >>> 0;
    const left = Math.floor(px * this.scale);
    const top = Math.floor(py * this.scale);
    const right = Math.max(left + 1, Math.floor((px + 1) * this.scale));
    const bottom = Math.max(top + 1, Math.floor((py + 1) * this.scale));
    this.screen.fill(left, top, right - left, bottom - top, color);
    this.frameRequest ||= requestAnimationFrame(() => this.flush());
  }

  flush() {
    cancelAnimationFrame(this.frameRequest);
    this.frameRequest = 0;
    this.screen.flush();
  }

  clear() {
    this.area.fill(0);
    this.screen.clear();
    this.framed = false;
    this.flush();
  }

  // A complete picture, pixels as plot() takes them, replaces whatever the layer held.
  replace(pixels) {
    this.area.fill(0);
    this.screen.clear();
    this.framed = false;
    this.plot(pixels);
    this.flush();
  }

  // The screen's resolution changed: the layer takes its new size, and the
  // lines drawn anew at it (device pixels as plot() takes them) replace the old.
  rescale(scale, width, height, device) {
    this.scale = scale;
    this.canvas.width = width;
    this.canvas.height = height;
    this.screen = new PixelLayer(this.canvas);
    this.screen.plot(device);
    if (this.framed) {
      this.drawFrame(this.frameColor);
    }
    this.flush();
  }

  // The one-pixel frame round the edge of the area.
  drawFrame(color) {
    this.framed = true;
    this.frameColor = color;
    const right = AreaWidth - 1;
    const bottom = AreaHeight - 1;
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

  // The area's own pixels as a canvas of its size, for the pictures taken from it.
  areaCanvas() {
    const canvas = document.createElement('canvas');
    canvas.width = AreaWidth;
    canvas.height = AreaHeight;
    const image = new ImageData(new Uint8ClampedArray(this.area.buffer.slice(0)), AreaWidth, AreaHeight);
    canvas.getContext('2d').putImageData(image, 0, 0);
    return canvas;
  }
}
