// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area (PaintBox1): a transparent layer over the scene. Plotted
// lines stay in the layer until the area is cleared; clearing lets the scene,
// the electromagnet and the markers beneath show again.
//
// The layer is kept twice: as the area's own pixels, from which the
// pictures for the clipboard and the files are taken, and on the screen at
// its resolution, `scale` device pixels a pixel, where the core draws the
// same lines one device pixel wide.

const Opaque = 0xff000000;

// The core's colour "#rrggbb" as a layer's word 0x00BBGGRR.
function colourWord(hex) {
  const rgb = parseInt(hex.slice(1), 16);
  return ((rgb & 0xff) << 16) | (rgb & 0xff00) | (rgb >>> 16);
}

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
  // geometry: the layout's drawingArea, { width, height, frame: edges [left, top, width, height], frameColor }.
  constructor(canvas, geometry) {
    this.canvas = canvas;
    this.geometry = geometry;
    this.area = new Uint32Array(geometry.width * geometry.height);
    this.screen = new PixelLayer(canvas);
    this.scale = 1;
    // "Zwischenablage" framed the lines; the frame stays until the area is cleared.
    this.framed = false;
    this.frameRequest = 0;
  }

  get width() {
    return this.geometry.width;
  }

  get height() {
    return this.geometry.height;
  }

  // pixels: { area, device } as the worker sends them. The screen catches up at the next frame.
  plot({ area, device }) {
    plotInto(this.area, this.width, area);
    this.screen.plot(device);
    this.frameRequest ||= requestAnimationFrame(() => this.flush());
  }

  // One pixel of the area, on the screen as the block of device pixels it covers.
  set(px, py, color) {
    this.area[py * this.width + px] = (Opaque | color) >>> 0;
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
      this.drawFrame();
    }
    this.flush();
  }

  // The one-pixel frame round the edge of the area.
  drawFrame() {
    this.framed = true;
    const color = colourWord(this.geometry.frameColor);
    for (const [left, top, width, height] of this.geometry.frame) {
      for (let py = top; py < top + height; ++py) {
        for (let px = left; px < left + width; ++px) {
          this.set(px, py, color);
        }
      }
    }
    this.flush();
  }

  // The area's own pixels as a canvas of its size, for the pictures taken from it.
  areaCanvas() {
    const canvas = document.createElement('canvas');
    canvas.width = this.width;
    canvas.height = this.height;
    const image = new ImageData(new Uint8ClampedArray(this.area.buffer.slice(0)), this.width, this.height);
    canvas.getContext('2d').putImageData(image, 0, 0);
    return canvas;
  }
}
