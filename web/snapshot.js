// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The drawing area as shown: the scene, the electromagnet, the labels, the
// visible markers, the drawn lines and whatever lies over the area (the info
// page), painted from the window's elements into a canvas of the area's size:
// the area's own pixels, whatever the screen's resolution.
import { paintShapes } from './shapes.js';

function box(element) {
  return { left: element.offsetLeft, top: element.offsetTop, width: element.offsetWidth, height: element.offsetHeight };
}

function shown(element) {
  return !element.hidden;
}

function overlaps(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// Text as the element sets it: its font, its line box, its colour.
function text(context, element, b, align) {
  const style = getComputedStyle(element);
  context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  context.fillStyle = style.color;
  context.textBaseline = 'alphabetic';
  const metrics = context.measureText(element.textContent);
  const ascent = metrics.fontBoundingBoxAscent;
  const descent = metrics.fontBoundingBoxDescent;
  const lineHeight = parseFloat(style.lineHeight) || ascent + descent;
  if (align === 'center') {
    context.textAlign = 'center';
    const baseline = b.top + (b.height - (ascent + descent)) / 2 + ascent;
    context.fillText(element.textContent, b.left + b.width / 2, baseline);
    return;
  }
  context.textAlign = 'left';
  const baseline = b.top + (lineHeight - (ascent + descent)) / 2 + ascent;
  context.fillText(element.textContent, b.left, baseline);
}

const painters = {
  picture(context, element, b) {
    context.drawImage(element.unit ?? element, b.left, b.top);
  },
  shape(context, element, b) {
    context.save();
    context.translate(b.left, b.top);
    paintShapes(context, element.shapes);
    context.restore();
  },
  label(context, element, b) {
    const style = getComputedStyle(element);
    if (style.backgroundColor !== 'rgba(0, 0, 0, 0)') {
      context.fillStyle = style.backgroundColor;
      context.fillRect(b.left, b.top, b.width, b.height);
    }
    context.save();
    context.beginPath();
    context.rect(b.left, b.top, b.width, b.height);
    context.clip();
    text(context, element, b, 'left');
    context.restore();
  },
  paintbox(context, element, b, area) {
    context.drawImage(area.areaCanvas(), b.left, b.top);
  },
  panel(context, element, b, area) {
    const style = getComputedStyle(element);
    context.fillStyle = style.backgroundColor;
    context.fillRect(b.left, b.top, b.width, b.height);
    const form = element.closest('#Form1');
    context.fillStyle = getComputedStyle(form).getPropertyValue('--bevel-light');
    context.fillRect(b.left, b.top, b.width, 1);
    context.fillRect(b.left, b.top, 1, b.height);
    context.fillStyle = getComputedStyle(form).getPropertyValue('--bevel-shadow');
    context.fillRect(b.left, b.top + b.height - 1, b.width, 1);
    context.fillRect(b.left + b.width - 1, b.top, 1, b.height);
    context.save();
    context.translate(b.left, b.top);
    paintChildren(context, element, { left: 0, top: 0, width: b.width, height: b.height }, area);
    context.restore();
  },
  button(context, element, b) {
    const style = getComputedStyle(element);
    context.fillStyle = style.getPropertyValue('--button-face');
    context.fillRect(b.left, b.top, b.width, b.height);
    context.strokeStyle = style.borderTopColor;
    context.strokeRect(b.left + 0.5, b.top + 0.5, b.width - 1, b.height - 1);
    text(context, element, b, 'center');
  },
};

function kindOf(element) {
  return Object.keys(painters).find((kind) => element.classList.contains(kind));
}

function paintChildren(context, parent, within, area) {
  for (const element of parent.children) {
    const kind = kindOf(element);
    const b = box(element);
    if (kind && shown(element) && overlaps(b, within)) {
      painters[kind](context, element, b, area);
    }
  }
}

// A canvas of the drawing area's size holding what the area shows. With
// `framed`, the black frame "Zwischenablage" draws is added where it would
// show: in the drawing area's layer, beneath anything lying over the area.
export function snapshot(form, drawingArea, { framed = false } = {}) {
  const paintBox = drawingArea.canvas;
  const canvas = document.createElement('canvas');
  canvas.width = drawingArea.width;
  canvas.height = drawingArea.height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const area = box(paintBox);
  context.fillStyle = getComputedStyle(form).backgroundColor;
  context.fillRect(0, 0, area.width, area.height);
  context.translate(-area.left, -area.top);
  for (const element of form.children) {
    const kind = kindOf(element);
    const b = box(element);
    if (!kind || !shown(element) || !overlaps(b, area)) {
      continue;
    }
    painters[kind](context, element, b, drawingArea);
    if (element === paintBox && framed) {
      context.fillStyle = drawingArea.geometry.frameColor;
      for (const [left, top, width, height] of drawingArea.geometry.frame) {
        context.fillRect(area.left + left, area.top + top, width, height);
      }
    }
  }
  return canvas;
}
