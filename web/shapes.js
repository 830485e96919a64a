// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The core's shapes on a canvas, as the desktop window paints them: every
// pixel whose centre lies inside a shape takes its colour. Shapes come as the
// core writes them (web/ShapesJson.cpp), in picture units; `scale` device
// pixels a unit.

const shapePainters = {
  box(context, { box: [left, top, width, height] }) {
    context.fillRect(left, top, width, height);
  },
  disc(context, { circle: [cx, cy, radius] }) {
    context.beginPath();
    context.arc(cx, cy, radius, 0, 2 * Math.PI);
    context.fill();
  },
  ring(context, { circle: [cx, cy, inner, outer] }) {
    context.beginPath();
    context.arc(cx, cy, outer, 0, 2 * Math.PI);
    context.arc(cx, cy, inner, 0, 2 * Math.PI, true);
    context.fill('evenodd');
  },
  bar(context, { line: [x1, y1, x2, y2, width] }) {
    const length = Math.hypot(x2 - x1, y2 - y1);
    const sx = (-(y2 - y1) * width) / 2 / length;
    const sy = ((x2 - x1) * width) / 2 / length;
    context.beginPath();
    context.moveTo(x1 + sx, y1 + sy);
    context.lineTo(x2 + sx, y2 + sy);
    context.lineTo(x2 - sx, y2 - sy);
    context.lineTo(x1 - sx, y1 - sy);
    context.fill();
  },
  curve(context, { points, width: [width] }) {
    context.beginPath();
    for (let i = 0; i < points.length; i += 2) {
      context.lineTo(points[i], points[i + 1]);
    }
    context.lineWidth = width;
    context.lineJoin = 'round';
    context.strokeStyle = context.fillStyle;
    context.stroke();
  },
  label(context, { box: [left, top], text, pixelSize, bold }, fontFamily) {
    context.font = `${bold ? 'bold' : 'normal'} ${pixelSize}px "${fontFamily}", sans-serif`;
    context.textBaseline = 'top';
    context.fillText(text, left, top);
  },
};

export function paintShapes(context, shapes, { scale = 1, fontFamily = 'Liberation Sans' } = {}) {
  context.save();
  context.scale(scale, scale);
  for (const shape of shapes) {
    context.fillStyle = shape.color;
    shapePainters[shape.kind](context, shape, fontFamily);
  }
  context.restore();
}
